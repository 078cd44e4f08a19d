#pragma once
// Pitting report tests: a case rated by the built `tkz` with its JSON results (the rating's
// own values) beside the result files, copies of such a folder with RH changed by hand, the
// composed report, and its drawn texts as items with rows by label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/rh_file.h"
#include "kernel/numtext.h"
#include "report_fixture.h"

namespace tkz::test::pit {

using nlohmann::json;

// A folder of its own for the pitting tests, removed when the program ends.
inline const fs::path& pittingRoot() {
    struct Root {
        fs::path path;
        Root() {
            std::random_device seed;
            path = fs::temp_directory_path() /
                   ("tkz-pitting-" + std::to_string(seed()) + std::to_string(seed()));
            fs::create_directories(path);
        }
        ~Root() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static Root root;
    return root.path;
}

struct RatedCase {
    fs::path dir;
    json run;  // tkz rate --json
};

// The case rated once per program, with run.json beside the result files.
inline RatedCase ratedCase(const ReportCase& c) {
    static std::map<std::string, RatedCase> made;
    const std::string text = reportCaseText(c);
    if (auto it = made.find(text); it != made.end()) return it->second;
    const fs::path dir = pittingRoot() / ("case" + std::to_string(made.size() + 1));
    fs::create_directories(dir);
    std::ofstream(dir / "case.toml", std::ios::binary) << text;
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    const std::string env = "TKZ_DATA_DIR=" + shellWord(kSourceDir / "data") + " ";
    const std::string line = "cd " + shellWord(dir) + " && " + env + shellWord(tkz) +
                             " init . >init.txt 2>&1 && " + env + shellWord(tkz) +
                             " rate case.toml --dir . --json run.json >rate.txt 2>&1";
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "rating the case failed:\n"
        << text << fileBytes(dir / "init.txt") << fileBytes(dir / "rate.txt");
    RatedCase rc{dir, json::parse(fileBytes(dir / "run.json"), nullptr, false)};
    made.emplace(text, rc);
    return rc;
}

// A copy of a rated folder whose RH is changed by `change` (a hand-made file).
inline fs::path withRh(const fs::path& dir, const std::function<void(RhFile&)>& change) {
    static int copies = 0;
    const fs::path copy = pittingRoot() / ("edited" + std::to_string(++copies));
    fs::create_directories(copy);
    for (const char* name : {"WXY", "GEOCAR", "RH", "RF"}) fs::copy_file(dir / name, copy / name);
    RhFile rh = readRh(copy / "RH");
    change(rh);
    writeRh(copy / "RH", rh);
    return copy;
}

// Geometry of the tests' fixtures instead of the example's (a path under tests/data).
inline std::function<void(toml::table&)> geometry(const std::string& testDataPath) {
    return [testDataPath](toml::table& doc) {
        doc.insert_or_assign("geometry", (fs::path(TKZ_TEST_DATA) / testDataPath).string());
    };
}

// One drawn text.
struct Item {
    int page = 0;
    double x = 0.0;
    double y = 0.0;
    std::string text;
};

inline std::vector<Item> itemsOf(const std::string& backEndText) {
    std::vector<Item> out;
    std::istringstream lines(backEndText);
    for (std::string l; std::getline(lines, l);) {
        std::istringstream in(l);
        Item it;
        std::string x;
        in >> it.page >> x;
        if (x == "line" || x == "box") continue;
        it.x = std::stod(x);
        std::string font, size, bold;
        in >> it.y >> font >> size >> bold;
        // The rest is the text in quotes (a quote inside it doubled).
        std::string rest;
        std::getline(in, rest);
        std::string t = rest.size() >= 3 ? rest.substr(2, rest.size() - 3) : std::string();
        for (std::size_t p = t.find("\"\""); p != std::string::npos; p = t.find("\"\"", p + 1)) {
            t.erase(p, 1);
        }
        it.text = t;
        out.push_back(it);
    }
    return out;
}

inline constexpr const char* kRhHeaderIt =
    "         R H   -   R E S I S T E N Z A   I N G R A N A G G I   A L   P I T T I N G";
inline constexpr const char* kRhHeaderEn =
    " R H - TOOTH SURFACE RESISTANCE TO HERTZ PRESSURE, AND  LIFE";
inline constexpr const char* kRfHeaderIt =
    "         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R A";
inline constexpr const char* kRfHeaderEn =
    "    R F  -  G E A R   T O O T H   R O O T   S T R E N G T H   A N D   L I F E";

// The pitting report of a composed report: from the first page headed by the RH title to the
// page before the RF title; pages renumbered from 1.
struct Section {
    std::vector<Item> items;
    int pages = 0;

    // Every line whose label (at x = 0) is `label`: x -> text of the other items of the line.
    using Row = std::map<double, std::string>;
    std::vector<Row> rows(const std::string& label) const {
        std::vector<Row> out;
        for (const Item& head : items) {
            if (head.x != 0.0 || head.text != label) continue;
            Row row;
            for (const Item& it : items) {
                if (it.page == head.page && it.y == head.y && it.x != 0.0) row[it.x] = it.text;
            }
            out.push_back(row);
        }
        return out;
    }
    bool has(const std::string& text) const {
        for (const Item& it : items) {
            if (it.text == text) return true;
        }
        return false;
    }
    const Item* find(const std::string& text) const {
        for (const Item& it : items) {
            if (it.text == text) return &it;
        }
        return nullptr;
    }
};

inline Section pittingSection(const Composed& c, Language lang) {
    const bool en = lang == Language::English;
    const std::string rh = en ? kRhHeaderEn : kRhHeaderIt;
    const std::string rf = en ? kRfHeaderEn : kRfHeaderIt;
    const std::vector<Item> all = itemsOf(c.text);
    int first = 0;
    int end = 1 << 30;
    for (const Item& it : all) {
        if (it.y != 13.0 || it.x != 0.0) continue;
        if (first == 0 && it.text == rh) first = it.page;
        if (first != 0 && it.text == rf) {
            end = it.page;
            break;
        }
    }
    Section s;
    if (first == 0) return s;
    for (Item it : all) {
        if (it.page < first || it.page >= end) continue;
        it.page -= first - 1;
        s.pages = std::max(s.pages, it.page);
        s.items.push_back(it);
    }
    return s;
}

// The texts the section prints through the number rule of each language.
inline std::string itNumber(double x) {
    return fVq(x, FvqStyle::ReportItalian);
}

}  // namespace tkz::test::pit
