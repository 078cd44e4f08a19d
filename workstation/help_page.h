#pragma once
// The help page of Command8: its lines and the line step after each.
#include <vector>

namespace tkz::workstation {

struct HelpLine {
    const char* text;
    const char* sameLine;  // a second text on the same line, or nullptr
    double step;           // line step after the line; 0 after the last
};

const std::vector<HelpLine>& helpLines();

}  // namespace tkz::workstation
