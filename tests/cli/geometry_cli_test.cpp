// `tkz geometry write` and `tkz geometry show`, run as the user runs them: every value of a
// PAIR.toml comes back exactly, the shipped files are what their PAIR.toml makes, the
// geometry folder is found, and bad input names the key with exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "formats/geometry_file.h"
#include "kernel/numtext.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTkz = fs::path(TKZ_BIN_DIR) / "tkz";
const fs::path kData = fs::path(TKZ_SOURCE_DIR) / "data";
const fs::path kFixtures = fs::path(TKZ_TEST_DATA) / "geometry";

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = fs::temp_directory_path() /
                ("tkz-geometry-cli-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Runs tkz with the arguments; env is put in front of the command ("NAME=value ...").
RunResult tkz(const TempDir& dir, const std::vector<std::string>& args,
              const std::string& env = "") {
    std::string cmd = env + " " + quoted(kTkz.string());
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " >" + quoted((dir / "stdout.txt").string()) + " 2>" +
           quoted((dir / "stderr.txt").string());
    RunResult r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readBytes(dir / "stdout.txt");
    r.err = readBytes(dir / "stderr.txt");
    return r;
}

// The listing of `show`: "key value" lines under [section] headings; keys of the gear
// sections and of the derived values get the section as a prefix ("pinion.x").
std::map<std::string, std::string> parseListing(const std::string& out) {
    std::map<std::string, std::string> values;
    std::string prefix;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            const std::string section = line.substr(1, line.size() - 2);
            prefix = section == "pinion" || section == "wheel" || section == "derived"
                         ? section + "."
                         : "";
            continue;
        }
        const std::size_t gap = line.find(' ');
        const std::size_t value = line.find_first_not_of(' ', gap);
        values[prefix + line.substr(0, gap)] = value == std::string::npos ? "" : line.substr(value);
    }
    return values;
}

// What the listing must show for a TOML value: numbers in the exact round-trip form.
std::string expectedText(const toml::node& n) {
    if (const auto* i = n.as_integer()) return tkz::roundTripText(static_cast<double>(i->get()));
    if (const auto* f = n.as_floating_point()) return tkz::roundTripText(f->get());
    if (const auto* s = n.as_string()) return "\"" + s->get() + "\"";
    std::string joined;
    for (const toml::node& item : *n.as_array()) {
        if (!joined.empty()) joined += ", ";
        joined += expectedText(item);
    }
    return joined;
}

void expectEveryValueListed(const toml::table& table, const std::string& prefix,
                            const std::map<std::string, std::string>& listed) {
    for (auto&& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const auto* sub = node.as_table()) {
            expectEveryValueListed(*sub, name + ".", listed);
        } else if (name == "suppl_table") {
            const toml::array& rows = *node.as_array();
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const std::string rowKey = "suppl_table[" + std::to_string(r + 1) + "]";
                ASSERT_TRUE(listed.count(rowKey)) << rowKey;
                EXPECT_EQ(listed.at(rowKey), expectedText(rows[r])) << rowKey;
            }
        } else {
            ASSERT_TRUE(listed.count(name)) << name << " not listed";
            EXPECT_EQ(listed.at(name), expectedText(node)) << name;
        }
    }
}

struct PairFile {
    fs::path toml;
    fs::path shipped;  // the file made from it
};

std::vector<PairFile> pairFiles() {
    std::vector<PairFile> out;
    for (const char* n : {"file1", "file2", "file3"}) {
        out.push_back({kData / (std::string(n) + ".toml"), kData / n});
    }
    for (const char* n :
         {"double_helical", "single_gear", "spur_high_contact", "bu_zero", "non_whole_teeth"}) {
        out.push_back({kFixtures / (std::string(n) + ".toml"), kFixtures / n});
    }
    return out;
}

TEST(GeometryCli, WriteThenShowGivesEveryInputValueBack) {
    TempDir dir;
    for (const PairFile& pf : pairFiles()) {
        SCOPED_TRACE(pf.toml.filename().string());
        const fs::path out = dir / "written";
        const RunResult w = tkz(dir, {"geometry", "write", pf.toml.string(), out.string()});
        ASSERT_EQ(w.status, 0) << w.err;
        // The shipped file is exactly what its PAIR.toml makes.
        EXPECT_EQ(readBytes(out), readBytes(pf.shipped));

        const RunResult s = tkz(dir, {"geometry", "show", out.string()});
        ASSERT_EQ(s.status, 0) << s.err;
        const auto listed = parseListing(s.out);
        expectEveryValueListed(toml::parse_file(pf.toml.string()), "", listed);

        // Derived values are there for every pair (not for the single gear).
        if (listed.count("derived.single_gear") == 0) {
            for (const char* k :
                 {"dw1", "dw2", "αt", "βb", "αwt", "ε1", "ε2", "εα", "εβ", "Zε²", "XB", "XD"}) {
                EXPECT_TRUE(listed.count(std::string("derived.") + k)) << k;
            }
        }
    }
}

TEST(GeometryCli, ShowDerivedValuesOfTheSamples) {
    TempDir dir;
    const RunResult s = tkz(dir, {"geometry", "show", (kData / "file1").string()});
    ASSERT_EQ(s.status, 0) << s.err;
    const auto listed = parseListing(s.out);
    // Plain number form: leading blank, no 0 before the point, 15 digits at most.
    EXPECT_EQ(listed.at("derived.αt"), "20");
    EXPECT_EQ(listed.at("derived.c'"), "14");
    EXPECT_EQ(listed.at("derived.contact_class"), "0");
    const double epsAlpha = tkz::lenientNumber(listed.at("derived.εα"));
    EXPECT_GT(epsAlpha, 1.2);
    EXPECT_LT(epsAlpha, 2.2);

    const RunResult single = tkz(dir, {"geometry", "show", (kFixtures / "single_gear").string()});
    EXPECT_EQ(single.status, 0);
    EXPECT_NE(single.out.find("E' stato chiamato un file di ruota singola!"), std::string::npos);
}

TEST(GeometryCli, ShowByNumberInTheGeometryFolder) {
    TempDir dir;
    fs::create_directories(dir / "corvu");
    fs::copy_file(kData / "file1", dir / "corvu" / "FILE1");  // names match in any case
    const RunResult r =
        tkz(dir, {"geometry", "show", "1"}, "TKZ_GEOMETRY_DIR=" + quoted((dir / "corvu").string()));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(parseListing(r.out).at("a"), "355.4747845863672");

    // Without TKZ_GEOMETRY_DIR: Corvuwd in the home folder.
    fs::create_directories(dir / "home" / "Corvuwd");
    fs::copy_file(kData / "file3", dir / "home" / "Corvuwd" / "file3");
    const RunResult h = tkz(dir, {"geometry", "show", "3"},
                            "env -u TKZ_GEOMETRY_DIR HOME=" + quoted((dir / "home").string()));
    ASSERT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(parseListing(h.out).at("s"), "-1");

    const RunResult missing =
        tkz(dir, {"geometry", "show", "2"}, "TKZ_GEOMETRY_DIR=" + quoted((dir / "corvu").string()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("file2"), std::string::npos) << missing.err;
}

TEST(GeometryCli, BadPairDataNamesTheKey) {
    TempDir dir;
    const std::string good = readBytes(kData / "file2.toml");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    const long mnLine = 1 + std::count(good.begin(), good.begin() + good.find("mn = "), '\n');
    struct Case {
        std::string toml;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"modulo = 3\n" + good, "\"modulo\""},
        {replaced("mn = 1.75", "mn = \"uno\""), "\"mn\""},
        {replaced("z2 = 58\n", ""), "\"z2\" is missing"},
        {replaced("\ns = 1\n", "\ns = 0.5\n"), "\"s\""},
        {replaced("P = 4", "P = 3"), "\"P\""},
        {replaced("[pinion]\n", "[pinion]\nxx = 1\n"), "\"pinion.xx\""},
        {replaced("[wheel]\nx = 0.05", "[wheel]\nx = nan"), "\"wheel.x\""},
        {replaced("[wheel]\nx = 0.05\n", "[wheel]\n"), "\"wheel.x\" is missing"},
        {"suppl_ints = [1, 2, 3]\n" + good, "\"suppl_ints\""},
        {"suppl_ints = [1, 2, 3, 70000]\n" + good, "\"suppl_ints[4]\""},
        {"record9 = [1, 2]\n" + good, "\"record9\""},
        {"suppl6 = [1, 2, 3, 4, 5, \"6\"]\n" + good, "\"suppl6[6]\""},
        {replaced("mn = 1.75", "mn = = 1.75"), "(line " + std::to_string(mnLine) + ","},
    };
    for (const Case& c : cases) {
        writeBytes(dir / "pair.toml", c.toml);
        const RunResult r =
            tkz(dir, {"geometry", "write", (dir / "pair.toml").string(), (dir / "out").string()});
        EXPECT_EQ(r.status, 2) << c.named << ": " << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << c.named;
    }
}

TEST(GeometryCli, FileProblemsAndImpossiblePairs) {
    TempDir dir;
    const std::string toml = (kData / "file1.toml").string();
    // Cannot be read or written: status 1.
    EXPECT_EQ(
        tkz(dir, {"geometry", "write", (dir / "none.toml").string(), (dir / "o").string()}).status,
        1);
    EXPECT_EQ(tkz(dir, {"geometry", "write", toml, (dir / "no" / "such" / "o").string()}).status,
              1);
    EXPECT_EQ(tkz(dir, {"geometry", "show", (dir / "none").string()}).status, 1);
    const RunResult cut = tkz(dir, {"geometry", "show", (kFixtures / "truncated").string()});
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.err.find("item 282"), std::string::npos) << cut.err;

    // A centre distance no pair can have: no file is written (2), and a file that holds one
    // (written by another program) is listed but its pair is refused (2).
    std::string bad = readBytes(kData / "file1.toml");
    bad.replace(bad.find("a = 355.4747845863672"), 21, "a = 100");
    writeBytes(dir / "bad.toml", bad);
    const RunResult w =
        tkz(dir, {"geometry", "write", (dir / "bad.toml").string(), (dir / "bad").string()});
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.err.find("key \"a\": a = 100: the centre distance must exceed"), std::string::npos)
        << w.err;
    EXPECT_FALSE(fs::exists(dir / "bad"));
    tkz::GeometryFile file = tkz::readGeometryFile(kData / "file1");
    file.pair.a = 100;
    tkz::writeGeometryFile(dir / "bad", file);
    const RunResult r = tkz(dir, {"geometry", "show", (dir / "bad").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(parseListing(r.out)["a"], "100");  // the file's values are listed
    EXPECT_NE(r.err.find("a = 100: the centre distance"), std::string::npos) << r.err;

    EXPECT_EQ(tkz(dir, {"geometry"}).status, 2);
    EXPECT_EQ(tkz(dir, {"geometry", "show"}).status, 2);
}

}  // namespace
