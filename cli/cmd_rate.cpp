// `tkz rate CASE.toml [--dir WORKDIR] [--json OUT] [--summary] [--target WHICH --hours H]`:
// the whole rating of one case without a window, on the code the workstation runs: run label,
// geometry, factor set, duty, options and tools as the dialogues store them, the run over all
// levels, and the five result files in the working folder (default: the current one). With
// --target the loads are first scaled to the prescribed life (the workstation's target-life
// adjustment) and the case is rated with the new loads.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/json_output.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/rate_target.h"
#include "cli/toml_input.h"
#include "engine/calc.h"
#include "engine/summary.h"
#include "engine/tool_refused.h"
#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "formats/result_files.h"
#include "kernel/checked.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tkz rate CASE.toml [--dir WORKDIR] [--json OUT] [--summary]\n"
    "                [--target rh-pinion|rh-wheel|rf-pinion|rf-wheel --hours H]";

struct RateArgs {
    fs::path caseFile;
    fs::path workdir = ".";
    fs::path jsonOut;
    bool summary = false;
    std::optional<RateTarget> target;
};

// false with the problem in `why` (empty: only the usage is shown).
bool parseArgs(const std::vector<std::string>& args, RateArgs& out, std::string& why) {
    bool haveCase = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((a == "--dir" || a == "--json") && hasValue) {
            (a == "--dir" ? out.workdir : out.jsonOut) = args[++i];
        } else if (a == "--summary") {
            out.summary = true;
        } else if (a == "--target" && hasValue) {
            const std::string& name = args[++i];
            const std::optional<int> choice = targetChoice(name);
            if (!choice) {
                why = "--target \"" + name +
                      "\": rh-pinion, rh-wheel, rf-pinion or rf-wheel expected";
                return false;
            }
            if (!out.target) out.target = RateTarget{};
            out.target->choice = *choice;
        } else if (a == "--hours" && hasValue) {
            const std::string& text = args[++i];
            const std::optional<double> hours = targetHours(text);
            if (!hours) {
                why = "--hours \"" + text + "\": a number of hours above 0 expected";
                return false;
            }
            if (!out.target) out.target = RateTarget{};
            out.target->hours = *hours;
        } else if (!a.empty() && a[0] != '-' && !haveCase) {
            out.caseFile = a;
            haveCase = true;
        } else if (!hasValue && (a == "--dir" || a == "--json" || a == "--target" ||
                                 a == "--hours")) {
            why = a + " needs a value";
            return false;
        } else {
            why = "unexpected argument \"" + a + "\"";
            return false;
        }
    }
    // --target and --hours go together.
    if (out.target && out.target->choice == 0) {
        why = "--hours goes with --target";
        return false;
    }
    if (out.target && out.target->hours == 0.0) {
        why = "--target needs --hours";
        return false;
    }
    if (!haveCase) why = "the case file is missing";
    return haveCase;
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz rate: " << message << "\n";
    return status;
}

int rate(const std::vector<std::string>& args) {
    RateArgs a;
    std::string why;
    if (!parseArgs(args, a, why)) {
        if (!why.empty()) std::cerr << "tkz rate: " << why << "\n";
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    const std::string where = a.caseFile.string() + ": ";

    // Nothing is written before the rating has succeeded; what could not be written is found
    // out first.
    PreparedRun run;
    try {
        const RateCase c = readRateCase(a.caseFile);
        std::vector<fs::path> extra;
        if (!a.jsonOut.empty()) extra.push_back(a.jsonOut);
        checkRunOutputs(a.workdir, {}, extra);
        run = prepareRun(c, a.workdir);
    } catch (...) {
        const CaseFailure f = caseFailure(std::current_exception(), where);
        return fail(f.status, f.message);
    }
    for (const std::string& note : run.notes) std::cerr << "tkz rate: note: " << note << "\n";

    RatingState& st = run.state;
    std::string targetText;
    try {
        if (a.target) targetText = adjustToTarget(st, *a.target);
        sCalc(st);
    } catch (const ToolRefused& e) {
        return fail(kToolRefused,
                    where + toolRefusedLine(e.gear(), e.userCutter(), st.options.methodCode));
    } catch (const TargetNotReached& e) {
        return fail(kCalcError, where + e.what());
    } catch (const TargetSearchFailed& e) {
        return fail(kCalcError, where + e.what());
    } catch (const CalcError& e) {
        return fail(kCalcError, where + calcFailureLine(e));
    }

    std::vector<std::string> notes;
    try {
        AtomicFileSet files;
        addResultFiles(files, a.workdir,
                       ResultFilesState{st.pair, st.duty, st.factors, st.options, st.tools,
                                        st.results, run.label});
        if (!a.jsonOut.empty()) files.add(a.jsonOut, ratingJsonText(st, run.label));
        notes = commitRun(files, a.workdir, run, true);
    } catch (const FileError& e) {
        return fail(kFileError, e.what());
    } catch (const CalcError& e) {
        return fail(kCalcError, where + "the results cannot be written: " + calcFailureLine(e));
    }
    for (const std::string& note : notes) std::cerr << "tkz rate: note: " << note << "\n";

    std::cout << targetText;
    if (a.summary) {
        std::cout << summaryText(
            screenSummary(st.pair, st.duty, st.options.methodCode, st.results, run.label));
    } else {
        std::cout << run.label.text << ": SUPPL, WXY, GEOCAR, RH, RF written in "
                  << a.workdir.string() << "\n";
    }
    return kOk;
}

const Registrar registrar(
    {.name = "rate",
     .usage = {"CASE.toml [--dir WORKDIR] [--json OUT] [--summary] "
               "[--target rh-pinion|rh-wheel|rf-pinion|rf-wheel --hours H]"},
     .summary = "rate a case without a window and write the result files",
     .description =
         "Rates one case with the code of the rating workstation: the geometry file, the factor "
         "set, the duty, the method and the options come from CASE.toml; the run goes over "
         "every load level and writes the result files SUPPL, WXY, GEOCAR, RH and RF in the "
         "working folder, ready for `tkz report`.\n\n"
         "CASE.toml names the geometry (a path relative to the case file, or \"1\" to \"3\" for "
         "file1 to file3 of the geometry folder), the factor set (an archive set number of the "
         "working folder, or a path), the method (\"iso\" or \"agma\") and the version "
         "(\"standard\" or \"handbook\"), and holds a [duty] table with the application factor "
         "ka and up to 8 levels { n1, t1 or p1, hours }, heaviest first; the tables [drive], "
         "[iso] and [tools] are optional. The examples in {data}/examples show every key.",
     .options = {{"--dir WORKDIR",
                  "the working folder: the archive sets are read there and the result files "
                  "written there (default: the current folder)"},
                 {"--json OUT", "also write every result of the run as JSON to OUT"},
                 {"--summary", "print the workstation's screen summary instead of one line"},
                 {"--target WHICH",
                  "rh-pinion, rh-wheel, rf-pinion or rf-wheel: first scale all level torques by "
                  "one factor so that this cumulative life reaches the hours of --hours, then "
                  "rate with the new loads (the target-life adjustment of tkzaut_m)"},
                 {"--hours H", "the prescribed life in hours, with --target"}},
     .examples = {"tkz init /tmp/tkz-demo",
                  "tkz rate {data}/examples/file1.toml --dir /tmp/tkz-demo --summary"}},
    rate);

}  // namespace
}  // namespace tkz::cli
