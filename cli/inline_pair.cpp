#include "cli/inline_pair.h"

#include "cli/pair_toml.h"
#include "cli/toml_input.h"
#include "cli/toml_text.h"
#include "formats/seqfile.h"

namespace tkz::cli {

GearPair readInlinePair(const toml::table& table, const std::string& path) {
    const GeometryFile file = geometryFromToml(table, path);
    if (file.pair.z1 == 0.0) {
        throw TomlInputError(path + ".z1", "key \"" + path +
                                               ".z1\": 0 describes a single gear; a case rates "
                                               "a pair");
    }
    std::string bytes;
    try {
        bytes = geometryFileBytes(file);
    } catch (const TransformError& e) {
        const std::string key = path + "." + e.name();
        throw TomlInputError(key, "key \"" + key + "\": " + e.what());
    }
    SeqReader reader = SeqReader::fromBytes(bytes, path);
    return parseGeometryFile(reader).pair;
}

namespace {

toml::array numberArray(const double* first, const double* last) {
    toml::array a;
    for (const double* v = first; v != last; ++v) a.push_back(*v);
    return a;
}

toml::table gearTable(const GearData& g) {
    toml::table t;
    insertNumber(t, "x", g.x);
    insertNumber(t, "da", g.da);
    insertNumber(t, "Da", g.Da);
    insertNumber(t, "t1", g.t1);
    insertNumber(t, "t2", g.t2);
    insertNumber(t, "ha0", g.ha0);
    insertNumber(t, "rho_a0", g.rhoA0);
    insertNumber(t, "spr", g.spr);
    if (!g.manufacturing.empty()) t.insert("manufacturing", g.manufacturing);
    return t;
}

}  // namespace

toml::table inlinePairTable(const GeometryFile& file) {
    const GearPair& p = file.pair;
    toml::table t;
    if (!p.description.empty()) t.insert("description", p.description);
    if (!p.memo.empty()) t.insert("memo", p.memo);
    insertNumber(t, "z1", p.z1);
    insertNumber(t, "z2", p.z2);
    insertNumber(t, "mn", p.mn);
    insertNumber(t, "alpha_n", p.alphaN);
    insertNumber(t, "beta", p.beta);
    insertNumber(t, "a", p.a);
    insertNumber(t, "Bu", p.Bu);
    insertNumber(t, "helices", p.helices);
    insertNumber(t, "ha", p.haStar);
    insertNumber(t, "s", p.s);
    if (file.P != kDefaultFileParameter) insertNumber(t, "P", file.P);
    if (!p.record6Text5.empty()) t.insert("text5", p.record6Text5);
    if (p.q[7] != 0.0) insertNumber(t, "q7", p.q[7]);
    t.insert("suppl6", numberArray(&p.supplDoubles[1], &p.supplDoubles[1] + 6));
    if (p.hasRecord7) {
        toml::array ints;
        for (int k = 1; k <= 4; ++k) ints.push_back(file.record7[k]);
        t.insert("suppl_ints", std::move(ints));
    }
    if (p.hasRecord8) {
        toml::array rows;
        for (int r = 1; r <= 10; ++r) {
            rows.push_back(numberArray(&p.supplTable[r][1], &p.supplTable[r][1] + 7));
        }
        t.insert("suppl_table", std::move(rows));
    }
    if (p.hasRecord9) t.insert("record9", toml::array{file.record9[1], file.record9[2]});
    t.insert("pinion", gearTable(p.gear[1]));
    t.insert("wheel", gearTable(p.gear[2]));

    // q5 by default follows from the pair (the file's rule); only another value is written.
    try {
        if (geometryFromToml(t).pair.q[5] != p.q[5]) insertNumber(t, "q5", p.q[5]);
    } catch (const TomlInputError&) {
        insertNumber(t, "q5", p.q[5]);
    }
    return t;
}

void addPairKeyOrder(KeyOrder& order, const std::string& path) {
    order[path] = {"description", "memo",    "z1",     "z2",      "mn",     "alpha_n",
                   "beta",        "a",       "Bu",     "helices", "ha",     "s",
                   "P",           "q5",      "q7",     "text5",   "suppl6", "suppl_ints",
                   "suppl_table", "record9", "pinion", "wheel"};
    const std::vector<std::string> gear = {"x",   "da",     "Da",  "t1",           "t2",
                                           "ha0", "rho_a0", "spr", "manufacturing"};
    order[path + ".pinion"] = gear;
    order[path + ".wheel"] = gear;
}

}  // namespace tkz::cli
