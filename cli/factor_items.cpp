#include "cli/factor_items.h"

namespace tkz::cli {

namespace {

const FactorItem kItems[] = {
    {"material1", true, [](FactorSet& s, double v) { s.materialCode[1] = static_cast<int>(v); }},
    {"material2", true, [](FactorSet& s, double v) { s.materialCode[2] = static_cast<int>(v); }},
    {"hb2", false, [](FactorSet& s, double v) { s.HB2 = v; }},
    {"grade", true, [](FactorSet& s, double v) { s.isoGrade = static_cast<int>(v); }},
    {"quality", true, [](FactorSet& s, double v) { s.agmaQuality = static_cast<int>(v); }},
    {"kh_beta", false, [](FactorSet& s, double v) { s.KHbeta = v; }},
    {"km", false, [](FactorSet& s, double v) { s.Km = v; }},
    {"sigma_hlim1", false, [](FactorSet& s, double v) { s.SigmaHlim[1] = v; }},
    {"sigma_hlim2", false, [](FactorSet& s, double v) { s.SigmaHlim[2] = v; }},
    {"ni40", false, [](FactorSet& s, double v) { s.ni40 = v; }},
    {"ra", false, [](FactorSet& s, double v) { s.Ra = v; }},
    {"a2h_iso", false, [](FactorSet& s, double v) { s.A2H_iso = v; }},
    {"sigma_flim_t1", false, [](FactorSet& s, double v) { s.SigmaFlimT[1] = v; }},
    {"sigma_flim_t2", false, [](FactorSet& s, double v) { s.SigmaFlimT[2] = v; }},
    {"sigma_flim1", false, [](FactorSet& s, double v) { s.SigmaFlim[1] = v; }},
    {"sigma_flim2", false, [](FactorSet& s, double v) { s.SigmaFlim[2] = v; }},
    {"af1", false, [](FactorSet& s, double v) { s.AF[1] = v; }},
    {"af2", false, [](FactorSet& s, double v) { s.AF[2] = v; }},
    {"a2f_iso", false, [](FactorSet& s, double v) { s.A2F_iso = v; }},
    {"sac1", false, [](FactorSet& s, double v) { s.sac[1] = v; }},
    {"sac2", false, [](FactorSet& s, double v) { s.sac[2] = v; }},
    {"cf1", false, [](FactorSet& s, double v) { s.Cf[1] = v; }},
    {"cf2", false, [](FactorSet& s, double v) { s.Cf[2] = v; }},
    {"a2h_agma", false, [](FactorSet& s, double v) { s.A2H_agma = v; }},
    {"sat_t1", false, [](FactorSet& s, double v) { s.satT[1] = v; }},
    {"sat_t2", false, [](FactorSet& s, double v) { s.satT[2] = v; }},
    {"sat1", false, [](FactorSet& s, double v) { s.sat[1] = v; }},
    {"sat2", false, [](FactorSet& s, double v) { s.sat[2] = v; }},
    {"say1", false, [](FactorSet& s, double v) { s.say[1] = v; }},
    {"say2", false, [](FactorSet& s, double v) { s.say[2] = v; }},
    {"ky1", false, [](FactorSet& s, double v) { s.Ky[1] = v; }},
    {"ky2", false, [](FactorSet& s, double v) { s.Ky[2] = v; }},
    {"a2f_agma", false, [](FactorSet& s, double v) { s.A2F_agma = v; }},
    {"zw2", false, [](FactorSet& s, double v) { s.ZW2 = v; }},
    {"ch2", false, [](FactorSet& s, double v) { s.CH2 = v; }},
};

}  // namespace

const FactorItem* findFactorItem(std::string_view name) {
    for (const FactorItem& item : kItems) {
        if (name == item.name) return &item;
    }
    return nullptr;
}

std::vector<std::string> factorItemNames() {
    std::vector<std::string> names;
    for (const FactorItem& item : kItems) names.emplace_back(item.name);
    return names;
}

}  // namespace tkz::cli
