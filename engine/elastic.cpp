/*
 * Maps material codes to moduli and combines the two moduli into Em and ZE; elasticData throws
 * CalcError through elasticModulus for any code below 20 other than 10 or 15.
 */
#include "engine/elastic.h"

#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz {

bool isKnownMaterialCode(int code) {
    switch (code) {
        case 10:
        case 15:
        case 20:
        case 26:
        case 28:
        case 30:
        case 40:
        case 50:
            return true;
        default:
            return false;
    }
}

double elasticModulus(int code) {
    // Every code above 19 gets this modulus, including codes that isKnownMaterialCode rejects.
    if (code > 19) return 206000.0;
    if (code == 15) return 171000.0;
    if (code == 10) return 120000.0;
    throw CalcError("codice materiale senza modulo elastico");
}

ElasticData elasticData(int code1, int code2) {
    const double E1 = elasticModulus(code1);
    const double E2 = elasticModulus(code2);
    ElasticData e;
    // Example: E1 = E2 = 206000 gives 206000, while 206000 with 120000 gives about 151656 before
    // fq0.
    e.Em = fq0(2.0 * E1 * E2 / (E1 + E2));
    e.ZE = fq0(csqrt(0.175 * e.Em));
    return e;
}

}  // namespace tkz
