#include "workstation/dialog_duty_multiple.h"

#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/texts.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kExplanation[] = {
    "Le opzioni servono per il calcolo delle durate, tenuto anche conto del carico",
    "uni- o bidirezionale.   L'opzione «carico alterno:  Sì» per una ruota supera",
    "e rende inefficace, per quella ruota, l'opzione «carico bidirezionale», mentre",
    "condiziona la tensione limite di fatica per la resistenza a rottura.",
};
constexpr const char* kPinionAlternatingPrompt =
    "   PIGNONE 1 planetario o intermedio:  CLICK commuta Sì o No";
constexpr const char* kPinionContactsPrompt = "   Pignone 1  -  Numero di ruote a contatto";
constexpr const char* kWheelAlternatingPrompt =
    "RUOTA 2 planetaria o intermedia:  CLICK commuta Sì o No";
constexpr const char* kWheelContactsPrompt = "   Ruota 2  -  Numero di pignoni a contatto";
constexpr const char* kKshPrompt =
    "   Ksh fattore di ripartizione della potenza > 1 per planetari o per più contatti";
constexpr const char* kAlternatingNo = "   carico alterno:  No";
constexpr const char* kAlternatingYes = "   carico alterno:  Sì";
constexpr const char* kClickHere = "   CLICK  qui  o sul carico alterno";
constexpr const char* kOnePerFlankWheel = "   una per ogni fianco di dente";
constexpr const char* kOnePerFlankPinion = "   uno per ogni fianco di dente";

class MultipleDriveDialogue final : public Dialogue {
public:
    explicit MultipleDriveDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        if (duty.multipleDrive) {
            single(duty);
            ws_.textArea().clear();
            ws_.sCommSi();
            return;
        }
        s.dialogueCode = kMultipleDriveDialogue;
        duty.multipleDrive = 1;
        ws_.sCommNo();
        ws_.command(5).text = text::kMultipleDrive;
        ws_.show("Command5");
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 5);
        for (int k = 0; k < 3; ++k) ws_.putLine(kExplanation[k], 1.0);
        ws_.put(kExplanation[3]);

        ws_.label(1).text = kPinionAlternatingPrompt;
        duty.alternating[1] = 0;
        toggleBox(1, kAlternatingNo);
        ws_.label(2).text = kPinionContactsPrompt;
        ws_.textBox(2).text = kClickHere;
        for (const char* name : {"Label1", "Text1", "Label2", "Text2"}) ws_.show(name);
        ws_.focusKeyLine();
    }

    void boxClick(const std::string& box) override {
        Duty& duty = ws_.state().duty();
        if (box == "Text1") {
            if (duty.alternating[1]) {
                duty.alternating[1] = 0;
                duty.contacts[1] = 1;
                toggleBox(1, kAlternatingNo);
                countBox(2, duty.contacts[1]);
            } else {
                duty.alternating[1] = 1;
                duty.contacts[1] = 1;
                toggleBox(1, kAlternatingYes);
                ws_.textBox(2).text = kOnePerFlankWheel;
                ws_.textBox(2).enabled = false;
                wheelRows();
                ws_.focusKeyLine();
            }
        } else if (box == "Text3") {
            if (duty.alternating[2]) {
                duty.alternating[2] = 0;
                duty.contacts[2] = 1;
                toggleBox(3, kAlternatingNo);
                countBox(4, duty.contacts[2]);
            } else {
                duty.alternating[2] = 1;
                duty.contacts[2] = 1;
                toggleBox(3, kAlternatingYes);
                ws_.textBox(4).text = kOnePerFlankPinion;
                ws_.textBox(4).enabled = false;
                kshRow();
            }
        } else if (box == "Text2" || box == "Text4") {
            ws_.control(box).text.clear();
        }
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        key = 0;
        Duty& duty = ws_.state().duty();
        if (box == "Text2" || box == "Text4") {
            const int g = box == "Text2" ? 1 : 2;
            ui::Control& c = ws_.control(box);
            const double typed = lenientNumber(c.text);
            // A gear in mesh with nothing would make no load cycles: at least one contact.
            if (auto refusal = checkContactCount(typed)) {
                c.text = refusal->dialogueText;
                ws_.setFocus(box);
                return;
            }
            duty.contacts[g] = typedCount(typed);
            c.text = fVq(duty.contacts[g]);
            if (g == 1) {
                wheelRows();
                ws_.focusKeyLine();
            } else {
                kshRow();
            }
        } else if (box == "Text5") {
            try {
                sharingFactor();
            } catch (const CalcError&) {
                ws_.label(5).text = kNumberOutOfRangeText;
                ws_.textBox(5).text.clear();
                ws_.setFocus("Text5");
            }
        }
    }

private:
    // A yes/no box: a click switches it; typing does not edit it.
    void toggleBox(int k, const char* text) {
        ui::Control& c = ws_.textBox(k);
        c.text = text;
        c.locked = true;
    }

    void countBox(int k, int count) {
        ui::Control& c = ws_.textBox(k);
        c.text = fVq(count);
        c.enabled = true;
        ws_.setFocus(c.name);
    }

    void wheelRows() {
        Duty& duty = ws_.state().duty();
        ws_.label(3).text = kWheelAlternatingPrompt;
        duty.alternating[2] = 0;
        // The box below asks again, so the count is the default until it is typed.
        duty.contacts[2] = 1;
        toggleBox(3, kAlternatingNo);
        ws_.label(4).text = kWheelContactsPrompt;
        ws_.textBox(4).text = kClickHere;
        ws_.textBox(4).enabled = true;
        for (const char* name : {"Label3", "Text3", "Label4", "Text4"}) ws_.show(name);
    }

    void kshRow() {
        ws_.label(5).text = kKshPrompt;
        ws_.show("Label5");
        ws_.textBox(5).text.clear();
        ws_.show("Text5");
        ws_.setFocus("Text5");
    }

    void sharingFactor() {
        Duty& duty = ws_.state().duty();
        std::string typed = ws_.textBox(5).text;
        const double Ksh = typedKsh(fp(typed));
        if (auto refusal = checkKsh(Ksh)) {
            ws_.label(5).text = refusal->dialogueText;
            ws_.textBox(5).text.clear();
            ws_.setFocus("Text5");
            return;
        }
        duty.Ksh = Ksh;
        ws_.textArea().clear();
        if (settleMultipleDrive(duty)) ws_.command(5).text = text::kSingleDrive;
        ws_.focusKeyLine();
        ws_.sCommSi();
    }

    void single(Duty& duty) {
        duty.multipleDrive = 0;
        duty.contacts[1] = duty.contacts[2] = 1;
        duty.alternating[1] = duty.alternating[2] = 0;
        duty.Ksh = 1.0;
        ws_.command(5).text = text::kSingleDrive;
    }

    Workstation& ws_;
};

}  // namespace

std::unique_ptr<Dialogue> makeMultipleDriveDialogue(Workstation& ws) {
    return std::make_unique<MultipleDriveDialogue>(ws);
}

}  // namespace tkz::workstation
