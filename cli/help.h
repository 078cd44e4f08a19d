#pragma once
// The help pages of the tkz command and its answers to mistyped words. The pages are plain
// text of fixed shape (a "usage:" block, paragraphs, then sections whose heading ends with a
// colon and whose lines are indented), so that tools/manpage.py can turn them into the
// manual page.
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"

namespace tkz::cli {

// `tkz --help`: what tkz does, the list of commands, examples, environment, exit status.
std::string overviewHelp(const std::vector<Command>& all);
// `tkz COMMAND --help`.
std::string commandHelp(const CommandHelp& help);
// `tkz --version`: the version, then where the shipped data and the geometry files are found.
std::string versionText();

// True when the arguments ask for the help page: "--help" or "-h" anywhere before "--".
bool asksForHelp(const std::vector<std::string>& args);

// The candidate closest to a mistyped word: one that the word begins, else the one at the
// smallest edit distance (letters swapped count once), ties by name. Empty without candidates.
std::string nearest(const std::string& word, const std::vector<std::string>& candidates);

// The first argument the command's page does not allow (an unknown option, a first word that
// is not a subcommand), told with the nearest valid word; nothing when all are allowed.
std::optional<std::string> argumentProblem(const CommandHelp& help,
                                           const std::vector<std::string>& args);

// A paragraph wrapped to `width` columns, every line indented by `indent` blanks.
std::string wrapParagraph(const std::string& text, std::size_t indent, std::size_t width = 80);

}  // namespace tkz::cli
