#include "archive/hardness_dialogue.h"

#include <iterator>

#include "archive/data_page.h"
#include "archive/editor.h"
#include "archive/row_input.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "ui/keys.h"

namespace tkz::archive {

namespace {

constexpr const char* kWhy[] = {
    "Il programma prende in considerazione il solo caso di un pignone indurito in superficie di "
    "bassa rugosità,",
    "che ottiene un comprovato aumento di resistenza al pitting di una ruota in acciaio "
    "bonificato.",
    "L'assegnazione della durezza  HB_2  del fianco del dente della ruota provoca il calcolo dei "
    "fattori",
    "di durezza  ZW_2 (Iso)  e  CH_2 (Agma). Il calcolo ISO segue la norma 6336, 1a edizione del "
    "1996,",
    "perché la versione del 2006 richiede parametri praticamente incogniti, inoltre dichiara "
    "esplicitamente",
    "di non dare garanzie contro l'usura da consumo.",
};
constexpr const char* kAlternative =
    "In alternativa, invece della durezza, si possono introdurre fattori arbitrari o calcolati a "
    "parte.";
constexpr const char* kAskHB2 =
    "  Invio per non assegnare la durezza, oppure input la durezza Brinell  HB_2  e Invio:";
constexpr const char* kAskZW2 =
    "  Input un valore di  ZW_2  arbitrario, ad es. 1, o calcolato a parte";
constexpr const char* kAskCH2 =
    "  Input un valore di  CH_2  arbitrario, ad es. 1, o calcolato a parte";

class HardnessDialogue final : public ui::Dialogue {
public:
    explicit HardnessDialogue(Editor& e) : e_(e) {}

    void open() override {
        EditorState& s = e_.state();
        s.modified = 1;
        e_.hidePrompts();
        e_.setTextArea();
        e_.textArea().clear();
        e_.setCursor(0, 25);
        const int p = s.set.materialCode[1];
        const int w = s.set.materialCode[2];
        if (w < 26 && p >= 30) {
            for (std::size_t i = 0; i < std::size(kWhy); ++i)
                e_.putLine(kWhy[i], i + 1 < std::size(kWhy) ? 1 : 1.5);
            e_.put(kAlternative);
            s.editState = kHardnessState;
            e_.showPrompt(5, kAskHB2);
            return;
        }
        // Nothing to ask: Enter on the key line shows the data page again.
        if (w >= 26) {
            e_.putLine("Non si assegna la durezza per la ruota 2 indurita in superficie.", 1);
            e_.putLine("I fattori di durezza  ZW_2 (Iso)  e  CH_2 (Agma)  rimangono = 1.", 1.5);
        } else {
            e_.putLine("Il programma non consente fattori di durezza  ZW_2 (Iso)  e  CH_2 (Agma)",
                       1);
            e_.putLine("favorevoli per la ruota se il pignone non è cementato o nitrurato.", 1.5);
        }
        e_.put("Battere  Invio.");
        e_.focusKeyLine();
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        key = 0;
        EditorState& s = e_.state();
        const int k = box == "Text5" ? 5 : box == "Text6" ? 6 : box == "Text7" ? 7 : 0;
        if (k == 0) return;
        const auto value =
            readValue(e_.textBox(k).text, k == 5 ? Reading::Whole : Reading::Decimals3);
        if (!value) {
            e_.label(k).text = kNumberOutOfRangeText;
            e_.textBox(k).text.clear();
            e_.setFocus(box);
            return;
        }
        e_.textBox(k).text = fVq(*value);
        switch (k) {
            case 5:
                s.set.HB2 = *value;
                if (s.set.HB2 != 0.0) {
                    s.set.ZW2 = s.set.CH2 = 0.0;
                    showDataPage(e_);
                } else {
                    e_.showPrompt(6, kAskZW2);
                }
                break;
            case 6:
                s.set.ZW2 = *value;
                e_.showPrompt(7, kAskCH2);
                break;
            default:
                s.set.CH2 = *value;
                showDataPage(e_);
                break;
        }
    }

private:
    Editor& e_;
};

}  // namespace

std::unique_ptr<ui::Dialogue> makeHardnessDialogue(Editor& editor) {
    return std::make_unique<HardnessDialogue>(editor);
}

}  // namespace tkz::archive
