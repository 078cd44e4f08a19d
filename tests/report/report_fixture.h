#pragma once
// Real result files for the report tests: a shipped example case (data/examples/*.toml) with
// a chosen method code, number of load levels and geometry print, rated by the built `tkz`
// (`tkz init`, `tkz rate`) in a folder of its own, then composed through the text back-end.
//
//     ReportCase c{.example = "file2", .method = 4, .levels = 8};
//     const fs::path dir = resultFolder(c);                 // WXY, GEOCAR, RH, RF, ...
//     const Composed it = compose(dir, Language::English);  // text lines of every page
//
// Folders are made once per test program and case, and removed when the program ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <toml++/toml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report/driver.h"
#include "report/page.h"
#include "ui/printing.h"

namespace tkz::test {

namespace fs = std::filesystem;
using report::Language;

inline const fs::path kSourceDir = TKZ_SOURCE_DIR;

struct ReportCase {
    std::string example = "file1";  // data/examples/<example>.toml
    int method = 0;                 // 1 ISO K.P., 2 ISO 6336, 3 AGMA K.P., 4 AGMA 2001; 0 as given
    int levels = 0;                 // 1..8 load levels of falling torque; 0 as given
    bool geometryPrint = true;      // WXY 307 (full report) or 306 (short summary)
    // Further changes to the case document (direction, rims, tools ...).
    std::function<void(toml::table&)> edit = {};
};

inline std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string shellWord(const fs::path& p) {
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

// The case document of c, geometry as an absolute path.
inline std::string reportCaseText(const ReportCase& c) {
    const fs::path base = kSourceDir / "data" / "examples" / (c.example + ".toml");
    toml::table doc = toml::parse_file(base.string());
    const std::string geometry = doc["geometry"].value_or(std::string());
    doc.insert_or_assign("geometry", (base.parent_path() / geometry).lexically_normal().string());
    if (c.method != 0) {
        doc.insert_or_assign("method", c.method > 2 ? "agma" : "iso");
        doc.insert_or_assign("version", c.method % 2 == 1 ? "handbook" : "standard");
    }
    doc.insert_or_assign("geometry_print", c.geometryPrint);
    if (c.levels != 0) {
        toml::table* duty = doc["duty"].as_table();
        const toml::table* first = (*duty)["levels"].as_array()->get(0)->as_table();
        const double n1 = (*first)["n1"].value_or(0.0);
        const double t1 = (*first)["t1"].value_or(0.0);
        toml::array levels;
        for (int k = 1; k <= c.levels; ++k) {
            toml::table level;
            level.insert("n1", n1);
            level.insert("t1", t1 * (1.0 - 0.1 * (k - 1)));
            level.insert("hours", 1000.0 * k);
            levels.push_back(std::move(level));
        }
        duty->insert_or_assign("levels", std::move(levels));
    }
    if (c.edit) c.edit(doc);
    std::ostringstream out;
    out << doc << "\n";
    return out.str();
}

// The folder with the result files of c (made on first use).
inline fs::path resultFolder(const ReportCase& c) {
    struct Root {
        fs::path path;
        std::map<std::string, fs::path> made;
        Root() {
            std::random_device seed;
            path = fs::temp_directory_path() /
                   ("tkz-report-" + std::to_string(seed()) + std::to_string(seed()));
            fs::create_directories(path);
        }
        ~Root() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static Root root;
    const std::string text = reportCaseText(c);
    if (auto it = root.made.find(text); it != root.made.end()) return it->second;

    const fs::path dir = root.path / ("case" + std::to_string(root.made.size() + 1));
    fs::create_directories(dir);
    std::ofstream(dir / "case.toml", std::ios::binary) << text;
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    EXPECT_TRUE(fs::exists(tkz)) << "build the tkz target first";
    const std::string env = "TKZ_DATA_DIR=" + shellWord(kSourceDir / "data") + " ";
    const std::string line = "cd " + shellWord(dir) + " && " + env + shellWord(tkz) +
                             " init . >init.txt 2>&1 && " + env + shellWord(tkz) +
                             " rate case.toml --dir . >rate.txt 2>&1";
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "rating the case failed:\n"
        << text << fileBytes(dir / "init.txt") << fileBytes(dir / "rate.txt");
    root.made.emplace(text, dir);
    return dir;
}

struct Composed {
    report::ReportOutcome outcome;
    std::string text;  // the text back-end: one line per drawn item
    int pages = 0;

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // Whether some drawn text is exactly t (a quoted text of the back-end's lines).
    bool hasText(const std::string& t) const {
        return text.find(" \"" + t + "\"\n") != std::string::npos;
    }
};

// The report of the folder's files through the text back-end, with the deterministic metrics.
inline Composed compose(const fs::path& dir, Language lang) {
    ui::TextPrintSink sink;
    Composed c;
    c.outcome = report::composeReport(lang, dir, sink, report::approxPrinterMetrics());
    c.text = sink.text();
    c.pages = sink.pages();
    return c;
}

}  // namespace tkz::test

#include "formats/geocar_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/wxy_file.h"

namespace tkz::test {

// A copy of a result folder with the run codes changed as a hand-made (or interactive) call
// would have them: WXY's first integer runCode + 48, GEOCAR's run mode (0 = interactive), and
// RH / RF from another run when asked.
struct Variant {
    int runCode = 259;
    int runMode = 2;
    bool staleRh = false;
    bool staleRf = false;
    bool withoutRh = false;
};

inline fs::path variantOf(const fs::path& dir, const Variant& v, const std::string& name) {
    const fs::path out = dir.parent_path() / (dir.filename().string() + "-" + name);
    fs::remove_all(out);
    fs::create_directories(out);
    WxyFile wxy = readWxy(dir / kWxyFileName);
    wxy.geometryCode = v.runCode + 48;
    writeWxy(out / kWxyFileName, wxy);
    GeocarFile geocar = readGeocar(dir / kGeocarFileName);
    geocar.record5[2] = v.runMode + 10;
    writeGeocar(out / kGeocarFileName, geocar);
    if (!v.withoutRh) {
        RhFile rh = readRh(dir / kRhFileName);
        if (v.staleRh) rh.runLabel = "Elaborazione n. 999999";
        writeRh(out / kRhFileName, rh);
    }
    RfFile rf = readRf(dir / kRfFileName);
    if (v.staleRf) rf.runLabel = "Elaborazione n. 999999";
    writeRf(out / kRfFileName, rf);
    return out;
}

}  // namespace tkz::test
