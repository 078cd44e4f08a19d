#include "cli/factor_items.h"

namespace tkz::cli {

namespace {

const std::vector<FactorItem> kItems = {
    {"material1", true, [](FactorSet& s, double v) { s.materialCode[1] = static_cast<int>(v); },
     [](const FactorSet& s) { return static_cast<double>(s.materialCode[1]); }},
    {"material2", true, [](FactorSet& s, double v) { s.materialCode[2] = static_cast<int>(v); },
     [](const FactorSet& s) { return static_cast<double>(s.materialCode[2]); }},
    {"hb2", false, [](FactorSet& s, double v) { s.HB2 = v; },
     [](const FactorSet& s) { return s.HB2; }},
    {"grade", true, [](FactorSet& s, double v) { s.isoGrade = static_cast<int>(v); },
     [](const FactorSet& s) { return static_cast<double>(s.isoGrade); }},
    {"quality", true, [](FactorSet& s, double v) { s.agmaQuality = static_cast<int>(v); },
     [](const FactorSet& s) { return static_cast<double>(s.agmaQuality); }},
    {"kh_beta", false, [](FactorSet& s, double v) { s.KHbeta = v; },
     [](const FactorSet& s) { return s.KHbeta; }},
    {"km", false, [](FactorSet& s, double v) { s.Km = v; },
     [](const FactorSet& s) { return s.Km; }},
    {"sigma_hlim1", false, [](FactorSet& s, double v) { s.SigmaHlim[1] = v; },
     [](const FactorSet& s) { return s.SigmaHlim[1]; }},
    {"sigma_hlim2", false, [](FactorSet& s, double v) { s.SigmaHlim[2] = v; },
     [](const FactorSet& s) { return s.SigmaHlim[2]; }},
    {"ni40", false, [](FactorSet& s, double v) { s.ni40 = v; },
     [](const FactorSet& s) { return s.ni40; }},
    {"ra", false, [](FactorSet& s, double v) { s.Ra = v; },
     [](const FactorSet& s) { return s.Ra; }},
    {"a2h_iso", false, [](FactorSet& s, double v) { s.A2H_iso = v; },
     [](const FactorSet& s) { return s.A2H_iso; }},
    {"sigma_flim_t1", false, [](FactorSet& s, double v) { s.SigmaFlimT[1] = v; },
     [](const FactorSet& s) { return s.SigmaFlimT[1]; }},
    {"sigma_flim_t2", false, [](FactorSet& s, double v) { s.SigmaFlimT[2] = v; },
     [](const FactorSet& s) { return s.SigmaFlimT[2]; }},
    {"sigma_flim1", false, [](FactorSet& s, double v) { s.SigmaFlim[1] = v; },
     [](const FactorSet& s) { return s.SigmaFlim[1]; }},
    {"sigma_flim2", false, [](FactorSet& s, double v) { s.SigmaFlim[2] = v; },
     [](const FactorSet& s) { return s.SigmaFlim[2]; }},
    {"af1", false, [](FactorSet& s, double v) { s.AF[1] = v; },
     [](const FactorSet& s) { return s.AF[1]; }},
    {"af2", false, [](FactorSet& s, double v) { s.AF[2] = v; },
     [](const FactorSet& s) { return s.AF[2]; }},
    {"a2f_iso", false, [](FactorSet& s, double v) { s.A2F_iso = v; },
     [](const FactorSet& s) { return s.A2F_iso; }},
    {"sac1", false, [](FactorSet& s, double v) { s.sac[1] = v; },
     [](const FactorSet& s) { return s.sac[1]; }},
    {"sac2", false, [](FactorSet& s, double v) { s.sac[2] = v; },
     [](const FactorSet& s) { return s.sac[2]; }},
    {"cf1", false, [](FactorSet& s, double v) { s.Cf[1] = v; },
     [](const FactorSet& s) { return s.Cf[1]; }},
    {"cf2", false, [](FactorSet& s, double v) { s.Cf[2] = v; },
     [](const FactorSet& s) { return s.Cf[2]; }},
    {"a2h_agma", false, [](FactorSet& s, double v) { s.A2H_agma = v; },
     [](const FactorSet& s) { return s.A2H_agma; }},
    {"sat_t1", false, [](FactorSet& s, double v) { s.satT[1] = v; },
     [](const FactorSet& s) { return s.satT[1]; }},
    {"sat_t2", false, [](FactorSet& s, double v) { s.satT[2] = v; },
     [](const FactorSet& s) { return s.satT[2]; }},
    {"sat1", false, [](FactorSet& s, double v) { s.sat[1] = v; },
     [](const FactorSet& s) { return s.sat[1]; }},
    {"sat2", false, [](FactorSet& s, double v) { s.sat[2] = v; },
     [](const FactorSet& s) { return s.sat[2]; }},
    {"say1", false, [](FactorSet& s, double v) { s.say[1] = v; },
     [](const FactorSet& s) { return s.say[1]; }},
    {"say2", false, [](FactorSet& s, double v) { s.say[2] = v; },
     [](const FactorSet& s) { return s.say[2]; }},
    {"ky1", false, [](FactorSet& s, double v) { s.Ky[1] = v; },
     [](const FactorSet& s) { return s.Ky[1]; }},
    {"ky2", false, [](FactorSet& s, double v) { s.Ky[2] = v; },
     [](const FactorSet& s) { return s.Ky[2]; }},
    {"a2f_agma", false, [](FactorSet& s, double v) { s.A2F_agma = v; },
     [](const FactorSet& s) { return s.A2F_agma; }},
    {"zw2", false, [](FactorSet& s, double v) { s.ZW2 = v; },
     [](const FactorSet& s) { return s.ZW2; }},
    {"ch2", false, [](FactorSet& s, double v) { s.CH2 = v; },
     [](const FactorSet& s) { return s.CH2; }},
};

}  // namespace

const std::vector<FactorItem>& factorItems() {
    return kItems;
}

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
