#pragma once
// The help page of "help": what the editor is for and how it is reached.
#include <vector>

namespace tkz::archive {

class Editor;

struct HelpLine {
    const char* text;
    double step;  // line step after the line
};

const std::vector<HelpLine>& helpLines();

// Shows the page and sets the help flag; a key on the key line or a click on the window
// leaves it.
void showHelpPage(Editor& editor);

}  // namespace tkz::archive
