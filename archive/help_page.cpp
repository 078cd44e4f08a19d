#include "archive/help_page.h"

#include "archive/editor.h"

namespace tkz::archive {

const std::vector<HelpLine>& helpLines() {
    static const std::vector<HelpLine> lines = {
        {"Il programma  Tkzdati esamina, modifica e archivia fino a 25 file di dati TKZ che "
         "restano",
         1},
        {"costanti per altrettante combinazioni di materiali, lavorazioni e tipo di disegno.", 1},
        {"Altri fattori qui non figurano perché assegnati o calcolati direttamente in Tkzaut.",
         1.5},
        {"Il programma si applica in due diverse circostanze:", 1.1},
        {"  a)  chiamato direttamente, offre alcuni file forniti in default, modificabili e "
         "archiviabili",
         1},
        {"       con diverso numero d'ordine, nonché i file già personalizzati e "
         "sovrascrivibili;",
         1},
        {"  b)  il programma Tkzaut dà facoltà di chiamarlo per esame ed eventuali modifiche.",
         1.5},
        {"Se Tkzdati è chiamato direttamente, l'elenco dei file è immediatamente disponibile:", 1},
        {"click su quello che si vuol esaminare.", 1},
        {"Nel caso invece di chiamata da Tkzaut, si hanno subito i dati, che, modificati o no,", 1},
        {"servono per l'applicazione in corso ma, volendo, si possono anche archiviare.", 1},
        {"Per tornare a Tkzaut, usare il comando 4° o il 5°.", 1.5},
        {"Avuti i dati, click su quello o su quelli che si vogliono eventualmente modificare.", 2},
    };
    return lines;
}

void showHelpPage(Editor& e) {
    e.hidePrompts();
    e.setTextArea();
    e.textArea().clear();
    e.setCursor(0, 25);
    for (const HelpLine& line : helpLines()) e.putLine(line.text, line.step);
    e.setCursor(130, e.state().y);
    e.put("Click o Invio");
    e.state().helpFlag = 1;
    e.focusKeyLine();
}

}  // namespace tkz::archive
