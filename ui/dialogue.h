#pragma once
// The seam between a window program's shell and its dialogues. The shell (the program's
// Form) keeps the command bar and the key line and decides, by the program's own rules, who
// gets an event; each dialogue is one object behind this interface, in files of its own:
//   - open()        the command or the click that starts the dialogue;
//   - keyLine(key)  a key on the key line that the shell hands to it;
//   - boxKey()      a key on a prompt box while the box serves this dialogue (set key = 0
//                   to keep a character out of the box);
//   - boxClick()    a click on such a box;
//   - windowClick() a click on the window surface handed to it;
//   - move()        the mouse over a control it owns;
//   - timer(id)     a tick of a timer it started on the window.
// A dialogue works on the window through its program's class and gives control back to the
// shell when it is done.
#include <string>

namespace tkz::ui {

class Dialogue {
public:
    virtual ~Dialogue() = default;
    virtual void open() = 0;
    virtual void keyLine(int /*key*/) {}
    virtual void boxKey(const std::string& /*box*/, int& /*key*/) {}
    virtual void boxClick(const std::string& /*box*/) {}
    virtual void windowClick() {}
    virtual void move(const std::string& /*control*/) {}
    virtual void timer(int /*id*/) {}
};

}  // namespace tkz::ui
