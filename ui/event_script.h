#pragma once
// Scripted events (--events FILE): one event per line, blank lines and lines whose first
// non-blank character is '#' are skipped. The same parser serves the real programs and
// the toolkit-free runner.
//
//   click NAME            a click on a control, or on `window`
//   key NAME KEY          one character, or Enter, Esc, Backspace, Space, Tab
//   type NAME TEXT        TEXT is the rest of the line after one blank, one key per character
//   move NAME             the mouse moves over a control
//   wait MS               the program's clock advances by MS (virtual clock)
//   dump FILE             the form's state as text (form_dump.h); FILE is the rest of the line
//   screenshot FILE.png   a picture of the window (programs with a window only)
//   stay                  last line only: the program stays open afterwards
//
// A '#' after an event is part of it (so `key Text1 #` and `type Text1 a#b` work).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tkz::ui {

enum class ScriptVerb { Click, Key, Type, Move, Wait, Dump, Screenshot, Stay };

const char* verbName(ScriptVerb verb);

// The longest wait a script may ask for: one hour of the program's clock.
inline constexpr long long kMaxWaitMs = 3600000;

struct ScriptEvent {
    ScriptVerb verb = ScriptVerb::Click;
    int line = 0;        // 1-based line in the script
    std::string target;  // control name or "window"; the file for dump and screenshot
    int key = 0;         // key
    std::string text;    // type (UTF-8)
    long long ms = 0;    // wait
};

// A script that cannot be read or understood; the message names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

std::vector<ScriptEvent> parseScript(std::string_view text);
// Reads and parses a script file (line 0 in the error when it cannot be read).
std::vector<ScriptEvent> readScriptFile(const std::string& path);

}  // namespace tkz::ui
