// `tkz case-depth CASE.toml --levels N --ph-lim P1,P2 --sigma-id-lim S1,S2 [--note TEXT]
//  [--dir WORKDIR] [--json OUT] [--report it|en]`: the workstation's hardened-case depth check
// on a case of `tkz rate`, through the same engine functions in the same order: the ISO 6336
// run, pH (or pH_eq over n levels), the depth of each surface-hardened gear, the gear selector
// and the headings; INDUR1 and INDUR2 in the working folder; the result page's values on
// standard output. A gear that is not surface-hardened takes 0,0 or is simply ignored.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "engine/case_depth.h"
#include "engine/case_depth_page.h"
#include "engine/tool_refused.h"
#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "formats/indur_file.h"
#include "formats/result_files.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/factor_checks.h"
#include "report/driver.h"
#include "ui/printing.h"
#ifdef TKZ_REPORT_PDF
#include "ui/qt/print_sinks.h"
#endif

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tkz case-depth CASE.toml --levels N --ph-lim P1,P2 --sigma-id-lim S1,S2\n"
    "                      [--note TEXT] [--dir WORKDIR] [--json OUT] [--report it|en]";

struct CaseDepthArgs {
    fs::path caseFile;
    fs::path workdir = ".";
    fs::path jsonOut;
    std::optional<double> levels;
    std::optional<std::vector<double>> pHlim;
    std::optional<std::vector<double>> sigmaIdLim;
    std::string note;
    int outputChoice = kCaseDepthScreen;
};

// A plain number with a point, nothing else around it.
std::optional<double> plainNumber(const std::string& text) {
    double v = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

// "P1,P2": two plain numbers.
std::optional<std::vector<double>> numberPair(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto a = plainNumber(text.substr(0, comma));
    const auto b = plainNumber(text.substr(comma + 1));
    if (!a || !b) return std::nullopt;
    return std::vector<double>{*a, *b};
}

// false with the problem in `why`.
bool parseArgs(const std::vector<std::string>& args, CaseDepthArgs& out, std::string& why) {
    bool haveCase = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((a == "--dir" || a == "--json") && hasValue) {
            (a == "--dir" ? out.workdir : out.jsonOut) = args[++i];
        } else if (a == "--levels" && hasValue) {
            out.levels = plainNumber(args[++i]);
            if (!out.levels) why = "--levels takes a number";
        } else if ((a == "--ph-lim" || a == "--sigma-id-lim") && hasValue) {
            auto pair = numberPair(args[++i]);
            if (!pair) why = a + " takes two numbers separated by a comma (P1,P2)";
            (a == "--ph-lim" ? out.pHlim : out.sigmaIdLim) = pair;
        } else if (a == "--note" && hasValue) {
            out.note = args[++i];
        } else if (a == "--report" && hasValue) {
            const std::string& lang = args[++i];
            if (lang == "it") {
                out.outputChoice = kCaseDepthItalian;
            } else if (lang == "en") {
                out.outputChoice = kCaseDepthEnglish;
            } else {
                why = "--report takes it or en";
            }
        } else if (!a.empty() && a[0] != '-' && !haveCase) {
            out.caseFile = a;
            haveCase = true;
        } else {
            why = "unexpected argument \"" + a + "\"";
        }
        if (!why.empty()) return false;
    }
    if (!haveCase) why = "the case file is missing";
    return haveCase;
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz case-depth: " << message << "\n";
    return status;
}

nlohmann::ordered_json caseDepthJson(const CaseDepth& d, const RunLabel& label) {
    static const char* const kNames[] = {
        "pH_lim1",       "pH_lim2",       "XX",          "pH",          "rC",  "b*",
        "sigma_id_lim1", "sigma_id_lim2", "sigma_id_P1", "sigma_id_P2", "Si1", "Si2"};
    nlohmann::ordered_json j;
    j["runLabel"] = label.text;
    for (int k = 1; k <= 12; ++k) j[kNames[k - 1]] = d.value[k];
    j["n"] = d.levels;
    j["gearSelector"] = d.gearSelector;
    j["headings"] = {d.heading[1], d.heading[2]};
    j["note"] = d.note;
    return j;
}

// The case-depth page as Vuvori or Vidu prints it, as a PDF in the working folder.
int printReport([[maybe_unused]] const fs::path& workdir, [[maybe_unused]] report::Language lang) {
#ifndef TKZ_REPORT_PDF
    return fail(kBadInput, "this build has no PDF output (built without Qt)");
#else
    ui::qt::ensureGuiApplication();
    struct PageStore final : ui::PrintSink {
        void printPage(const ui::PrintPage& page) override { pages.push_back(page); }
        std::string finish() override { return {}; }
        std::vector<ui::PrintPage> pages;
    } store;
    const report::ReportOutcome outcome =
        report::composeReport(lang, workdir, store, ui::qt::printerMetrics());
    using Status = report::ReportOutcome::Status;
    if (outcome.status == Status::NoWxy || outcome.status == Status::FileError)
        return fail(kFileError, outcome.detail);
    if (outcome.status == Status::CannotCompute)
        return fail(kCalcError,
                    std::string(report::kErrorExitWithMouse) + " (" + outcome.detail + ")");
    if (store.pages.empty()) return fail(kFileError, "the report printed no page");
    try {
        const fs::path pdf = workdir / report::pdfFileName(lang, outcome.jobNumber);
        const std::unique_ptr<ui::PrintSink> sink = ui::qt::makePdfSink(pdf);
        for (const ui::PrintPage& page : store.pages) sink->printPage(page);
        std::cout << sink->finish() << "\n";
    } catch (const ui::PrintError& e) {
        return fail(kFileError, e.what());
    }
    return kOk;
#endif
}

int caseDepth(const std::vector<std::string>& args) {
    CaseDepthArgs a;
    std::string why;
    if (!parseArgs(args, a, why)) {
        std::cerr << "tkz case-depth: " << why << "\n" << kUsage << "\n";
        return kBadInput;
    }
    const std::string where = a.caseFile.string() + ": ";

    PreparedRun run;
    try {
        const RateCase c = readRateCase(a.caseFile);
        std::vector<fs::path> extra;
        if (!a.jsonOut.empty()) extra.push_back(a.jsonOut);
        checkRunOutputs(a.workdir, {kIndur1FileName, kIndur2FileName}, extra);
        run = prepareRun(c, a.workdir);
        // The check rates by ISO 6336 whatever the case's method: the set must serve it.
        if (const auto r = checkFactorSet(run.state.factors, kIso6336, run.state.duty)) {
            throw FileDataRefused("file \"" + factorSetPathOf(c, a.workdir).string() +
                                  "\": " + refusalText(*r));
        }
    } catch (...) {
        const CaseFailure f = caseFailure(std::current_exception(), where);
        return fail(f.status, f.message);
    }
    for (const std::string& note : run.notes) std::cerr << "tkz case-depth: note: " << note << "\n";

    RatingState& st = run.state;
    const Array1<int, 2>& codes = st.factors.materialCode;
    if (!isSurfaceHardened(codes[1]) && !isSurfaceHardened(codes[2]))
        return fail(kBadInput,
                    "neither gear of the factor set is surface-hardened (code 26 or more)");
    const int levelCount = st.duty.levelCount;
    if (levelCount > 1 && !a.levels)
        return fail(kBadInput,
                    "--levels is needed: the duty has " + std::to_string(levelCount) + " levels");
    for (int g = 1; g <= 2; ++g) {
        if (!isSurfaceHardened(codes[g])) continue;
        if (!a.pHlim || !a.sigmaIdLim)
            return fail(kBadInput, "--ph-lim and --sigma-id-lim are needed");
    }

    CaseDepth d;
    try {
        rateForCaseDepth(st);
    } catch (const ToolRefused& e) {
        return fail(kToolRefused,
                    where + toolRefusedLine(e.gear(), e.userCutter(), st.options.methodCode));
    } catch (const CalcError& e) {
        return fail(kCalcError, where + calcFailureLine(e));
    }
    try {
        const CaseDepthBasis basis = caseDepthBasis(st.pair);
        d.XX() = basis.XX;
        d.rC() = basis.rC;
        if (levelCount == 1) {
            setSingleLevel(d, st.pair, st.duty, basis);
        } else {
            const double typed = *a.levels;
            if (auto refusal = checkLevelsUsed(typed)) return fail(kBadInput, refusal->reason);
            const LevelsUsed n = levelsUsed(typed, levelCount);
            if (n.n != roundHalfEven(typed))
                std::cerr << "tkz case-depth: note: levels used:" << n.boxText << "\n";
            setLevelsUsed(d, st.pair, st.duty, basis, n.n);
        }
        for (int g = 1; g <= 2; ++g) {
            if (!isSurfaceHardened(codes[g])) continue;
            const double pHlim = fq3((*a.pHlim)[g - 1]);
            const double sigmaIdLim = fq3((*a.sigmaIdLim)[g - 1]);
            if (auto refusal = checkPHlim(g, pHlim)) return fail(kBadInput, refusal->reason);
            if (auto refusal = checkSigmaIdLim(g, sigmaIdLim))
                return fail(kBadInput, refusal->reason);
            d.pHlim(g) = pHlim;
            d.sigmaIdLim(g) = sigmaIdLim;
            computeGearDepth(d, g);
        }
        d.note = a.note;
        confirmCaseDepth(d, codes, levelCount, a.outputChoice);
    } catch (const CalcError& e) {
        return fail(kCalcError,
                    std::string("the check cannot be computed with these data (") + e.what() + ")");
    }

    std::vector<std::string> notes;
    try {
        // INDUR1, INDUR2, the JSON, the result files of a report and CODICI, all or nothing.
        AtomicFileSet files;
        const std::string indur = indurBytes(indurFromCaseDepth(d, run.label.text));
        files.add(a.workdir / kIndur1FileName, indur);
        files.add(a.workdir / kIndur2FileName, indur);
        if (!a.jsonOut.empty()) files.add(a.jsonOut, caseDepthJson(d, run.label).dump(2) + "\n");
        if (a.outputChoice != kCaseDepthScreen) {
            // The report printers read the run's files with the method code of this report.
            st.options.methodCode = kCaseDepthReport;
            addResultFiles(files, a.workdir,
                           ResultFilesState{st.pair, st.duty, st.factors, st.options, st.tools,
                                            st.results, run.label});
        }
        notes = commitRun(files, a.workdir, run, false);
    } catch (const FileError& e) {
        return fail(kFileError, e.what());
    } catch (const CalcError& e) {
        return fail(kCalcError, e.what());
    }
    for (const std::string& note : notes) std::cerr << "tkz case-depth: note: " << note << "\n";

    std::cout << run.label.text << "\n\n"
              << caseDepthPageText(caseDepthResultPage(d, st.pair.mn, st.pair.s < 0, codes))
              << "\nINDUR1, INDUR2 written in " << a.workdir.string() << "\n";
    if (a.outputChoice == kCaseDepthScreen) return kOk;
    return printReport(a.workdir, a.outputChoice == kCaseDepthItalian ? report::Language::Italian
                                                                      : report::Language::English);
}

const Registrar registrar(
    {.name = "case-depth",
     .usage = {"CASE.toml [--levels N] --ph-lim P1,P2 --sigma-id-lim S1,S2 [--note TEXT] "
               "[--dir WORKDIR] [--json OUT] [--report it|en]"},
     .summary = "the hardened-case depth check of a case, INDUR1 and INDUR2",
     .description =
         "The hardened-case depth check of the workstation (\"Spessore indur.\") on a case of "
         "`tkz rate` whose factor set has a surface-hardened gear (material code 26 or more): "
         "the ISO 6336 run, the real Hertz pressure pH at the pitch point (with several levels "
         "the equivalent pH_eq over the heaviest N), and for each hardened gear the minimum "
         "depth of the hardened case from its fatigue-limit pressure pH_lim and the fatigue "
         "limit sigma_id_lim of the ideal subsurface stress. Prints the result page, writes "
         "INDUR1 and INDUR2 in the working folder and, with --report, the PDF of the "
         "case-depth page.",
     .options = {{"--levels N",
                  "how many levels, heaviest first, make the equivalent pressure; needed when "
                  "the duty has more than one level"},
                 {"--ph-lim P1,P2",
                  "pH_lim of pinion and wheel in N/mm²; the value of a gear that is not "
                  "surface-hardened is ignored"},
                 {"--sigma-id-lim S1,S2", "sigma_id_lim of pinion and wheel in N/mm²"},
                 {"--note TEXT", "a note for the result page and the report"},
                 {"--dir WORKDIR",
                  "the working folder, as for `tkz rate` (default: the current folder)"},
                 {"--json OUT", "also write the values of the check as JSON to OUT"},
                 {"--report it|en",
                  "also print the case-depth page: WORKDIR/Vuvori-N.pdf (it) or "
                  "WORKDIR/Vidu-N.pdf (en)"}},
     .examples = {"tkz case-depth {data}/examples/file1.toml --levels 2 --ph-lim 1900,1900 "
                  "--sigma-id-lim 500,520 --dir /tmp/tkz-demo"}},
    caseDepth);

}  // namespace
}  // namespace tkz::cli
