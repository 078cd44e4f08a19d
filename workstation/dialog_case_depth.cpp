#include "workstation/dialog_case_depth.h"

#include <algorithm>
#include <string>

#include "engine/case_depth.h"
#include "engine/case_depth_page.h"
#include "formats/indur_file.h"
#include "formats/write_problem.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "ui/keys.h"
#include "workstation/case_depth_files.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

namespace ct = case_depth_text;

struct StartLine {
    const char* text;
    double step;
};

// The start page; the two lines on where the method comes from are this suite's own words.
constexpr StartLine kStartPage[] = {
    {"Calcolo  dello  SPESSORE  D'INDURIMENTO  DI  SUPERFICIE", 1.5},
    {"AVVERTENZA: la seguente indagine è fine a se stessa.", 1},
    {"Il procedimento è stato messo a punto in proprio dall'autore del programma", 1},
    {"ed è stato presentato a suo tempo in una pubblicazione tecnica del settore.", 1.5},
    {"Lo spessore è calcolato per RH. Possono essere aggiunte indicazioni per RF.", 1},
    {"Per acciai cementati o nitrurati deve intendersi spessore d'indurimento «efficace».", 1},
    {"Sono usati parametri generali del calcolo ISO, ma il calcolo verte sulle reali", 1},
    {"pressioni di Hertz  pH  diverse dai valori fittizi ISO: sigmaH ISO =~ pH / Sqr(1,4).", 1},
    {"Qui il simbolo «sigma» indica invece, come usuale, sollecitazioni  -  sotto superficie,", 1},
    {"dovute alla pressione:  sigma_id è la compressione ideale calcolata secondo la teoria", 1},
    {"del massimo lavoro elastico di variazione di forma; sigma_id_lim è il limite di fatica.",
     1.5},
    {"Il limite di fatica di  pH  è  pH_lim. Può essere  pH > pH_lim  in resistenza a tempo:", 1},
    {"in questo caso l'indicazione è solo un'avvertenza, la durata si calcola col metodo ISO.",
     1.5},
    {"Valori orientativi in  N / mm² :", 1},
    {"  - acciaio cementato:   pH_lim = 1900,  sigma_id_lim = 500 ÷ 560", 1},
    {"  - acciaio da bonifica nitrurato:   pH_lim = 1650,  sigma_id_lim = 450 ÷ 500", 1},
    {"  - tempra a induzione con HRC = 50 ÷ 55:   pH_lim = 1500,  sigma_id_lim = 320 ÷ 360.", 1.5},
    {"La stampa serve per documentazione immediata e separata, solo in italiano.", 3},
};
constexpr const char* kEnterOrGiveUp =
    "            Battere  Invio  per procedere o altro tasto per rinunciare";
constexpr const char* kEnter = "            Battere  Invio";

constexpr StartLine kLevelPage[] = {
    {"Nel caso di più livelli si segue il metodo della pressione equivalente pH_eq", 1},
    {"e il programma chiede quanti livelli considerare a partire dal carico maggiore.", 1},
    {"Per evitare risultati troppo ottimistici, non estendersi a carichi molto bassi !", 1.5},
    {"Per orientamento seguono i valori della pressione  pH  per i diversi livelli:", 1.5},
};
constexpr const char* kLevel = "Livello ";
constexpr const char* kLevelPressure = " :   pH =";

constexpr const char* kHeaderNew[] = {
    "          Input dati e nota  -  Pressioni e sollecitazioni in  N / mm²",
    "          Per eventuali correzioni click su un dato e proseguire con Invio",
};
constexpr const char* kHeaderAgain[] = {
    "          Battere Invio per conferma, oppure click su un dato da modificare",
    "          e proseguire con Invio per conferma o per altre modifiche",
};
// Label1..Label7.
constexpr const char* kCaptions[] = {
    " Numero di livelli danneggianti su cui eseguire il calcolo",
    " PIGNONE: Input la pressione limite di fatica, pH_lim1",
    " Compressione ideale limite di fatica sotto superficie, sigma_id_lim1",
    " RUOTA:  Input la pressione limite di fatica, pH_lim2",
    " Compressione ideale limite di fatica sotto superficie, sigma_id_lim2",
    " Breve nota in italiano o inglese (Invio per non darne, o conferma se presente)",
    " Battere Invio oppure click stampa italiano stampa inglese + Invio",
};
constexpr const char* kNotHardened = " -";
// Text7, by output choice 0, 1, 2.
constexpr const char* kOutputChoice[] = {
    " Output soltanto in video",
    " Output in video e stampa in italiano",
    " Output in video e stampa in inglese",
};
constexpr const char* kFilesNotWritten = "I file INDUR1 e INDUR2 non si sono potuti scrivere: ";

// The boxes of gear g: pH_lim and sigma_id_lim.
int pHlimBox(int g) {
    return g == 1 ? 2 : 4;
}
int sigmaBox(int g) {
    return g == 1 ? 3 : 5;
}

class CaseDepthDialogue final : public Dialogue {
public:
    explicit CaseDepthDialogue(Workstation& ws) : ws_(ws) {}

    // The start page and the ISO run the check works on.
    void open() override {
        WorkstationState& s = ws_.state();
        CaseDepth& d = s.caseDepth;
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 10);
        // The files of an earlier check: its report program has long read them.
        deleteCaseDepthFiles(ws_.folder());
        if (d.gearSelector == 0) {
            d.value.fill(0.0);
            for (int k = 1; k <= 6; ++k) ws_.textBox(k).text.clear();
        }
        for (const StartLine& l : kStartPage) ws_.putLine(l.text, l.step);
        if (!ws_.guardRating([&] { rateForCaseDepth(s.rating); })) return;
        try {
            basis_ = caseDepthBasis(s.pair());
            d.XX() = basis_.XX;
            d.rC() = basis_.rC;
            if (singleLevel()) {
                setSingleLevel(d, s.pair(), s.duty(), basis_);
            } else if (d.gearSelector != 0) {
                // The earlier n on this run's pressures: a changed drive or load factor must not
                // leave the pressure of an older run on the page.
                setLevelsUsed(d, s.pair(), s.duty(), basis_, std::min(d.levels, levelCount()));
            }
        } catch (const CalcError&) {
            cannotCompute();
            return;
        }
        if (singleLevel()) {
            s.caseDepthPhase = 2;
            ws_.put(kEnterOrGiveUp);
        } else {
            s.caseDepthPhase = 1;
            ws_.put(kEnter);
        }
        ws_.focusKeyLine();
    }

    // The key line while the phase is not 0.
    void keyLine(int key) override {
        WorkstationState& s = ws_.state();
        ws_.textArea().clear();
        if (s.caseDepthPhase == 3) {
            leaveResultPage();
            return;
        }
        if (key != ui::kKeyEnter) {
            // Given up, also from the key line in the middle of the inputs: the boxes go
            // back to the other dialogues.
            s.caseDepthPhase = 0;
            s.caseDepthInputFlag = 0;
            ws_.sCommSi();
            return;
        }
        if (s.caseDepthPhase == 1) {
            levelPage();
        } else {
            inputDialogue();
        }
    }

    void boxKey(const std::string& box, int& key) override {
        const int k = box.size() == 5 ? box[4] - '0' : 0;
        if (k == 7) {
            // Every key confirms here, as the caption asks for Enter.
            key = 0;
            confirm();
            return;
        }
        if (key != ui::kKeyEnter) return;
        key = 0;
        try {
            switch (k) {
                case 1:
                    levelsTyped();
                    break;
                case 2:
                case 4:
                    pHlimTyped(k == 2 ? 1 : 2);
                    break;
                case 3:
                case 5:
                    sigmaTyped(k == 3 ? 1 : 2);
                    break;
                case 6:
                    noteTyped();
                    break;
                default:
                    break;
            }
        } catch (const CalcError&) {
            refuse(k, ct::kNotComputable);
        }
    }

    void boxClick(const std::string& box) override {
        WorkstationState& s = ws_.state();
        const int k = box.size() == 5 ? box[4] - '0' : 0;
        switch (k) {
            case 1:
            case 3:
            case 4:
            case 5:
                ws_.textBox(k).text.clear();
                deleteCaseDepthFiles(ws_.folder());
                break;
            case 2:
                ws_.textBox(k).text.clear();
                break;
            case 6:
                deleteCaseDepthFiles(ws_.folder());
                break;
            case 7:
                s.caseDepthOutputChoice = (s.caseDepthOutputChoice + 1) % 3;
                ws_.textBox(7).text = kOutputChoice[s.caseDepthOutputChoice];
                break;
            default:
                break;
        }
    }

private:
    int levelCount() const { return ws_.state().duty().levelCount; }
    bool singleLevel() const { return levelCount() == 1; }
    bool hardened(int g) const { return isSurfaceHardened(ws_.state().factors().materialCode[g]); }

    // An arithmetic failure of the check's own formulas: said, and back to the menu.
    void cannotCompute() {
        ws_.state().caseDepthPhase = 0;
        ws_.state().caseDepthInputFlag = 0;
        ws_.sCommSi();
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 60);
        ws_.put(ct::kNotComputable);
    }

    // The page of pH per level.
    void levelPage() {
        WorkstationState& s = ws_.state();
        ws_.sScalV();
        ws_.setCursor(0, 10);
        for (const StartLine& l : kLevelPage) ws_.putLine(l.text, l.step);
        try {
            for (int i = 1; i <= s.duty().levelCount; ++i) {
                const double pH = levelPressure(s.pair(), s.duty(), basis_, i);
                ws_.put(kLevel);
                ws_.put(numberText(i));
                ws_.put(kLevelPressure);
                ws_.putLine(numberText(fq0(pH)), 1);
            }
        } catch (const CalcError&) {
            cannotCompute();
            return;
        }
        s.lineStep = 3;
        ws_.sL0y();
        ws_.put(kEnterOrGiveUp);
        s.caseDepthPhase = 2;
        ws_.focusKeyLine();
    }

    // The input dialogue opens: headers, captions, boxes.
    void inputDialogue() {
        WorkstationState& s = ws_.state();
        const CaseDepth& d = s.caseDepth;
        const bool again = d.gearSelector != 0;
        ws_.sScalV();
        ws_.setCursor(0, 10);
        s.caseDepthInputFlag = 1;
        const char* const* header = again ? kHeaderAgain : kHeaderNew;
        ws_.putLine(header[0], 1);
        ws_.put(header[1]);
        for (int k = 1; k <= 7; ++k) {
            ws_.label(k).text = kCaptions[k - 1];
            ws_.show("Label" + std::to_string(k));
            ui::Control& box = ws_.textBox(k);
            box.enabled = k == 1;
            box.locked = false;
            ws_.show(box.name);
        }
        if (!again) {
            if (singleLevel()) {
                ws_.textBox(1).text = "1";
                ws_.textBox(1).enabled = false;
            }
            for (int g = 1; g <= 2; ++g)
                if (!hardened(g)) markNotHardened(g);
            if (!singleLevel()) {
                ws_.setFocus("Text1");
            } else if (hardened(1)) {
                openBox(2);
            } else {
                openBox(4);
            }
            return;
        }
        ws_.textBox(1).text = numberText(d.levels);
        ws_.textBox(1).enabled = !singleLevel();
        for (int k = 2; k <= 7; ++k) ws_.textBox(k).enabled = true;
        for (int g = 1; g <= 2; ++g) {
            if (!hardened(g)) {
                markNotHardened(g);
                continue;
            }
            ws_.textBox(pHlimBox(g)).text = fVq(d.pHlim(g));
            ws_.textBox(sigmaBox(g)).text = fVq(d.sigmaIdLim(g));
            if (d.Si(g) == 0.0) ws_.textBox(sigmaBox(g)).text += ct::kNotSevere;
        }
        ws_.textBox(6).text = d.note;
        s.caseDepthOutputChoice = kCaseDepthScreen;
        ws_.textBox(7).text = kOutputChoice[0];
        ws_.setFocus("Text7");
    }

    void markNotHardened(int g) {
        for (int k : {pHlimBox(g), sigmaBox(g)}) {
            ws_.textBox(k).text = kNotHardened;
            ws_.textBox(k).enabled = false;
        }
    }

    void openBox(int k) {
        ws_.textBox(k).enabled = true;
        ws_.setFocus("Text" + std::to_string(k));
    }

    // A refused entry: the reason in the box's caption, the box emptied and still open.
    void refuse(int k, const std::string& reason) {
        if (k < 1 || k > 7) return;
        ws_.label(k).text = reason;
        if (k != 7) ws_.textBox(k).text.clear();
        ws_.setFocus("Text" + std::to_string(k));
    }

    void accepted(int k) { ws_.label(k).text = kCaptions[k - 1]; }

    // Enter in Text1: n, pH_eq and b*.
    void levelsTyped() {
        WorkstationState& s = ws_.state();
        CaseDepth& d = s.caseDepth;
        // The plain reading: a comma ends the number.
        const double typed = lenientNumber(ws_.textBox(1).text);
        try {
            roundHalfEven(typed);
        } catch (const CalcError&) {
            refuse(1, kNumberOutOfRangeText);
            return;
        }
        if (auto refusal = checkLevelsUsed(typed)) {
            refuse(1, refusal->dialogueText);
            return;
        }
        const LevelsUsed n = levelsUsed(typed, s.duty().levelCount);
        setLevelsUsed(d, s.pair(), s.duty(), basis_, n.n);
        accepted(1);
        ws_.textBox(1).text = n.boxText;
        if (!hardened(1)) {
            d.sigmaIdLim(1) = 0.0;
            markNotHardened(1);
            openBox(4);
        } else {
            openBox(2);
        }
    }

    // Enter in Text2 or Text4.
    void pHlimTyped(int g) {
        CaseDepth& d = ws_.state().caseDepth;
        const int k = pHlimBox(g);
        const auto value = ws_.typedNumber(k, fq3);
        if (!value) return;
        if (auto refusal = checkPHlim(g, *value)) {
            refuse(k, refusal->dialogueText);
            return;
        }
        accepted(k);
        d.pHlim(g) = *value;
        ws_.textBox(k).text = fVq(*value);
        openBox(k + 1);
    }

    // Enter in Text3 or Text5: the depth of the gear.
    void sigmaTyped(int g) {
        CaseDepth& d = ws_.state().caseDepth;
        const int k = sigmaBox(g);
        const auto value = ws_.typedNumber(k, fq3);
        if (!value) return;
        if (auto refusal = checkSigmaIdLim(g, *value)) {
            refuse(k, refusal->dialogueText);
            return;
        }
        if (d.pHlim(g) <= 0.0) {
            // Only a pH_lim refused earlier can be missing: it is asked for again.
            refuse(pHlimBox(g), checkPHlim(g, d.pHlim(g))->dialogueText);
            return;
        }
        const double old = d.sigmaIdLim(g);
        d.sigmaIdLim(g) = *value;
        bool severe = false;
        try {
            severe = computeGearDepth(d, g);
        } catch (const CalcError&) {
            d.sigmaIdLim(g) = old;
            throw;
        }
        accepted(k);
        ws_.textBox(k).text = fVq(*value);
        if (!severe) ws_.textBox(k).text += ct::kNotSevere;
        if (g == 1 && !hardened(2)) {
            d.sigmaIdLim(2) = 0.0;
            markNotHardened(2);
            openBox(6);
        } else {
            openBox(g == 1 ? 4 : 6);
        }
    }

    // Enter in Text6: the note, as typed.
    void noteTyped() {
        WorkstationState& s = ws_.state();
        s.caseDepth.note = ws_.textBox(6).text;
        s.caseDepthOutputChoice = kCaseDepthScreen;
        ws_.textBox(7).text = kOutputChoice[0];
        openBox(7);
    }

    // The confirmation: selector, headings, the files, the result page.
    void confirm() {
        WorkstationState& s = ws_.state();
        CaseDepth d = s.caseDepth;
        try {
            confirmCaseDepth(d, s.factors().materialCode, s.duty().levelCount,
                             s.caseDepthOutputChoice);
        } catch (const CalcError&) {
            refuse(7, ct::kNotComputable);
            return;
        }
        s.caseDepth = d;
        std::string problem;
        try {
            writeIndurFiles(ws_.folder(), d, s.runLabel.text);
        } catch (const std::exception& e) {
            // Without the files there is nothing for a report program to print.
            problem = writeProblemItalian(e) + ".";
            s.caseDepthOutputChoice = kCaseDepthScreen;
        }
        s.caseDepthInputFlag = 0;
        s.caseDepthPhase = 0;
        resultPage();
        if (!problem.empty()) {
            s.lineStep = 1.75;
            ws_.sL0y();
            ws_.put(kFilesNotWritten + problem);
        }
    }

    // The result page (phase 3).
    void resultPage() {
        WorkstationState& s = ws_.state();
        const CaseDepth& d = s.caseDepth;
        ws_.sLabTextNo();
        ui::TextArea& a = ws_.textArea();
        a.setFont(ui::Font{"MS Sans Serif", double(s.baseFontSize + 2), !ws_.narrowWindow()});
        a.setScale(-17.5, 0, 190, 125);
        a.clear();
        s.caseDepthPhase = 3;
        ws_.focusKeyLine();
        const CaseDepthPage page =
            caseDepthResultPage(d, s.pair().mn, s.pair().s < 0, s.factors().materialCode);
        s.y = page.firstY;
        for (const CaseDepthPageLine& l : page.lines) {
            if (l.step > 0) {
                s.lineStep = l.step;
                ws_.sL0y();
            }
            piece(l.label);
            if (l.hasValue) piece(l.value);
        }
    }

    void piece(const PagePiece& p) {
        ws_.setCursor(p.x, ws_.state().y);
        if (p.sigma) ws_.sLq("s");
        for (const std::string& t : p.texts) ws_.put(t);
    }

    // Leaving the result page: the report of the check when asked for, then the menu.
    void leaveResultPage() {
        WorkstationState& s = ws_.state();
        bool started = false;
        const int choice = s.caseDepthOutputChoice;
        if (choice == kCaseDepthItalian || choice == kCaseDepthEnglish) {
            const int method = s.options().methodCode;
            s.options().methodCode = kCaseDepthReport;
            const bool written = ws_.writeResultFiles();
            s.options().methodCode = method;
            if (written) started = ws_.startProgram(choice == 1 ? "Vuvori.exe" : "Vidu.exe");
            s.caseDepthOutputChoice = kCaseDepthScreen;
        }
        s.caseDepthPhase = 0;
        // A report program reads the files after it has started: they stay until the next
        // check, the next calculation run or a new run label.
        if (!started) deleteCaseDepthFiles(ws_.folder());
        // A message of a failed write or start stays on the screen.
        ws_.sCommSi();
    }

    Workstation& ws_;
    CaseDepthBasis basis_;
};

}  // namespace

std::unique_ptr<Dialogue> makeCaseDepthDialogue(Workstation& ws) {
    return std::make_unique<CaseDepthDialogue>(ws);
}

}  // namespace tkz::workstation
