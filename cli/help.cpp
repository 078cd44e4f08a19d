#include "cli/help.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <tuple>

#include "formats/data_dir.h"
#include "formats/format_error.h"
#include "formats/geometry_folder.h"

#ifndef TKZ_VERSION
#define TKZ_VERSION "unknown"
#endif
#ifndef TKZ_INSTALL_DATADIR
#define TKZ_INSTALL_DATADIR "/usr/share/tkz"
#endif

namespace tkz::cli {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kMaxTermColumn = 24;  // where the text of a table row starts at most

// Columns taken by UTF-8 text: one per character.
std::size_t columns(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Words of a line, with a bracketed group ("[--target WHICH --hours H]") kept as one word.
std::vector<std::string> usageWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    int depth = 0;
    for (const char c : line) {
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == ' ' && depth <= 0) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Words joined into lines of at most `width` columns; the first line starts after `lead`,
// the others after as many blanks.
std::string fill(const std::vector<std::string>& words, const std::string& lead,
                 std::size_t width) {
    std::string out = lead;
    std::size_t column = columns(lead);
    bool lineEmpty = true;
    for (const std::string& w : words) {
        if (!lineEmpty && column + 1 + columns(w) > width) {
            out += '\n' + std::string(columns(lead), ' ');
            column = columns(lead);
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += w;
        column += columns(w);
        lineEmpty = false;
    }
    return out + '\n';
}

std::vector<std::string> plainWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The description's paragraphs (blank-line separated), each wrapped.
std::string paragraphs(const std::string& text, std::size_t indent) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(start, end - start);
        if (!plainWords(para).empty()) {
            if (!out.empty()) out += '\n';
            out += wrapParagraph(para, indent);
        }
        start = end + 2;
    }
    return out;
}

// An indented two-column table: a term and its text, the text wrapped in its column.
std::string table(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t column = 0;
    for (const auto& row : rows) column = std::max(column, 2 + columns(row.first) + 2);
    column = std::min(column, kMaxTermColumn);
    std::string out;
    for (const auto& [term, text] : rows) {
        std::string lead = "  " + term;
        if (columns(lead) + 2 > column) {
            out += lead + '\n';
            lead.clear();
        }
        lead.resize(column, ' ');
        out += fill(plainWords(text), lead, kWidth);
    }
    return out;
}

std::string dataFolderText() {
    if (const auto dir = findDataDir()) return dir->string();
    return TKZ_INSTALL_DATADIR;
}

// "{data}" replaced by the folder of the shipped data.
std::string withDataFolder(std::string line) {
    const std::string token = "{data}";
    const std::string data = dataFolderText();
    for (std::size_t at = line.find(token); at != std::string::npos;
         at = line.find(token, at + data.size())) {
        line.replace(at, token.size(), data);
    }
    return line;
}

std::string examplesSection(const std::vector<std::string>& examples) {
    if (examples.empty()) return {};
    std::string out = "\nexamples:\n";
    for (const std::string& e : examples) out += "  " + e + '\n';
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Edit distance in which two neighbouring letters swapped count as one edit.
std::size_t editDistance(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// The name of an option: its spelling up to the value it takes.
std::string optionName(const OptionHelp& o) {
    return o.spelling.substr(0, o.spelling.find(' '));
}

bool takesValue(const OptionHelp& o) {
    return o.spelling.find(' ') != std::string::npos;
}

bool looksLikeOption(const std::string& a) {
    return a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1])) &&
           a[1] != '.';
}

}  // namespace

std::string wrapParagraph(const std::string& text, std::size_t indent, std::size_t width) {
    return fill(plainWords(text), std::string(indent, ' '), width);
}

std::string overviewHelp(const std::vector<Command>& all) {
    std::string out =
        "tkz - rates pairs of involute cylindrical gears for pitting and tooth-root breakage\n"
        "(ISO 6336, ANSI/AGMA 2001-C95) without a window\n\n"
        "usage: tkz COMMAND [ARGS...]\n"
        "       tkz COMMAND --help\n"
        "       tkz --help | --version\n\n";
    out += paragraphs(
        "The command line of the TKZ gear rating suite. It rates a case described in a small "
        "TOML file with the same code as the rating workstation, writes the result files that "
        "the report printers read, prints the reports as PDF, runs the hardened-case depth "
        "check, writes and shows geometry files, shows and checks factor sets, and prepares "
        "the working folders of the window programs.\n\n"
        "Every command works in a working folder (the current one unless --dir says "
        "otherwise) that holds the factor sets Dhf1 to Dhf25 and the code file CODICI; "
        "`tkz init DIR` seeds one with the shipped sets.",
        0);
    out += "\ncommands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Command& c : all) rows.emplace_back(c.help.name, c.help.summary);
    out += table(rows);
    out += examplesSection({"tkz init ~/TKZ",
                            "tkz rate {data}/examples/file1.toml --dir ~/TKZ --summary",
                            "tkz report --lang en --dir ~/TKZ", "tkz workstation ~/TKZ"});
    out += "\nenvironment:\n";
    out += table({
        {"TKZ_DATA_DIR",
         "the folder of the shipped factor sets Dhf1 to Dhf5, CODICI and the sample geometry "
         "files; by default share/tkz beside the folder of the executable"},
        {"TKZ_GEOMETRY_DIR",
         "the folder of the geometry files file1, file2 and file3; by default Corvuwd in the "
         "home folder, and the shipped sample files while that folder does not exist"},
        {"TKZ_WORK",
         "the working folder of `tkz workstation` and `tkz editor` (default: TKZ "
         "in the home folder)"},
        {"TKZ_PRINTER",
         "the printer that the reports and the factor-set sheet go to, one job per page "
         "(`default` for the system's default printer); unset, they are written as PDF"},
    });
    out += "\nexit status:\n";
    out += table({{"0", "done"},
                  {"1", "a file could not be read or written"},
                  {"2", "bad input; the message names it"},
                  {"3", "calculation error"},
                  {"4", "the cutting tool cannot generate the tooth root"}});
    return withDataFolder(out);
}

std::string commandHelp(const CommandHelp& help) {
    std::string out;
    const std::string lead = "usage: tkz " + help.name + " ";
    bool first = true;
    for (const std::string& form : help.usage) {
        const std::string formLead = first ? lead : std::string(7, ' ') + "tkz " + help.name + " ";
        out += fill(usageWords(form), formLead, kWidth);
        first = false;
    }
    if (help.usage.empty()) out += "usage: tkz " + help.name + "\n";
    if (help.usageOnly) return out;
    out += '\n' + paragraphs(help.description.empty() ? help.summary : help.description, 0);
    if (!help.options.empty()) {
        out += "\noptions:\n";
        std::vector<std::pair<std::string, std::string>> rows;
        for (const OptionHelp& o : help.options) rows.emplace_back(o.spelling, o.text);
        out += table(rows);
    }
    out += examplesSection(help.examples);
    return withDataFolder(out);
}

std::string versionText() {
    std::string out = std::string("tkz ") + TKZ_VERSION + "\n";
    const auto data = findDataDir();
    out += "shipped data: " + (data ? data->string() : std::string("not found")) + "\n";
    try {
        out += "geometry files: " + geometryFolder().string() + "\n";
    } catch (const FileError& e) {
        out += std::string("geometry files: ") + e.what() + "\n";
    }
    return out;
}

bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

std::string nearest(const std::string& word, const std::vector<std::string>& candidates) {
    const std::string w = lower(word);
    std::string best;
    std::tuple<int, std::size_t, std::string> bestKey{2, 0, ""};
    for (const std::string& c : candidates) {
        const std::string lc = lower(c);
        const int prefix = w.size() >= 2 && lc.starts_with(w) ? 0 : 1;
        const std::tuple<int, std::size_t, std::string> key{prefix, editDistance(w, lc), c};
        if (best.empty() || key < bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

std::optional<std::string> argumentProblem(const CommandHelp& help,
                                           const std::vector<std::string>& args) {
    if (help.usageOnly) return std::nullopt;
    std::vector<std::string> names;
    for (const OptionHelp& o : help.options) names.push_back(optionName(o));
    const auto suggestion = [](const std::string& near) {
        return near.empty() ? std::string() : "; did you mean '" + near + "'?";
    };
    if (!help.subcommands.empty() && !args.empty() && !looksLikeOption(args[0]) &&
        std::find(help.subcommands.begin(), help.subcommands.end(), args[0]) ==
            help.subcommands.end()) {
        return "unknown subcommand '" + args[0] + "'" +
               suggestion(nearest(args[0], help.subcommands));
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") break;
        if (!looksLikeOption(a)) continue;
        const auto known = std::find_if(help.options.begin(), help.options.end(),
                                        [&](const OptionHelp& o) { return optionName(o) == a; });
        if (known == help.options.end()) {
            if (names.empty())
                return "unknown option '" + a + "'; tkz " + help.name + " takes no options";
            return "unknown option '" + a + "'" + suggestion(nearest(a, names));
        }
        if (takesValue(*known)) ++i;  // its value may begin with a minus
    }
    return std::nullopt;
}

}  // namespace tkz::cli
