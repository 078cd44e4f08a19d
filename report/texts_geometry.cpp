// English texts of the geometry section, keyed by the Italian text as the section prints it.
// The material texts and the ZE label are also printed by the short data summary.
#include <vector>

#include "report/texts.h"

namespace tkz::report {

std::span<const TextEntry> geometryTexts() {
    static const std::vector<TextEntry> texts = {
        // pair data
        {"Interasse di funzionamento", "Operating Center Distance"},
        {"Larghezza utile di dentatura", "Net Face Width"},
        {" (di una fascia)", " (for one Face)"},
        {"Modulo normale di riferimento", "Normal Module"},
        {"Angolo di pressione normale di riferimento", "Normal Pressure Angle"},
        {"Angolo d'elica di riferimento", "Helix Angle"},
        {"Angolo di pressione trasversale di funzionamento",
         "Operating Transverse Pressure Angle"},
        {"Diametro primitivo di funzionamento del pignone", "Operating Pitch Diameter of Pinion"},
        {"Diametro primitivo di funzionamento della ruota", "Operating Pitch Diameter of Gear"},
        {"Ruote virtuali - Diam. primit. (medio) del pignone reale",
         "Virtual Gears - (Mean) Pitch Diameter of real Pinion"},
        {"Rapp. di condotta di addendum risp. per ruota e pignone",
         "Addendum Contact Ratio for Gear and Pinion resp."},
        {"Rapp. di condotta trasversale e risp. di ricopr. di fascia",
         "Transverse Contact Ratio and Face Overlap Ratio resp."},
        // gear blocks
        {"Numero di denti", "Tooth Number"},
        {"Coefficiente di spostamento", "Coefficient of Addendum Modification"},
        {"  secondo DIN 3960)", "  according to DIN 3960)"},
        {"Diametro di testa", "Tip Diameter"},
        {"Diametro Limite di contatto in testa", "Limit Diameter of Contact at Tip"},
        {"Addendum di utensile", "Tool Addendum"},
        {"Raggio di arrotondamento di testa dell'utensile: ", "Tool Tip Radius: "},
        {"Raccordo di piede in sez. trasversale di raggio: ",
         "Root Fillet in Transverse Section, Radius: "},
        {"nullo", "none"},
        {"stretto", "narrow"},
        {"medio", "medium"},
        {"ampio", "wide"},
        {"Utensile con protuberanza. ", "Protuberance Tool. "},
        {"Profilo utensile: speciale - ", "Tool profile: special - "},
        {"Dati fittizi - ", "Fictitious Data - "},
        {"Profilo: ", "Tool profile: "},
        {"Finitura d'utensile.", "Tool Finishing."},
        {"Rettifica o skiving.", "Grinding or Skiving."},
        {"Sbarbatura.", "Shaving."},
        {"Materiale: ", "Material: "},
        // materials
        {"ghisa grigia.", "grey cast iron."},
        {"ghisa sferoidale perlitica o bainitica.", "pearlitic or bainitic nodular cast iron."},
        {"ghisa sferoidale.", "nodular cast iron."},
        {"acciaio legato bonificato.", "quenched and tempered alloy steel."},
        {"acciaio non indurito in superficie.", "steel, not surface hardened."},
        {"acciaio bonificato - tempra a induzione non estesa al piede.",
         "quenched and tempered steel - induction hardening not extended to the root."},
        {"acciaio bonificato - tempra a induzione estesa al piede.",
         "quenched and tempered steel - induction hardening extended to the root."},
        {"acciaio cementato.", "case carburized steel."},
        {"acciaio con nitrurazione gassosa.", "gas nitrided steel."},
        {"acciaio con trattamento di superficie.", "steel with surface treatment."},
        // elasticity
        {"Dati di elasticità della coppia:", "Elasticity Data of the Gear Pair:"},
        {"Modulo di elasticità longitudinale", "Modulus of Elasticity"},
        {"Fattore di elasticità per la pressione di Hertz", "Elasticity Factor for Hertz Pressure"},
    };
    return texts;
}

}  // namespace tkz::report
