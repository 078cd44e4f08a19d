// The pair data of a PAIR.toml (see pair_toml.h): what `tkz geometry write` reads and a case
// carries inline in its [pair] table.
#include "cli/pair_toml.h"

#include <cstddef>
#include <string>

#include "cli/toml_input.h"
#include "formats/geometry_file.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz::cli {
namespace {

constexpr long long kInt16Min = -32768;
constexpr long long kInt16Max = 32767;

void readGear(TomlFields& pair, const char* name, GearData& g) {
    TomlFields t(pair.table(name), pair.path(name));
    g.x = t.number("x");
    g.da = t.number("da");
    g.Da = t.number("Da");
    g.t1 = t.number("t1");
    g.t2 = t.number("t2");
    g.ha0 = t.number("ha0");
    g.rhoA0 = t.number("rho_a0");
    g.spr = t.number("spr");
    g.manufacturing = t.textOr("manufacturing", "");
    t.finish();
}

}  // namespace

GeometryFile geometryFromToml(const toml::table& doc, const std::string& prefix) {
    TomlFields t(doc, prefix);
    GeometryFile f;
    GearPair& p = f.pair;
    p.z1 = t.number("z1");
    p.z2 = t.number("z2");
    p.mn = t.number("mn");
    p.alphaN = t.number("alpha_n");
    p.beta = t.number("beta");
    p.a = t.number("a");
    p.Bu = t.number("Bu");
    p.helices = t.number("helices");
    p.haStar = t.number("ha");
    p.s = t.number("s");
    if (p.s != 1.0 && p.s != -1.0) t.fail("s", "1 (external pair) or -1 (internal wheel) expected");
    f.P = t.numberOr("P", kDefaultFileParameter);
    if (!isFileParameter(f.P)) t.fail("P", "a positive power of two expected (.5, 1, 2, 16 ...)");
    p.description = t.textOr("description", "");
    p.memo = t.textOr("memo", "");
    p.record6Text5 = t.textOr("text5", "");
    readGear(t, "pinion", p.gear[1]);
    readGear(t, "wheel", p.gear[2]);

    // q(3), q(4): the tooth numbers as whole numbers; q(5) the force diameter, dw1 unless
    // given (it must be given for a pair whose tooth numbers are not whole).
    p.q[3] = fq0(p.z1);
    p.q[4] = fq0(p.z2);
    if (const auto q5 = t.optionalNumber("q5")) {
        p.q[5] = *q5;
    } else if (p.z1 != 0.0) {
        try {
            p.q[5] = cdiv(2.0 * p.a, cdiv(p.z2, p.z1) + p.s);
        } catch (const CalcError& e) {
            t.fail("q5", std::string("no default: dw1 cannot be computed (") + e.what() + ")");
        }
    }
    p.q[7] = t.numberOr("q7", 0.0);

    if (t.has("suppl6")) {
        const std::vector<double> v = t.numbers("suppl6", 6);
        for (int k = 1; k <= 6; ++k) p.supplDoubles[k] = v[static_cast<std::size_t>(k - 1)];
    }
    // Records 7, 8 and 9 follow one another: a later one needs the earlier ones.
    if (t.has("suppl_ints")) {
        const auto v = t.integers("suppl_ints", 4, kInt16Min, kInt16Max);
        for (int k = 1; k <= 4; ++k)
            f.record7[k] = static_cast<int>(v[static_cast<std::size_t>(k - 1)]);
        p.hasRecord7 = true;
    }
    if (t.has("suppl_table")) {
        if (!p.hasRecord7)
            t.fail("suppl_table", "needs suppl_ints (record 7 comes before record 8)");
        const auto rows = t.numberRows("suppl_table", 10, 7);
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 7; ++c) {
                p.supplTable[r][c] =
                    rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            }
        }
        p.hasRecord8 = true;
    }
    if (t.has("record9")) {
        if (!p.hasRecord8) t.fail("record9", "needs suppl_table (record 8 comes before record 9)");
        const auto v = t.integers("record9", 2, kInt16Min, kInt16Max);
        f.record9[1] = static_cast<int>(v[0]);
        f.record9[2] = static_cast<int>(v[1]);
        p.hasRecord9 = true;
    }
    t.finish();
    return f;
}

}  // namespace tkz::cli
