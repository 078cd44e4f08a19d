#include "workstation/dialog_factors.h"

#include <array>
#include <exception>
#include <string>

#include "formats/atomic_write.h"
#include "formats/factor_set_file.h"
#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"
#include "formats/write_problem.h"
#include "ui/control.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kTitle = "Trattamento dati TKZ";
constexpr const char* kReadOnly = "   Sola lettura";
constexpr const char* kCheck = "    Controllo";
constexpr const char* kClickTheSet = "Click sul codice voluto di dati TKZ.";
constexpr const char* kClickTheModeFirst =
    "Ma prima click per il trattamento dei dati se si vogliono esaminare.";
constexpr const char* kChecked = "  I dati sono stati controllati.  Battere Invio per attivarli.";
constexpr const char* kSetUnusable = " manca o non è leggibile!  Click su un altro codice.";
constexpr const char* kNoSetInFolder =
    "   Nessun gruppo di dati TKZ leggibile nella cartella di lavoro (Dhf1 ... Dhf25).";
constexpr const char* kCheckedSetLost =
    "   I dati controllati (file Dhf) non si sono potuti rileggere!  Ripetere la scelta con "
    "«dati tkz».";
constexpr int kFirstCell = 11;  // Text11 is archive set 1

std::string cellName(int k) {
    return "Text" + std::to_string(kFirstCell - 1 + k);
}

// The archive set k as the cell shows it; the numbers line up (two blanks before 1..9).
std::string cellText(int k, const std::string& caption) {
    return (k < 10 ? "  " : "") + std::to_string(k) + "  -  " + caption;
}

constexpr const char* kSetNotCopied = " non si è potuto copiare nel file Dhf: ";
constexpr const char* kCheckedSetNotRewritten =
    "   I dati controllati (file Dhf) non si sono potuti riscrivere: ";
constexpr const char* kChooseAgain = ".  Ripetere la scelta con «dati tkz».";

class FactorSetDialogue final : public FactorDialogue {
public:
    explicit FactorSetDialogue(Workstation& ws) : ws_(ws) {}

    // Command3: the archive list.
    void open() override {
        WorkstationState& s = ws_.state();
        // A new choice replaces a check still waiting for its key.
        s.factorCheckFlag = 0;
        ws_.sCodici();
        s.options().resetIsoOptions();
        s.duty().rimState = 0;
        ws_.sCommNo();
        ws_.label(9).text = kTitle;
        ws_.show("Label9");
        s.factorMode = 0;
        ui::Control& mode = ws_.textBox(9);
        mode.text = kReadOnly;
        mode.locked = true;
        ws_.show("Text9");
        drawHeading();

        const auto archive = listArchive(ws_.folder());
        for (int k = 1; k <= kArchiveSize; ++k) {
            ui::Control& cell = ws_.control(cellName(k));
            const auto& heading = archive[k - 1].heading;
            cell.text = heading ? cellText(k, heading->caption) : std::string();
            cell.locked = true;
            cell.visible = true;
        }
        restoreColours();
    }

    void boxClick(const std::string& box) override {
        WorkstationState& s = ws_.state();
        if (box == "Text9") {
            s.factorMode = s.factorMode == 0 ? 1 : 0;
            ws_.textBox(9).text = s.factorMode ? kCheck : kReadOnly;
            return;
        }
        const int k = cellNumber(box);
        if (k == 0) return;
        const std::string name = archiveFileName(k);
        const auto archived = findFileNoCase(ws_.folder(), name);
        // The archive set over the working set, whole or not at all (a plain file only: a
        // folder or a FIFO named like a set is refused at once).
        std::string bytes;
        try {
            if (ws_.control(box).text.empty() || !archived) throw FileError(name, "missing");
            bytes = readPlainFile(*archived, SeqReader::kMaxFileSize);
        } catch (const std::exception&) {
            unusable(name);
            return;
        }
        try {
            writeFileAtomically(ws_.folder() / kWorkingSetFileName, bytes);
        } catch (const std::exception& e) {
            // The set is sound: the working folder is not (read-only, gone or full).
            unusable(name, kSetNotCopied + writeProblemItalian(e) + ".");
            return;
        }
        if (!load()) {
            // No half-loaded working set stays behind.
            deleteWorkingSet(ws_.folder());
            if (rewriteProblem_.empty()) {
                unusable(name);
            } else {
                unusable(name, kSetNotCopied + rewriteProblem_ + ".");
            }
        }
    }

    void boxKey(const std::string&, int& key) override {
        // The cells and the mode box are chosen by click, not typed into.
        key = 0;
    }

    void move(const std::string& control) override {
        if (cellNumber(control) == 0) return;
        restoreColours();
        ws_.control(control).backColor = ui::kYellow;
    }

    void sDatiTkz() override {
        if (ws_.state().factorMode == 2) return;
        load();
    }

    void completeCheck() override {
        WorkstationState& s = ws_.state();
        // A dialogue that is open keeps its key: the check completes back at the menu.
        if (s.dialogueCode != kMenu) return;
        s.factorMode = 0;
        if (!load()) {
            // The set the user reviewed cannot be read back: it must be chosen again.
            s.factorCheckFlag = 0;
            s.factorFlag = 0;
            // A set that was read but could not be rewritten keeps the user's review.
            if (rewriteProblem_.empty()) deleteWorkingSet(ws_.folder());
            ws_.sCommSi();
            ws_.sScalV();
            ws_.textArea().clear();
            ws_.setCursor(0, 60);
            ws_.put(rewriteProblem_.empty()
                        ? std::string(kCheckedSetLost)
                        : kCheckedSetNotRewritten + rewriteProblem_ + kChooseAgain);
            return;
        }
        GearPair& pair = s.pair();
        // The run without output fills what the options offer; it needs the three steps,
        // which a new file or duty begun meanwhile has undone.
        if (s.allStepsDone()) {
            pair.Bf1 = pair.Bf2 = pair.Bu;
            ws_.runRating();
        }
        // The face-width question comes back at the next ISO output.
        pair.Bf1 = pair.Bf2 = 0.0;
        ws_.sCommSi();
    }

private:
    static int cellNumber(const std::string& name) {
        const auto id = ui::parseControlName(name);
        if (!id || id->kind != ui::ControlKind::Text) return 0;
        const int k = id->number - (kFirstCell - 1);
        return k >= 1 && k <= kArchiveSize ? k : 0;
    }

    void drawHeading() {
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 5.5);
        ws_.putLine(kClickTheSet, 1.0);
        ws_.put(kClickTheModeFirst);
    }

    // sAzzCol: every cell in the window's background.
    void restoreColours() {
        for (int k = 1; k <= kArchiveSize; ++k)
            ws_.control(cellName(k)).backColor = ui::kWindowFace;
    }

    // The list stays as it was; a line under its heading says why nothing was loaded.
    void unusable(const std::string& name, const std::string& why = kSetUnusable) {
        WorkstationState& s = ws_.state();
        if (archiveIsEmpty()) {
            // With no set to choose, the list would have no way out but Esc.
            ws_.sCommSi();
            ws_.sScalV();
            ws_.textArea().clear();
            ws_.setCursor(0, 60);
            ws_.put(kNoSetInFolder);
            return;
        }
        drawHeading();
        s.lineStep = 1.0;
        ws_.sL0y();
        ws_.put("   Il gruppo di dati " + name + why);
    }

    bool archiveIsEmpty() {
        for (int k = 1; k <= kArchiveSize; ++k)
            if (!ws_.control(cellName(k)).text.empty()) return false;
        return true;
    }

    // sDatiTkz on the working set Dhf; false when it could not be read (nothing changed).
    bool load() {
        WorkstationState& s = ws_.state();
        rewriteProblem_.clear();
        try {
            LoadedWorkingSet loaded = loadWorkingSet(ws_.folder(), s.options(), s.results(),
                                                     s.runLabel.text, s.pair().description);
            s.rating.factors = loaded.set;
            s.rating.agma = loaded.agma;
        } catch (const FileWriteError& e) {
            // The set was read; the working folder refused its rewrite.
            rewriteProblem_ = writeProblemItalian(e);
            return false;
        } catch (const std::exception&) {
            return false;
        }
        if (s.factorMode == 1) {
            s.factorMode = 0;
            s.factorCheckFlag = 1;
            s.factorFlag = 1;
            // The list's heading has no place over the menu.
            ws_.textArea().clear();
            ws_.sCommSi();
            ws_.label(3).text = kChecked;
            ws_.show("Label3");
            for (int n : {11, 12, 13, 19, 21, 22}) ws_.command(n).enabled = false;
            // When the editor cannot start the user is told; the next key still completes
            // the check, so nothing waits for it.
            ws_.startProgram("Tkzdati.exe");
            return true;
        }
        deleteWorkingSet(ws_.folder());
        s.factorFlag = 1;
        s.factorMode = 2;
        s.factorCheckFlag = 0;
        ws_.textArea().clear();
        if (s.dialogueCode < kScreenSummary) ws_.sCommSi();
        return true;
    }

    Workstation& ws_;
    // Why the last load() could not rewrite the working set; empty when it could not read it.
    std::string rewriteProblem_;
};

}  // namespace

std::unique_ptr<FactorDialogue> makeFactorDialogue(Workstation& ws) {
    return std::make_unique<FactorSetDialogue>(ws);
}

}  // namespace tkz::workstation
