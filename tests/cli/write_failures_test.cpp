// Every file `tkz` writes, into a folder that is read-only, missing or on a full disk: the
// command exits with status 1 and says why on standard error, claims nothing on standard
// output, and leaves the files of before as they were (no half-written file, no temporary).
// A command whose job is to make its folder (init, plot --out) makes a missing one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rate_fixture.h"
#include "tests/support/failing_folder.h"

namespace tkz::test {
namespace {

// The system's own words, which tkz passes on (a missing working folder is named as such).
bool saysWhy(const std::string& err, WriteFailure f) {
    switch (f) {
        case WriteFailure::ReadOnly:
            return err.find("Read-only file system") != std::string::npos;
        case WriteFailure::Missing:
            return err.find("No such file or directory") != std::string::npos ||
                   err.find("does not exist") != std::string::npos;
        case WriteFailure::Full:
            return err.find("No space left on device") != std::string::npos;
    }
    return false;
}

// Lines of standard output that name a file in the folder as written (not "kept").
std::vector<std::string> claimedIn(const std::string& out, const fs::path& dir) {
    std::vector<std::string> claimed;
    std::size_t from = 0;
    for (std::size_t end; (end = out.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = out.substr(from, end - from);
        if (line.find(dir.string()) != std::string::npos && line.rfind("kept", 0) != 0)
            claimed.push_back(line);
    }
    return claimed;
}

struct Row {
    const char* what;
    // The command line; {F} is the failing folder, {E} the examples, {D} the shipped data.
    std::string args;
    // Files of an earlier run in {F}, by a command line run before the folder fails
    // (empty: a file "earlier" named like the output).
    std::string earlierRun;
    std::string earlierFile;
    bool makesAMissingFolder = false;
};

const Row kRows[] = {
    {"rate: result files and CODICI", "rate {E}/file2.toml --dir {F}",
     "rate {E}/file2.toml --dir {F}", ""},
    {"rate --json", "rate {E}/file2.toml --dir work --json {F}/rating.json", "", "rating.json"},
    {"report --pdf", "report --dir work --lang en --pdf {F}/report.pdf", "", "report.pdf"},
    {"case export", "case export --duty {E}/file2.toml --dir work --out {F}/case.toml", "",
     "case.toml"},
    {"geometry write", "geometry write {D}/file2.toml {F}/file2", "", "file2"},
    {"plot --out", "plot {E}/file2.toml --dir work --out {F}", "", "life-rh.svg", true},
    {"sweep --out", "sweep {E}/file2.toml --dir work --vary torque_scale=0.5:1:0.5 --out {F}/s.csv",
     "", "s.csv"},
    {"compare --json", "compare {E}/file2.toml --dir work --json {F}/cmp.json", "", "cmp.json"},
    {"init", "init {F}", "", "CODICI", true},
    {"case-depth: INDUR1, INDUR2 and result files",
     "case-depth {E}/file1.toml --levels 2 --ph-lim 1900,1900 --sigma-id-lim 500,520 --dir {F}",
     "case-depth {E}/file1.toml --levels 2 --ph-lim 1900,1900 --sigma-id-lim 500,520 --dir {F}",
     ""},
};

std::string expand(std::string s, const fs::path& failing) {
    const std::pair<std::string, std::string> keys[] = {{"{F}", quoted(failing)},
                                                        {"{E}", quoted(kDataDir / "examples")},
                                                        {"{D}", quoted(kDataDir)}};
    for (const auto& [key, value] : keys)
        for (std::size_t at; (at = s.find(key)) != std::string::npos;)
            s.replace(at, key.size(), value);
    return s;
}

class TkzWrites : public TkzRun, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(TkzWrites, ExitWithStatusOneAndLeaveTheEarlierFiles) {
    workFolder();
    ASSERT_EQ(tkzRun("rate " + quoted(kDataDir / "examples" / "file2.toml") + " --dir work").status,
              0);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        FailingFolder folder(GetParam());
        if (!folder.available().empty()) GTEST_SKIP() << folder.available();
        if (!row.earlierRun.empty()) {
            ASSERT_EQ(tkzRun("init " + quoted(folder.dir())).status, 0);
            const Outcome first = tkzRun(expand(row.earlierRun, folder.dir()));
            ASSERT_EQ(first.status, 0) << first.err;
        } else {
            put(folder / row.earlierFile, "earlier\r\n");
        }
        const auto before = folderSnapshot(folder.dir());
        ASSERT_TRUE(folder.arm());
        const Outcome o = tkzRun(expand(row.args, folder.dir()));
        if (GetParam() == WriteFailure::Missing && row.makesAMissingFolder) {
            EXPECT_EQ(o.status, 0) << o.err;
            continue;
        }
        EXPECT_EQ(o.status, 1) << o.out << o.err;
        EXPECT_TRUE(saysWhy(o.err, GetParam())) << o.err;
        EXPECT_EQ(claimedIn(o.out, folder.dir()), std::vector<std::string>{});
        EXPECT_TRUE(keptAsBefore(folder, before));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, TkzWrites, ::testing::ValuesIn(kAllWriteFailures),
                         [](const auto& info) { return failureTestName(info.param); });

}  // namespace
}  // namespace tkz::test
