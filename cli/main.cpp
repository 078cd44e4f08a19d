/*
 * Dispatches `tkz NAME ARGS...` to commands that register themselves through Registrar objects
 * into one list kept sorted by name. main handles no arguments, --help/-h, --version and `help
 * NAME` itself. For a known command it shows the help when asked, then rejects arguments that
 * argumentProblem finds wrong, and only then calls the command. A std::exception thrown by the
 * command becomes a "tkz NAME: message" line on stderr and the kBadInput status.
 */
#include <algorithm>
#include <exception>
#include <iostream>

#include "cli/command.h"
#include "cli/help.h"

namespace tkz::cli {
namespace {

// A function-local static, so the list is built on first use whatever the order in which Registrar
// objects in other translation units are constructed.
std::vector<Command>& registry() {
    static std::vector<Command> all;
    return all;
}

void add(Command c) {
    std::vector<Command>& all = registry();
    // lower_bound keeps the list sorted by name, which orders the command list. A duplicate name
    // is inserted before the existing one, so find, scanning from the front, returns the one added
    // last.
    const auto at = std::lower_bound(
        all.begin(), all.end(), c.help.name,
        [](const Command& a, const std::string& name) { return a.help.name < name; });
    all.insert(at, std::move(c));
}

const Command* find(const std::string& name) {
    for (const Command& c : registry())
        if (c.help.name == name) return &c;
    return nullptr;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const Command& c : registry()) out.push_back(c.help.name);
    return out;
}

// Reports on stderr and adds a suggestion only when nearest finds one among the candidates. The
// caller returns the kBadInput status this gives.
int unknown(const std::string& what, const std::string& word,
            const std::vector<std::string>& candidates) {
    std::cerr << "tkz: unknown " << what << " '" << word << "'";
    const std::string near = nearest(word, candidates);
    if (!near.empty()) std::cerr << "; did you mean '" << near << "'?";
    std::cerr << "\n(tkz --help lists the commands)\n";
    return kBadInput;
}

}  // namespace

Registrar::Registrar(CommandHelp help, CommandFn fn) {
    add(Command{std::move(help), std::move(fn)});
}

Registrar::Registrar(std::string name, std::string usage, CommandFn fn) {
    // "rate CASE.toml [--dir DIR]   what it does": the form, then its summary after the
    // first run of three blanks.
    CommandHelp help;
    // Example: usage "rate CASE.toml [--dir DIR]   what it does" with name "rate" gives form
    // "CASE.toml [--dir DIR]" and summary "what it does". Without three blanks the whole usage is
    // the form and the summary stays empty.
    const std::size_t gap = usage.find("   ");
    std::string form = usage.substr(0, gap);
    if (form.starts_with(name)) form.erase(0, name.size());
    while (!form.empty() && form.front() == ' ') form.erase(0, 1);
    help.name = std::move(name);
    help.usage = {form};
    if (gap != std::string::npos) {
        help.summary = usage.substr(gap);
        while (!help.summary.empty() && help.summary.front() == ' ') help.summary.erase(0, 1);
    }
    help.usageOnly = true;
    add(Command{std::move(help), std::move(fn)});
}

const std::vector<Command>& commands() {
    return registry();
}

}  // namespace tkz::cli

int main(int argc, char** argv) {
    using namespace tkz::cli;
    // With no command at all, the overview goes to stderr and the run fails.
    if (argc < 2) {
        std::cerr << overviewHelp(commands());
        return kBadInput;
    }
    const std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (name == "--help" || name == "-h") {
        std::cout << overviewHelp(commands());
        return kOk;
    }
    if (name == "--version") {
        std::cout << versionText();
        return kOk;
    }
    if (name == "help") {
        if (args.empty()) {
            std::cout << overviewHelp(commands());
            return kOk;
        }
        const Command* c = find(args[0]);
        if (c == nullptr) return unknown("command", args[0], names());
        std::cout << commandHelp(c->help);
        return kOk;
    }
    // Any other word starting with a dash is an unknown option, and suggestions are drawn only
    // from the two global options.
    if (name.starts_with("-")) return unknown("option", name, {"--help", "--version"});
    const Command* c = find(name);
    if (c == nullptr) return unknown("command", name, names());
    // Help is tested before argument checking, so `--help` works even next to arguments that would
    // be rejected.
    if (asksForHelp(args)) {
        std::cout << commandHelp(c->help);
        return kOk;
    }
    if (const auto problem = argumentProblem(c->help, args)) {
        std::cerr << "tkz " << name << ": " << *problem << "\n(tkz " << name
                  << " --help shows its usage)\n";
        return kBadInput;
    }
    // Only std::exception is caught; its message is prefixed with the command name.
    try {
        return c->fn(args);
    } catch (const std::exception& e) {
        std::cerr << "tkz " << name << ": " << e.what() << "\n";
        return kBadInput;
    }
}
