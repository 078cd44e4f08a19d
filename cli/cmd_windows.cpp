// `tkz workstation [DIR]` and `tkz editor [DIR]`: seed the working folder as `tkz init` does,
// then start the window program beside this executable (never one found elsewhere) in that
// folder, in place of this process. What the desktop menu entries start.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"
#include "cli/working_folder.h"
#include "formats/data_dir.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

int startProgram(const std::string& command, const std::string& program,
                 const std::vector<std::string>& args) {
    const std::string who = "tkz " + command;
    fs::path folder;
    std::vector<std::string> passed;
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            passed.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        if (folderGiven) {
            std::cerr << who << ": one working folder only (arguments for " << program
                      << " go after --)\n";
            return kBadInput;
        }
        folder = args[i];
        folderGiven = true;
    }
    if (!folderGiven) folder = defaultWorkingFolder();
    if (folder.empty()) {
        std::cerr << who << ": no working folder: give DIR, or set TKZ_WORK or HOME\n";
        return kBadInput;
    }

    const fs::path self = executablePath();
    const fs::path exe = self.empty() ? fs::path() : self.parent_path() / program;
    std::error_code ec;
    if (exe.empty() || !fs::is_regular_file(exe, ec)) {
        std::cerr << who << ": " << program << " not found beside tkz"
                  << (self.empty() ? std::string() : " in " + self.parent_path().string()) << "\n";
        return kFileError;
    }
    if (const int status = seedWorkingFolder(folder, std::cout, who); status != kOk) return status;
    fs::current_path(folder, ec);
    if (ec) {
        std::cerr << who << ": cannot enter " << folder << ": " << ec.message() << "\n";
        return kFileError;
    }

    std::vector<std::string> words{exe.string()};
    words.insert(words.end(), passed.begin(), passed.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::cout.flush();
    execv(exe.c_str(), argv.data());
    std::cerr << who << ": cannot start " << exe.string() << ": " << std::strerror(errno) << "\n";
    return kFileError;
}

const char* const kFolderText =
    "DIR is the working folder (default: $TKZ_WORK, else TKZ in the home folder); it is made "
    "when missing and seeded with the shipped factor sets Dhf1 to Dhf5 and CODICI as `tkz "
    "init` does, keeping the files that are already there. Arguments after -- go to the "
    "program: --offscreen [--screen WxH] runs it without a display, --events FILE replays a "
    "script of events.";

const Registrar workstation(
    {.name = "workstation",
     .usage = {"[DIR] [-- PROGRAM-OPTIONS...]"},
     .summary = "start the rating workstation tkzaut_m in a working folder",
     .description =
         std::string("Starts the rating workstation tkzaut_m from the folder of this "
                     "executable, in the working folder DIR: what the menu entry \"TKZ rating "
                     "workstation\" does. The workstation reads the geometry files file1 to file3 "
                     "of the geometry folder (TKZ_GEOMETRY_DIR, else Corvuwd in the home folder, "
                     "else the shipped samples) and writes its result files and reports in the "
                     "working folder.\n\n") +
         kFolderText,
     .examples = {"tkz workstation", "tkz workstation ~/gearboxes/stage2"}},
    [](const std::vector<std::string>& args) {
        return startProgram("workstation", "tkzaut_m", args);
    });

const Registrar editor(
    {.name = "editor",
     .usage = {"[DIR] [-- PROGRAM-OPTIONS...]"},
     .summary = "start the factor-archive editor tkzdati in a working folder",
     .description =
         std::string(
             "Starts the factor-archive editor tkzdati from the folder of this "
             "executable, in the working folder DIR: what the menu entry \"TKZ factor "
             "archive\" does. The editor lists the archive sets Dhf1 to Dhf25 of the "
             "folder, shows, checks and edits them, archives them as sets 6 to 25 and "
             "prints a set's sheet to tkzdati-N.pdf in the folder (or to TKZ_PRINTER).\n\n") +
         kFolderText,
     .examples = {"tkz editor", "tkz editor ~/gearboxes/stage2"}},
    [](const std::vector<std::string>& args) { return startProgram("editor", "tkzdati", args); });

}  // namespace
}  // namespace tkz::cli
