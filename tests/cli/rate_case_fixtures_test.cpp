// Case files the fuzzer found (tests/data/fuzz/rate_case): each is bad input that `tkz rate`
// must refuse with its own message and exit status 2, never a crash. Several are TOML that
// the toml++ parser only handles by luck of its build (its internal assertions and
// "unreachable" markers are reached; see fuzz/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/cli/rate_fixture.h"

namespace tkz::test {
namespace {

class RateCaseFixtures : public TkzRun {};

TEST_F(RateCaseFixtures, EachIsRefusedAsBadInput) {
    std::vector<fs::path> fixtures;
    for (const auto& e : fs::directory_iterator(fs::path(TKZ_TEST_DATA) / "fuzz" / "rate_case")) {
        fixtures.push_back(e.path());
    }
    std::sort(fixtures.begin(), fixtures.end());
    ASSERT_FALSE(fixtures.empty());
    const fs::path work = workFolder();
    for (const fs::path& f : fixtures) {
        SCOPED_TRACE(f.filename().string());
        const Outcome o = tkzRun("rate " + quoted(f) + " --dir " + quoted(work));
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_EQ(o.err.rfind("tkz rate: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find("(line "), std::string::npos) << o.err;
    }
}

}  // namespace
}  // namespace tkz::test
