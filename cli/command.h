#pragma once
// The subcommands of the tkz command register themselves by name, one group per file, each
// with its own help page:
//
//     const Registrar registrar(
//         {.name = "init",
//          .usage = {"DIR"},
//          .summary = "seed a working folder with Dhf1..Dhf5 and CODICI",
//          .description = "Copies the shipped factor sets ...",
//          .options = {{"--force", "..."}},
//          .examples = {"tkz init ~/TKZ"}},
//         init);
//
// `tkz COMMAND --help` prints that page; tkz answers an option the page does not list, or a
// first word that is not one of the subcommands, with the nearest valid one before the
// command runs.
#include <functional>
#include <string>
#include <vector>

namespace tkz::cli {

// Exit status of the tkz command.
enum Exit : int { kOk = 0, kFileError = 1, kBadInput = 2, kCalcError = 3, kToolRefused = 4 };

using CommandFn = std::function<int(const std::vector<std::string>& args)>;

// One option: its spelling with the value it takes, if any ("--dir WORKDIR", "--summary"),
// and what it does.
struct OptionHelp {
    std::string spelling{};
    std::string text{};
};

struct CommandHelp {
    std::string name{};
    // The arguments after the name, one line per form of the command.
    std::vector<std::string> usage{};
    // One line for the list of commands.
    std::string summary{};
    // Paragraphs separated by blank lines; wrapped when printed.
    std::string description{};
    std::vector<OptionHelp> options{};
    // The first words the command takes ("show", "check", "list"); empty when it takes none.
    std::vector<std::string> subcommands{};
    // Whole command lines; "{data}" stands for the folder of the shipped data.
    std::vector<std::string> examples{};
    // A command registered with a usage line only: its options are not checked beforehand.
    bool usageOnly = false;
};

struct Registrar {
    Registrar(CommandHelp help, CommandFn fn);
    // A command with a usage line only ("rate CASE.toml [--dir DIR]   what it does").
    Registrar(std::string name, std::string usage, CommandFn fn);
};

struct Command {
    CommandHelp help;
    CommandFn fn;
};

// Every registered command, by name.
const std::vector<Command>& commands();

}  // namespace tkz::cli
