#include <exception>
#include <iostream>
#include <map>

#include "cli/command.h"

namespace tkz::cli {
namespace {

struct Entry {
    std::string usage;
    CommandFn fn;
};

std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> commands;
    return commands;
}

int usage(std::ostream& out) {
    out << "usage: tkz COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& [name, entry] : registry()) out << "  " << entry.usage << "\n";
    return kBadInput;
}

}  // namespace

Registrar::Registrar(std::string name, std::string usageText, CommandFn fn) {
    registry()[std::move(name)] = Entry{std::move(usageText), std::move(fn)};
}

}  // namespace tkz::cli

int main(int argc, char** argv) {
    using namespace tkz::cli;
    if (argc < 2) return usage(std::cerr);
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        usage(std::cout);
        return kOk;
    }
    auto it = registry().find(name);
    if (it == registry().end()) {
        std::cerr << "tkz: unknown command '" << name << "'\n";
        return usage(std::cerr);
    }
    try {
        return it->second.fn(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "tkz " << name << ": " << e.what() << "\n";
        return kBadInput;
    }
}
