// `tkz compare`: each method's column is the rating `tkz rate` makes by that method, a method
// that fails shows its message while the others print, and the working folder is left as it
// was.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using nlohmann::json;

struct Column {
    const char* method;
    const char* version;
    int edition;  // 0: the case's own
};

const Column kColumns[] = {{"iso", "standard", 2006},
                           {"iso", "standard", 1996},
                           {"iso", "handbook", 0},
                           {"agma", "standard", 0},
                           {"agma", "handbook", 0}};

// Every file of a folder with its bytes and time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        out[e.path().filename().string()] = {bytesOf(e.path()), fs::last_write_time(e.path())};
    }
    return out;
}

void replaceLine(std::string& text, const std::string& key, const std::string& line) {
    const std::size_t at = text.find("\n" + key + " = ");
    ASSERT_NE(at, std::string::npos) << key;
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, line);
}

// A shipped example with its geometry found from anywhere, rated by one method.
std::string exampleBy(const std::string& name, const Column& c) {
    std::string text = bytesOf(kDataDir / "examples" / (name + ".toml"));
    replaceLine(text, "geometry", "geometry = " + quoted(kDataDir / name));
    replaceLine(text, "method", std::string("method = \"") + c.method + "\"");
    replaceLine(text, "version", std::string("version = \"") + c.version + "\"");
    if (c.edition != 0) {
        const std::string edition = "edition = " + std::to_string(c.edition);
        if (text.find("\nedition = ") != std::string::npos) {
            replaceLine(text, "edition", edition);
        } else {
            text += "\n[iso]\n" + edition + "\n";
        }
    }
    return text;
}

class CompareCommand : public TkzRun {};

TEST_F(CompareCommand, EachColumnIsThePlainRatingByItsMethod) {
    const fs::path work = workFolder();
    const fs::path scratch = workFolder("scratch");
    for (const char* name : {"file1", "file2", "file3"}) {
        SCOPED_TRACE(name);
        const auto before = snapshot(work);
        const Outcome o =
            tkzRun("compare " + quoted(kDataDir / "examples" / (std::string(name) + ".toml")) +
                   " --dir work --json compare.json");
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(snapshot(work), before) << "the working folder was changed";
        for (const char* heading :
             {"ISO 6336:2006", "ISO 6336:1996", "ISO K.P. (2006)", "AGMA 2001-C95", "AGMA K.P.",
              "Pinion, level 1", "Wheel, all levels", "YF·YS (ISO), J (AGMA)"}) {
            EXPECT_NE(o.out.find(heading), std::string::npos) << heading;
        }

        const json compared = json::parse(bytesOf(root_ / "compare.json"));
        ASSERT_EQ(compared["methods"].size(), std::size(kColumns));
        for (std::size_t k = 0; k < std::size(kColumns); ++k) {
            SCOPED_TRACE(compared["methods"][k]["method"].get<std::string>());
            put(root_ / "case.toml", exampleBy(name, kColumns[k]));
            const Outcome rated = tkzRun("rate case.toml --dir scratch --json rated.json");
            ASSERT_EQ(rated.status, 0) << rated.err;
            json plain = json::parse(bytesOf(root_ / "rated.json"));
            json column = compared["methods"][k]["rating"];
            ASSERT_TRUE(compared["methods"][k]["rated"].get<bool>());
            plain.erase("runLabel");
            column.erase("runLabel");
            EXPECT_EQ(column, plain);
        }
    }
}

// Cf = 0 in the factor set: the AGMA ratings refuse the set, the ISO ones do not use it.
TEST_F(CompareCommand, AFailingMethodShowsItsMessageWhileTheOthersPrint) {
    const fs::path work = workFolder();
    std::string set = bytesOf(work / "Dhf1");
    const std::size_t at = set.find("1550,1550,1,1,22");
    ASSERT_NE(at, std::string::npos);
    set.replace(at, 16, "1550,1550,0,1,22");
    put(root_ / "no-cf", set);
    put(root_ / "case.toml", "geometry = " + quoted(kDataDir / "file2") +
                                 "\nfactors = \"no-cf\"\nmethod = \"iso\"\n[duty]\nka = 1.25\n"
                                 "levels = [{ n1 = 2800, t1 = 45, hours = 3000 }]\n");
    const auto before = snapshot(work);
    const Outcome o = tkzRun("compare case.toml --dir work --json compare.json");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(snapshot(work), before);

    const json j = json::parse(bytesOf(root_ / "compare.json"));
    for (std::size_t k = 0; k < 5; ++k) {
        const json& m = j["methods"][k];
        const bool agma = k >= 3;
        EXPECT_EQ(m["rated"].get<bool>(), !agma) << m["method"];
        if (agma) {
            EXPECT_EQ(m["status"], 2);
            EXPECT_NE(m["message"].get<std::string>().find("Cf_1 = 0"), std::string::npos)
                << m["message"];
        } else {
            EXPECT_GT(m["rating"]["safety"]["SH2"][0][0].get<double>(), 0.0);
        }
    }
    // The message runs down its column; the ISO columns still hold their values.
    EXPECT_NE(o.out.find("rated           rated           rated file \"no-cf\":   file \"no-cf\":"),
              std::string::npos)
        << o.out;
    const std::size_t row = o.out.find("  SH² fatigue");
    ASSERT_NE(row, std::string::npos);
    const std::string line = o.out.substr(row, o.out.find('\n', row) - row);
    EXPECT_EQ(std::count(line.begin(), line.end(), '.'), 3) << line;
}

TEST_F(CompareCommand, ACaseNoMethodCanRateEndsWithItsStatus) {
    workFolder();
    const std::string head = "geometry = " + quoted(kDataDir / "file2") +
                             "\nfactors = 1\nmethod = \"iso\"\n[duty]\n";
    const std::string levels = "levels = [{ n1 = 2800, t1 = 45, hours = 3000 }]\n";
    put(root_ / "bad.toml", head + "ka = 0\n" + levels);
    const Outcome o = tkzRun("compare bad.toml --dir work");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.err.find("duty.ka"), std::string::npos) << o.err;
    put(root_ / "case.toml", head + "ka = 1.25\n" + levels);
    EXPECT_EQ(tkzRun("compare").status, 2);
    EXPECT_EQ(tkzRun("compare case.toml --dir no-such-folder").status, 1);
}

}  // namespace
}  // namespace tkz::test
