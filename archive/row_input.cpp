#include "archive/row_input.h"

#include <string_view>
#include <vector>

#include "archive/data_page.h"
#include "archive/editor.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/duty_rules.h"
#include "ui/keys.h"

namespace tkz::archive {

namespace {

// Stores a value in the set; returns the refusal, or nullptr when the value is accepted.
using Store = const char* (*)(FactorSet&, double);
using StoreText = void (*)(FactorSet&, const std::string&);
using Prefill = std::string (*)(const FactorSet&);

struct Prompt {
    int box;
    const char* label;
    Reading reading;
    Store store = nullptr;
    StoreText storeText = nullptr;
    Prefill prefill = nullptr;
};

// A line of page text; the Cf page has a greater-or-equal sign inside its line.
struct PageLine {
    const char* text;
    const char* glyph = nullptr;
    const char* after = nullptr;
};

struct RowSpec {
    int row;
    std::vector<PageLine> page;
    std::vector<Prompt> prompts;
    int chainTo = 0;  // the row whose input follows at once; 0: the data page
};

const char* below1(double v, const char* refusal) {
    return v < 1 ? refusal : nullptr;
}
const char* above1(double v, const char* refusal) {
    return v > 1 ? refusal : nullptr;
}

const std::vector<PageLine> kIsoBidirectional = {
    {"La tensione limite  SigmaFlim  deve essere ridotta rispetto al valore  SigmaFlimT "
     "(\"Test\")  quando"},
    {"il carico è bidirezionale, ossia agisce in un senso per un certo numero di cicli e poi "
     "cambia senso."},
    {"Minore è il numero di cicli per ogni senso, più forte deve essere la riduzione."},
    {"Tkzaut provvede alla scelta della tensione e al computo del numero di cicli nel calcolo "
     "della durata."},
    {"(Se il carico è alterno (1 ciclo completo nei due sensi) provvede sempre Tkzaut ad "
     "assumere, a norma,"},
    {"il 70% di SigmaFlimT. Pertanto in tal caso non influisce l'input della sigma "
     "bidirezionale.)"},
};

const std::vector<PageLine> kAgmaBidirectional = {
    {"La tensione limite  sat  deve essere ridotta rispetto al valore  satT di tabella quando il "
     "carico"},
    {"è bidirezionale, ossia agisce in un senso per un certo numero di cicli e poi cambia "
     "senso."},
    {"Minore è il numero di cicli per ogni senso, più forte deve essere la riduzione."},
    {"Tkzaut provvede alla scelta della tensione e al computo del numero di cicli nel calcolo "
     "della durata."},
    {"(Se il carico è alterno (1 ciclo completo nei due sensi) provvede sempre Tkzaut ad "
     "assumere, a norma,"},
    {"il 70% di satT. Pertanto in tal caso non influisce l'input della tensione per carico "
     "bidirezionale.)"},
};

const std::vector<RowSpec>& rows() {
    static const std::vector<RowSpec> table = {
        {1,
         {},
         {{1, "Scrivere la didascalia senza numero d'ordine:", Reading::Text, nullptr,
           [](FactorSet& s, const std::string& t) { s.caption = t; }}}},
        {5,
         {},
         {{1, "  Grado di precisione  Iso", Reading::Integer,
           [](FactorSet& s, double v) -> const char* {
               s.isoGrade = static_cast<int>(v);
               return nullptr;
           }},
          {2, "  Precisione Agma:  Invio per accettare la proposta  -  oppure correggere e Invio",
           Reading::Integer,
           [](FactorSet& s, double v) -> const char* {
               s.agmaQuality = static_cast<int>(v);
               return nullptr;
           },
           nullptr, [](const FactorSet& s) { return std::to_string(16 - s.isoGrade); }}}},
        {6,
         {{"Per l'Iso si assegna il fattore di distribuzione longitudinale  KHß;  gli altri "
           "fattori"},
          {"di distribuzione saranno calcolati automaticamente."},
          {"Per l'Agma si assegna il fattore di distribuzione globale  Km."}},
         {{3, "  Iso:  KHß ", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               if (v >= 1) {
                   s.KHbeta = v;
                   return nullptr;
               }
               s.KHbeta = 0.0;
               return "  Correggere  KHß  -  non può essere  < 1 !";
           }},
          {4, "  Agma:  Km", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               if (v >= 1) {
                   s.Km = v;
                   return nullptr;
               }
               s.Km = 0.0;
               return "  Correggere  Km  -  non può essere  < 1 !";
           }}}},
        {7,
         {},
         {{1, "  Iso:  Pressione di Hertz limite  SigmaHlim  del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaHlim[1] = v;
               return nullptr;
           }},
          {2, "  Iso:  Pressione di Hertz limite  SigmaHlim  della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaHlim[2] = v;
               return nullptr;
           }}}},
        {8,
         {{"Iso:  Optare per l'input della viscosità nominale, da cui sarà calcolato il fattore"},
          {"del lubrificante  ZL,  oppure per  ZL = 1 battendo Invio senza input."}},
         {{2, "  Input  ni_40 mm²/s viscosità cinematica nom. a 40°C  -  oppure Invio senza input",
           Reading::Whole,
           [](FactorSet& s, double v) -> const char* {
               s.ni40 = v;
               return nullptr;
           }}}},
        {9,
         {{"Iso:  Optare per l'input della rugosità, da cui sarà calcolato il fattore  ZR,"},
          {"oppure per  ZR = 1 battendo Invio senza input."}},
         {{2,
           " Input  Ra rugosità media aritmetica, media delle due dentature  -  oppure Invio "
           "senza input",
           Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.Ra = v;
               return nullptr;
           }}}},
        {11,
         {},
         {{1, "  Iso:  Esponente 2° ramo curva pitting  A2_H  (proposta Iso: equivale a 16)",
           Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.A2H_iso = v;
               return nullptr;
           }}}},
        {12,
         {},
         {{1, "  Iso:  Tensione limite (\"Test\")  SigmaFlimT  del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaFlimT[1] = v;
               return nullptr;
           }},
          {2, "  Iso:  Tensione limite (\"Test\")  SigmaFlimT  della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaFlimT[2] = v;
               return nullptr;
           }}},
         13},
        {13,
         kIsoBidirectional,
         {{4, "  Iso:  SigmaFlim  del pignone per carico bidirezionale", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaFlim[1] = v;
               return v < s.SigmaFlimT[1] ? nullptr : "  SigmaFlim_1 < SigmaFlimT_1 !";
           }},
          {5, "  Iso:  SigmaFlim  della ruota per carico bidirezionale", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.SigmaFlim[2] = v;
               return v < s.SigmaFlimT[2] ? nullptr : "  SigmaFlim_2 < SigmaFlimT_2 !";
           }}}},
        {14,
         {{"Il fattore di adeguamento della tensione al piede  AF  per il calcolo della "
           "resistenza a flessione"},
          {"viene assunto < 1 in caso di gradini da rettifica o sbarbatura o altre anomalie al "
           "piede del dente."}},
         {{3, "  Iso:  Fattore di adeguamento della tensione al piede per il pignone",
           Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.AF[1] = v;
               return above1(v, "  AF_1  -  non può essere > 1 !");
           }},
          {4, "  Iso:  Fattore di adeguamento della tensione al piede per la ruota",
           Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.AF[2] = v;
               return above1(v, "  AF_2  -  non può essere > 1 !");
           }}}},
        {15,
         {},
         {{1, "  Iso:  Esponente 2° ramo curva rottura  A2_F  (proposta Iso: equivale a 50)",
           Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.A2F_iso = v;
               return nullptr;
           }}}},
        {16,
         {},
         {{1, "  Agma:  Pressione di Hertz limite  sac  del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.sac[1] = v;
               return nullptr;
           }},
          {2, "  Agma:  Pressione di Hertz limite  sac  della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.sac[2] = v;
               return nullptr;
           }}}},
        {17,
         {{"Agma:  Il fattore  Cf  della finitura è svalutativo della resistenza al pitting se  "
           "> 1."},
          {"Il programma accetta soltanto valori ", "\xB3", " 1."}},
         {{2, "  Agma:  Cf_1  fattore della finitura per il pignone", Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.Cf[1] = v;
               return below1(v, "  Cf_1  -  non deve essere < 1 !");
           }},
          {3, "  Agma:  Cf_2  fattore della finitura per la ruota", Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.Cf[2] = v;
               return below1(v, "  Cf_2  -  non deve essere < 1 !");
           }}}},
        {19,
         {},
         {{1,
           "  Agma:  Esponente 2° ramo curva pitting  A2_H  (proposta Agma: equivale a massimo "
           "22)",
           Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.A2H_agma = v;
               return nullptr;
           }}}},
        {20,
         {},
         {{1, "  Agma:  Tensione limite (Tabella)  satT  del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.satT[1] = v;
               return nullptr;
           }},
          {2, "  Agma:  Tensione limite (Tabella)  satT  della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.satT[2] = v;
               return nullptr;
           }}},
         21},
        {21,
         kAgmaBidirectional,
         {{4, "  Agma:  sat  del pignone per carico bidirezionale", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.sat[1] = v;
               return v < s.satT[1] ? nullptr : "  sat_1 < satT_1 !";
           }},
          {5, "  Agma:  sat  della ruota per carico bidirezionale", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.sat[2] = v;
               return v < s.satT[2] ? nullptr : "  sat_2 < satT_2 !";
           }}}},
        {22,
         {{"Diversamente dall'Iso, l'Agma assume direttamente le tensioni di snervamento al "
           "piede del dente,"},
          {"non in relazione alle tensioni limite. Per acciai bonificati sono funzione della "
           "durezza al piede, v. norma."}},
         {{3, "  Agma:  say  tensione di snervamento al piede del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.say[1] = v;
               return nullptr;
           }},
          {4, "  Agma:  say  tensione di snervamento al piede della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.say[2] = v;
               return nullptr;
           }}}},
        {23,
         {{"Nel calcolare il momento di snervamento l'Agma suggerisce un margine, moltiplicando"},
          {"il momento per un coefficiente  Ky  minore di 1.  Solitamente  Ky = 0,75."}},
         {{3, "  Agma:  Ky  per il momento di snervamento al piede del pignone", Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.Ky[1] = v;
               return above1(v, "  Ky_1  -  non può essere > 1 !");
           }},
          {4, "  Agma:  Ky  per il momento di snervamento al piede della ruota", Reading::Decimals3,
           [](FactorSet& s, double v) {
               s.Ky[2] = v;
               return above1(v, "  Ky_2  -  non può essere > 1 !");
           }}}},
        {24,
         {},
         {{1,
           "  Agma:  Esponente 2° ramo curva rottura  A2_F  (proposta Agma: equivale a massimo "
           "56)",
           Reading::Decimals3,
           [](FactorSet& s, double v) -> const char* {
               s.A2F_agma = v;
               return nullptr;
           }}}},
    };
    return table;
}

const RowSpec* findRow(int row) {
    for (const RowSpec& r : rows())
        if (r.row == row) return &r;
    return nullptr;
}

class RowInput final : public ui::Dialogue {
public:
    explicit RowInput(Editor& e) : e_(e) {}

    void open() override { openRow(e_.state().row); }

    void boxKey(const std::string& box, int& key) override {
        if (key != ui::kKeyEnter || !spec_ || step_ >= spec_->prompts.size()) return;
        key = 0;
        const Prompt& p = spec_->prompts[step_];
        if (box != e_.textBox(p.box).name) return;
        ui::Control& typed = e_.textBox(p.box);
        EditorState& s = e_.state();
        if (p.reading == Reading::Text) {
            p.storeText(s.set, typed.text);
        } else {
            const auto value = readValue(typed.text, p.reading);
            if (!value) {
                refuse(p, kNumberOutOfRangeText);
                return;
            }
            if (const char* refusal = p.store(s.set, *value)) {
                refuse(p, refusal);
                return;
            }
            typed.text = fVq(*value);
        }
        if (++step_ < spec_->prompts.size()) {
            ask(spec_->prompts[step_]);
        } else if (spec_->chainTo) {
            openRow(spec_->chainTo);
        } else {
            spec_ = nullptr;
            showDataPage(e_);
        }
    }

private:
    void openRow(int row) {
        spec_ = findRow(row);
        if (!spec_) return;
        EditorState& s = e_.state();
        s.row = row;
        s.modified = 1;
        e_.hidePrompts();
        if (!spec_->page.empty()) {
            e_.setTextArea();
            e_.textArea().clear();
            e_.setCursor(0, 25);
            for (const PageLine& line : spec_->page) {
                e_.put(line.text);
                if (line.glyph) {
                    e_.sLq(line.glyph);
                    e_.put(line.after);
                }
                e_.newLine(1);
            }
        }
        s.editState = 10 + row;
        step_ = 0;
        ask(spec_->prompts[0]);
    }

    void ask(const Prompt& p) {
        e_.showPrompt(p.box, p.label, p.prefill ? p.prefill(e_.state().set) : std::string());
    }

    void refuse(const Prompt& p, const char* message) {
        e_.label(p.box).text = message;
        e_.textBox(p.box).text.clear();
        e_.setFocus(e_.textBox(p.box).name);
    }

    Editor& e_;
    const RowSpec* spec_ = nullptr;
    std::size_t step_ = 0;
};

}  // namespace

std::optional<double> readValue(const std::string& typed, Reading reading) {
    std::string text = typed;
    try {
        switch (reading) {
            case Reading::Decimals3:
                return fq3(fp(text));
            case Reading::Whole:
                return fq0(fp(text));
            case Reading::Integer: {
                const double v = roundHalfEven(lenientNumber(text));
                if (v < -32768 || v > 32767) return std::nullopt;
                return v;
            }
            case Reading::Text:
                break;
        }
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

std::unique_ptr<ui::Dialogue> makeRowInput(Editor& editor) {
    return std::make_unique<RowInput>(editor);
}

}  // namespace tkz::archive
