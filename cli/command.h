#pragma once
// The subcommands of the tkz command register themselves by name, one group per file.
#include <functional>
#include <string>
#include <vector>

namespace tkz::cli {

// Exit status of the tkz command.
enum Exit : int { kOk = 0, kFileError = 1, kBadInput = 2, kCalcError = 3, kToolRefused = 4 };

using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Registrar {
    Registrar(std::string name, std::string usage, CommandFn fn);
};

}  // namespace tkz::cli
