/*
 * Builds the JSON record of a finished rating from a RatingState: the pair values, the derived
 * pair and run geometry, one object per load level with the pitting and bending details of both
 * gears, the root data per gear, a chosen set of result vectors, the safety arrays and the lives.
 * The method code decides which keys appear. AGMA runs leave out the ISO-only factors and take the
 * AGMA root data, while ISO runs add the ISO factors and YDT. ratingJson checks the whole tree for
 * non-finite numbers before returning it, ratingJsonText indents it, and writeRatingJson hands
 * that text to writeFileAtomically.
 */
#include "cli/json_output.h"

#include <cmath>
#include <string_view>

#include "engine/result_vectors.h"
#include "formats/atomic_write.h"
#include "kernel/checked.h"
#include "model/options.h"

namespace tkz::cli {

using json = nlohmann::ordered_json;

namespace {

// The only result vectors copied into "vectors"; resultVectors may give more, and the rest are
// dropped. The keys follow the order in which resultVectors yields them, not the order of this
// list.
constexpr std::string_view kVectorNames[] = {
    "q",         "A",         "B",       "rhP", "rhQ", "rhL", "rhRecord2",
    "rhRecord3", "rfRecord1", "rfCodes", "rfA", "rfB", "rfC"};

// Copies every element in the container's iteration order into a JSON array, with no index shift.
template <typename T, std::size_t N>
json array(const Array1<T, N>& a) {
    json out = json::array();
    for (const T& x : a) out.push_back(x);
    return out;
}

// [[pinion levels 1..N], [wheel levels 1..N]]
json gearLevels(const GearLevel<double>& a, int levels) {
    // Indices run from 1 for both gear and level. With levels 0 the result is two empty rows.
    json out = json::array();
    for (int g = 1; g <= 2; ++g) {
        json row = json::array();
        for (int i = 1; i <= levels; ++i) row.push_back(a[g][i]);
        out.push_back(row);
    }
    return out;
}

// Keys are written in this order, since ordered_json keeps the order of insertion.
json pairJson(const GearPair& p) {
    return {
        {"dw1", p.dw1},         {"dw2", p.dw2},     {"alphaT", p.alphaT}, {"betaB", p.betaB},
        {"alphaWt", p.alphaWt}, {"eps1", p.eps1},   {"eps2", p.eps2},     {"epsAlpha", p.epsAlpha},
        {"epsBeta", p.epsBeta}, {"zeps2", p.zeps2}, {"XB", p.XB},         {"XD", p.XD}};
}

json derivedJson(const RatingState& st) {
    const GearPair& p = st.pair;
    const RunGeometry& r = st.results.run;
    return {{"Bu", p.Bu},
            {"Bf1", p.Bf1},
            {"Bf2", p.Bf2},
            {"k1", p.k1},
            {"k2", p.k2},
            {"contactClass", p.contactClass},
            {"XBp", p.XBp},
            {"XDp", p.XDp},
            {"Xmin", p.Xmin},
            {"betaW", r.betaW},
            {"alphaWn", r.alphaWn},
            {"znA", array(r.znA)},
            {"epsAn", array(r.epsAn)},
            {"Dm1", r.Dm1},
            {"xiM", r.xiM},
            {"epsN", array(r.epsN)},
            {"zn", array(r.zn)}};
}

// The ISO-only factors are appended after the common keys, so in ISO output they come last and in
// AGMA output they are absent.
json pittingJson(const PittingDetail& d, bool agma) {
    json j = {{"sigmaLim", d.sigmaLim},
              {"AH", d.AH},
              {"GH", d.GH},
              {"Em", d.Em},
              {"ZE", d.ZE},
              {"Qw", d.Qw},
              {"Klim", d.Klim},
              {"K", d.K},
              {"QH", d.QH},
              {"T1Hlim", d.T1Hlim},
              {"T1Hy", d.T1Hy},
              {"cycles", d.cycles},
              {"life", d.life},
              {"damage", d.damage}};
    if (!agma) {
        j["ZW"] = d.ZW;
        j["ZV"] = d.ZV;
        j["ZL"] = d.ZL;
        j["ZR"] = d.ZR;
        j["GH1"] = d.GH1;
        j["GH2"] = d.GH2;
    }
    return j;
}

// The same field UL is written under "sigmaPrime" for AGMA and under "UL" otherwise, so a reader
// must choose the key by method.
json bendingJson(const BendingDetail& d, bool agma) {
    return {{"sigmaLim", d.sigmaLim},
            {"loadCode", d.loadCode},
            {"UL0", d.UL0},
            {agma ? "sigmaPrime" : "UL", d.UL},
            {"QF", d.QF},
            {"QsF", d.QsF},
            {"QwF", d.QwF},
            {"T1Flim", d.T1Flim},
            {"T1Fy", d.T1Fy},
            {"cycles", d.cycles},
            {"life", d.life},
            {"damage", d.damage}};
}

// i is a 1-based level. n1, T1, P1, hours and share come from the duty arrays, and the rest from
// detail.level[i]. The "gears" array holds gear 1 then gear 2 for this level.
json levelJson(const RatingState& st, int i, bool agma) {
    const LevelDetail& L = st.detail.level[i];
    const Duty& d = st.duty;
    json j = {{"level", i},
              {"n1", d.n1[i]},
              {"T1", d.T1[i]},
              {"P1", d.P1[i]},
              {"hours", d.hours[i]},
              {"share", d.share[i]},
              {"n2", L.n2},
              {"v", L.v},
              {"A", L.A},
              {"Ft", L.Ft},
              {"fictitiousSteps", L.fictitiousSteps},
              {"Km", L.Km},
              {"VH", L.VH},
              {"VF", L.VF}};
    if (agma) {
        j["Qv"] = L.Qv;
        j["KvA"] = L.KvA;
    } else {
        j["grade"] = L.grade;
        j["w"] = L.w;
        j["f3"] = L.f3;
        j["K1"] = L.K1;
        j["Kv"] = L.Kv;
        j["KHbeta"] = L.KHbeta;
        j["Fbetay"] = L.Fbetay;
        j["KFbeta"] = L.KFbeta;
        j["fpb"] = L.fpb;
        j["KHalpha"] = L.KHalpha;
        j["KFalpha"] = L.KFalpha;
    }
    json gears = json::array();
    for (int g = 1; g <= 2; ++g) {
        const GearLevelDetail& gd = st.detail.gear[g][i];
        gears.push_back({{"gear", g},
                         {"n", gd.n},
                         {"pitting", pittingJson(gd.pitting, agma)},
                         {"bending", bendingJson(gd.bending, agma)}});
    }
    j["gears"] = gears;
    return j;
}

json toolJson(const RootTool& t) {
    return {{"rack", t.rack}, {"userCutter", t.userCutter}, {"z0", t.z0}, {"x0", t.x0},
            {"rho", t.rho},   {"thetaT", t.thetaT}};
}

json isoRootJson(const RatingState& st, int g) {
    // All four load passes are written, whichever of them the method rates with. YB, YBcode and
    // toothDepth come from the results, not from the root detail.
    const IsoRootGeometry& r = st.detail.isoRoot[g];
    json passes = json::array();
    for (int k = 1; k <= 4; ++k) {
        const IsoLoadPass& p = r.pass[k];
        passes.push_back({{"alphaFen", p.alphaFen},
                          {"hFe", p.hFe},
                          {"YS", p.YS},
                          {"YF", p.YF},
                          {"YFstored", p.YFstored},
                          {"Jn", p.Jn}});
    }
    const IsoSection& s = r.section;
    return {{"tool", toolJson(r.tool)},
            {"section",
             {{"vartheta", s.point.vartheta},
              {"sF", s.point.sF},
              {"yF", s.point.yF},
              {"rhoF", s.rhoF},
              {"qs", s.qs},
              {"ysOutOfRange", s.ysOutOfRange}}},
            {"Ybeta", r.Ybeta},
            {"YX", r.YX},
            {"Ydeltas", r.Ydeltas},
            {"AFtot", array(r.AFtot)},
            {"passes", passes},
            {"YB", st.results.YB[g]},
            {"YBcode", st.results.YBcode[g]},
            {"toothDepth", st.results.toothDepth[g]}};
}

json agmaRootJson(const RatingState& st, int g) {
    const AgmaRootGeometry& r = st.detail.agmaRoot[g];
    return {{"tool", toolJson(r.tool)},
            {"section",
             {{"flank", r.section.flank},
              {"sF", r.section.sF},
              {"yF", r.section.yF},
              {"theta", r.section.theta},
              {"at", r.section.at}}},
            {"rhoF", r.rhoF},
            {"alphaFen", r.alphaFen},
            {"rF", r.rF},
            {"hF", r.hF},
            {"Lr", r.Lr},
            {"mN", r.mN},
            {"Ch", r.Ch},
            {"Kpsi", r.Kpsi},
            {"Y", r.Y},
            {"JnPrime", r.JnPrime},
            {"Kf", r.Kf},
            {"J", r.J}};
}

// No infinity or NaN may leave the run (nlohmann would write it as null).
void checkFinite(const json& j) {
    // Walks arrays and objects recursively and throws at the first non-finite double. Strings,
    // integers and booleans pass unchecked.
    if (j.is_number_float()) {
        if (!std::isfinite(j.get<double>())) throw CalcError("valore non finito nei risultati");
    } else if (j.is_structured()) {
        for (const json& e : j) checkFinite(e);
    }
}

}  // namespace

// The top-level keys always appear in this order, and YDT is added only for ISO methods.
json ratingJson(const RatingState& st, const RunLabel& label) {
    const bool agma = isAgmaMethod(st.options.methodCode);
    const int levels = st.duty.levelCount;
    const Results& r = st.results;

    json j;
    j["runLabel"] = label.text;
    j["method"] = st.options.methodCode;
    j["pair"] = pairJson(st.pair);
    j["derived"] = derivedJson(st);

    json lv = json::array();
    for (int i = 1; i <= levels; ++i) lv.push_back(levelJson(st, i, agma));
    j["levels"] = lv;

    json root = json::array();
    // Index 1 is the pinion and 2 the wheel, matching the safety and lives arrays.
    for (int g = 1; g <= 2; ++g) root.push_back(agma ? agmaRootJson(st, g) : isoRootJson(st, g));
    j["root"] = root;
    if (!agma) j["YDT"] = r.YDT;

    json vectors = json::object();
    // Each produced vector is compared with every wanted name. A name that resultVectors gave
    // twice would keep its last values.
    for (const auto& [name, values] : resultVectors(st.pair, r)) {
        for (const std::string_view wanted : kVectorNames) {
            if (name == wanted) vectors[name] = values;
        }
    }
    j["vectors"] = vectors;

    j["safety"] = {{"SH2", gearLevels(r.SH2, levels)},
                   {"SH2stat", gearLevels(r.SH2stat, levels)},
                   {"SF", gearLevels(r.SF, levels)},
                   {"SFstat", gearLevels(r.SFstat, levels)}};
    // The life arrays and their texts use gear index 1 then 2.
    j["lives"] = {{"LcH", array(r.LcH)},
                  {"LcF", array(r.LcF)},
                  {"DH", array(r.DH)},
                  {"DF", array(r.DF)},
                  {"texts", {r.LcHText[1], r.LcFText[1], r.LcHText[2], r.LcFText[2]}}};
    // The check runs on the finished tree, so a run with any infinite or NaN value yields no JSON
    // at all, only the CalcError.
    checkFinite(j);
    return j;
}

std::string ratingJsonText(const RatingState& st, const RunLabel& label) {
    // dump(1) indents by one space per level.
    return ratingJson(st, label).dump(1) + "\n";
}

void writeRatingJson(const std::filesystem::path& path, const RatingState& st,
                     const RunLabel& label) {
    writeFileAtomically(path, ratingJsonText(st, label));
}

}  // namespace tkz::cli
