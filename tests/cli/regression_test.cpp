// Whole-run regression: every base case of tests/data/regression/cases, rated by each of the
// four method codes, must give exactly the "pair", "vectors", "safety" and "lives" of its golden
// NAME_mM.json (doubles bit for bit). A mismatch, or a missing golden, writes NAME_mM.json.out
// beside the golden and names the first items that differ; check the .out by hand, then copy it
// over the golden.
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using nlohmann::ordered_json;

const fs::path kRegressionDir = fs::path(TKZ_TEST_DATA) / "regression";
const char* const kStoredParts[] = {"pair", "vectors", "safety", "lives"};

struct Method {
    int code;
    const char* method;
    const char* version;
};

const Method kMethods[] = {{1, "iso", "handbook"},
                           {2, "iso", "standard"},
                           {3, "agma", "handbook"},
                           {4, "agma", "standard"}};

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kRegressionDir / "cases", ec)) {
        if (e.path().extension() == ".toml") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string text(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string shown(const ordered_json& j) {
    return j.is_null() ? "missing" : j.dump();
}

// Walks the golden and the run side by side. Doubles must have the same bits (so -0 and 0
// differ); an integer must stay an integer and a double a double.
void compare(const ordered_json& golden, const ordered_json& run, const std::string& where,
             std::vector<std::string>& out) {
    if (golden.is_number_float()) {
        if (!run.is_number_float()) {
            out.push_back(where + ": golden " + text(golden.get<double>()) + ", run " + shown(run));
            return;
        }
        const double g = golden.get<double>();
        const double r = run.get<double>();
        if (std::bit_cast<std::uint64_t>(g) != std::bit_cast<std::uint64_t>(r)) {
            out.push_back(where + ": golden " + text(g) + ", run " + text(r) + " (difference " +
                          text(r - g) + ")");
        }
    } else if (golden.is_array() || golden.is_object()) {
        if (run.type() != golden.type()) {
            out.push_back(where + ": golden " + golden.type_name() + ", run " + shown(run));
            return;
        }
        if (golden.is_array()) {
            if (run.size() != golden.size()) {
                out.push_back(where + ": golden " + std::to_string(golden.size()) + " items, run " +
                              std::to_string(run.size()));
            }
            for (std::size_t i = 0; i < std::min(golden.size(), run.size()); ++i) {
                compare(golden[i], run[i], where + "[" + std::to_string(i + 1) + "]", out);
            }
            return;
        }
        for (const auto& [key, value] : golden.items()) {
            const std::string at = where.empty() ? key : where + "." + key;
            compare(value, run.contains(key) ? run[key] : ordered_json(), at, out);
        }
        for (const auto& [key, value] : run.items()) {
            if (!golden.contains(key)) out.push_back(where + "." + key + ": not in the golden");
        }
    } else if (golden != run || golden.type() != run.type()) {
        out.push_back(where + ": golden " + golden.dump() + ", run " + shown(run));
    }
}

class Regression : public TkzRun, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    // The base case with the method and version of the run, and its geometry as an absolute
    // path (the case is written outside its folder).
    std::string caseText(const std::string& name, const Method& m) const {
        const fs::path base = kRegressionDir / "cases" / (name + ".toml");
        toml::table doc = toml::parse_file(base.string());
        EXPECT_FALSE(doc.contains("method") || doc.contains("version"))
            << base << ": the base cases leave the method to the test";
        const std::string geometry = doc["geometry"].value_or(std::string());
        EXPECT_FALSE(geometry.empty()) << base << " names no geometry";
        doc.insert_or_assign("geometry",
                             (base.parent_path() / geometry).lexically_normal().string());
        std::ostringstream body;
        body << doc << "\n";
        return "method = \"" + std::string(m.method) + "\"\nversion = \"" + m.version + "\"\n" +
               body.str();
    }
};

TEST_P(Regression, RunMatchesItsGolden) {
    const auto& [name, code] = GetParam();
    const Method& m = kMethods[code - 1];
    const std::string label = name + "_m" + std::to_string(code);
    const fs::path golden = kRegressionDir / (label + ".json");
    const fs::path out = fs::path(golden.string() + ".out");

    const fs::path work = workFolder();
    put(root_ / "case.toml", caseText(name, m));
    const Outcome rated = tkzRun("rate case.toml --dir " + quoted(work) + " --json run.json");
    ASSERT_EQ(rated.status, 0) << label << ": " << rated.err;

    const ordered_json full = ordered_json::parse(bytesOf(root_ / "run.json"));
    ASSERT_EQ(full["method"], code) << label;
    ordered_json run = ordered_json::object();
    for (const char* part : kStoredParts) {
        ASSERT_TRUE(full.contains(part)) << label << ": the JSON has no \"" << part << "\"";
        run[part] = full[part];
    }
    const std::string runText = run.dump(1) + "\n";
    // The golden must hold exactly what the run gave: its text reads back to the same bits.
    std::vector<std::string> lost;
    compare(run, ordered_json::parse(runText), "", lost);
    ASSERT_TRUE(lost.empty()) << label << ": the golden text loses bits at " << lost.front();

    std::error_code ec;
    if (!fs::exists(golden)) {
        put(out, runText);
        FAIL() << label << ": no golden " << golden << "; wrote " << out
               << ": check it by hand, then rename it to the golden";
    }
    std::vector<std::string> differences;
    compare(ordered_json::parse(bytesOf(golden)), run, "", differences);
    if (differences.empty()) {
        fs::remove(out, ec);  // a stale .out of an earlier failure
        return;
    }
    put(out, runText);
    std::string first;
    for (std::size_t i = 0; i < std::min<std::size_t>(differences.size(), 12); ++i) {
        first += "  " + differences[i] + "\n";
    }
    ADD_FAILURE() << label << ": " << differences.size() << " items differ from " << golden
                  << "; first ones:\n"
                  << first << "wrote " << out
                  << ": if the change is meant, check it by hand and copy it over the golden";
}

INSTANTIATE_TEST_SUITE_P(Cases, Regression,
                         testing::Combine(testing::ValuesIn(caseNames()),
                                          testing::Values(1, 2, 3, 4)),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             return std::get<0>(info.param) + "_m" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tkz::test
