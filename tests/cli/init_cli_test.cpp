// `tkz init DIR`: seeds a working folder with the shipped sets and CODICI, never replacing a
// file that is there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(TKZ_SOURCE_DIR) / "data";
const char* const kSeeds[] = {"Dhf1", "Dhf2", "Dhf3", "Dhf4", "Dhf5", "CODICI"};

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

class InitCommand : public testing::Test {
protected:
    InitCommand() {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("tkz-init-" + std::to_string(seed()));
        fs::create_directories(root_);
    }
    ~InitCommand() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Exit status of `tkz init target` with the shipped data of this source tree.
    int init(const fs::path& target, const fs::path& data = kData) {
        const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
        EXPECT_TRUE(fs::exists(tkz)) << "build the tkz target first";
        const std::string cmd = "TKZ_DATA_DIR='" + data.string() + "' '" + tkz.string() +
                                "' init '" + target.string() + "' >'" +
                                (root_ / "out.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_;
};

TEST_F(InitCommand, SeedsAnEmptyFolder) {
    const fs::path work = root_ / "nuovo" / "lavoro";  // made when missing
    ASSERT_EQ(init(work), 0) << bytesOf(root_ / "out.txt");
    for (const char* name : kSeeds) {
        EXPECT_EQ(bytesOf(work / name), bytesOf(kData / name)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 6);
}

TEST_F(InitCommand, LeavesFilesThatAreThereUntouched) {
    const fs::path work = root_ / "lavoro";
    fs::create_directories(work);
    put(work / "Dhf3", "my own set 3");
    put(work / "codici", "my own codes");  // another case of the name is the same file
    ASSERT_EQ(init(work), 0) << bytesOf(root_ / "out.txt");
    EXPECT_EQ(bytesOf(work / "Dhf3"), "my own set 3");
    EXPECT_EQ(bytesOf(work / "codici"), "my own codes");
    EXPECT_FALSE(fs::exists(work / "CODICI") && !fs::equivalent(work / "CODICI", work / "codici"));
    for (const char* name : {"Dhf1", "Dhf2", "Dhf4", "Dhf5"}) {
        EXPECT_EQ(bytesOf(work / name), bytesOf(kData / name)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 6);
}

TEST_F(InitCommand, FolderThatCannotBeWrittenOrDataNotFound) {
    put(root_ / "plain", "a file, not a folder");
    EXPECT_EQ(init(root_ / "plain" / "lavoro"), 1);
    fs::create_directories(root_ / "vuoto");
    EXPECT_EQ(init(root_ / "lavoro", root_ / "vuoto"), 1);  // no shipped data there
    EXPECT_FALSE(fs::exists(root_ / "lavoro"));
}

}  // namespace
