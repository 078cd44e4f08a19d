// The rating engine against the independent re-computation in tests/crosscheck: for each
// case there, the geometry file is written from its pair data, the case is rated with
// `tkz rate --json`, the re-computation is run on the same case, and every item of
// "vectors", "safety", "lives" and "pair" must agree to 1e-9 relative (1e-12 absolute near
// zero). Every differing item is reported by name and 1-based position. Random cases of the
// rating sweep are compared the same way.
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "rate_fixture.h"
#include "sweep_cases.h"

namespace tkz::test {
namespace {

using nlohmann::json;

const fs::path kCrosscheckDir = kSourceDir / "tests" / "crosscheck";

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kCrosscheckDir / "cases", ec)) {
        if (fs::exists(e.path() / "case.toml")) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string numberText(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(17);
    s << v;
    return s.str();
}

bool agree(double a, double b) {
    const double d = std::fabs(a - b);
    return d <= 1e-12 || d <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Walks the cross-check's value and the engine's side by side; positions count from 1, as the
// items of the result vectors do.
void compare(const json& mine, const json& theirs, const std::string& where,
             std::vector<std::string>& out) {
    if (theirs.is_number()) {
        if (!mine.is_number()) {
            out.push_back(where + ": crosscheck " + numberText(theirs.get<double>()) + ", tkz " +
                          (mine.is_null() ? "missing" : mine.dump()));
        } else if (!agree(mine.get<double>(), theirs.get<double>())) {
            const double a = mine.get<double>();
            const double b = theirs.get<double>();
            out.push_back(where + ": tkz " + numberText(a) + ", crosscheck " + numberText(b) +
                          " (difference " + numberText(a - b) + ")");
        }
    } else if (theirs.is_string()) {
        if (mine != theirs) {
            out.push_back(where + ": tkz " + (mine.is_null() ? "missing" : mine.dump()) +
                          ", crosscheck " + theirs.dump());
        }
    } else if (theirs.is_array()) {
        if (!mine.is_array()) {
            out.push_back(where + ": tkz has no array here");
            return;
        }
        if (mine.size() != theirs.size()) {
            out.push_back(where + ": tkz " + std::to_string(mine.size()) + " items, crosscheck " +
                          std::to_string(theirs.size()));
        }
        const std::size_t n = std::min(mine.size(), theirs.size());
        for (std::size_t i = 0; i < n; ++i) {
            compare(mine[i], theirs[i], where + "[" + std::to_string(i + 1) + "]", out);
        }
    } else if (theirs.is_object()) {
        for (const auto& [key, value] : theirs.items()) {
            const std::string at = where.empty() ? key : where + "." + key;
            if (!mine.is_object() || !mine.contains(key)) {
                out.push_back(at + ": missing in tkz");
                continue;
            }
            compare(mine[key], value, at, out);
        }
    } else if (theirs != mine) {
        out.push_back(where + ": tkz " + mine.dump() + ", crosscheck " + theirs.dump());
    }
}

// The differences of the four compared parts, one line each.
std::string differencesOf(const json& mine, const json& theirs) {
    std::vector<std::string> differences;
    for (const char* part : {"vectors", "safety", "lives", "pair"}) {
        if (!theirs.contains(part)) {
            differences.push_back(std::string("the cross-check gave no \"") + part + "\"");
            continue;
        }
        compare(mine.contains(part) ? mine[part] : json(), theirs[part], part, differences);
    }
    std::string report;
    for (const std::string& d : differences) report += "  " + d + "\n";
    return report;
}

class Crosscheck : public TkzRun, public testing::WithParamInterface<std::string> {};

TEST_P(Crosscheck, EngineAgreesWithTheIndependentComputation) {
    const fs::path dir = kCrosscheckDir / "cases" / GetParam();
    const fs::path work = workFolder();

    // The case as tkz rate takes it: geometry written from the pair data, the factor set of
    // the case folder, no "pair" key.
    toml::table doc = toml::parse_file((dir / "case.toml").string());
    const std::string pairFile = doc["pair"].value_or(std::string());
    ASSERT_FALSE(pairFile.empty()) << "case.toml names no pair";
    const Outcome written =
        tkzRun("geometry write " + quoted(dir / pairFile) + " " + quoted(root_ / "geometry"));
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string factors = doc["factors"].value_or(std::string("dhf"));
    doc.erase("pair");
    doc.insert_or_assign("geometry", (root_ / "geometry").string());
    doc.insert_or_assign("factors", (dir / factors).string());
    std::ostringstream caseText;
    caseText << doc << "\n";
    put(root_ / "case.toml", caseText.str());

    const Outcome rated = tkzRun("rate case.toml --dir " + quoted(work) + " --json tkz.json");
    ASSERT_EQ(rated.status, 0) << rated.err << rated.out;

    const Outcome checked = shell("python3 " + quoted(kCrosscheckDir / "crosscheck.py") + " " +
                                  quoted(dir / "case.toml"));
    ASSERT_EQ(checked.status, 0) << "python3 and the cross-check must run: " << checked.err;

    const std::string report =
        differencesOf(json::parse(bytesOf(root_ / "tkz.json")), json::parse(checked.out));
    EXPECT_TRUE(report.empty()) << GetParam() << ": items differ\n" << report;
}

// Random cases of the rating sweep (tests/cli/sweep_cases.h) rated by `tkz rate --json` and by
// the re-computation: both rate a case and agree on every item, or both refuse it.
// TKZ_CROSSCHECK_RUNS (default 40) and TKZ_CROSSCHECK_SEED set the sweep.
using CrosscheckSweep = TkzRun;

TEST_F(CrosscheckSweep, RandomCasesAgreeWithTheIndependentComputation) {
    const std::uint64_t runs = envNumber("TKZ_CROSSCHECK_RUNS", 40);
    const std::uint64_t base = envNumber("TKZ_CROSSCHECK_SEED", 20261213);
    const fs::path work = workFolder();
    int compared = 0;
    int refused = 0;
    for (std::uint64_t k = 0; k < runs && !HasFailure(); ++k) {
        const SweepCase sc = makeSweepCase(sweepCaseSeed(base, k));
        const fs::path dir = root_ / "case";
        fs::remove_all(dir);
        writeSweepCase(sc, dir);
        const Outcome rated = tkzRun("rate " + quoted(dir / "case.toml") + " --dir " +
                                     quoted(work) + " --json " + quoted(dir / "tkz.json"));
        const Outcome checked = shell("python3 " + quoted(kCrosscheckDir / "crosscheck.py") +
                                      " " + quoted(dir / "crosscheck.toml"));
        const std::string replay = "TKZ_SWEEP_CASE=" + std::to_string(sc.seed) + " (" +
                                   sc.summary + ")";
        if (rated.status != 0 && checked.status != 0) {
            ++refused;
            continue;
        }
        ASSERT_EQ(rated.status, 0) << replay << ": only tkz refused it: " << rated.err;
        ASSERT_EQ(checked.status, 0) << replay << ": only the cross-check refused it: "
                                     << checked.err;
        const std::string report =
            differencesOf(json::parse(bytesOf(dir / "tkz.json")), json::parse(checked.out));
        EXPECT_TRUE(report.empty()) << replay << ": items differ\n" << report;
        ++compared;
    }
    std::printf("[ crosscheck ] %d cases agree, %d refused by both\n", compared, refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, Crosscheck, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace tkz::test
