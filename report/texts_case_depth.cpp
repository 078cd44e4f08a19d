// English texts of the case depth section, keyed by the Italian text as the section prints it.
// "Effective " and "Equivalent " come first in English: the section puts them there.
#include <vector>

#include "report/texts.h"

namespace tkz::report {

std::span<const TextEntry> caseDepthTexts() {
    static const std::vector<TextEntry> texts = {
        {"NB:  Il momento torcente è stato assunto come riferimento.",
         "NB:  The torque has been taken as a reference value."},
        {"I dati seguenti sono validi solo se il momento effettivo lo eguaglia.",
         "The following data hold only if the actual torque equals it."},
        {"Raggio di curvatura relativa nel punto primitivo",
         "Relative Radius of Curvature at the Pitch Point"},
        {"Coefficiente correttivo di rC", "Correction Coefficient of rC"},
        {"Pressione di Hertz", "Hertz Pressure"},
        {" equivalente", "Equivalent "},
        {"Semiampiezza della banda di contatto", "Half Width of the Contact Band"},
        {"Pressione limite", "Limit Hertz Pressure"},
        {"Compressione unitaria ideale limite", "Limit Ideal Compressive Stress"},
        {"Compressione unitaria ideale permessa", "Permitted Ideal Compressive Stress"},
        {"Spessore d'indurimento", "Case hardening thickness"},
        {" efficace", "Effective "},
        {" per RH ", " for RH "},
        {"a tempo", "(in time)"},
        {"illimitata", "(unlimited)"},
        {"Spessore minimo occorrente per RH, mm", "Minimum required thickness for RH, mm"},
        {"  -  calcolo non elaborabile - situazione non gravosa",
         "  -  defective calculation - no dangerous situation"},
        {"(NB:  le indicazioni ISO  o r i g i n a r i e  della tensione ",
         "(NB:  the  o r i g i n a l  ISO data of the stress "},
        {"  limite convenzionale di fatica a rottura, valgono per  Si >",
         "  conventional bending fatigue limit, hold for  Si >"},
    };
    return texts;
}

}  // namespace tkz::report
