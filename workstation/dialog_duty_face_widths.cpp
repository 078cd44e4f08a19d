#include "workstation/dialog_duty_face_widths.h"

#include <optional>
#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kIsoDistinguishes =
    "L'Iso distingue le larghezze di fascia del pignone e della ruota per la resistenza a "
    "rottura.";
constexpr const char* kAreTheyEqual = "Sono uguali per l'ingranaggio in esame? ";
constexpr const char* kEnterYes = "  ( Invio = Sì, altro tasto = No )";
constexpr const char* kBuPrompt = "   Bu  larghezza di fascia utile di contatto (per informazione)";
constexpr const char* kBf1Prompt =
    "   Bf1  larghezza resistente a rottura del pignone per ISO (max. 1 modulo per parte oltre "
    "Bu)";
constexpr const char* kBf2Prompt =
    "   Bf2  larghezza resistente a rottura della ruota per ISO (max. 1 modulo per parte oltre "
    "Bu)";

class FaceWidthDialogue final : public Dialogue {
public:
    explicit FaceWidthDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        ws_.sCommNo();
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 10);
        ws_.putLine(kIsoDistinguishes, 1.5);
        ws_.put(kAreTheyEqual);
        ws_.put(kEnterYes);
        ws_.focusKeyLine();
        s.duty().faceWidthQuestion = 1;
    }

    // Key-line rule 6.
    void keyLine(int key) override {
        WorkstationState& s = ws_.state();
        GearPair& pair = s.pair();
        if (key == ui::kKeyEnter) {
            s.duty().faceWidthQuestion = 0;
            pair.Bf1 = pair.Bf2 = pair.Bu;
            ws_.sOutOpz();
            return;
        }
        ws_.label(5).text = kBuPrompt;
        ws_.textBox(5).text = fVq(fq3(pair.Bu));
        ws_.textBox(5).enabled = false;
        ws_.label(6).text = kBf1Prompt;
        ws_.textBox(6).text.clear();
        ws_.label(7).text = kBf2Prompt;
        ws_.textBox(7).text.clear();
        for (const char* name : {"Label5", "Text5", "Label6", "Text6", "Label7", "Text7"})
            ws_.show(name);
        ws_.setFocus("Text6");
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        key = 0;
        WorkstationState& s = ws_.state();
        GearPair& pair = s.pair();
        if (box == "Text6") {
            if (!take(1, pair.Bf1)) return;
            ws_.setFocus("Text7");
        } else if (box == "Text7") {
            // Bf2 follows Bf1: a box reached by a click before Bf1 is in sends the user back.
            if (checkBendingFaceWidth(1, pair.Bf1, pair.Bu)) {
                ws_.setFocus("Text6");
                return;
            }
            if (!take(2, pair.Bf2)) return;
            ws_.textArea().clear();
            s.duty().faceWidthQuestion = 0;
            ws_.sOutOpz();
        }
    }

private:
    // Bf_g from its box (Text6, Text7); false, with the box emptied, when below Bu.
    bool take(int g, double& Bf) {
        const int k = 5 + g;
        ui::Control& box = ws_.textBox(k);
        std::string typed = box.text;
        std::optional<Refusal> refusal;
        try {
            Bf = typedFaceWidth(fp(typed));
            box.text = fVq(Bf);
            refusal = checkBendingFaceWidth(g, Bf, ws_.state().pair().Bu);
        } catch (const CalcError&) {
            refusal = Refusal{"", kNumberOutOfRangeText, 0};
        }
        if (refusal) {
            Bf = 0.0;
            ws_.label(k).text = refusal->dialogueText;
            box.text.clear();
            ws_.setFocus(box.name);
            return false;
        }
        return true;
    }

    Workstation& ws_;
};

}  // namespace

std::unique_ptr<Dialogue> makeFaceWidthDialogue(Workstation& ws) {
    return std::make_unique<FaceWidthDialogue>(ws);
}

}  // namespace tkz::workstation
