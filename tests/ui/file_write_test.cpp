// Dumps and screenshots are written whole or not at all, and never through a name that could be
// one of the user's files.
#include "ui/file_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/support/failing_folder.h"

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

// The cause is left in errno for the caller's message; the file of before stays.
class FileWriteFailures : public ::testing::TestWithParam<test::WriteFailure> {};

TEST_P(FileWriteFailures, LeaveTheCauseInErrnoAndTheEarlierFile) {
    test::FailingFolder folder(GetParam());
    if (!folder.available().empty()) GTEST_SKIP() << folder.available();
    std::ofstream(folder / "Vuvori-1.pdf") << "the report of before";
    ASSERT_TRUE(folder.arm());
    errno = 0;
    EXPECT_FALSE(writeFileAtomically((folder / "Vuvori-1.pdf").string(), std::string(20000, 'p')));
    const int expected[] = {EROFS, ENOENT, ENOSPC};
    EXPECT_EQ(errno, expected[static_cast<int>(GetParam())]);
    if (GetParam() != test::WriteFailure::Missing) {
        EXPECT_EQ(test::folderSnapshot(folder.dir()),
                  (decltype(test::folderSnapshot(folder.dir())){
                      {"Vuvori-1.pdf", "the report of before"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, FileWriteFailures, ::testing::ValuesIn(test::kAllWriteFailures),
                         [](const auto& info) { return test::failureTestName(info.param); });

}  // namespace
}  // namespace tkz::ui
