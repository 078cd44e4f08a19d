// Finding the shipped data: TKZ_DATA_DIR when set (and only it), else beside the executable
// or in the source tree.
#include "formats/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "temp_dir.h"

namespace tkz {
namespace {

class DataDir : public testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("TKZ_DATA_DIR")) saved_ = v;
    }
    void TearDown() override {
        if (saved_) {
            setenv("TKZ_DATA_DIR", saved_->c_str(), 1);
        } else {
            unsetenv("TKZ_DATA_DIR");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DataDir, EnvironmentFolderComesFirstAndAlone) {
    test::TempDir dir;
    setenv("TKZ_DATA_DIR", dir.path().c_str(), 1);
    EXPECT_EQ(findDataDir(), std::nullopt);  // no Dhf1 there: no falling back elsewhere
    test::writeBytes(dir / "dhf1", "x");
    EXPECT_EQ(findDataDir(), dir.path());
}

TEST_F(DataDir, SourceTreeIsFoundFromABuildFolderInsideIt) {
    const std::string bin = TKZ_BIN_DIR, source = TKZ_SOURCE_DIR;
    if (bin.rfind(source + "/", 0) != 0 ||
        std::filesystem::path(bin).parent_path().parent_path() != source) {
        GTEST_SKIP() << "the build folder is not directly inside the source tree";
    }
    unsetenv("TKZ_DATA_DIR");
    const auto candidates = dataDirCandidates();
    ASSERT_FALSE(candidates.empty());
    const auto found = findDataDir();
    ASSERT_TRUE(found);
    EXPECT_TRUE(
        std::filesystem::equivalent(*found, std::filesystem::path(TKZ_SOURCE_DIR) / "data"));
}

}  // namespace
}  // namespace tkz
