// The rating engine against the independent re-computation in tests/crosscheck: for each
// case there, the geometry file is written from its pair data, the case is rated with
// `tkz rate --json`, the re-computation is run on the same case, and every item of
// "vectors", "safety", "lives" and "pair" must agree to 1e-9 relative (1e-12 absolute near
// zero). Every differing item is reported by name and 1-based position.
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "rate_fixture.h"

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

    const json mine = json::parse(bytesOf(root_ / "tkz.json"));
    const json theirs = json::parse(checked.out);
    std::vector<std::string> differences;
    for (const char* part : {"vectors", "safety", "lives", "pair"}) {
        ASSERT_TRUE(theirs.contains(part)) << "the cross-check gave no \"" << part << "\"";
        compare(mine.contains(part) ? mine[part] : json(), theirs[part], part, differences);
    }
    std::string report;
    for (const std::string& d : differences) report += "  " + d + "\n";
    EXPECT_TRUE(differences.empty())
        << GetParam() << ": " << differences.size() << " items differ\n"
        << report;
}

INSTANTIATE_TEST_SUITE_P(Cases, Crosscheck, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace tkz::test
