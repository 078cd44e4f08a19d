#include "workstation/dialog_geometry.h"

#include <exception>
#include <optional>
#include <string>

#include "formats/geometry_file.h"
#include "formats/geometry_folder.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "model/pair_checks.h"
#include "model/pair_derivation.h"
#include "ui/keys.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kFilePrompt =
    "Numero del file di geometria da leggere:  1, 2 o 3  (file1, file2, file3 di Corvu)";
constexpr const char* kFileNotFound =
    "    File non trovato! Correggere, oppure Click + Invio per svuotare e tornare al menu";
// A file whose pair cannot exist: the caption names the value at fault.
constexpr const char* kFileRefused = "    File non accettabile:  ";
constexpr const char* kFileRefusedTail = ".  Correggere, oppure Click + Invio per tornare al menu";
constexpr const char* kSingleGear =
    "E' stato chiamato un file di ruota singola! Non si può calcolare la resistenza.";
constexpr const char* kBuMissing =
    "   manca  Bu  larghezza di fascia utile di contatto  -  Input !";
constexpr const char* kBuMissingDoubleHelical =
    "   Ingr. bielicoidale - manca  Bu  larghezza di ognuna delle fasce utili di contatto -  "
    "Input !";
constexpr const char* kCaseCarburised = "Acciaio cementato / acciaio cementato.";
constexpr const char* kTorqueRange = "Input momenti a piacere entro un massimo orientativo di ";
constexpr const char* kOtherMaterials =
    "Sono libere ipotesi di materiali diversi, con ovvio mutamento del campo di momenti.";

class GeometryDialogue final : public Dialogue {
public:
    explicit GeometryDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        s.dialogueCode = kGeometryPrompt;
        failed_ = false;
        ws_.label(2).text = kFilePrompt;
        ws_.show("Label2");
        ws_.textBox(2).text.clear();
        ws_.show("Text2");
        ws_.setFocus("Text2");
    }

    void boxKey(const std::string& box, int& key) override {
        if (box == "Text2") {
            fileKey(key);
        } else if (box == "Text5" && ws_.state().dialogueCode == kGeometryPrompt &&
                   key == ui::kKeyEnter) {
            key = 0;
            usefulFaceWidth();
        }
    }

    void boxClick(const std::string& box) override {
        if (box != "Text2" || ws_.state().dialogueCode != kGeometryPrompt) return;
        ws_.textArea().clear();
        ws_.textBox(2).text.clear();
        ws_.setFocus("Text2");
    }

private:
    void fileKey(int& key) {
        if (key < '1' || key > '3') {
            // The failure caption promises that Enter on the emptied box gives the menu back.
            if (failed_ && key == ui::kKeyEnter) {
                key = 0;
                ws_.textArea().clear();
                ws_.sCommSi();
                return;
            }
            key = 0;
            ws_.textBox(2).text.clear();
            ws_.setFocus("Text2");
            return;
        }
        // The box shows the digit of the file being read, nothing older.
        ws_.textBox(2).text.clear();
        read(key - '0');
    }

    void read(int number) {
        WorkstationState& s = ws_.state();
        // Until this file is accepted, the pair in the record is not one to rate.
        s.geometryFlag = 0;
        ws_.sCommDisEn();
        ws_.show("Label5", false);
        ws_.show("Text5", false);

        GeometryFile file;
        DerivedPair derived;
        try {
            file = readGeometryFile(geometryFilePath(number), s.pair().supplInts);
            // A pair that cannot exist is not taken: said with the value at fault.
            if (auto refusal = checkPairData(file.pair)) {
                failure(std::string(kFileRefused) + refusalDialogueText(*refusal) + kFileRefusedTail);
                return;
            }
            derived = derivePair(file.pair);
        } catch (const std::exception&) {
            failure();
            return;
        }
        failed_ = false;
        s.pair() = derived.pair;
        s.duty().faceWidthQuestion = 0;

        if (derived.kind == PairKind::SingleGear) {
            ws_.sCommSi();
            ws_.textArea().clear();
            ws_.setCursor(0, 80);
            ws_.put(kSingleGear);
            return;
        }
        decoded_ = file.pair;
        drawSummary(number);

        if (s.pair().Bu != 0.0) {
            s.geometryFlag = 1;
            ws_.command(2).enabled = true;
            ws_.focusKeyLine();
            return;
        }
        ws_.label(5).text = s.pair().isDoubleHelical() ? kBuMissingDoubleHelical : kBuMissing;
        ws_.show("Label5");
        ws_.textBox(5).text.clear();
        ws_.show("Text5");
        ws_.setFocus("Text5");
    }

    void failure(const std::string& caption = kFileNotFound) {
        failed_ = true;
        ws_.label(2).text = caption;
        ws_.textArea().clear();
        ws_.setFocus("Text2");
    }

    void drawSummary(int number) {
        WorkstationState& s = ws_.state();
        const GearPair& pair = s.pair();
        ui::TextArea& area = ws_.textArea();
        ws_.setCursor(0, 55);
        s.lineStep = 0;
        ws_.sL0y();
        ws_.put("Sigla:");
        s.lineStep = 1.5;
        ws_.sL0y();
        // The last line of the block is printed with its line end: the hint starts from
        // the height the text has reached, not from the cursor of the line steps.
        const bool memo = !pair.memo.empty();
        const bool line2 = !pair.descriptionLine2.empty();
        const std::string line1 =
            pair.descriptionLine1.empty() ? "Nessuna sigla" : pair.descriptionLine1;
        if (line2 || memo) {
            ws_.put(line1);
        } else {
            area.print(line1);
        }
        if (line2) {
            s.lineStep = 1.0;
            ws_.sL0y();
            if (memo) {
                ws_.put(pair.descriptionLine2);
            } else {
                area.print(pair.descriptionLine2);
            }
        }
        if (memo) {
            s.lineStep = 1.25;
            ws_.sL0y();
            ws_.put("Promemoria:   ");
            area.print(pair.memo);
        }
        s.y = area.currentY();
        s.lineStep = 1.75;
        ws_.sL0y();
        if (number == 3) {
            ws_.putLine(std::string(kTorqueRange) + "4000 Nm.", 1.5);
        } else {
            ws_.putLine(kCaseCarburised, 1.0);
            ws_.put(kTorqueRange);
            ws_.putLine(number == 1 ? "5000 Nm." : "50 Nm.", 1.5);
        }
        ws_.put(kOtherMaterials);
    }

    void usefulFaceWidth() {
        WorkstationState& s = ws_.state();
        std::string typed = ws_.textBox(5).text;
        double Bu = 0.0;
        std::optional<Refusal> refusal;
        try {
            Bu = typedFaceWidth(fp(typed));
            // A width of 0 would stop the rating with a division by zero: refused here.
            refusal = checkUsefulFaceWidth(Bu);
        } catch (const CalcError&) {
            refusal = Refusal{"", kNumberOutOfRangeText, 0};
        }
        if (refusal) {
            ws_.label(5).text = refusal->dialogueText;
            ws_.textBox(5).text.clear();
            ws_.setFocus("Text5");
            return;
        }
        // The overlap ratio and Zε² depend on Bu: derived as if the file had held it. The
        // bending widths stay as the file gave them (0): an ISO output asks for them.
        GearPair decoded = decoded_;
        decoded.Bu = Bu;
        try {
            GearPair pair = derivePair(decoded).pair;
            pair.Bf1 = pair.Bf2 = 0.0;
            s.pair() = pair;
        } catch (const std::exception&) {
            failure();
            return;
        }
        ws_.textArea().clear();
        s.geometryFlag = 1;
        ws_.sCommSi();
    }

    Workstation& ws_;
    GearPair decoded_;     // the file as read, for the derivation with a typed Bu
    bool failed_ = false;  // the failure caption is up
};

}  // namespace

std::unique_ptr<Dialogue> makeGeometryDialogue(Workstation& ws) {
    return std::make_unique<GeometryDialogue>(ws);
}

}  // namespace tkz::workstation
