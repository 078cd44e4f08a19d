#pragma once
// Running the built tkz command on cases in a fresh folder: the folder, the command line with
// its exit status and output, and small file helpers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tkz::test {

namespace fs = std::filesystem;

inline const fs::path kSourceDir = TKZ_SOURCE_DIR;
inline const fs::path kDataDir = kSourceDir / "data";

inline std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A path as a quoted shell word.
inline std::string quoted(const fs::path& p) {
    std::string out = "'";
    for (const char c : p.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

struct Outcome {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

class TkzRun : public testing::Test {
protected:
    TkzRun() {
        std::random_device seed;
        root_ = fs::temp_directory_path() /
                ("tkz-rate-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root_);
    }
    ~TkzRun() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    static fs::path tkz() { return fs::path(TKZ_BIN_DIR) / "tkz"; }

    // Runs a shell command line in the test's folder.
    Outcome shell(const std::string& line) const {
        const fs::path out = root_ / "stdout.txt";
        const fs::path err = root_ / "stderr.txt";
        const std::string cmd =
            "cd " + quoted(root_) + " && " + line + " >" + quoted(out) + " 2>" + quoted(err);
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, bytesOf(out), bytesOf(err)};
    }

    // `tkz ARGS` with the shipped data of this source tree.
    Outcome tkzRun(const std::string& args) const {
        EXPECT_TRUE(fs::exists(tkz())) << "build the tkz target first";
        return shell("TKZ_DATA_DIR=" + quoted(kDataDir) + " " + quoted(tkz()) + " " + args);
    }

    // A working folder seeded by tkz init.
    fs::path workFolder(const std::string& name = "work") const {
        const fs::path w = root_ / name;
        const Outcome o = tkzRun("init " + quoted(w));
        EXPECT_EQ(o.status, 0) << o.err;
        return w;
    }

    fs::path root_;
};

}  // namespace tkz::test
