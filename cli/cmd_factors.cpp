// `tkz factors show N|FILE` prints a factor set as the editor's data page shows it;
// `tkz factors check N|FILE` the messages of its incompatibility page (exit 0 when there are
// none, 1 when there are); `tkz factors list [DIR]` the archive list of a working folder.
// N (1 to 25) is the archive set DhfN of the current folder; write ./7 for a file named "7".
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "archive/data_page.h"
#include "archive/incompatibility_page.h"
#include "archive/list_page.h"
#include "cli/command.h"
#include "formats/factor_set_file.h"
#include "formats/format_error.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: tkz factors show N|FILE | check N|FILE | list [DIR]";

// DhfN for a number 1..25, else the path as given.
fs::path setPath(const std::string& arg) {
    int n = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    if (ec == std::errc() && end == arg.data() + arg.size() && n >= 1 && n <= kArchiveSize)
        return fs::current_path() / archiveFileName(n);
    return arg;
}

// The set as the editor reads it; nothing, with the reason told, when it cannot be read.
bool readSet(const std::string& command, const std::string& arg, FactorSet& set) {
    try {
        set = readFactorSet(setPath(arg));
        return true;
    } catch (const std::exception& e) {
        std::cerr << "tkz factors " << command << ": " << e.what() << '\n';
        return false;
    }
}

int show(const std::string& arg) {
    FactorSet set;
    if (!readSet("show", arg, set)) return kFileError;
    const archive::DataPageLines page = archive::composeDataPage(set, setNumberText(set.setName));
    for (int r = 1; r <= 24; ++r) std::cout << page.rows[r] << '\n';
    return kOk;
}

int check(const std::string& arg) {
    FactorSet set;
    if (!readSet("check", arg, set)) return kFileError;
    for (const std::string& line : archive::incompatibilityLines(set)) std::cout << line << '\n';
    return archive::incompatibilities(set).empty() ? kOk : 1;
}

int list(const fs::path& dir) {
    if (!fs::is_directory(dir)) {
        std::cerr << "tkz factors list: not a folder: " << dir.string() << '\n';
        return kFileError;
    }
    bool any = false;
    for (const std::string& entry : archive::listEntries(dir)) {
        if (entry.empty()) continue;
        std::cout << entry << '\n';
        any = true;
    }
    if (!any) {
        std::cerr << "tkz factors list: no readable factor set (Dhf1 ... Dhf25) in " << dir.string()
                  << '\n';
        return kFileError;
    }
    return kOk;
}

int factors(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "show") return show(args[1]);
    if (args.size() == 2 && args[0] == "check") return check(args[1]);
    if (!args.empty() && args.size() <= 2 && args[0] == "list")
        return list(args.size() == 2 ? fs::path(args[1]) : fs::current_path());
    std::cerr << kUsage << '\n';
    return kBadInput;
}

const Registrar registrar(
    {.name = "factors",
     .usage = {"show N|FILE", "check N|FILE", "list [DIR]"},
     .summary = "show, check or list the factor sets of a working folder",
     .description =
         "`show` prints a factor set as the data page of the editor tkzdati shows it; `check` "
         "prints the incompatibilities its check page finds (exit status 0 when there are "
         "none, 1 when there are); `list` prints the archive list of a working folder (default: "
         "the current one). N from 1 to 25 is the archive set DhfN of the current folder; "
         "write ./7 for a file named 7.",
     .subcommands = {"show", "check", "list"},
     .examples = {"tkz factors list {data}", "tkz factors check {data}/Dhf2"}},
    factors);

}  // namespace
}  // namespace tkz::cli
