// `tkz compare CASE.toml [--dir WORKDIR] [--json OUT]`: the case rated by every method side
// by side, so that a designer sees which factors make the methods differ. The ratings are
// made in memory: the working folder (where archive sets are looked for) is only read.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/method_compare.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "kernel/checked.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: tkz compare CASE.toml [--dir WORKDIR] [--json OUT]";

struct CompareArgs {
    fs::path caseFile;
    fs::path workdir = ".";
    fs::path jsonOut;
};

bool parseArgs(const std::vector<std::string>& args, CompareArgs& out) {
    bool haveCase = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--dir" || a == "--json") && i + 1 < args.size()) {
            (a == "--dir" ? out.workdir : out.jsonOut) = args[++i];
        } else if (!a.empty() && a[0] != '-' && !haveCase) {
            out.caseFile = a;
            haveCase = true;
        } else {
            return false;
        }
    }
    return haveCase;
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz compare: " << message << "\n";
    return status;
}

int compare(const std::vector<std::string>& args) {
    CompareArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    const std::string where = a.caseFile.string() + ": ";

    std::vector<ComparedMethod> methods;
    try {
        const RateCase c = readRateCase(a.caseFile);
        for (const std::string& note : c.notes) std::cerr << "tkz compare: note: " << note << "\n";
        methods = rateByEveryMethod(c, readCaseFiles(c, a.workdir));
    } catch (...) {
        const CaseFailure f = caseFailure(std::current_exception(), where);
        return fail(f.status, f.message);
    }

    std::cout << "Methods compared on " << a.caseFile.string() << "\n\n"
              << comparisonTable(methods);
    if (!a.jsonOut.empty()) {
        try {
            writeFileAtomically(a.jsonOut, comparisonJson(methods).dump(1) + "\n");
        } catch (const FileError& e) {
            return fail(kFileError, e.what());
        } catch (const CalcError& e) {
            return fail(kCalcError, std::string("--json: ") + e.what());
        }
    }
    // A comparison stands as long as one method rated the case.
    for (const ComparedMethod& m : methods) {
        if (m.rated) return kOk;
    }
    return methods.front().status;
}

const Registrar registrar(
    {.name = "compare",
     .usage = {"CASE.toml [--dir WORKDIR] [--json OUT]"},
     .summary = "rate a case by every method side by side (nothing written)",
     .description =
         "Rates one case of `tkz rate` by ISO 6336 (2006 and 1996), the ISO handbook version, "
         "ANSI/AGMA 2001-C95 and the AGMA handbook version, and prints one table: per gear and "
         "level the safety values and lives of each method, then the factors in which the "
         "methods differ. A method that cannot rate the case shows its message in its column. "
         "The ratings are made in memory: no result file is written and no run number used.",
     .options = {{"--dir WORKDIR",
                  "the working folder where archive sets are read (default: the current "
                  "folder)"},
                 {"--json OUT", "also write every method's rating, or its failure, as JSON"}},
     .examples = {"tkz init /tmp/tkz-demo",
                  "tkz compare {data}/examples/file2.toml --dir /tmp/tkz-demo"}},
    compare);

}  // namespace
}  // namespace tkz::cli
