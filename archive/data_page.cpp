#include "archive/data_page.h"

#include "archive/editor.h"
#include "kernel/numtext.h"

namespace tkz::archive {

namespace {

constexpr const char* kIsoDitto = "  \"    ";        // under "Iso"
constexpr const char* kAgmaDitto = "    \"       ";  // under "Agma"
constexpr const char* kNotAssigned = "Durezza Brinell della ruota non assegnata";

std::string v(double x) {
    return fVq(x);
}

// The rules that tie HB_2 to the materials; returns whether row 4 may be clicked and sets
// its text.
bool hardnessRules(FactorSet& set, std::string& row4) {
    const int p = set.materialCode[1];
    const int w = set.materialCode[2];
    bool enabled = true;
    row4.clear();
    if (w > 25 || p < 25) {
        set.HB2 = 0.0;
        enabled = false;
        if (set.ZW2 == 0.0 && set.CH2 == 0.0) set.ZW2 = set.CH2 = 1.0;
    }
    if (w < 25 && set.HB2 == 0.0) {
        row4 = kNotAssigned;
        enabled = true;
    }
    if (set.HB2 != 0.0) {
        row4 = "Durezza Brinell della ruota sul fianco del dente:  HB_2 =" + v(set.HB2) + " kp/mm²";
        enabled = true;
    }
    return enabled;
}

}  // namespace

std::string materialLine(const FactorSet& set, int gear) {
    const std::string text = materialText(set.materialCode[gear]);
    return std::string(gear == 1 ? "Materiale del pignone:  " : "Materiale della ruota:  ") +
           (text.empty() ? "codice sconosciuto" : text);
}

DataPageLines composeDataPage(FactorSet& set, const std::string& setNumber) {
    DataPageLines page;
    auto& r = page.rows;
    page.row4Enabled = hardnessRules(set, r[4]);
    const FactorSet& s = set;
    const std::string iso = kIsoDitto;
    const std::string agma = kAgmaDitto;

    r[1] = "File n." + setNumber + "  -  Didascalia:  " + s.caption;
    r[2] = materialLine(s, 1);
    r[3] = materialLine(s, 2);
    r[5] = "Grado di precisione medio delle due dentature:   Iso " + numberText(s.isoGrade) +
           ",   Agma " + numberText(s.agmaQuality);
    r[6] = "Fattori di distribuzione del carico:    Iso KHß =" + v(s.KHbeta) +
           " longitudinale,   Agma Km =" + v(s.Km) + " globale";
    r[7] = "Iso,  Pressioni limite:    SigmaHlim_1 =" + v(s.SigmaHlim[1]) +
           ",    SigmaHlim_2 =" + v(s.SigmaHlim[2]) + "  N/mm²";
    r[8] = s.ni40 == 0.0 ? iso + "Fattore del lubrificante  ZL = 1"
                         : iso + "ni_40 =" + v(s.ni40) +
                               " mm²/s viscosità cinematica nominale a 40°C del lubrificante, "
                               "per il fattore  ZL";
    r[9] = s.Ra == 0.0 ? iso + "Fattore di rugosità  ZR = 1"
                       : iso + "Ra =" + v(s.Ra) +
                             " rugosità media aritmetica, media delle due dentature, per il "
                             "fattore  ZR";
    r[10] = s.HB2 == 0.0 ? iso + "Fattori di durezza  ZW_1 = 1,  ZW_2 =" + v(s.ZW2)
                         : iso + "Fattori di durezza  ZW_1 = 1,  ZW_2 calcolato dalla durezza HB_2";
    r[11] = iso + "Esponente 2° ramo curva pitting  A2_H =" + v(s.A2H_iso);
    r[12] = iso + "Tensioni limite (\"Test\"):    SigmaFlimT_1 =" + v(s.SigmaFlimT[1]) +
            ",    SigmaFlimT_2 =" + v(s.SigmaFlimT[2]) + "  N/mm²";
    r[13] = iso + "Tensioni limite per carico bidirezionale:  SigmaFlim_1 =" + v(s.SigmaFlim[1]) +
            ",  SigmaFlim_2 =" + v(s.SigmaFlim[2]) + "  N/mm²";
    r[14] = iso + "Fattori di adeguamento della tensione al piede:    AF_1 =" + v(s.AF[1]) +
            ",    AF_2 =" + v(s.AF[2]);
    r[15] = iso + "Esponente 2° ramo curva rottura  A2_F =" + v(s.A2F_iso);
    r[16] = "Agma,  Pressioni limite:    sac_1 =" + v(s.sac[1]) + ",    sac_2 =" + v(s.sac[2]) +
            "  N/mm²";
    r[17] = agma + "Fattori di forma:  Cf_1 =" + v(s.Cf[1]) + ",    Cf_2 =" + v(s.Cf[2]);
    r[18] = s.HB2 == 0.0
                ? agma + "Fattori di durezza  CH_1 = 1,  CH_2 =" + v(s.CH2)
                : agma + "Fattori di durezza  CH_1 = 1,  CH_2 calcolato dalla durezza HB_2";
    r[19] = agma + "Esponente 2° ramo curva pitting  A2_H =" + v(s.A2H_agma);
    r[20] = agma + "Tensioni limite (Tabella):    satT_1 =" + v(s.satT[1]) +
            ",    satT_2 =" + v(s.satT[2]) + "  N/mm²";
    r[21] = agma + "Tensioni limite per carico bidirezionale:    sat_1 =" + v(s.sat[1]) +
            ",    sat_2 =" + v(s.sat[2]) + "  N/mm²";
    r[22] = agma + "Tensioni di snervamento:    say_1 =" + v(s.say[1]) +
            ",    say_2 =" + v(s.say[2]) + "  N/mm²";
    r[23] = agma + "Margini nel valutare il momento di snervamento:    Ky_1 =" + v(s.Ky[1]) +
            ",    Ky_2 =" + v(s.Ky[2]);
    r[24] = agma + "Esponente 2° ramo curva rottura  A2_F =" + v(s.A2F_agma);
    return page;
}

void showDataPage(Editor& e) {
    EditorState& s = e.state();
    e.setTextArea();
    e.textArea().clear();
    s.pageMode = kNormalPage;
    s.editState = kDataState;
    e.showCells();
    const DataPageLines page = composeDataPage(s.set, s.setNumber);
    // The rules above may have changed the set: the working set is written as shown.
    std::string problem;
    if (s.callMode == kCalledByTkzaut) {
        s.setFileName = kWorkingSetName;
        problem = e.writeSet(kWorkingSetName);
    }
    for (int r = 1; r <= kRows; ++r) {
        s.cells[r] = page.rows[r];
        e.cell(r).text = page.rows[r];
    }
    e.cell(4).enabled = page.row4Enabled;
    if (s.callMode == kStartedAlone) s.callMode = kSetShown;
    e.command(3).enabled = true;
    e.command(4).enabled = true;
    e.focusKeyLine();
    if (!problem.empty()) e.tell(problem);
}

}  // namespace tkz::archive
