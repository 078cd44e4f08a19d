// The help of the tkz command: a page with an example for every command, the examples still
// run, help asked anywhere never runs the command, and mistyped words are answered with the
// nearest valid one before anything is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using HelpCli = TkzRun;

// The command names of the list in `tkz --help`.
std::vector<std::string> listedCommands(const std::string& overview) {
    std::vector<std::string> names;
    std::istringstream in(overview);
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "commands:") {
            inList = true;
        } else if (inList && line.empty()) {
            break;
        } else if (inList && line.size() > 2 && line[2] != ' ') {
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    return names;
}

// The lines of the "examples:" section of a help page, without their indent.
std::vector<std::string> examplesOf(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "examples:") {
            inSection = true;
        } else if (inSection && line.rfind("  ", 0) == 0) {
            lines.push_back(line.substr(2));
        } else if (inSection) {
            break;
        }
    }
    return lines;
}

TEST_F(HelpCli, EveryCommandHasAPageWithAnExampleOfItself) {
    const Outcome overview = tkzRun("--help");
    ASSERT_EQ(overview.status, 0) << overview.err;
    const std::vector<std::string> names = listedCommands(overview.out);
    for (const char* expected : {"case-depth", "editor", "factors", "geometry", "init", "rate",
                                 "report", "selfcheck", "workstation"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    EXPECT_FALSE(examplesOf(overview.out).empty());
    for (const std::string& name : names) {
        for (const std::string& ask : {name + " --help", name + " -h", "help " + name}) {
            const Outcome page = tkzRun(ask);
            EXPECT_EQ(page.status, 0) << ask << "\n" << page.err;
            EXPECT_EQ(page.out.rfind("usage: tkz " + name, 0), 0u) << ask << "\n" << page.out;
            const std::vector<std::string> examples = examplesOf(page.out);
            EXPECT_TRUE(std::any_of(examples.begin(), examples.end(),
                                    [&](const std::string& e) {
                                        return e == "tkz " + name ||
                                               e.rfind("tkz " + name + " ", 0) == 0;
                                    }))
                << name << " has no example of itself";
        }
    }
}

// The examples of the batch commands, run in order in a scratch home folder: a stale
// example (a renamed option, a moved sample file) fails here.
TEST_F(HelpCli, ExamplesOfTheBatchCommandsRun) {
    fs::create_directories(root_ / "tmp");
    for (const char* name :
         {"init", "rate", "report", "case-depth", "geometry", "factors", "selfcheck", "case",
          "compare", "plot", "sweep", "verify"}) {
        const Outcome page = tkzRun(std::string(name) + " --help");
        for (std::string line : examplesOf(page.out)) {
            const std::string scratch = (root_ / "tmp").string() + "/";
            for (std::size_t at = line.find("/tmp/"); at != std::string::npos;
                 at = line.find("/tmp/", at + scratch.size()))
                line.replace(at, 5, scratch);
            line.replace(0, 3, quoted(tkz()));
            // No Corvuwd in this home folder: `geometry show 1` reads the shipped sample.
            const Outcome run = shell("env -u TKZ_GEOMETRY_DIR HOME=" + quoted(root_) +
                                      " TKZ_DATA_DIR=" + quoted(kDataDir) + " " + line);
            EXPECT_EQ(run.status, 0) << line << "\n" << run.err;
        }
    }
}

TEST_F(HelpCli, HelpAnywhereShowsThePageAndRunsNothing) {
    fs::create_directories(root_ / "cwd");
    for (const char* line :
         {"init --help", "init -h", "init x --help", "rate case.toml --dir out --help",
          "geometry write --help", "workstation w --help"}) {
        const Outcome o = shell("cd cwd && " + quoted(tkz()) + " " + std::string(line));
        EXPECT_EQ(o.status, 0) << line << "\n" << o.err;
        EXPECT_EQ(o.out.rfind("usage: tkz ", 0), 0u) << line;
    }
    EXPECT_TRUE(fs::is_empty(root_ / "cwd")) << "a help request made a file or a folder";
}

TEST_F(HelpCli, MistypedWordsGetTheNearestValidOne) {
    struct Case {
        std::string args;
        std::string suggestion;
    };
    const Case cases[] = {
        {"rat x.toml", "'rate'"},
        {"raet x.toml", "'rate'"},  // letters swapped
        {"rep", "'report'"},        // the beginning of a command
        {"RATE", "'rate'"},
        {"--verison", "'--version'"},
        {"rate x.toml --jsn out.json", "'--json'"},
        {"rate x.toml --dir --summary --sumary", "'--summary'"},  // --dir took "--summary"
        {"report --langs en", "'--lang'"},
        {"case-depth c.toml --phlim 1,2", "'--ph-lim'"},
        {"geometry shw 1", "'show'"},
        {"factors lsit", "'list'"},
    };
    for (const Case& c : cases) {
        const Outcome o = shell("cd " + quoted(root_) + " && " + quoted(tkz()) + " " + c.args);
        EXPECT_EQ(o.status, 2) << c.args;
        EXPECT_NE(o.err.find("did you mean " + c.suggestion), std::string::npos) << c.args << "\n"
                                                                                 << o.err;
    }
    const Outcome noOptions = tkzRun("init --fresh work");
    EXPECT_EQ(noOptions.status, 2);
    EXPECT_NE(noOptions.err.find("takes no options"), std::string::npos) << noOptions.err;
    EXPECT_FALSE(fs::exists(root_ / "work"));
    EXPECT_FALSE(fs::exists(root_ / "--fresh"));
    // A value that begins with a minus is the option's value, not an option.
    const Outcome note = tkzRun("case-depth missing.toml --note --not-an-option");
    EXPECT_EQ(note.err.find("unknown option"), std::string::npos) << note.err;
}

TEST_F(HelpCli, VersionTellsWhereTheDataIs) {
    const Outcome o = tkzRun("--version");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(std::regex_search(o.out, std::regex("^tkz [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << o.out;
    EXPECT_NE(o.out.find("shipped data: " + kDataDir.string() + "\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("geometry files: "), std::string::npos) << o.out;
}

}  // namespace
}  // namespace tkz::test
