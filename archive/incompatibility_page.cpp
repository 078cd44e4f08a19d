#include "archive/incompatibility_page.h"

#include <array>

#include "archive/editor.h"

namespace tkz::archive {

namespace {

constexpr const char* kTitle = "POSSIBILI  INCOMPATIBILITA'  O ANOMALIE";
constexpr const char* kNone = "-  nessuna riscontrata";
constexpr const char* kPressEnter = "Battere Invio";

constexpr const char* kIsoRoughness = "-  Iso:  precisione e rugosità";
constexpr const char* kIsoPinionHlim = "-  Iso:  Pignone: materiale e SigmaHlim";
constexpr const char* kIsoWheelHlim = "-  Iso:  Ruota: materiale e SigmaHlim";
constexpr const char* kIsoPinionFlimT = "-  Iso:  Pignone: materiale e SigmaFlimT";
constexpr const char* kIsoWheelFlimT = "-  Iso:  Ruota: materiale e SigmaFlimT";
constexpr const char* kAgmaPinionSac = "-  Agma:  Pignone: materiale e sac";
constexpr const char* kAgmaWheelSac = "-  Agma:  Ruota: materiale e sac";
constexpr const char* kAgmaPinionSatT = "-  Agma:  Pignone: materiale e satT";
constexpr const char* kAgmaWheelSatT = "-  Agma:  Ruota: materiale e satT";
constexpr const char* kAgmaPinionSay = "-  Agma:  Pignone: materiale e say";
constexpr const char* kAgmaWheelSay = "-  Agma:  Ruota: materiale e say";

const std::array<const char*, 28> kMessages = {
    "",
    "-  Se pignone rettificato o sbarbato, assegnare HB2 per ZW_2  e CH_2",
    kIsoRoughness,
    kIsoRoughness,
    "-  Iso:  se denti senza protuberanza rettificati, ctr. AF_1 e AF_2",
    "-  Iso:  se denti finiti di utensile, porre AF_1 o AF_2 = 1",
    kIsoPinionHlim,
    kIsoWheelHlim,
    kIsoPinionHlim,
    kIsoWheelHlim,
    kIsoPinionFlimT,
    kIsoWheelFlimT,
    kIsoPinionFlimT,
    kIsoWheelFlimT,
    "-  Iso:  La tensione per carico bidirezionale deve essere minore della SigmaFlimT !",
    kAgmaPinionSac,
    kAgmaWheelSac,
    kAgmaPinionSac,
    kAgmaWheelSac,
    kAgmaPinionSatT,
    kAgmaWheelSatT,
    kAgmaPinionSatT,
    kAgmaWheelSatT,
    "-  Agma:  La tensione per carico bidirezionale deve essere minore della satT !",
    kAgmaPinionSay,
    kAgmaWheelSay,
    kAgmaPinionSay,
    kAgmaWheelSay,
};

}  // namespace

std::vector<int> incompatibilities(const FactorSet& s) {
    const int p = s.materialCode[1];
    const int w = s.materialCode[2];
    const int grade = s.isoGrade;
    const bool holds[28] = {
        false,
        p > 29 && w < 26 && s.HB2 == 0.0,
        grade < 7 && s.Ra > 0.9,
        grade > 6 && s.Ra<1, grade<7 && s.AF[1] + s.AF[2]> 1.9, grade> 6 &&
            s.AF[1] +
                s.AF[2]<1.95, p<26 && s.SigmaHlim[1]> 950, w<26 && s.SigmaHlim[2]> 950, p> 25 &&
            s.SigmaHlim[1]<1100, w> 25 &&
            s.SigmaHlim[2]<1100, p<28 && s.SigmaFlimT[1]> 350, w<28 && s.SigmaFlimT[2]> 350,
                           p> 27 &&
            s.SigmaFlimT[1]<350, w> 27 && s.SigmaFlimT[2] < 350,
        s.SigmaFlim[1] >= s.SigmaFlimT[1] || s.SigmaFlim[2] >= s.SigmaFlimT[2],
        p < 26 && s.sac[1] > 950,
        w < 26 && s.sac[2] > 950,
        p > 25 && s.sac[1]<1100, w> 25 &&
            s.sac[2]<1100, p<28 && s.satT[1]> 350, w<28 && s.satT[2]> 350, p> 27 &&
            s.satT[1]<350, w> 27 && s.satT[2] < 350,
        s.sat[1] >= s.satT[1] || s.sat[2] >= s.satT[2],
        p < 27 && s.say[1] > 900,
        w < 27 && s.say[2] > 900,
        p > 27 && s.say[1]<900, w> 27 && s.say[2] < 900,
    };
    std::vector<int> out;
    for (int n = 1; n <= 27; ++n)
        if (holds[n]) out.push_back(n);
    return out;
}

const char* incompatibilityMessage(int n) {
    return n >= 1 && n <= 27 ? kMessages[static_cast<std::size_t>(n)] : "";
}

std::vector<std::string> incompatibilityLines(const FactorSet& set) {
    std::vector<std::string> lines;
    for (int n : incompatibilities(set)) lines.emplace_back(incompatibilityMessage(n));
    if (lines.empty()) lines.emplace_back(kNone);
    return lines;
}

void showIncompatibilityPage(Editor& e) {
    EditorState& s = e.state();
    s.pageMode = kIncompatibilityPage;
    e.hidePrompts();
    e.setTextArea();
    e.textArea().clear();
    e.setCursor(0, 18);
    e.putLine(kTitle, 1.5);
    for (const std::string& line : incompatibilityLines(s.set)) e.putLine(line, 1.0);
    e.newLine(0.5);
    e.put(kPressEnter);
    e.focusKeyLine();
}

}  // namespace tkz::archive
