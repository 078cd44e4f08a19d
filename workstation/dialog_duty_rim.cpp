#include "workstation/dialog_duty_rim.h"

#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kSolidWheels =
    "Se la struttura delle ruote è massiccia, battere due volte Invio a vuoto.";
constexpr const char* kRimAsked =
    "Per la tipica struttura  mozzo + disco + anello  l'Iso 6336/2006 chiede lo spessore "
    "dell'anello.";
constexpr const char* kInternalAttention =
    "ATTENZIONE: si noti che il rapporto richiesto è diverso per dentatura esterna o interna.";
constexpr const char* kGear1Prompt =
    "  Ruota 1: Invio a vuoto o Input  spessore anello/altezza dente  o Click per spessore "
    "incognito";
constexpr const char* kGear2External =
    "  Ruota 2: Invio a vuoto o Input  spessore anello/altezza dente  o Click per spessore "
    "incognito";
constexpr const char* kGear2Internal =
    "  Ruota 2: Invio a vuoto o Input  spessore anello/modulo normale  o Click per spessore "
    "incognito";

class RimDialogue final : public Dialogue {
public:
    explicit RimDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        ws_.sCommNo();
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 10);
        ws_.putLine(kSolidWheels, 3.0);
        ws_.putLine(kRimAsked, 1.0);
        if (s.pair().s < 0) ws_.put(kInternalAttention);
        ws_.label(6).text = kGear1Prompt;
        ws_.show("Label6");
        ui::Control& box = ws_.textBox(6);
        box.text.clear();
        box.enabled = true;
        ws_.show("Text6");
        ws_.setFocus("Text6");
        s.duty().rimState = 1;
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        key = 0;
        std::string typed = ws_.control(box).text;
        double ratio = 0.0;
        try {
            // An empty box gives 0: a solid wheel.
            ratio = typedRimRatio(fp(typed));
        } catch (const CalcError&) {
            ws_.control("Label" + box.substr(4)).text = kNumberOutOfRangeText;
            ws_.control(box).text.clear();
            ws_.setFocus(box);
            return;
        }
        if (auto refusal = checkRimRatio(box == "Text6" ? 1 : 2, ratio)) {
            ws_.control("Label" + box.substr(4)).text = refusal->dialogueText;
            ws_.control(box).text.clear();
            ws_.setFocus(box);
            return;
        }
        answer(box, ratio);
    }

    void boxClick(const std::string& box) override { answer(box, kRimUnknown); }

private:
    void answer(const std::string& box, double ratio) {
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        if (box == "Text6") {
            duty.rimRatio[1] = ratio;
            ws_.label(7).text = s.pair().s < 0 ? kGear2Internal : kGear2External;
            ws_.show("Label7");
            ui::Control& next = ws_.textBox(7);
            next.text.clear();
            next.enabled = true;
            ws_.show("Text7");
            ws_.setFocus("Text7");
        } else if (box == "Text7") {
            duty.rimRatio[2] = ratio;
            duty.rimState = 2;
            ws_.textArea().clear();
            ws_.focusKeyLine();
            ws_.sOutOpz();
        }
    }

    Workstation& ws_;
};

}  // namespace

std::unique_ptr<Dialogue> makeRimDialogue(Workstation& ws) {
    return std::make_unique<RimDialogue>(ws);
}

}  // namespace tkz::workstation
