#include "workstation/dialog_duty.h"

#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kOrdinaryTrain =
    "L'ingranaggio costituisce un rotismo ORDINARIO, non planetario.";
constexpr const char* kPlanetaryTrain1 =
    "L'ingranaggio fa parte di un PLANETARIO. Usare il comando «Planetari» di Corvu e introdurre";
constexpr const char* kPlanetaryTrain2 =
    "il momento TA1 o TP1 e i giri/min nArel o nPrel secondo qual'è la coppia e quale il pignone.";
constexpr const char* kHeaviestFirst =
    "Se vi sono più livelli di carico, COMINCIARE DAL CARICO MAGGIORE.";
constexpr const char* kKaPrompt =
    "Ka  fattore di applicazione  (per Agma è inteso quale Ko  «fattore di sovraccarico»)";
constexpr const char* kCountPrompt = "Numero di livelli di carico e di velocità (max. 8)";
constexpr const char* kSpeedPrompt = "n1  numero di giri/min del pignone (ruota minore)";
constexpr const char* kTorquePlanetary = "Input il momento torcente  T1 [Nm]  del pignone";
constexpr const char* kTorqueOrPower =
    "Input il momento torcente  T1 [Nm]  del pignone  o  click per introdurre la potenza";
constexpr const char* kPowerOrTorque =
    "Input la potenza  P1 [kW]  al pignone  o  click per introdurre il momento torcente";
constexpr const char* kHoursPrompt = "L  (ore di funzionamento volute a livello";

double decimalCommaNumber(const std::string& text) {
    std::string copy = text;
    return fp(copy);
}

class DutyDialogue final : public Dialogue {
public:
    explicit DutyDialogue(Workstation& ws) : ws_(ws) {}

    void open() override {
        WorkstationState& s = ws_.state();
        // A new label comes with the next factor-set choice.
        s.runLabel = RunLabel{};
        s.dutyFlag = 0;
        s.dialogueCode = kDutyDialogue;
        Duty& duty = s.duty();
        for (int i = 1; i <= kMaxLevels; ++i) {
            duty.n1[i] = 0.0;
            duty.T1[i] = 0.0;
            duty.share[i] = 0.0;
        }
        s.options().resetIsoOptions();
        // The heading says "ordinary" until the key line says otherwise: the flag must agree.
        duty.planetary = 0;
        ws_.sCommNo();
        ws_.sScalV();
        ws_.textArea().clear();
        drawHeading();
        kaPrompt();
    }

    // Key-line rule 9: Enter marks a planetary train, any other key an ordinary one.
    void keyLine(int key) override {
        WorkstationState& s = ws_.state();
        s.duty().planetary = key == ui::kKeyEnter ? 1 : 0;
        ws_.textArea().clear();
        drawHeading();
        kaPrompt();
    }

    void boxKey(const std::string& box, int& key) override {
        if (box == "Text3") {
            // KA and the count are fixed once the levels are being typed.
            ws_.textBox(1).enabled = false;
            ws_.textBox(2).enabled = false;
        }
        if (box == "Text1" && key == ui::kKeyTab) {
            // The way to the key line, where the train type is chosen.
            key = 0;
            ws_.focusKeyLine();
            return;
        }
        if (key != ui::kKeyEnter) return;
        key = 0;
        try {
            if (box == "Text1") {
                applicationFactor();
            } else if (box == "Text2") {
                levelCount();
            } else if (box == "Text3") {
                speed();
            } else if (box == "Text4") {
                load();
            } else if (box == "Text5") {
                hours();
            }
        } catch (const CalcError&) {
            // A number whose rounding overflows, refused before anything was stored.
            const int k = box.back() - '0';
            ws_.label(k).text = kNumberOutOfRangeText;
            ws_.textBox(k).text.clear();
            ws_.setFocus(box);
        }
    }

    void boxClick(const std::string& box) override {
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        // KA and the count come before the levels: clearing one asks for what follows it
        // again, so that no level is typed against a count of 0.
        if (box == "Text1") {
            ws_.textBox(1).text.clear();
            duty.KA = 0.0;
            hidePrompts(2);
            stage_ = Stage::ApplicationFactor;
            ws_.setFocus("Text1");
        } else if (box == "Text2") {
            ws_.textBox(2).text.clear();
            duty.levelCount = 0;
            hidePrompts(3);
            stage_ = Stage::Count;
            ws_.setFocus("Text2");
        } else if (box == "Text3") {
            const int i = level_;
            duty.n1[i] = duty.T1[i] = duty.P1[i] = 0.0;
            GearPair& pair = s.pair();
            pair.levelA[levelBaseA(i) + 1] = 0.0;
            pair.levelA[levelBaseA(i) + 2] = 0.0;
            for (int k : {3, 4, 5}) ws_.textBox(k).text.clear();
            stage_ = Stage::Speed;
            ws_.setFocus("Text3");
        } else if (box == "Text4" && !duty.planetary) {
            duty.powerMode = duty.powerMode ? 0 : 1;
            ws_.label(4).text = loadCaption();
            ws_.textBox(4).text.clear();
        }
    }

private:
    enum class Stage { ApplicationFactor, Count, Speed, Load, Hours };

    void drawHeading() {
        WorkstationState& s = ws_.state();
        if (s.duty().planetary) {
            ws_.setCursor(12, 3);
            ws_.putLine(kPlanetaryTrain1, 1.0);
            ws_.setCursor(12, s.y);
            ws_.putLine(kPlanetaryTrain2, 1.3);
        } else {
            ws_.setCursor(12, 5);
            ws_.putLine(kOrdinaryTrain, 1.35);
        }
        ws_.setCursor(12, s.y);
        ws_.put(kHeaviestFirst);
    }

    // The box the dialogue waits for, when the user can reach it.
    void focusIfShown(const char* box) {
        const ui::Control& c = ws_.control(box);
        if (c.visible && c.enabled) ws_.setFocus(box);
    }

    // Puts away the prompts from `first` to 5 (the later steps of the dialogue).
    void hidePrompts(int first) {
        for (int k = first; k <= 5; ++k) {
            ws_.show("Label" + std::to_string(k), false);
            ws_.show("Text" + std::to_string(k), false);
            ws_.textBox(k).text.clear();
            ws_.textBox(k).enabled = true;
        }
    }

    // The dialogue from the start: KA, with the later prompts put away.
    void kaPrompt() {
        hidePrompts(2);
        ws_.label(1).text = kKaPrompt;
        ws_.show("Label1");
        ui::Control& box = ws_.textBox(1);
        box.text.clear();
        box.enabled = true;
        ws_.show("Text1");
        ws_.setFocus("Text1");
        stage_ = Stage::ApplicationFactor;
    }

    void applicationFactor() {
        Duty& duty = ws_.state().duty();
        const double KA = typedKA(decimalCommaNumber(ws_.textBox(1).text));
        // Every load and life scales with KA: 0 or less is no duty to rate.
        if (auto refusal = checkKA(KA)) {
            duty.KA = 0.0;
            ws_.label(1).text = refusal->dialogueText;
            ws_.textBox(1).text.clear();
            ws_.setFocus("Text1");
            return;
        }
        duty.KA = KA;
        ws_.label(1).text = kKaPrompt;
        ws_.textBox(1).text = fVq(duty.KA);
        // A new KA asks for the count again, and the levels after it.
        hidePrompts(3);
        ws_.label(2).text = kCountPrompt;
        ws_.show("Label2");
        ws_.textBox(2).text.clear();
        ws_.show("Text2");
        ws_.setFocus("Text2");
        stage_ = Stage::Count;
    }

    void levelCount() {
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        hidePrompts(3);
        stage_ = Stage::Count;
        int count = 0;
        try {
            count = typedCount(lenientNumber(ws_.textBox(2).text));
        } catch (const CalcError&) {
            count = kMaxLevels + 1;  // beyond any count: refused as too many
        }
        if (auto refusal = checkLevelCount(count)) {
            duty.levelCount = 0;
            ws_.textBox(2).text = refusal->dialogueText;
            ws_.setFocus("Text2");
            return;
        }
        duty.levelCount = count;
        s.pair().q[9] = count;
        s.pair().q[8] = 11.0 * count - 11.0;
        ws_.textBox(2).text = fVq(count);
        ws_.label(3).text = kSpeedPrompt;
        level_ = 1;
        drawLevel();
        ws_.show("Label3");
        ws_.textBox(3).text.clear();
        ws_.show("Text3");
        ws_.setFocus("Text3");
        stage_ = Stage::Speed;
    }

    // "Livello n." and the level index, a little larger than the text.
    void drawLevel() {
        WorkstationState& s = ws_.state();
        ui::TextArea& area = ws_.textArea();
        area.setFontSize(s.baseFontSize + 2);
        ws_.setCursor(0, 21);
        ws_.put("Livello n.");
        ws_.put(numberText(level_));
        area.setFontSize(s.baseFontSize);
    }

    void speed() {
        if (stage_ < Stage::Speed) return;
        Duty& duty = ws_.state().duty();
        const double n1 = typedSpeed(decimalCommaNumber(ws_.textBox(3).text));
        // A speed of 0 or less cannot be rated (the life divides by it): refused here.
        if (auto refusal = checkSpeed(level_, n1)) {
            ws_.label(3).text = refusal->dialogueText;
            ws_.textBox(3).text.clear();
            ws_.setFocus("Text3");
            return;
        }
        ws_.label(3).text = kSpeedPrompt;
        duty.n1[level_] = n1;
        ws_.textBox(3).text = fVq(n1);
        duty.powerMode = 0;
        ws_.label(4).text = loadCaption();
        ws_.show("Label4");
        ws_.label(5).text.clear();
        ws_.show("Label5");
        ws_.show("Text5");
        ws_.textBox(4).text.clear();
        ws_.show("Text4");
        ws_.setFocus("Text4");
        stage_ = Stage::Load;
    }

    const char* loadCaption() const {
        const Duty& duty = ws_.state().duty();
        if (duty.planetary) return kTorquePlanetary;
        return duty.powerMode ? kPowerOrTorque : kTorqueOrPower;
    }

    void load() {
        // The torque of a level whose speed is not in yet cannot be taken.
        if (stage_ < Stage::Load) {
            focusIfShown("Text3");
            return;
        }
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        const int i = level_;
        const LevelLoad l = levelLoad(decimalCommaNumber(ws_.textBox(4).text), duty.powerMode != 0,
                                      duty.n1[i], duty.planetary != 0);
        if (auto refusal = checkTorque(i, l.T1, i > 1 ? duty.T1[i - 1] : 0.0)) {
            if (refusal->dialogueText == std::string(kRisingTorqueText)) {
                restartFromLevelOne(refusal->dialogueText);
            } else {
                // 0 or less: the limit torque and the life would divide by zero.
                ws_.label(4).text = refusal->dialogueText;
                ws_.textBox(4).text.clear();
                ws_.setFocus("Text4");
            }
            return;
        }
        ws_.label(4).text = loadCaption();
        duty.T1[i] = l.T1;
        duty.P1[i] = l.P1;
        s.pair().levelA[levelBaseA(i) + 1] = l.T1;
        ws_.textBox(4).text =
            duty.planetary ? fVq(l.T1) : " T1 =" + fVq(l.T1) + " Nm,  P1 =" + fVq(l.P1) + " kW";
        ws_.label(5).text = std::string(kHoursPrompt) + numberText(i) + ")";
        ws_.show("Label5");
        ws_.textBox(5).text.clear();
        ws_.show("Text5");
        ws_.setFocus("Text5");
        stage_ = Stage::Hours;
    }

    void restartFromLevelOne(const std::string& message) {
        ws_.label(5).text = message;
        ws_.show("Label5");
        level_ = 1;
        ws_.textArea().clear();
        drawLevel();
        ws_.textBox(3).text.clear();
        ws_.textBox(4).text.clear();
        ws_.show("Text5", false);
        ws_.setFocus("Text3");
        stage_ = Stage::Speed;
    }

    void hours() {
        if (stage_ < Stage::Hours) {
            focusIfShown(stage_ == Stage::Load ? "Text4" : "Text3");
            return;
        }
        WorkstationState& s = ws_.state();
        Duty& duty = s.duty();
        const int i = level_;
        // The plain reading: a comma ends the number.
        const double hours = typedHours(lenientNumber(ws_.textBox(5).text));
        // Negative hours would enter the shares and the cumulative life.
        if (auto refusal = checkLevelHours(i, hours)) {
            ws_.label(5).text = refusal->dialogueText;
            ws_.textBox(5).text.clear();
            ws_.setFocus("Text5");
            return;
        }
        duty.hours[i] = hours;
        s.pair().levelA[levelBaseA(i) + 3] = duty.hours[i];
        if (i < duty.levelCount) {
            level_ = i + 1;
            ws_.textArea().clear();
            drawLevel();
            for (int k : {3, 4, 5}) ws_.textBox(k).text.clear();
            ws_.setFocus("Text3");
            stage_ = Stage::Speed;
            return;
        }
        // The shares divide by the sum of the hours.
        if (auto refusal = checkHours(duty)) {
            ws_.label(5).text = refusal->dialogueText;
            ws_.textBox(5).text.clear();
            ws_.setFocus("Text5");
            return;
        }
        s.dutyFlag = 1;
        storeDutyInRecord(s.pair(), duty);
        computeShares(duty);
        ws_.textArea().clear();
        ws_.sCommSi();
    }

    Workstation& ws_;
    int level_ = 1;
    Stage stage_ = Stage::ApplicationFactor;
};

}  // namespace

std::unique_ptr<Dialogue> makeDutyDialogue(Workstation& ws) {
    return std::make_unique<DutyDialogue>(ws);
}

}  // namespace tkz::workstation
