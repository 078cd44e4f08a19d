#pragma once
// Bending report tests: the rated cases and drawn items of the pitting fixture, the bending
// report of a composed report, copies of a rated folder with RF, GEOCAR or WXY changed by hand,
// and the cases the tests share.
#include <functional>
#include <string>
#include <vector>

#include "formats/geocar_file.h"
#include "formats/rf_file.h"
#include "formats/wxy_file.h"
#include "kernel/rounding.h"
#include "pitting_fixture.h"

namespace tkz::test::bend {

using pit::Item;
using pit::itemsOf;
using pit::itNumber;
using pit::json;
using pit::ratedCase;
using pit::RatedCase;
using pit::Section;

// The bending report of a composed report: from the first page headed by the RF title to the
// end; pages renumbered from 1.
inline Section bendingSection(const Composed& c, Language lang) {
    const std::string rf = lang == Language::English ? pit::kRfHeaderEn : pit::kRfHeaderIt;
    const std::vector<Item> all = itemsOf(c.text);
    int first = 0;
    for (const Item& it : all) {
        if (it.y == 13.0 && it.x == 0.0 && it.text == rf) {
            first = it.page;
            break;
        }
    }
    Section s;
    if (first == 0) return s;
    for (Item it : all) {
        if (it.page < first) continue;
        it.page -= first - 1;
        s.pages = std::max(s.pages, it.page);
        s.items.push_back(it);
    }
    return s;
}

inline Section bendingOf(const fs::path& dir, Language lang = Language::Italian) {
    return bendingSection(compose(dir, lang), lang);
}

// A copy of a rated folder with its result files changed by hand.
struct Edits {
    std::function<void(RfFile&)> rf = {};
    std::function<void(GeocarFile&)> geocar = {};
    std::function<void(WxyFile&)> wxy = {};
};

inline fs::path edited(const fs::path& dir, const Edits& e) {
    static int copies = 0;
    const fs::path copy = pit::pittingRoot() / ("bending" + std::to_string(++copies));
    fs::create_directories(copy);
    for (const char* name : {"WXY", "GEOCAR", "RH", "RF"}) fs::copy_file(dir / name, copy / name);
    if (e.rf) {
        RfFile rf = readRf(copy / "RF");
        e.rf(rf);
        writeRf(copy / "RF", rf);
    }
    if (e.geocar) {
        GeocarFile g = readGeocar(copy / "GEOCAR");
        e.geocar(g);
        writeGeocar(copy / "GEOCAR", g);
    }
    if (e.wxy) {
        WxyFile w = readWxy(copy / "WXY");
        e.wxy(w);
        writeWxy(copy / "WXY", w);
    }
    return copy;
}

// Interactive mode: WXY's first integer runCode + 48, GEOCAR's run mode 0.
inline Edits interactive(int runCode) {
    Edits e;
    e.wxy = [runCode](WxyFile& w) { w.geometryCode = runCode + 48; };
    e.geocar = [](GeocarFile& g) { g.record5[2] = 0; };
    return e;
}

// Load levels of the case (n1 300 rpm unless given).
struct Level {
    double t1;
    double hours;
    double n1 = 300.0;
};
inline std::function<void(toml::table&)> levels(std::vector<Level> ls,
                                                 std::function<void(toml::table&)> more = {}) {
    return [ls, more](toml::table& doc) {
        toml::array a;
        for (const Level& l : ls) {
            a.push_back(toml::table{{"n1", l.n1}, {"t1", l.t1}, {"hours", l.hours}});
        }
        doc["duty"].as_table()->insert_or_assign("levels", std::move(a));
        if (more) more(doc);
    };
}

// A table of the case document ([iso], [tools], [drive] ...) with one more key.
template <typename T>
void setKey(toml::table& doc, const char* table, const char* key, T value) {
    if (!doc.contains(table)) doc.insert(table, toml::table{});
    doc[table].as_table()->insert_or_assign(key, value);
}

// The spur sample by ISO loaded beyond the knee: finite lives on both gears.
inline ReportCase heavyIso(int method, int levelCount = 3) {
    std::vector<Level> ls;
    for (int k = 0; k < levelCount; ++k) ls.push_back({19000.0 - 1500.0 * k, 1000.0 + 500.0 * k});
    return ReportCase{.example = "file1", .method = method, .edit = levels(ls)};
}

// AGMA with QF beyond the curve's Qw (2.7, carburised) and below the run's static limit QwF.
inline ReportCase agmaBeyondQw() {
    return ReportCase{.example = "file1", .method = 4, .edit = levels({{20000.0, 500.0}, {9000.0, 2000.0}})};
}

// AGMA with the through-hardened wheel of set 4: a root hardness for the wheel alone.
inline ReportCase rootHardness() {
    return ReportCase{.example = "file1", .method = 4, .edit = [](toml::table& doc) {
                          doc.insert_or_assign("factors", 4);
                      }};
}

// The figures of the run for gear g of a level.
inline const json& bendingOfRun(const json& run, int level, int g) {
    return run["levels"][static_cast<std::size_t>(level - 1)]["gears"][static_cast<std::size_t>(g - 1)]
              ["bending"];
}

// The life text the report prints for a run's cumulative life.
inline std::string lifeText(double hours) {
    const double x = fq3(fs3(hours));
    return x >= 10000000.0 ? " illimitata" : itNumber(x);
}

}  // namespace tkz::test::bend
