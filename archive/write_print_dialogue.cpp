#include "archive/write_print_dialogue.h"

#include <exception>

#include "archive/data_page.h"
#include "archive/editor.h"
#include "archive/printout.h"
#include "formats/factor_set_file.h"
#include "formats/write_problem.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "ui/keys.h"

namespace tkz::archive {

namespace {

constexpr const char* kPrintOffer =
    "  Click se si vuole la stampa dei dati Tkz,  Invio se non si vuole";
constexpr const char* kPrintBox = "  Vuvori:  no";
constexpr const char* kRefused = "  Numero d'ordine del file:  VIETATI  DA  1  A  5  o  > 25";

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

class WritePrintDialogue final : public ui::Dialogue {
public:
    explicit WritePrintDialogue(Editor& e) : e_(e) {}

    void open() override {
        EditorState& s = e_.state();
        s.pageMode = kWriteDialogue;
        e_.hidePrompts();
        e_.setTextArea();
        e_.textArea().clear();
        e_.setCursor(0, 18);
        if (lenientNumber(s.setNumber) < 6 && s.modified == 0) {
            e_.put("Il file n." + s.setNumber +
                   " non è stato modificato e non si può sovrascrivere.");
            e_.newLine(1);
            e_.put("Si possono stampare i dati su carta.");
            offerPrint();
            return;
        }
        if (s.callMode == kCalledByTkzaut) {
            e_.put(
                "Benché il controllo sia destinato ad una specifica applicazione, i dati si "
                "possono archiviare e stampare.");
            e_.showPrompt(1,
                          "  Invio per  Tkzaut  -  oppure prima scrivere il numero d'ordine di un "
                          "file (vietati  1 - 5  o  > 25)");
        } else {
            e_.setCursor(15, s.y);
            e_.put(
                "I dati esaminati o modificati si possono scrivere in un file e stampare su "
                "carta.");
            e_.showPrompt(1,
                          "  Invio per sovrascrivere  -  oppure prima correggere il numero "
                          "d'ordine (vietati  1 - 5  o  > 25)",
                          fileNumberText(s.setFileName));
        }
    }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) {
            // The print offer is answered by a click or Enter, never typed into.
            if (box == "Text2") key = 0;
            return;
        }
        key = 0;
        if (box == "Text1") {
            numberEntered();
        } else if (box == "Text2") {
            done();
        }
    }

    void boxClick(const std::string& box) override {
        if (box != "Text2") return;
        print();
    }

private:
    // The number after the first "f" of the set file name ("7" for "Dhf7").
    static std::string fileNumberText(const std::string& fileName) {
        const std::size_t f = fileName.find_first_of("fF");
        const double n = f == std::string::npos ? 0.0 : lenientNumber(fileName.substr(f + 1));
        std::string text = numberText(n);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        return text;
    }

    void numberEntered() {
        EditorState& s = e_.state();
        ui::Control& typed = e_.textBox(1);
        if (!(s.callMode == kCalledByTkzaut && blank(typed.text))) {
            const auto n = archiveNumber(typed.text);
            if (!n) {
                e_.label(1).text = kRefused;
                typed.text.clear();
                e_.setFocus("Text1");
                return;
            }
            const std::string name = archiveFileName(*n);
            if (const std::string problem = e_.writeSet(name); !problem.empty()) {
                e_.tell(problem);
                typed.text.clear();
                e_.setFocus("Text1");
                return;
            }
            s.setNumber = std::to_string(*n);
            s.setFileName = name;
        }
        offerPrint();
    }

    void offerPrint() {
        e_.showPrompt(2, kPrintOffer, kPrintBox);
        e_.textBox(2).locked = true;
    }

    void print() {
        EditorState& s = e_.state();
        const std::string document =
            "tkzdati-" + (s.setNumber.empty() ? std::string(kWorkingSetName) : s.setNumber);
        std::string where;
        try {
            std::unique_ptr<ui::PrintSink> sink = e_.openPrinter(document);
            if (!sink) throw ui::PrintError("nessuna stampante disponibile");
            sink->printPage(composePrintout(s));
            where = sink->finish();
        } catch (const ui::PrintError& e) {
            // The offer stays: the user may try again or go on with Enter.
            e_.tell(e.file().empty() ? std::string("La stampa non è riuscita: ") + e.what()
                                     : "La stampa non è riuscita: il file " +
                                           e.file().filename().string() +
                                           " non si è potuto scrivere: " +
                                           writeProblemItalian(e.code()) + ".");
            e_.setFocus("Text2");
            return;
        } catch (const std::exception& e) {
            e_.tell(std::string("La stampa non è riuscita: ") + e.what());
            e_.setFocus("Text2");
            return;
        }
        if (s.callMode == kCalledByTkzaut) {
            if (where.empty()) {
                e_.quit(0);
                return;
            }
            // The program ends at the next key, once the user has seen where the sheet went.
            e_.hidePrompts();
            e_.tell("Dati Tkz stampati in " + where + "   -   Battere Invio per tornare a Tkzaut.");
            s.endAtNextKey = 1;
            e_.focusKeyLine();
            return;
        }
        showDataPage(e_);
        if (!where.empty()) e_.tell("Dati Tkz stampati in " + where);
    }

    void done() {
        if (e_.state().callMode == kCalledByTkzaut) {
            e_.quit(0);
        } else {
            showDataPage(e_);
        }
    }

    Editor& e_;
};

}  // namespace

std::optional<int> archiveNumber(const std::string& typed) {
    try {
        const double n = roundHalfEven(lenientNumber(typed));
        if (n >= 6 && n <= kArchiveSize) return static_cast<int>(n);
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

std::unique_ptr<ui::Dialogue> makeWritePrintDialogue(Editor& editor) {
    return std::make_unique<WritePrintDialogue>(editor);
}

}  // namespace tkz::archive
