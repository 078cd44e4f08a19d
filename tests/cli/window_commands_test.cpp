// `tkz workstation` and `tkz editor`: the working folder is seeded and the window program
// beside tkz runs in it; a tkz without its sibling programs starts nothing.
#include <gtest/gtest.h>

#include <string>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using WindowCommands = TkzRun;

TEST_F(WindowCommands, StartTheSiblingProgramInTheSeededFolder) {
    if (!fs::exists(fs::path(TKZ_BIN_DIR) / "tkzaut_m"))
        GTEST_SKIP() << "built without the window programs";
    struct Case {
        const char* command;
        const char* script;  // run offscreen; the dump shows the program is at work in DIR
        const char* shown;
    };
    const Case cases[] = {
        {"workstation", "wait 4000\ndump state.txt\n", "text=\"apri file\""},
        {"editor", "dump state.txt\n", "Acciaio cementato"},
    };
    for (const Case& c : cases) {
        const fs::path work = root_ / c.command / "lavoro";
        put(root_ / "script.txt", c.script);
        const Outcome o = tkzRun(std::string(c.command) + " " + quoted(work) +
                                 " -- --offscreen --events " + quoted(root_ / "script.txt"));
        ASSERT_EQ(o.status, 0) << c.command << "\n" << o.err;
        for (const char* seed : {"Dhf1", "Dhf5", "CODICI"})
            EXPECT_EQ(bytesOf(work / seed), bytesOf(kDataDir / seed)) << c.command << " " << seed;
        EXPECT_NE(bytesOf(work / "state.txt").find(c.shown), std::string::npos) << c.command;
    }
}

TEST_F(WindowCommands, WorkingFolderFromTheEnvironment) {
    if (!fs::exists(fs::path(TKZ_BIN_DIR) / "tkzdati"))
        GTEST_SKIP() << "built without the window programs";
    put(root_ / "script.txt", "dump state.txt\n");
    const std::string run =
        quoted(tkz()) + " editor -- --offscreen --events " + quoted(root_ / "script.txt");
    const Outcome fromWork =
        shell("TKZ_DATA_DIR=" + quoted(kDataDir) + " TKZ_WORK=" + quoted(root_ / "w") + " " + run);
    ASSERT_EQ(fromWork.status, 0) << fromWork.err;
    EXPECT_TRUE(fs::exists(root_ / "w" / "state.txt"));
    const Outcome fromHome = shell("env -u TKZ_WORK TKZ_DATA_DIR=" + quoted(kDataDir) +
                                   " HOME=" + quoted(root_ / "home") + " " + run);
    ASSERT_EQ(fromHome.status, 0) << fromHome.err;
    EXPECT_TRUE(fs::exists(root_ / "home" / "TKZ" / "state.txt"));
}

TEST_F(WindowCommands, WithoutTheSiblingNothingStarts) {
    fs::create_directories(root_ / "bin");
    fs::copy_file(tkz(), root_ / "bin" / "tkz");
    const Outcome o =
        shell("TKZ_DATA_DIR=" + quoted(kDataDir) + " " + quoted(root_ / "bin" / "tkz") +
              " workstation " + quoted(root_ / "lavoro"));
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("tkzaut_m not found beside tkz"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(root_ / "lavoro"));
    const Outcome two = tkzRun("editor a b");
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("after --"), std::string::npos) << two.err;
}

}  // namespace
}  // namespace tkz::test
