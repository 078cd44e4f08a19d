#pragma once
// A working folder of the suite: seeded with the shipped factor sets Dhf1..Dhf5 and CODICI
// (`tkz init`, and before `tkz workstation` / `tkz editor` start a window program in it).
#include <filesystem>
#include <ostream>
#include <string>

namespace tkz::cli {

// Copies the shipped files that are missing into `target` (made when missing); a file that
// is already there, whatever the case of its name, is kept. Tells each file on `out`, each
// problem on standard error prefixed with `who`. Returns the tkz exit status.
int seedWorkingFolder(const std::filesystem::path& target, std::ostream& out,
                      const std::string& who);

// The working folder of the window programs when none is given: TKZ_WORK, else TKZ in the
// home folder; empty when neither TKZ_WORK nor HOME is set.
std::filesystem::path defaultWorkingFolder();

}  // namespace tkz::cli
