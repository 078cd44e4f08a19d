#include "workstation/dialog_target_life.h"

#include <optional>
#include <string>

#include "engine/target_life.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "ui/keys.h"
#include "workstation/texts.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

constexpr const char* kLifePrompt = "Input la durata voluta tramite modifica dei carichi";
constexpr const char* kLifeNotPositive = "   La durata voluta deve essere maggiore di 0 !";
constexpr const char* kUpdated = "I dati di carico sono aggiornati per la durata voluta.";
constexpr const char* kCancelled =
    "Ricerca interrotta: i dati di carico sono rimasti quelli di prima.";
constexpr const char* kSearching = "   Ricerca in corso:  moltiplicatore dei carichi  m =";
constexpr const char* kEscCancels = "     (Esc interrompe la ricerca senza modificare i carichi)";
constexpr const char* kNeedsFaceWidths =
    "Per il metodo ISO occorre prima un output ISO, che chiede le larghezze di fascia per la "
    "rottura.";
const char* const kChoiceTexts[] = {"RH pignone", "RH ruota", "RF pignone", "RF ruota"};
constexpr double kProgressY = 53.0;

class TargetLifeDialogue final : public Dialogue {
public:
    explicit TargetLifeDialogue(Workstation& ws) : ws_(ws) {}

    // The key line's backslash shows the choice itself.
    void open() override {}

    void boxKey(const std::string& box, int& key) override {
        if (box == "Text10") {
            choiceKey(key);
        } else if (box == "Text5" && key == ui::kKeyEnter) {
            key = 0;
            lifeEntered();
        }
    }

    void keyLine(int key) override {
        if (!search_) return;
        if (key == ui::kKeyEsc) cancel();
    }

    void timer(int) override {
        if (!search_) {
            ws_.stopTimer(kTargetLifeTimer);
            return;
        }
        const bool rated = ws_.guardRating([this] { search_->advance(kTargetLifeRunsPerTick); });
        if (!rated) {
            // The run's handler has said what happened; the live duty was never touched.
            stop();
            return;
        }
        if (search_->finished()) {
            finish();
        } else {
            drawProgress();
        }
    }

private:
    void choiceKey(int& key) {
        WorkstationState& s = ws_.state();
        ui::Control& box = ws_.textBox(10);
        if (key < '1' || key > '4') {
            key = 0;
            box.text.clear();
            return;
        }
        s.targetChoice = key - '0';
        box.text = std::string(1, static_cast<char>(key));
        key = 0;
        ws_.label(5).text = kLifePrompt;
        ws_.show("Label5");
        ws_.textBox(5).text.clear();
        ws_.show("Text5");
        s.targetLifeInput = 1;
        ws_.setFocus("Text5");
    }

    void lifeEntered() {
        WorkstationState& s = ws_.state();
        const auto typed = ws_.typedNumber(5, fq8);
        if (!typed) return;
        const double hours = *typed;
        if (!(hours > 0.0)) {
            ws_.label(5).text = kLifeNotPositive;
            ws_.textBox(5).text.clear();
            ws_.setFocus("Text5");
            return;
        }
        s.targetLife[s.targetChoice] = hours;
        s.targetLifeInput = 0;
        ws_.sLabTextNo();
        s.KA0 = s.duty().KA;
        start();
    }

    void start() {
        WorkstationState& s = ws_.state();
        if (isIsoMethod(s.methodCode()) && s.pair().Bf1 * s.pair().Bf2 == 0.0) {
            // The last output was an AGMA one: an ISO run has no bending face widths yet.
            ws_.textArea().clear();
            ws_.sCommSi();
            ws_.sScalV();
            ws_.setCursor(0, kProgressY);
            ws_.put(kNeedsFaceWidths);
            return;
        }
        // The search rates a copy: the duty in the window stays as it is until the end.
        search_.reset();
        work_ = s.rating;
        search_.emplace(work_, s.targetChoice, s.targetLife[s.targetChoice]);
        s.targetLifeSearch = 1;
        for (int n = 1; n <= 22; ++n)
            if ((n < 14 || n > 18) && n != 20) ws_.command(n).enabled = false;
        drawProgress();
        ws_.focusKeyLine();
        ws_.startTimer(kTargetLifeTimer, kTargetLifeTickMs);
    }

    void drawProgress() {
        const WorkstationState& s = ws_.state();
        ws_.sScalV();
        ws_.textArea().clear();
        ws_.setCursor(0, kProgressY);
        ws_.putLine(text::kTargetLifeTitle, 1.0);
        ws_.put(std::string("   Durata voluta  ") + kChoiceTexts[s.targetChoice - 1] + ":");
        ws_.put(fVq(s.targetLife[s.targetChoice]) + " ore");
        ws_.state().lineStep = 1.5;
        ws_.sL0y();
        ws_.put(kSearching);
        ws_.put(fVq(fq6(search_->multiplier())));
        ws_.state().lineStep = 1.0;
        ws_.sL0y();
        ws_.put(kEscCancels);
    }

    void stop() {
        ws_.stopTimer(kTargetLifeTimer);
        ws_.state().targetLifeSearch = 0;
        search_.reset();
    }

    void finish() {
        WorkstationState& s = ws_.state();
        const double m = search_->multiplier();
        stop();
        applyLoadMultiplier(s.duty(), s.pair(), m, s.KA0);
        endWith(kUpdated);
    }

    void cancel() {
        stop();
        endWith(kCancelled);
    }

    // Back to the menu with the outputs enabled again, and the message.
    void endWith(const char* message) {
        ws_.textArea().clear();
        ws_.sCommSi();
        ws_.sScalV();
        ws_.setCursor(0, kProgressY);
        ws_.put(message);
        ws_.focusKeyLine();
    }

    Workstation& ws_;
    RatingState work_;
    std::optional<TargetLifeSearch> search_;
};

}  // namespace

std::unique_ptr<Dialogue> makeTargetLifeDialogue(Workstation& ws) {
    return std::make_unique<TargetLifeDialogue>(ws);
}

}  // namespace tkz::workstation
