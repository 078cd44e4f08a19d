// English texts of the bending section, keyed by the Italian text as the section prints it.
#include <vector>

#include "report/texts.h"

namespace tkz::report {

std::span<const TextEntry> bendingTexts() {
    // Not yet filled: the section's owner adds its entries, {"Italian", "English"} each.
    static const std::vector<TextEntry> texts = {
    };
    return texts;
}

}  // namespace tkz::report
