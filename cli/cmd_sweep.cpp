// `tkz sweep CASE.toml --vary NAME=FROM:TO:STEP [--vary ...] --out FILE.csv [--plot FILE.svg]
// [--dir WORKDIR] [--threads N]`: every combination of the varied items rated on all cores,
// one CSV row per variant. The variants are rated in memory; only the CSV (and the chart)
// are written.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/rate_run.h"
#include "cli/sweep_run.h"
#include "cli/sweep_svg.h"
#include "cli/toml_input.h"
#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "kernel/checked.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tkz sweep CASE.toml --vary NAME=FROM:TO:STEP [--vary ...] --out FILE.csv\n"
    "                 [--plot FILE.svg] [--dir WORKDIR] [--threads N]";

struct SweepArgs {
    fs::path caseFile;
    std::vector<std::string> vary;
    fs::path out;
    fs::path plot;
    fs::path workdir = ".";
    unsigned threads = 0;
};

bool parseArgs(const std::vector<std::string>& args, SweepArgs& a) {
    bool haveCase = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool hasValue = i + 1 < args.size();
        if (s == "--vary" && hasValue) {
            a.vary.push_back(args[++i]);
        } else if (s == "--out" && hasValue) {
            a.out = args[++i];
        } else if (s == "--plot" && hasValue) {
            a.plot = args[++i];
        } else if (s == "--dir" && hasValue) {
            a.workdir = args[++i];
        } else if (s == "--threads" && hasValue) {
            const std::string& n = args[++i];
            const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), a.threads);
            if (ec != std::errc() || p != n.data() + n.size() || a.threads == 0 ||
                a.threads > 256) {
                return false;
            }
        } else if (!s.empty() && s[0] != '-' && !haveCase) {
            a.caseFile = s;
            haveCase = true;
        } else {
            return false;
        }
    }
    return haveCase && !a.out.empty() && !a.vary.empty();
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz sweep: " << message << "\n";
    return status;
}

int sweep(const std::vector<std::string>& args) {
    SweepArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    const std::string where = a.caseFile.string() + ": ";

    SweepSetup setup;
    try {
        setup = prepareSweep(a.caseFile, a.workdir, a.vary);
    } catch (const VaryError& e) {
        return fail(kBadInput, e.what());
    } catch (...) {
        const CaseFailure f = caseFailure(std::current_exception(), where);
        return fail(f.status, f.message);
    }
    for (const std::string& note : setup.base.notes) {
        std::cerr << "tkz sweep: note: " << note << "\n";
    }

    const std::size_t total = variantCount(setup);
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SweepRow> rows =
        rateSweep(setup, a.threads, terminal ? [total](std::size_t done) {
            std::cout << "\rtkz sweep: " << done << " / " << total << " variants" << std::flush;
        } : std::function<void(std::size_t)>());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (terminal) std::cout << "\n";

    try {
        writeFileAtomically(a.out, sweepCsv(setup, rows));
        if (!a.plot.empty()) writeFileAtomically(a.plot, sweepSvg(setup, rows));
    } catch (const FileError& e) {
        return fail(kFileError, e.what());
    }

    std::size_t failed = 0;
    for (const SweepRow& r : rows) failed += r.rated ? 0 : 1;
    char secs[32];
    const auto r = std::to_chars(secs, secs + sizeof secs, seconds, std::chars_format::fixed, 2);
    std::cout << total << " variants (" << total - failed << " rated, " << failed << " failed) in "
              << std::string(secs, r.ptr) << " s: " << a.out.string();
    if (!a.plot.empty()) std::cout << ", " << a.plot.string();
    std::cout << "\n";
    return kOk;
}

const Registrar registrar(
    {.name = "sweep",
     .usage = {"CASE.toml --vary NAME=FROM:TO:STEP [--vary ...] --out FILE.csv "
               "[--plot FILE.svg] [--dir WORKDIR] [--threads N]"},
     .summary = "rate every variant of a case, one CSV row each",
     .description =
         "Rates every combination of the varied items of one case of `tkz rate` on all cores "
         "and writes one CSV row per variant: the varied values, the safety values and lives "
         "of both gears per level, and the message of a variant that fails. NAME is a number "
         "of the case by its dotted path (duty.ka, duty.levels[2].t1, pair.beta ...), one of "
         "torque_scale, speed, ka, bu, grade, quality, x1, x2, beta, or factors.NAME, an item "
         "of the factor set. Variants are rated in memory: only the CSV and the chart are "
         "written.",
     .options = {{"--vary NAME=FROM:TO:STEP", "an item and its values (repeatable)"},
                 {"--out FILE.csv", "the CSV to write"},
                 {"--plot FILE.svg",
                  "also draw the lowest safety values against the first varied item"},
                 {"--dir WORKDIR",
                  "the working folder where archive sets are read (default: the current "
                  "folder)"},
                 {"--threads N", "the number of threads (default: one per core)"}},
     .examples = {"tkz init /tmp/tkz-demo",
                  "tkz sweep {data}/examples/file1.toml --dir /tmp/tkz-demo --vary "
                  "torque_scale=0.5:1.5:0.25 --out /tmp/tkz-demo/sweep.csv"}},
    sweep);

}  // namespace
}  // namespace tkz::cli
