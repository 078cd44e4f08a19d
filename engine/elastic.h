#pragma once
// Elastic data of the pair by material codes (ISO and AGMA alike).

namespace tkz {

// Modulus of elasticity, N/mm², of a material code; an unknown code is a CalcError.
double elasticModulus(int materialCode);

// The material codes a factor set may hold (10, 15, 20, 26, 28, 30, 40, 50).
bool isKnownMaterialCode(int materialCode);

struct ElasticData {
    double Em = 0.0;  // fq0(2·E1·E2/(E1 + E2)), q(7)
    double ZE = 0.0;  // fq0(√(0.175·Em)), q(6)
};

ElasticData elasticData(int code1, int code2);

}  // namespace tkz
