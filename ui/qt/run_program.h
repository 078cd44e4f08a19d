#pragma once
// The main() of every window program:
//
//     int main(int argc, char** argv) {
//         Workstation program;             // a tkz::ui::Form
//         return tkz::ui::qt::runProgram(program, argc, argv);
//     }
//
// Options: --events FILE replays a script (event_script.h) on the virtual clock and ends
// after its last event unless it ends with `stay`; --offscreen runs without a display on
// a 1280 x 1024 screen, or --screen WxH. The launcher records instead of starting
// programs when TKZ_LAUNCH=record:FILE is set.
// Qt's own options (-platform, -style ...) pass to Qt; any other argument is refused.
// Exit status: the program's own (Form::quit), 1 when the script fails (an unknown event or
// control, an exception in a handler, a file not written), 2 for bad options: an unknown
// one, --events without a file, or one that is missing, a folder or unreadable.
#include <optional>
#include <string>

#include "ui/form.h"

namespace tkz::ui::qt {

struct ProgramOptions {
    std::optional<std::string> events;
    bool offscreen = false;
    int screenWidth = 1280;
    int screenHeight = 1024;
};

// Nothing, with a message in `error`, for a bad option (Qt's own are left to Qt).
std::optional<ProgramOptions> parseProgramOptions(int argc, char** argv, std::string& error);

int runProgram(Form& form, int argc, char** argv);

}  // namespace tkz::ui::qt
