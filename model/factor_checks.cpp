#include "model/factor_checks.h"

#include <string>

#include "model/options.h"

namespace tkz {

namespace {

const char* const kPositiveText = "must be above 0";
const char* const kPositiveTextIt = "deve essere maggiore di 0";

Refusal refuse(std::string item, double value, std::string reason, std::string text) {
    Refusal r;
    r.item = std::move(item);
    r.value = value;
    r.reason = std::move(reason);
    r.dialogueText = std::move(text);
    return r;
}

std::string indexed(const char* name, int g) {
    return std::string(name) + "_" + std::to_string(g);
}

// The items a rating checks, in the order of the file.
class Checker {
public:
    // Above 0.
    void positive(const std::string& item, double v) {
        if (!found_ && !(v > 0.0)) found_ = refuse(item, v, kPositiveText, kPositiveTextIt);
    }
    // 0 or above; 0 means "not given".
    void notNegative(const std::string& item, double v) {
        if (!found_ && !(v >= 0.0)) {
            found_ = refuse(item, v, "must not be negative (0: not given)",
                            "non può essere negativo (0 = non assegnato)");
        }
    }
    void materialCode(int g, int code) {
        if (found_ || *materialText(code) != '\0') return;
        found_ = refuse(std::string("material code of the ") + (g == 1 ? "pinion" : "wheel"), code,
                        "not a material code of the sets (10, 15, 20, 26, 28, 30, 40, 50)",
                        "codice materiale non previsto (10, 15, 20, 26, 28, 30, 40, 50)");
        found_->dialogueItem = std::string("codice materiale ") + (g == 1 ? "pignone" : "ruota");
    }
    std::optional<Refusal> result() const { return found_; }

private:
    std::optional<Refusal> found_;
};

}  // namespace

std::optional<Refusal> checkFactorSet(const FactorSet& f, int methodCode, const Duty& duty) {
    Checker c;
    for (int g = 1; g <= 2; ++g) c.materialCode(g, f.materialCode[g]);
    c.notNegative("HB_2", f.HB2);
    // A bending limit for reversed load is used only with a bidirectional load on a gear
    // that is not loaded on both flanks.
    const auto reversedLimitUsed = [&duty](int g) {
        return duty.direction == 2 && duty.alternating[g] == 0;
    };
    if (!isAgmaMethod(methodCode) || methodCode == kCaseDepthReport) {
        c.positive("KHß", f.KHbeta);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("SigmaHlim", g), f.SigmaHlim[g]);
        c.notNegative("ni_40", f.ni40);
        c.notNegative("Ra", f.Ra);
        c.positive("A2_H (ISO)", f.A2H_iso);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("SigmaFlimT", g), f.SigmaFlimT[g]);
        for (int g = 1; g <= 2; ++g) {
            if (reversedLimitUsed(g)) c.positive(indexed("SigmaFlim", g), f.SigmaFlim[g]);
        }
        for (int g = 1; g <= 2; ++g) c.positive(indexed("AF", g), f.AF[g]);
        c.positive("A2_F (ISO)", f.A2F_iso);
        if (f.HB2 == 0.0) c.positive("ZW_2", f.ZW2);
    } else {
        c.positive("Km", f.Km);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("sac", g), f.sac[g]);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("Cf", g), f.Cf[g]);
        c.positive("A2_H (AGMA)", f.A2H_agma);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("satT", g), f.satT[g]);
        for (int g = 1; g <= 2; ++g) {
            if (reversedLimitUsed(g)) c.positive(indexed("sat", g), f.sat[g]);
        }
        for (int g = 1; g <= 2; ++g) c.positive(indexed("say", g), f.say[g]);
        for (int g = 1; g <= 2; ++g) c.positive(indexed("Ky", g), f.Ky[g]);
        c.positive("A2_F (AGMA)", f.A2F_agma);
        if (f.HB2 == 0.0) c.positive("CH_2", f.CH2);
    }
    return c.result();
}

}  // namespace tkz
