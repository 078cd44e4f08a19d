#pragma once
// Starts a sibling program of the suite: the executable of that name in the folder of
// the running executable, detached, in the working folder, its standard streams on
// /dev/null. Only the suite's own names are accepted (siblingProgram); nothing typed or
// read from a file can turn into a path or a command line, and no shell is involved.
#include <memory>

#include "ui/launcher.h"

namespace tkz::ui::qt {

class ProcessLauncher final : public Launcher {
public:
    bool launch(std::string_view program) override;
};

// TKZ_LAUNCH=record:FILE gives a RecordLauncher, anything else the ProcessLauncher.
std::unique_ptr<Launcher> makeLauncher();

}  // namespace tkz::ui::qt
