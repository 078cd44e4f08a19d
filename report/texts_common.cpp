// English texts shared by every section: the page frame, the column heads, the gear headings
// and the section titles.
#include <vector>

#include "report/texts.h"

namespace tkz::report {

std::span<const TextEntry> commonTexts() {
    static const std::vector<TextEntry> texts = {
        {"pag.", "page"},
        {"Pignone", "Pinion"},
        {"Ruota", "Gear"},
        {"PIGNONE 1", "PINION  1"},
        {"RUOTA 2 ESTERNA", "GEAR 2 : EXTERNAL"},
        {"RUOTA 2 INTERNA", "GEAR 2 : INTERNAL"},
        {"PIGNONE  E  RUOTA", "BOTH  GEARS  "},
        {"  T K Z  -  VERIFICA RESISTENZA INGRANAGGI AL PITTING E A ROTTURA",
         " T K Z  -  GEAR PITTING RESISTANCE AND STRENGTH: GENERAL DATA"},
        {"         R H   -   R E S I S T E N Z A   I N G R A N A G G I   A L   P I T T I N G",
         " R H - TOOTH SURFACE RESISTANCE TO HERTZ PRESSURE, AND  LIFE"},
        {"         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R A",
         "    R F  -  G E A R   T O O T H   R O O T   S T R E N G T H   A N D   L I F E"},
        {"        RH  -  S P E S S O R E   D ' I N D U R I M E N T O   S U P E R F I C I A L E",
         "                   RH    -    S U R F A C E   H A R D E N I N G   T H I C K N E S S"},
    };
    return texts;
}

}  // namespace tkz::report
