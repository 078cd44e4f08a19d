// `tkz init DIR`: seeds a working folder with the shipped factor sets Dhf1..Dhf5 and the code
// file CODICI. A file that is already there (whatever the case of its name) is left alone.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/working_folder.h"

namespace tkz::cli {
namespace {

int init(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: tkz init DIR\n";
        return kBadInput;
    }
    return seedWorkingFolder(args[0], std::cout, "tkz init");
}

const Registrar registrar(
    {.name = "init",
     .usage = {"DIR"},
     .summary = "seed a working folder with the shipped factor sets Dhf1..Dhf5 and CODICI",
     .description =
         "Copies the shipped factor sets Dhf1 to Dhf5 and the code file CODICI into DIR, and "
         "makes the folder when it is missing. A file that is already there, whatever the case "
         "of its name, is left as it is: the archive sets and the run counter of a folder in "
         "use survive. Nothing is copied unless every shipped file can be read.",
     .examples = {"tkz init ~/TKZ"}},
    init);

}  // namespace
}  // namespace tkz::cli
