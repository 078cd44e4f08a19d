/*
 * Shows the ISO option page and handles its keys. sOpzIso draws an introduction, then one table
 * row per load level with KvC and KH_alfa for the 1996 and 2006 methods and the precision grade,
 * then the current state and the option menu. The menu's key comes back through keyLine: keys 2, 3
 * and 4 toggle khAlphaUser, E06 and FPR and redraw the page, key 1 clears optionsFlag and gives
 * the commands back, and key 5 asks for a global Km in Text7. With the arbitrary option on, Text41
 * asks for its value, and Enter there stores the value and redraws the page. All state lives in
 * the workstation's Options and WorkstationState, so the dialogue keeps nothing between calls.
 */
#include "workstation/dialog_options.h"

#include <string>

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "workstation/dialog_options_table.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

// The page's head.
constexpr const char* kIntro1 =
    "Il programma in default segue ISO 6336 2a ediz. 2006 per il fattore dinamico KvC, per il "
    "fattore KH_alfa";
constexpr const char* kIntro2 =
    "(errori di passo e di profilo) e per la deduzione automatica del disallineamento Fß "
    "compatibile col fattore KHß.";
constexpr const char* kIntro3 =
    "E' possibile attivare la versione 1996. In alternativa si può optare per un valore di "
    "KH_alfa arbitrario";
constexpr const char* kIntro3Levels = " costante";
constexpr const char* kIntro4 =
    "o per un fattore globale  Km  in sostituzione di  KHß x KH_alfa  e  KFß x KF_alfa.";
constexpr const char* kIntro5 =
    "Le opzioni tornano in default al click per file, prestazioni o dati TKZ diversi.";
constexpr const char* kMethod1996 = "Metodo 1996";
constexpr const char* kMethod2006 = "Metodo 2006";

// The state lines.
constexpr const char* kStateKHalfa = "STATO ATTUALE:  KH_alfa è ";
constexpr const char* kStateArbitrary = "arbitrario,";
constexpr const char* kStateStandard = "a norma ISO 6336/";
constexpr const char* kStateKvC = "  KvC segue ISO 6336/";
constexpr const char* kProposal1 =
    "Il programma propone l'opzione per una precisione fittizia peggiore del vero a motivo del "
    "timore";
constexpr const char* kProposal2 =
    "di vibrazioni. Si può rifiutare battendo 4 (NB: Questa opzione vale anche per i calcoli "
    "Agma).";
constexpr const char* kWarning = "ATTENZIONE:";
constexpr const char* kWarningText =
    "    per almeno un livello, KvC è fuori norma per velocità in campo critico o oltre.";
constexpr const char* kAdvice1 =
    "    Kv va determinato altrimenti: con il metodo B della norma (analisi delle frequenze "
    "proprie del sistema)";
constexpr const char* kAdvice2 =
    "    o con misure sulla trasmissione; in alternativa conviene scostarsi dalla velocità di "
    "risonanza.";
constexpr const char* kGradeBelowTable =
    "Precisione ISO inferiore a 3: per KvC si usa K1 della precisione 3, come nel calcolo.";
constexpr const char* kKHalfaRefused = "     KH_alfa non può essere < 1 !";

// The option menu.
constexpr const char* kMenuHead = "       Input per accettare o per commutare:";
constexpr const char* kMenu1 = "  1: accettiamo     -     2: KH_alfa ";
constexpr const char* kMenuAutomatic = "automatico     ";
constexpr const char* kMenuArbitrary = "arbitrario     ";
constexpr const char* kMenu1996 = "3: KvC 1996     ";
constexpr const char* kMenu2006 = "3: KvC 2006     ";
constexpr const char* kMenuFictitious = "4: precisione fittizia     ";
constexpr const char* kMenuBase = "4: precisione base     ";
constexpr const char* kMenu5 = "5: Km globale";
constexpr const char* kMenuNote1 =
    "L'opzione  5  è alternativa alla  2  e, in ogni caso, se si esercita è conclusiva e "
    "irrevocabile";
constexpr const char* kMenuNote2 =
    "fino a nuova chiamata di ''dati Tkz''.  Km  per l'ISO è distinto da  Km  dell'Agma.";

// Key 2: why an arbitrary KH_alfa, and its prompt.
struct Line {
    const char* text;
    double step;
};
const Line kUserKHalfaLines[] = {
    {"Il programma consente l'input di KHalfa a discrezione dell'utente perché", 1.0},
    {"il valore a norma può essere molto penalizzante per bassi carichi unitari,", 1.0},
    {"ad esempio per acciai non induriti in superficie. E' dubbio che il prodotto", 1.0},
    {"KvC · KHalfa risponda alla realtà: separatamente, i due fattori sono senza", 1.0},
    {"dubbio razionali, ma può darsi che il loro prodotto vada oltre la realtà", 1.0},
    {"mettendo in conto due volte gli errori di dentatura.", 1.5},
    {"Lo standard Agma 2001-C95 definisce un fattore analogo, ma lo pone = 1.", 2.5},
    {"Se è già KHalfa = 1 per tutti i livelli, non c'è che ribadirlo: non sono ammessi", 1.0},
    {"valori inferiori. Tornati alle opzioni, meglio battere di nuovo 2, al fine", 1.0},
    {"di ottenere la corretta informazione nella stampa dei dati.", 1.0},
};
constexpr const char* kUserKHalfaPrompt = "   Input  KHalfa  voluto";
constexpr const char* kUserKHalfaOneLevel = ":";
constexpr const char* kUserKHalfaLevels = ", costante per tutti i livelli:";

// Key 5 and the global Km.
constexpr const char* kKmPromptHead = "  Era assunto  KHbeta =";
constexpr const char* kKmPromptTail = ".  Input  KmI:";
constexpr const char* kKmFinal = "L'opzione di Km per l'ISO è irrevocabile.";
constexpr const char* kCaseDepthCleared =
    "I dati per lo spessore d'indurimento sono stati cancellati.";

class OptionsDialogue final : public Dialogue {
public:
    explicit OptionsDialogue(Workstation& ws) : ws_(ws) {}

    void open() override { sOpzIso(); }

    // Every key first clears the text area, so each branch redraws from an empty page; any key
    // outside 1..5 just redraws the option page.
    void keyLine(int key) override {
        WorkstationState& s = ws_.state();
        Options& opt = s.options();
        ws_.textArea().clear();
        switch (key) {
            case '1':
                opt.optionsFlag = 0;
                ws_.sCommSi();
                break;
            case '2':
                ws_.sCodici();
                // Turning the arbitrary KH_alfa on asks for its value at once; turning it off
                // redraws the page with the standard factors.
                opt.khAlphaUser = opt.khAlphaUser ? 0 : 1;
                if (opt.khAlphaUser) {
                    askUserKHalfa();
                } else {
                    sOpzIso();
                }
                break;
            case '3':
                ws_.sCodici();
                opt.E06 = opt.E06 ? 0 : 1;
                sOpzIso();
                break;
            case '4':
                ws_.sCodici();
                // precisionOffer is the highest offer that the last drawn table found; while it is
                // 0, key 4 changes nothing and only redraws.
                if (opt.precisionOffer != 0) opt.FPR = opt.FPR ? 0 : 1;
                sOpzIso();
                break;
            case '5':
                askGlobalKm();
                break;
            default:
                sOpzIso();
                break;
        }
    }

    // Only Enter acts here; every other key reaches the box unchanged.
    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter) return;
        if (box == "Text41") {
            key = 0;
            // When typedNumber gives no value, nothing is stored and the page is not redrawn.
            const auto value = ws_.typedNumber(41, typedKHalphaUser);
            if (!value) return;
            ws_.state().options().khAlphaUserValue = *value;
            sOpzIso();
        } else if (box == "Text7" && ws_.state().options().optionsFlag) {
            key = 0;
            globalKm();
        }
    }

private:
    // sL0y advances the current y by the lineStep set here, so feed(1.5) moves down one and a half
    // lines.
    void feed(double step) {
        ws_.state().lineStep = step;
        ws_.sL0y();
    }
    // Prints at column x on the current line; the row and heading cells use this so they line up
    // whatever was printed before.
    void at(double x, const std::string& text) {
        ws_.setCursor(x, ws_.state().y);
        ws_.put(text);
    }

    // The option page.
    void sOpzIso() {
        WorkstationState& s = ws_.state();
        Options& opt = s.options();
        ws_.sCommNo();
        // A stored value below 1 (for example a typed 0.9) turns the arbitrary option off and
        // resets the value to 0. Only the refusal line and the menu are drawn, without the table,
        // so the user can choose again.
        if (opt.khAlphaUser && opt.khAlphaUserValue < 1.0) {
            opt.khAlphaUser = 0;
            opt.khAlphaUserValue = 0.0;
            // The menu below must take its key (the flag is already set by the page that
            // asked for the value).
            opt.optionsFlag = 1;
            ws_.sScalV();
            ws_.setCursor(0, 50);
            ws_.put(kKHalfaRefused);
            optionMenu();
            return;
        }
        // Set on every draw, so the menu's Text7 path stays open while the page is up.
        opt.optionsFlag = 1;
        ws_.sScalV();
        const int levels = s.duty().levelCount;
        ws_.setCursor(0, 5);
        ws_.putLine(kIntro1, 1.0);
        ws_.putLine(kIntro2, 1.0);
        ws_.put(kIntro3);
        // With more than one level, the text adds that an arbitrary KH_alfa is constant for all of
        // them.
        if (levels > 1) ws_.put(kIntro3Levels);
        feed(1.0);
        ws_.putLine(kIntro4, 1.0);
        ws_.put(kIntro5);

        feed(1.75);
        at(40, kMethod1996);
        at(108, kMethod2006);
        feed(1.5);
        at(0, "Livello");
        at(35, "KvC");
        at(59, "KH_alfa");
        at(103, "KvC");
        at(127, "KH_alfa");
        at(170, "Precisione");
        feed(1.5);

        bool belowTable = false;
        for (int i = 1; i <= levels; ++i) {
            const OptionsRow row = optionsRow(s.rating, i);
            // precisionOffer only ever rises here: row offers 0, 2, 1 leave it at 2, which brings
            // both the proposal lines and the warning, and a redraw never lowers it.
            if (row.offer > opt.precisionOffer) opt.precisionOffer = row.offer;
            // A single note under the table covers every level whose grade falls below the table.
            belowTable = belowTable || row.gradeBelowTable;
            at(4, numberText(i));
            at(34, fVq(fq2(row.KvC1996)));
            at(60, fVq(fq2(row.KHalfa1996)));
            at(102, fVq(fq2(row.KvC2006)));
            at(128, fVq(fq2(row.KHalfa2006)));
            at(175, numberText(row.grade));
            feed(1.0);
        }
        if (belowTable) ws_.put(kGradeBelowTable);

        feed(1.25);
        ws_.put(kStateKHalfa);
        // With khAlphaUser 0 and E06 1, the line reads that KH_alfa follows ISO 6336/2006 and KvC
        // follows ISO 6336/2006.
        if (opt.khAlphaUser) {
            ws_.put(kStateArbitrary);
        } else {
            ws_.put(kStateStandard);
            ws_.put(opt.E06 ? "2006," : "1996,");
        }
        ws_.put(kStateKvC);
        ws_.put(opt.E06 ? "2006." : "1996.");

        // The fictitious-precision proposal is shown only while it is offered and not yet taken;
        // once FPR is on, only the menu's key 4 shows it.
        if (opt.precisionOffer != 0 && !opt.FPR) {
            feed(1.25);
            ws_.put(kProposal1);
            feed(1.0);
            ws_.put(kProposal2);
        }
        // An offer of 2 means the table found at least one level where KvC is out of the
        // standard's range, so the warning and the advice follow.
        if (opt.precisionOffer == 2) {
            feed(1.25);
            ws_.put(kWarning);
            ws_.put(kWarningText);
            feed(1.0);
            ws_.put(kAdvice1);
            feed(1.0);
            ws_.put(kAdvice2);
        }
        optionMenu();
    }

    void optionMenu() {
        const Options& opt = ws_.state().options();
        feed(1.5);
        ws_.put(kMenuHead);
        feed(1.25);
        ws_.put(kMenu1);
        // Each menu entry names what its key would switch to: with khAlphaUser on, key 2 offers
        // automatic, and with E06 on, key 3 offers 1996.
        ws_.put(opt.khAlphaUser ? kMenuAutomatic : kMenuArbitrary);
        ws_.put(opt.E06 ? kMenu1996 : kMenu2006);
        if (opt.precisionOffer != 0) {
            ws_.put(opt.FPR ? kMenuFictitious : kMenuBase);
        } else {
            // Without an offer, a run of 28 blanks takes the place of option 4 before option 5 is
            // printed.
            ws_.put(std::string(28, ' '));
        }
        ws_.put(kMenu5);
        feed(1.5);
        ws_.put(kMenuNote1);
        feed(1.0);
        ws_.put(kMenuNote2);
        ws_.focusKeyLine();
    }

    void askUserKHalfa() {
        ws_.setCursor(0, 15);
        for (const Line& line : kUserKHalfaLines) ws_.putLine(line.text, line.step);
        // A level count of 0 is treated like a single level, so the prompt does not mention
        // constant values.
        const bool oneLevel = ws_.state().duty().levelCount <= 1;
        ws_.label(41).text =
            std::string(kUserKHalfaPrompt) + (oneLevel ? kUserKHalfaOneLevel : kUserKHalfaLevels);
        ws_.show("Label41");
        ws_.textBox(41).text.clear();
        ws_.show("Text41");
        ws_.setFocus("Text41");
    }

    // The prompt shows the KHbeta that the current factors assumed, as a reference for the KmI
    // value to be typed.
    void askGlobalKm() {
        ws_.label(7).text =
            std::string(kKmPromptHead) + numberText(ws_.state().factors().KHbeta) + kKmPromptTail;
        ws_.show("Label7");
        ws_.textBox(7).text.clear();
        ws_.show("Text7");
        ws_.setFocus("Text7");
    }

    void globalKm() {
        WorkstationState& s = ws_.state();
        const auto Km = ws_.typedNumber(7, typedKmIso);
        if (!Km) return;
        // The option is final: a negative Km, which would rate negative loads, is refused
        // before it is taken.
        if (auto refusal = checkKmIso(*Km)) {
            ws_.label(7).text = refusal->dialogueText;
            ws_.textBox(7).text.clear();
            ws_.setFocus("Text7");
            return;
        }
        // The accepted Km is stored and optionsFlag is cleared, which closes the Text7 path for
        // later Enters.
        s.options().KmIso = *Km;
        s.options().optionsFlag = 0;
        ws_.textArea().clear();
        ws_.sCommSi();
        ws_.label(4).text = kKmFinal;
        ws_.show("Label4");
        // The note about cleared case-depth data appears only when a case-depth gear had been
        // chosen.
        if (s.caseDepth.gearSelector != 0) {
            ws_.label(5).text = kCaseDepthCleared;
            ws_.show("Label5");
        }
        // The case-depth results go with the old label.
        ws_.sCodici();
        ws_.command(19).enabled = false;
    }

    // A reference to the workstation, which must outlive the dialogue; every value the page reads
    // or changes is kept in its state.
    Workstation& ws_;
};

}  // namespace

// Each call returns a new dialogue tied to ws; since it keeps no state of its own, a new instance
// sees exactly the same options.
std::unique_ptr<Dialogue> makeOptionsDialogue(Workstation& ws) {
    return std::make_unique<OptionsDialogue>(ws);
}

}  // namespace tkz::workstation
