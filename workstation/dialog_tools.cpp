#include "workstation/dialog_tools.h"

#include <array>
#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/texts.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kIntroduction[] = {
    "Ricordiamo, specie per dentature interne, d'introdurre i dati di utensili Fellows",
    "soltanto se collaudati in Corvu e rappresentabili graficamente in Pelko.",
    "Altrimenti click sul comando per riproporre utensili standard, a cui provvede il programma.",
};
constexpr const char* kEnterToClose = "Al termine, battere  Invio  per tornare al menu.";
constexpr const char* kPinionZ0 =
    "   PIGNONE 1  -  Se taglio di Fellows, Click e input  Z0  numero denti utensile";
constexpr const char* kPinionX0 = "   Pignone  -  Coefficiente di spostamento  X0  dell'utensile";
constexpr const char* kPinionRho =
    "   Pignone  -  Raggio di arrot. di testa dell'utensile  Ro_a0/Mn";
constexpr const char* kWheelZ0External =
    "   RUOTA 2  -  Se taglio di Fellows, Click e input  Z0  numero denti utensile";
constexpr const char* kWheelZ0Internal =
    "   RUOTA 2  -  Se dati utens. Fellows noti, Click e input  Z0  numero denti utensile";
constexpr const char* kWheelX0 = "   Ruota  -  Coefficiente di spostamento  X0  dell'utensile";
constexpr const char* kWheelRho = "   Ruota  -  Raggio di arrot. di testa dell'utensile  Ro_a0/Mn";
constexpr const char* kHob = "   creatore";
constexpr const char* kNone = "   -";
constexpr const char* kAutomatic = "   automatico";

// The three boxes of a gear: Z0, X0, Ro_a0/Mn.
int z0Box(int g) {
    return g == 1 ? 2 : 5;
}

class ToolsDialogue final : public Dialogue {
public:
    explicit ToolsDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        Tools& tools = s.tools();
        if (tools.mode == 1) {
            tools.clear();
            ws_.command(6).text = text::kStandardTools;
            ws_.textArea().clear();
            ws_.sCommSi();
            return;
        }
        s.dialogueCode = kToolDialogue;
        tools.mode = 1;
        ws_.sCommNo();
        ws_.command(6).text = text::kDefinedTools;
        ws_.show("Command6");
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, 5);
        ws_.putLine(kIntroduction[0], 1.0);
        ws_.putLine(kIntroduction[1], 1.0);
        ws_.putLine(kIntroduction[2], 1.5);
        ws_.setCursor(50, s.y);
        ws_.put(kEnterToClose);

        const GearPair& pair = s.pair();
        row(2, kPinionZ0, kHob, true);
        row(3, kPinionX0, kNone, false);
        row(4, kPinionRho, fVq(fq4(pair.gear[1].rhoA0)), false);
        if (pair.s > 0) {
            row(5, kWheelZ0External, kHob, true);
            row(6, kWheelX0, kNone, false);
            row(7, kWheelRho, fVq(fq4(pair.gear[2].rhoA0)), false);
        } else {
            row(5, kWheelZ0Internal, kAutomatic, true);
            row(6, kWheelX0, kAutomatic, false);
            row(7, kWheelRho, kAutomatic, false);
        }
        ws_.focusKeyLine();
    }

    // Key-line rule 10: the dialogue closes.
    void keyLine(int) override {
        WorkstationState& s = ws_.state();
        Tools& tools = s.tools();
        if (tools.z0[1] == 0.0 && tools.z0[2] == 0.0) {
            tools.clear();
            ws_.command(6).text = text::kStandardTools;
        }
        ws_.sCommSi();
        ws_.textArea().clear();
    }

    void boxClick(const std::string& box) override {
        const auto [g, slot] = where(box);
        if (g == 0) return;
        Tools& tools = ws_.state().tools();
        const int z0 = z0Box(g);
        if (slot == 0) {
            openCutter(g);
            ws_.setFocus(ws_.textBox(z0).name);
        } else if (slot == 1) {
            ws_.textBox(z0 + 1).text.clear();
            ws_.textBox(z0 + 2).text.clear();
            tools.x0[g] = 0.0;
            tools.rho0[g] = 0.0;
            ws_.setFocus(box);
        } else if (g == 1) {
            // Only the pinion's tip-radius box is cleared by a click.
            ws_.textBox(z0 + 2).text.clear();
            ws_.setFocus(box);
        }
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        key = 0;
        const auto [g, slot] = where(box);
        if (g == 0) return;
        Tools& tools = ws_.state().tools();
        const int z0 = z0Box(g);
        ui::Control& c = ws_.control(box);
        if (slot == 0) {
            // The plain reading: a text that is not a number gives 0, no cutter.
            const double z0Typed = typedCutterTeeth(lenientNumber(c.text));
            if (auto refusal = checkCutterTeeth(g, z0Typed)) {
                refuse(box, refusal->dialogueText);
                return;
            }
            tools.z0[g] = z0Typed;
            ws_.label(z0).text = captions_[z0];
            c.text = fVq(tools.z0[g]);
            // Typed without the click that opens the cutter's boxes: open them now.
            if (!ws_.textBox(z0 + 1).enabled) openCutter(g, false);
            ws_.setFocus(ws_.textBox(z0 + 1).name);
        } else if (slot == 1) {
            std::string typed = c.text;
            double x0 = 0.0;
            try {
                x0 = typedCutterShift(fp(typed));
            } catch (const CalcError&) {
                outOfRange(box);
                return;
            }
            tools.x0[g] = x0;
            ws_.label(z0 + 1).text = captions_[z0 + 1];
            c.text = fVq(tools.x0[g]);
            ui::Control& rho = ws_.textBox(z0 + 2);
            rho.text.clear();
            ws_.setFocus(rho.name);
        } else {
            // The plain reading: a comma ends the number.
            double rho = 0.0;
            try {
                rho = typedCutterTipRadius(lenientNumber(c.text));
            } catch (const CalcError&) {
                outOfRange(box);
                return;
            }
            if (auto refusal = checkCutterTipRadius(g, rho)) {
                refuse(box, refusal->dialogueText);
                return;
            }
            tools.rho0[g] = rho;
            ws_.label(z0 + 2).text = captions_[z0 + 2];
            c.text = fVq(tools.rho0[g]);
            ws_.focusKeyLine();
        }
    }

private:
    struct Where {
        int g = 0;     // 1 pinion, 2 wheel; 0 not a tool box
        int slot = 0;  // 0 Z0, 1 X0, 2 Ro_a0/Mn
    };
    static Where where(const std::string& box) {
        for (int g = 1; g <= 2; ++g)
            for (int slot = 0; slot < 3; ++slot)
                if (box == "Text" + std::to_string(z0Box(g) + slot)) return {g, slot};
        return {};
    }

    // A refused number: said in the caption of its box (Label k for Text k).
    void refuse(const std::string& box, const std::string& text) {
        ws_.control("Label" + box.substr(4)).text = text;
        ws_.control(box).text.clear();
        ws_.setFocus(box);
    }
    // A number too large for its rounding.
    void outOfRange(const std::string& box) { refuse(box, kNumberOutOfRangeText); }

    void row(int k, const char* caption, const std::string& text, bool enabled) {
        captions_[k] = caption;
        ws_.label(k).text = caption;
        ui::Control& box = ws_.textBox(k);
        box.text = text;
        box.enabled = enabled;
        ws_.show("Label" + std::to_string(k));
        ws_.show("Text" + std::to_string(k));
    }

    // The Z0 box of gear g is being typed: its X0 and Ro_a0/Mn boxes empty and usable.
    void openCutter(int g, bool clearZ0 = true) {
        const int z0 = z0Box(g);
        if (clearZ0) ws_.textBox(z0).text.clear();
        for (int k : {z0 + 1, z0 + 2}) {
            ws_.textBox(k).text.clear();
            ws_.textBox(k).enabled = true;
        }
    }

    Workstation& ws_;
    std::array<std::string, 8> captions_;  // of Label2..Label7, as the dialogue opened
};

}  // namespace

std::unique_ptr<Dialogue> makeToolsDialogue(Workstation& ws) {
    return std::make_unique<ToolsDialogue>(ws);
}

}  // namespace tkz::workstation
