#include "model/refusal.h"

#include "kernel/numtext.h"

namespace tkz {

namespace {

std::string withItem(const std::string& item, const std::string& value, const std::string& text) {
    if (item.empty()) return text;
    return item + " =" + value + ": " + text;
}

}  // namespace

std::string refusalText(const Refusal& refusal) {
    return withItem(refusal.item, " " + roundTripText(refusal.value), refusal.reason);
}

std::string refusalDialogueText(const Refusal& refusal) {
    // The window's number form: decimal comma, a blank in front.
    const std::string& item = refusal.dialogueItem.empty() ? refusal.item : refusal.dialogueItem;
    return withItem(item, fVq(refusal.value), refusal.dialogueText);
}

}  // namespace tkz
