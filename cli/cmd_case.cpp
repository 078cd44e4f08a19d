// `tkz case export [--duty CASE.toml] [--geometry FILE|1|2|3] [--factors N|FILE]
// [--dir WORKDIR] --out OUT.toml` writes a self-contained case: the pair of a geometry file as
// a [pair] table and a factor set as a [factors] table, with the duty and the options of a
// case. Without --geometry or --factors they come from the case; without --duty the file
// holds only the two tables (add the method and the duty to rate it). N is the archive set
// DhfN of WORKDIR (default: the current folder); FILE and 1..3 as in `tkz geometry show`.
// The file written rates exactly as the case it was made from.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/inline_factors.h"
#include "cli/inline_pair.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "cli/toml_text.h"
#include "formats/atomic_write.h"
#include "formats/factor_set_file.h"
#include "formats/format_error.h"
#include "formats/geometry_folder.h"
#include "kernel/checked.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tkz case export [--duty CASE.toml] [--geometry FILE|1|2|3] [--factors N|FILE]\n"
    "                       [--dir WORKDIR] --out OUT.toml";

struct ExportArgs {
    fs::path duty;
    std::string geometry;
    std::string factors;
    fs::path workdir = ".";
    fs::path out;
};

bool parseArgs(const std::vector<std::string>& args, ExportArgs& a) {
    if (args.empty() || args[0] != "export") return false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (i + 1 >= args.size() || args[i + 1].empty()) return false;
        const std::string& v = args[++i];
        if (s == "--duty") {
            a.duty = v;
        } else if (s == "--geometry") {
            a.geometry = v;
        } else if (s == "--factors") {
            a.factors = v;
        } else if (s == "--dir") {
            a.workdir = v;
        } else if (s == "--out") {
            a.out = v;
        } else {
            return false;
        }
    }
    return !a.out.empty() && (!a.duty.empty() || (!a.geometry.empty() && !a.factors.empty()));
}

// The archive set number of --factors, or nothing for a path.
std::optional<int> setNumber(const std::string& arg) {
    int n = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    if (ec == std::errc() && end == arg.data() + arg.size() && n >= 1 && n <= kArchiveSize) {
        return n;
    }
    return std::nullopt;
}

// A bad argument value (exit 2).
struct ArgumentError {
    std::string message;
};

struct Source {
    toml::table table;
    std::string from;  // for the heading comment
};

Source pairSource(const ExportArgs& a, const toml::table* caseDoc, const RateCase* c) {
    fs::path path;
    if (!a.geometry.empty()) {
        const std::string& g = a.geometry;
        path = g == "1" || g == "2" || g == "3" ? geometryFilePath(g[0] - '0') : fs::path(g);
    } else if (c->inlinePair) {
        return {*(*caseDoc)["pair"].as_table(), "the [pair] table of " + a.duty.string()};
    } else {
        path = geometryPathOf(*c);
    }
    const GeometryFile file = readGeometryFile(path);
    if (file.pair.z1 == 0.0) {
        throw ArgumentError{path.string() +
                            ": the file describes a single gear; a case rates a pair"};
    }
    return {inlinePairTable(file), "the geometry file " + path.lexically_normal().string()};
}

Source factorsSource(const ExportArgs& a, const toml::table* caseDoc, const RateCase* c) {
    fs::path path;
    if (!a.factors.empty()) {
        if (const std::optional<int> n = setNumber(a.factors)) {
            RateCase archiveSet;
            archiveSet.factorSetNumber = *n;
            path = factorSetPathOf(archiveSet, a.workdir);
        } else {
            path = a.factors;
        }
    } else if (c->inlineFactors) {
        return {*(*caseDoc)["factors"].as_table(), "the [factors] table of " + a.duty.string()};
    } else {
        path = factorSetPathOf(*c, a.workdir);
    }
    const FactorSet set = readFactorSetRaw(path);
    std::string from = "the factor set " + path.filename().string();
    if (!set.caption.empty()) from += " (" + set.caption + ")";
    return {inlineFactorsTable(set), from};
}

// The comment lines at the head of the case file: they describe the case.
std::string headComments(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string out;
    std::string line;
    while (std::getline(in, line) && !line.empty() && line[0] == '#') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out += line + "\n";
    }
    return out;
}

KeyOrder caseKeyOrder() {
    KeyOrder order = {
        {"",
         {"method", "version", "geometry_print", "bu", "duty", "drive", "iso", "tools", "pair",
          "factors"}},
        {"duty", {"ka", "planetary", "direction", "levels"}},
        {"duty.levels", {"n1", "t1", "p1", "hours"}},
        {"drive", {"c1", "c2", "alt1", "alt2", "ksh"}},
        {"iso",
         {"bf1", "bf2", "rim1", "rim2", "edition", "kh_alpha", "fictitious_precision", "km"}},
        {"tools", {"pinion", "wheel"}},
        {"tools.pinion", {"z0", "x0", "rho"}},
        {"tools.wheel", {"z0", "x0", "rho"}},
    };
    addPairKeyOrder(order, "pair");
    addFactorsKeyOrder(order, "factors");
    return order;
}

// One comment line per text line.
std::string commentLines(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out += "# " + text.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return out;
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz case export: " << message << "\n";
    return status;
}

int exportCase(const ExportArgs& a) {
    toml::table doc;
    std::optional<RateCase> base;
    if (!a.duty.empty()) {
        doc = readTomlFile(a.duty);
        base = parseRateCase(doc, a.duty);
    }
    const Source pair = pairSource(a, &doc, base ? &*base : nullptr);
    const Source factors = factorsSource(a, &doc, base ? &*base : nullptr);
    doc.erase("geometry");
    doc.insert_or_assign("pair", pair.table);
    doc.insert_or_assign("factors", factors.table);

    std::vector<std::string> notes;
    std::string text = commentLines("Self-contained case (tkz case export): the pair of " +
                                    pair.from + ",\nthe material of " + factors.from);
    if (base) {
        // The file must read as a case and fit its pair (bu, bf1, bf2).
        const RateCase written = parseRateCase(doc, a.out);
        readCaseFiles(written, a.workdir);
        notes = written.notes;
        text += commentLines("and the duty and options of " + a.duty.string() + ".") + "#\n" +
                headComments(a.duty);
    } else {
        readInlinePair(*doc["pair"].as_table(), "pair");
        for (const std::string& t :
             incompatibilityTexts(readInlineFactors(*doc["factors"].as_table(), "factors"))) {
            notes.push_back("[factors], as the factor-set editor checks a set: " + t);
        }
        text += commentLines(
            "To rate it, add method = \"iso\" or \"agma\" and a [duty] table (see tkz rate).");
    }
    text += "\n" + tomlDocument(doc, caseKeyOrder());
    writeFileAtomically(a.out, text);
    for (const std::string& note : notes) std::cerr << "tkz case export: note: " << note << "\n";
    std::cout << "self-contained case written: " << a.out.string() << "\n";
    return kOk;
}

int caseCommand(const std::vector<std::string>& args) {
    ExportArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    try {
        return exportCase(a);
    } catch (const ArgumentError& e) {
        return fail(kBadInput, e.message);
    } catch (const TomlInputError& e) {
        return fail(kBadInput, e.what());
    } catch (const SingleGearFile& e) {
        return fail(kBadInput, e.what());
    } catch (const PairNotDerivable& e) {
        return fail(kCalcError, std::string("the pair cannot be derived: ") + e.what());
    } catch (const FileError& e) {
        return fail(kFileError, e.what());
    } catch (const FormatError& e) {
        return fail(kFileError, e.what());
    }
}

const Registrar registrar(
    {.name = "case",
     .usage = {"export [--duty CASE.toml] [--geometry FILE|1|2|3] [--factors N|FILE] "
               "[--dir WORKDIR] --out OUT.toml"},
     .summary = "write a self-contained case: the pair and the factor set inline",
     .description =
         "Writes a case file that carries its pair (a [pair] table with the keys of the "
         "PAIR.toml of `tkz geometry write`) and its factor set (a [factors] table, every item "
         "by its name) instead of naming a geometry file and an archive set, so that one file "
         "describes a whole rating. The duty, the method and the options come from the case "
         "given with --duty; without --geometry or --factors the pair and the set come from "
         "that case too. The written file rates exactly as the case it was made from.",
     .options = {{"--duty CASE.toml", "the case whose duty, method and options are kept"},
                 {"--geometry FILE|1|2|3", "the geometry file (or file1 to file3)"},
                 {"--factors N|FILE",
                  "the factor set: archive set N of the working folder, or a file"},
                 {"--dir WORKDIR", "the working folder (default: the current folder)"},
                 {"--out OUT.toml", "the case file to write"}},
     .subcommands = {"export"},
     .examples = {"tkz init /tmp/tkz-demo",
                  "tkz case export --duty {data}/examples/file1.toml --dir /tmp/tkz-demo "
                  "--out /tmp/tkz-demo/file1-inline.toml"}},
    caseCommand);

}  // namespace
}  // namespace tkz::cli
