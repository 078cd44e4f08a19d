#pragma once
// A value that the programs refuse to rate, with what each front end says about it.
#include <string>
#include <utility>

namespace tkz {

struct Refusal {
    Refusal() = default;
    Refusal(std::string reason_, std::string dialogueText_, int level_ = 0)
        : reason(std::move(reason_)), dialogueText(std::move(dialogueText_)), level(level_) {}

    std::string reason;        // for the command line (English)
    std::string dialogueText;  // the workstation's own text (Italian)
    int level = 0;             // the load level concerned, 0 when none
    // For the checks of a whole record (the pair, the factor set): the datum at fault, by its
    // name in the pair data or the factor-set file ("mn", "wheel.da", "SigmaFlimT_1"), and
    // its value. Empty for the checks of one typed value, whose caller knows the key.
    std::string item;
    std::string dialogueItem;  // the item's name in the window when it differs
    double value = 0.0;
};

// "item = value: reason" (the reason alone when the refusal names no item).
std::string refusalText(const Refusal& refusal);
// The same with the Italian text.
std::string refusalDialogueText(const Refusal& refusal);

}  // namespace tkz
