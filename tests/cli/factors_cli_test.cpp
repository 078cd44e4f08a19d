// `tkz factors show|check|list`, run as the user runs them in a working folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kTkz = fs::path(TKZ_BIN_DIR) / "tkz";
const fs::path kData = fs::path(TKZ_SOURCE_DIR) / "data";

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

struct Folder {
    Folder() {
        std::random_device seed;
        path = fs::temp_directory_path() / ("tkz-factors-cli-" + std::to_string(seed()));
        fs::create_directories(path);
        for (int k = 1; k <= 5; ++k) {
            const std::string name = "Dhf" + std::to_string(k);
            fs::copy_file(kData / name, path / name);
        }
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome tkz(const Folder& f, const std::vector<std::string>& args) {
    std::string cmd = "cd " + quoted(f.path.string()) + " && " + quoted(kTkz.string());
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " >out.txt 2>err.txt";
    Outcome r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readBytes(f.path / "out.txt");
    r.err = readBytes(f.path / "err.txt");
    return r;
}

TEST(FactorsCli, ShowPrintsTheDataPageOfASetByNumberOrFile) {
    Folder f;
    const Outcome byNumber = tkz(f, {"factors", "show", "4"});
    ASSERT_EQ(byNumber.status, 0) << byNumber.err;
    EXPECT_EQ(byNumber.out.rfind("File n.4  -  Didascalia:  Pignone cementato rettificato / "
                                 "ruota bonificata 300 HB\n",
                                 0),
              0u)
        << byNumber.out;
    EXPECT_NE(byNumber.out.find("\nDurezza Brinell della ruota sul fianco del dente:  HB_2 = 300 "
                                "kp/mm²\n"),
              std::string::npos);
    EXPECT_NE(byNumber.out.find("\n    \"       Esponente 2° ramo curva rottura  A2_F = 56\n"),
              std::string::npos);
    EXPECT_EQ(std::count(byNumber.out.begin(), byNumber.out.end(), '\n'), 24);
    const Outcome byFile = tkz(f, {"factors", "show", (f.path / "Dhf4").string()});
    EXPECT_EQ(byFile.out, byNumber.out);

    const Outcome missing = tkz(f, {"factors", "show", "9"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Dhf9"), std::string::npos) << missing.err;
    EXPECT_EQ(tkz(f, {"factors", "show"}).status, 2);
}

TEST(FactorsCli, CheckListsTheIncompatibilitiesAndSaysSoByItsStatus) {
    Folder f;
    const Outcome clean = tkz(f, {"factors", "check", "1"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.out, "-  nessuna riscontrata\n");
    // Set 4 without its HB_2: the carburised pinion over a soft wheel is pointed out.
    std::string four = readBytes(f.path / "Dhf4");
    four.replace(four.find(",300,"), 5, ",0,");
    std::ofstream(f.path / "Dhf7", std::ios::binary) << four;
    const Outcome flagged = tkz(f, {"factors", "check", "7"});
    EXPECT_EQ(flagged.status, 1);
    EXPECT_EQ(flagged.out.rfind("-  Se pignone rettificato o sbarbato, assegnare HB2 per ZW_2  e "
                                "CH_2\n",
                                0),
              0u)
        << flagged.out;
}

TEST(FactorsCli, ListShowsTheArchiveOfAFolder) {
    Folder f;
    fs::remove(f.path / "Dhf2");
    std::ofstream(f.path / "dhf12", std::ios::binary) << readBytes(f.path / "Dhf1");
    const Outcome here = tkz(f, {"factors", "list"});
    ASSERT_EQ(here.status, 0) << here.err;
    EXPECT_EQ(here.out.substr(0, 8), "  1  -  ");
    EXPECT_EQ(here.out.find("  2  -  "), std::string::npos);
    EXPECT_NE(here.out.find("\n12  -  Acciaio cementato"), std::string::npos) << here.out;
    EXPECT_EQ(tkz(f, {"factors", "list", f.path.string()}).out, here.out);
    fs::create_directories(f.path / "empty");
    EXPECT_EQ(tkz(f, {"factors", "list", "empty"}).status, 1);
    EXPECT_EQ(tkz(f, {"factors", "list", "nowhere"}).status, 1);
}

}  // namespace
