// Dumps and screenshots are written whole or not at all, and never through a name that could be
// one of the user's files.
#include "ui/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace tkz::ui {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FileWrite, ReplacesTheTargetAndTouchesNothingElse) {
    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("tkz-ui-write-" + std::to_string(seed()));
    fs::create_directories(dir);
    std::ofstream(dir / "d.txt") << "old";
    std::ofstream(dir / "d.txt.part") << "the user's own file";

    ASSERT_TRUE(writeFileAtomically((dir / "d.txt").string(), "new dump\n"));
    EXPECT_EQ(bytesOf(dir / "d.txt"), "new dump\n");
    EXPECT_EQ(bytesOf(dir / "d.txt.part"), "the user's own file");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    // A folder that does not exist: refused, nothing left behind.
    EXPECT_FALSE(writeFileAtomically((dir / "missing" / "d.txt").string(), "x"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tkz::ui
