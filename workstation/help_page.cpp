#include "workstation/help_page.h"

namespace tkz::workstation {

const std::vector<HelpLine>& helpLines() {
    static const std::vector<HelpLine> lines = {
        {"Il 1° comando sceglie uno dei tre file di geometria (file1, file2, file3) preparati "
         "da Corvu nella sua cartella.",
         nullptr, 1.0},
        {"Il 2° introduce le specifiche prestazioni richieste.", nullptr, 1.0},
        {"Il 3° offre la scelta e l'eventuale esame e modifica di gruppi di dati messi a punto "
         "da Tkzdati.",
         nullptr, 1.5},
        {"CARICO  E  AZIONAMENTO", nullptr, 1.1},
        {"I click 4° e 5° sono necessari in caso di carico bidirezionale o azionamento multiplo.",
         nullptr, 1.0},
        {"Ad esempio in un carroponte gli ingranaggi del sollevamento sopportano carico "
         "unidirezionale, quelli",
         nullptr, 1.0},
        {"della traslazione carico bidirezionale. L'azionamento è singolo per una comune coppia "
         "dentata, multiplo",
         nullptr, 1.0},
        {"ad es. per una ruota azionata da più pignoni, o (alterno) per ruote intermedie.", nullptr,
         1.0},
        {"Nota:  in caso di contatti multipli s'introduce il momento torcente per un singolo "
         "contatto, calcolato",
         nullptr, 1.0},
        {"come se la potenza si ripartisse in parti uguali. In caso di diseguaglianze si assume "
         "Ksh > 1.",
         nullptr, 1.5},
        {"UTENSILI:  il 6° click è facoltativo.", nullptr, 1.1},
        {"In mancanza, il programma per le dentature esterne presume taglio di creatore, e per le "
         "interne",
         nullptr, 1.0},
        {"taglio di Fellows assumendo dati di utensile fittizi, prudenti riguardo alla forma del "
         "fillet generato.",
         nullptr, 1.0},
        {"In caso di taglio di forma, creatore o utensile Fellows simulano il fillet.", nullptr,
         1.5},
        {"METODO  E  VERSIONE", nullptr, 1.1},
        {"Il 9° comando alterna i metodi ISO e AGMA.  Il 10° comando alterna le versioni:", nullptr,
         1.0},
        {"  -  a norma:  Iso 6336/2006  o  Ansi/Agma 2001-C95", nullptr, 1.0},
        {"  -  K.P.:  metodo del manuale, illustrato nella documentazione d'uso (Rodaziv.pdf)",
         nullptr, 1.5},
        {"OUTPUT:  si ottiene compatto in video, dettagliato in stampa, appena attivati i "
         "rispettivi comandi.",
         nullptr, 1.0},
        {"In video, click o Invio per passare alla pagina successiva. ",
         "Fatto un output, la variante Tkzaut_m offre,", 1.0},
        {"battendo \" \\ \", il calcolo dei carichi per durate prefissate. Utile specie per "
         "resistenza a tempo.",
         nullptr, 1.5},
        {"COMANDO «opzioni ISO»:  permette di personalizzare i fattori Kv e KHalfa.", nullptr, 0.0},
    };
    return lines;
}

}  // namespace tkz::workstation
