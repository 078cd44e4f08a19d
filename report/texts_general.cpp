// English texts of the general section (title pages, data summary, load levels, overload
// factors), keyed by the Italian text as the section prints it.
#include <vector>

#include "report/texts.h"

namespace tkz::report {

std::span<const TextEntry> generalTexts() {
    static const std::vector<TextEntry> texts = {
        // The page of the summary and the load levels: the Italian report repeats its title,
        // the English one has a header of its own (the first title page looks the title up
        // in the common table).
        {"  T K Z  -  VERIFICA RESISTENZA INGRANAGGI AL PITTING E A ROTTURA",
         " T K Z - GEAR  PITTING RESISTANCE AND STRENGTH:  LOADING DATA"},
        // short data summary
        {"Numeri di denti", "Tooth Numbers"},
        {", interasse", ", Center Distance"},
        {", larghezza ", ", "},
        {"di una fascia", "Face Width of one Face"},
        {"di fascia", "Face Width"},
        {"(Ruote virtuali - Diam. primit. (medio) del pignone reale",
         "(Virtual Gears - (Mean) Pitch Diameter of real Pinion"},
        {"Materiale del pignone:  ", "Pinion Material:  "},
        {"Materiale della ruota:  ", "Gear Material:  "},
        // load levels
        {"TKZ - LIVELLI", "TKZ - LOADING LEVELS"},
        {"TKZ - CONDIZIONE", "TKZ - LOADING CONDITION"},
        {"(Dentatura bielicoidale: dati di carico di una fascia)",
         "(Double Helical Gearing: Loading Data of one Face)"},
        {"Momento torcente al pignone", "Pinion Torque"},
        {" (assunto a titolo di riferimento)", " (assumed as Reference)"},
        {"Potenza al pignone", "Pinion Power"},
        {"Velocità di rotazione del pignone", "Pinion Rotation Speed"},
        {"Durata di funzionamento richiesta", "Required Life"},
        {" ore", " hours"},
        {"Carico periferico", "Tangential Load"},
        {"Carico per millimetro di fascia", "Load per mm of Face Width"},
        {"Velocità periferica", "Pitch Line Velocity"},
        // overload factors
        {"TKZ - FATTORI DI SOVRACCARICO", "TKZ - OVERLOAD FACTORS"},
        {"Grado di precisione medio delle due dentature, ", "Mean Accuracy Grade of both Gears, "},
        {"Base della condizione dinamica secondo ISO 6336:",
         "Basis of the Dynamic Condition by ISO 6336:"},
        {"Fattore  A = (v Z1/100) ·", "Factor  A = (v Z1/100) ·"},
        {"Fattori di rigidezza per TKZ-I", "Stiffness Factors for TKZ-I"},
        {" secondo ISO 6336/2006 met.B:", " by ISO 6336/2006 Method B:"},
        {" secondo ISO 6336/1996 met.B:", " by ISO 6336/1996 Method B:"},
        {"   singolo  c' =", "   single  c' ="},
        {",  complessivi  c", ",  mesh  c"},
        {",   complessivo  c", ",   mesh  c"},
        {"modificati per i materiali - ", "modified for the Materials - "},
        {"con coefficienti:", "with Coefficients:"},
        {"CM = 0,8 ,   CR =", "CM = 0.8 ,   CR ="},
        {"Fattore di rigidezza per TKZ-A:  G =", "Stiffness Factor for TKZ-A:  G ="},
        {"Coefficienti di Km, metodo empirico, per TKZ-A:",
         "Km Coefficients, empirical Method, for TKZ-A:"},
        {"Fattore di ripartizione della potenza", "Load Sharing Factor"},
        {"Fattore di applicazione", "Application Factor"},
        {"(per AGMA 2001-C95:  Ka = Ko «fattore di sovraccarico»)",
         "(for AGMA 2001-C95:  Ka = Ko «Overload Factor»)"},
        {"Fattore di distribuzione del carico sui denti", "Load Distribution Factor"},
        {"(Per RHI: KHß KH", "(For RHI: KHß KH"},
        {" = Km.  Per RFI: KFß KF", " = Km.  For RFI: KFß KF"},
        {" = Km con margine.)", " = Km with Margin.)"},
        // level blocks
        {"Fattore dinamico ", "Dynamic Factor "},
        {"scelto dall'utente", "(designer choice)"},
        {"ANSI/AGMA 2001-C95 per Qv =", "ANSI/AGMA 2001-C95 for Qv ="},
        {"met. C ISO 6336/1996, precis.", "Meth. C ISO 6336/1996, Grade"},
        {"met. C ISO 6336 2a ediz. 2006, precis.", "Meth. C ISO 6336 Ed. 2006, Grade"},
        {"Fattore di distribuzione longitudinale per RH", "Face Load Factor for RH"},
        {"  (per errore di allineamento met.C 6336/", "  (for Misalignment, Method C 6336/"},
        {"Fattore di distribuzione trasversale per RH", "Transverse Load Factor for RH"},
        {"  (assunto dall'utente)", "  (designer choice)"},
        {"  (per errore di passo o profilo met.B ISO 6336",
         "  (for Pitch or Profile Error, Method B ISO 6336"},
        {"Fattore globale di sovraccarico per RHI", "Overall Overload Factor for RHI"},
        {"Fattore di distribuzione longitudinale per RF", "Face Load Factor for RF"},
        {"Fattore di distribuzione trasversale per RF", "Transverse Load Factor for RF"},
        {"Fattore globale di sovraccarico per RFI", "Overall Overload Factor for RFI"},
        {"Fattore globale di sovraccarico", "Overall Overload Factor"},
        {"Fattore di distribuzione del carico", "Load Distribution Factor"},
        {"  (Max. disallineamento Et =", "  (Max. Misalignment Et ="},
        {"µm secondo AGMA 2001-B88)", "µm by AGMA 2001-B88)"},
        {"  (metodo empirico AGMA 2001-C95)", "  (empirical Method AGMA 2001-C95)"},
        {"Fattore globale di sovraccarico per RH (RF: VFA = VHA)",
         "Overall Overload Factor for RH (RF: VFA = VHA)"},
    };
    return texts;
}

}  // namespace tkz::report
