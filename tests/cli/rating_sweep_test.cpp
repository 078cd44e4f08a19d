// The rating sweep: random but plausible cases (tests/cli/sweep_cases.h) read and rated in
// memory as `tkz rate` does (case reader, run preparation, sCalc). Every run either ends rated
// with finite numbers everywhere (result arrays, level details, the result files and the
// screen summary made from them) or in a calculation error or a tool refusal: never NaN,
// infinity, a hang or a crash. It prints the share of each outcome and the slowest run.
//
//   TKZ_SWEEP_RUNS=10000 build/bin/tkz_cli_tests --gtest_filter='RatingSweep.*'
//   TKZ_SWEEP_SEED=N     another sweep (the default seed is fixed, so CI is repeatable)
//   TKZ_SWEEP_CASE=S     only the case of seed S, printed in full (the seed a failure names)
//   TKZ_SWEEP_VERBOSE=1  a line for every run that is not rated
//   TKZ_SWEEP_DUMP=DIR   with TKZ_SWEEP_CASE: the case's files written into DIR, to run
//                        `tkz rate DIR/case.toml` or crosscheck.py DIR/crosscheck.toml on it
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "engine/calc.h"
#include "engine/summary.h"
#include "engine/tool_refused.h"
#include "formats/geocar_file.h"
#include "formats/result_files.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"
#include "kernel/checked.h"
#include "tests/cli/sweep_cases.h"

namespace tkz::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kDefaultSeed = 20240614;
constexpr int kDefaultRuns = 1000;
// A run this long is taken for a hang: the watchdog names its seed and stops the program.
constexpr auto kHangAfter = std::chrono::seconds(20);

// CPU time of this thread: on a shared machine the slowest run is then the run that needed
// the most work, not the one that waited longest.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// --- the seed of the run in progress, for a crash or a hang --------------------------------

char gCurrent[96] = "";
std::atomic<std::int64_t> gRunStart{0};  // steady-clock ticks; 0 between runs

void sayCurrentAndDie(int sig) {
    const char head[] = "\nrating sweep: the run of ";
    [[maybe_unused]] auto n = ::write(2, head, sizeof head - 1);
    n = ::write(2, gCurrent, std::strlen(gCurrent));
    n = ::write(2, " did not end\n", 13);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        while (!cv_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
            const std::int64_t start = gRunStart.load();
            if (start != 0 && Clock::now().time_since_epoch().count() - start >
                                  std::chrono::duration_cast<Clock::duration>(kHangAfter).count()) {
                sayCurrentAndDie(SIGABRT);
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;
};

// --- one run ---------------------------------------------------------------------------------

enum class Outcome { Rated, CalcError, ToolRefused, NotDerivable, InputRefused, Count };
const char* const kOutcomeNames[] = {"rated with finite results", "calculation error",
                                     "tool refused", "pair not derivable (intake)",
                                     "refused as input"};

struct RunResult {
    Outcome outcome = Outcome::Rated;
    std::string message;  // the error's text
    std::string finding;  // not empty: a fault (non-finite value, foreign exception)
};

template <typename... Values>
std::optional<std::string> firstNonFinite(const char* what, int g, int i, Values... values) {
    const double all[] = {values...};
    for (std::size_t k = 0; k < sizeof...(Values); ++k) {
        if (!std::isfinite(all[k])) {
            return std::string(what) + " value " + std::to_string(k + 1) + " of gear " +
                   std::to_string(g) + ", level " + std::to_string(i) + " is not finite";
        }
    }
    return std::nullopt;
}

// The level details the JSON output and the reports show, which the run's own last guard on
// the result arrays does not cover; and the AGMA critical section, whose parabola construction
// only means something where the fillet's tangent angle θ is above 0.
std::optional<std::string> faultInDetail(const RatingState& st) {
    if (isAgmaMethod(st.options.methodCode)) {
        for (int g = 1; g <= 2; ++g) {
            const AgmaSection& s = st.detail.agmaRoot[g].section;
            if (!s.flank && !(s.theta > 0.0)) {
                return "the AGMA critical section of gear " + std::to_string(g) +
                       " has a tangent angle of " + std::to_string(s.theta) + " degrees";
            }
        }
    }
    for (int i = 1; i <= st.detail.levels; ++i) {
        const LevelDetail& L = st.detail.level[i];
        if (auto f = firstNonFinite("level", 0, i, L.n1, L.T1, L.n2, L.v, L.A, L.Ft, L.w, L.f3,
                                    L.K1, L.Kv, L.KHbeta, L.Fbetay, L.KFbeta, L.fpb, L.KHalpha,
                                    L.KFalpha, L.KvA, L.Km, L.VH, L.VF)) {
            return f;
        }
        for (int g = 1; g <= 2; ++g) {
            const GearLevelDetail& d = st.detail.gear[g][i];
            const PittingDetail& p = d.pitting;
            const BendingDetail& b = d.bending;
            if (auto f = firstNonFinite("pitting", g, i, d.n, p.sigmaLim, p.ZW, p.ZV, p.ZL, p.ZR,
                                        p.AH, p.GH, p.GH1, p.GH2, p.Em, p.ZE, p.Qw, p.Klim, p.K,
                                        p.QH, p.T1Hlim, p.T1Hy, p.cycles, p.life, p.damage)) {
                return f;
            }
            if (auto f = firstNonFinite("bending", g, i, b.sigmaLim, b.UL0, b.UL, b.QF, b.QsF,
                                        b.QwF, b.T1Flim, b.T1Fy, b.cycles, b.life, b.damage)) {
                return f;
            }
        }
    }
    return std::nullopt;
}

// The result files and the screen summary as the workstation makes them after a run; every
// number goes through the checked writers, which refuse NaN and infinity.
void writeEverything(RatingState st) {
    setResultMarkers(st.pair, st.duty, st.options);
    const RunLabel label = RunLabel::of(1);
    supplBytes(supplFromPair(st.pair));
    wxyBytes(wxyFromState(st.options, st.tools, 0));
    geocarBytes(geocarFromState(st.pair, label.number, st.options.methodCode,
                                st.factors.materialCode));
    rhBytes(rhFromState(st.pair, st.results, label.text));
    rfBytes(rfFromState(st.results, label.text));
    summaryText(screenSummary(st.pair, st.duty, st.options.methodCode, st.results, label));
}

RunResult rate(const SweepCase& sc) {
    RunResult r;
    try {
        const cli::RateCase c =
            cli::parseRateCase(toml::parse(std::string_view(sc.caseToml), std::string_view("sweep.toml")), "sweep/case.toml");
        cli::PreparedRun run = cli::buildRun(c, sc.files);
        sCalc(run.state);
        if (auto f = faultInDetail(run.state)) {
            r.finding = *f;
            return r;
        }
        try {
            writeEverything(run.state);
        } catch (const std::exception& e) {
            r.finding = std::string("the results of a rated run cannot be written: ") + e.what();
        }
    } catch (const cli::TomlInputError& e) {
        r.outcome = Outcome::InputRefused;
        r.message = e.what();
    } catch (const cli::FileDataRefused& e) {
        r.outcome = Outcome::InputRefused;
        r.message = e.what();
    } catch (const cli::PairNotDerivable& e) {
        r.outcome = Outcome::NotDerivable;
        r.message = e.what();
    } catch (const ToolRefused& e) {
        r.outcome = Outcome::ToolRefused;
        r.message = e.what();
    } catch (const CalcError& e) {
        r.outcome = Outcome::CalcError;
        r.message = e.what();
        // The run's last guard turns a NaN or infinity that slipped through into this error:
        // some formula computed it unchecked.
        if (r.message == "risultato non finito") r.finding = "a non-finite result in the arrays";
    } catch (const std::exception& e) {
        r.finding = std::string("unexpected exception: ") + e.what();
    }
    return r;
}

std::string caseReport(const SweepCase& sc) {
    return "seed " + std::to_string(sc.seed) + " (" + sc.summary + ")\n--- case\n" + sc.caseToml +
           "--- geometry\n" + describePair(sc.files.geometry);
}

// --- the sweep -------------------------------------------------------------------------------

struct SweepFigures {
    std::uint64_t runs = 0;
    std::uint64_t counts[static_cast<int>(Outcome::Count)] = {};
    struct Seen {
        std::uint64_t count = 0;
        std::uint64_t firstSeed = 0;
    };
    std::map<std::pair<Outcome, std::string>, Seen> messages;  // runs not rated, by their text
    double slowestSeconds = 0.0;
    std::string slowest;
    double totalSeconds = 0.0;
    // The mix of cases, by kind of pair, method, level count, material code and user cutters.
    std::map<std::string, std::uint64_t> mix;
    void count(const SweepCase& sc) {
        ++mix[sc.kind];
        ++mix["method " + std::to_string(sc.method)];
        ++mix[std::to_string(sc.levels) + (sc.levels == 1 ? " level" : " levels")];
        for (int g = 1; g <= 2; ++g) {
            ++mix["material " + std::to_string(sc.files.factorSet.materialCode[g])];
        }
        if (sc.cutters) ++mix["user cutter"];
    }
};

void print(const SweepFigures& f, std::uint64_t seed) {
    std::printf("rating sweep: %llu runs from seed %llu in %.2f s\n",
                static_cast<unsigned long long>(f.runs), static_cast<unsigned long long>(seed),
                f.totalSeconds);
    for (int k = 0; k < static_cast<int>(Outcome::Count); ++k) {
        std::printf("  %-30s %6llu  %5.1f %%\n", kOutcomeNames[k],
                    static_cast<unsigned long long>(f.counts[k]),
                    100.0 * static_cast<double>(f.counts[k]) / static_cast<double>(f.runs));
    }
    for (const auto& [key, seen] : f.messages) {
        std::printf("    %s \"%s\": %llu (the first: seed %llu)\n",
                    kOutcomeNames[static_cast<int>(key.first)], key.second.c_str(),
                    static_cast<unsigned long long>(seen.count),
                    static_cast<unsigned long long>(seen.firstSeed));
    }
    std::string line = "  mix:";
    for (const auto& [what, n] : f.mix) line += " " + what + " " + std::to_string(n) + ";";
    std::printf("%s\n", line.c_str());
    std::printf("  slowest run: %.1f ms of CPU time, %s\n", f.slowestSeconds * 1000.0,
                f.slowest.c_str());
}

TEST(RatingSweep, RandomCasesEndRatedOrInTheirOwnErrors) {
    const std::uint64_t only = envNumber("TKZ_SWEEP_CASE", 0);
    const std::uint64_t seed = envNumber("TKZ_SWEEP_SEED", kDefaultSeed);
    const std::uint64_t runs = only != 0 ? 1 : envNumber("TKZ_SWEEP_RUNS", kDefaultRuns);
    const bool verbose = envNumber("TKZ_SWEEP_VERBOSE", 0) != 0;

    std::signal(SIGSEGV, sayCurrentAndDie);
    std::signal(SIGFPE, sayCurrentAndDie);
    std::signal(SIGABRT, sayCurrentAndDie);
    Watchdog watchdog;

    SweepFigures f;
    const auto sweepStart = Clock::now();
    for (std::uint64_t k = 0; k < runs; ++k) {
        const SweepCase sc = makeSweepCase(only != 0 ? only : sweepCaseSeed(seed, k));
        std::snprintf(gCurrent, sizeof gCurrent, "seed %llu (TKZ_SWEEP_CASE=%llu)",
                      static_cast<unsigned long long>(sc.seed),
                      static_cast<unsigned long long>(sc.seed));
        gRunStart = Clock::now().time_since_epoch().count();
        const double cpuStart = threadSeconds();
        const RunResult r = rate(sc);
        const double seconds = threadSeconds() - cpuStart;
        gRunStart = 0;

        ++f.runs;
        f.count(sc);
        ++f.counts[static_cast<int>(r.outcome)];
        if (r.outcome != Outcome::Rated) {
            SweepFigures::Seen& seen = f.messages[{r.outcome, r.message}];
            if (seen.count++ == 0) seen.firstSeed = sc.seed;
        }
        if (seconds > f.slowestSeconds) {
            f.slowestSeconds = seconds;
            f.slowest = "seed " + std::to_string(sc.seed) + " (" + sc.summary + ")";
        }
        if (verbose && r.outcome != Outcome::Rated) {
            std::printf("seed %llu (%s): %s: %s\n", static_cast<unsigned long long>(sc.seed),
                        sc.summary.c_str(), kOutcomeNames[static_cast<int>(r.outcome)],
                        r.message.c_str());
        }
        if (only != 0) {
            if (const char* dump = std::getenv("TKZ_SWEEP_DUMP")) writeSweepCase(sc, dump);
            std::printf("%s--- outcome: %s %s\n", caseReport(sc).c_str(),
                        kOutcomeNames[static_cast<int>(r.outcome)], r.message.c_str());
        }
        EXPECT_TRUE(r.finding.empty()) << r.finding << "\n" << caseReport(sc);
        // The generator makes what the case reader takes: a refusal is its fault.
        EXPECT_NE(r.outcome, Outcome::InputRefused) << r.message << "\n" << caseReport(sc);
        if (testing::Test::HasFailure() && only == 0) break;
    }
    f.totalSeconds = std::chrono::duration<double>(Clock::now() - sweepStart).count();
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    print(f, seed);
    // A sweep that rates little would prove little.
    if (only == 0) {
        EXPECT_GE(f.counts[static_cast<int>(Outcome::Rated)] * 2, f.runs) << "too few cases rated";
    }
}

}  // namespace
}  // namespace tkz::test
