#pragma once
// A workstation ready for its outputs without going through the input dialogues: the shipped
// sample file2 read as the geometry step reads it, archive set Dhf1 loaded as the factor step
// loads it, a duty stored as the duty step stores it, in a working folder seeded with the
// shipped Dhf1..Dhf5 and CODICI. Helpers read back the texts of the summary pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "model/duty_rules.h"
#include "model/factor_loading.h"
#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"

namespace tkz::workstation::testing {

inline const fs::path kSampleData = fs::path(TKZ_SOURCE_DIR) / "data";

inline fs::path shippedFolder(const std::string& suffix = "") {
    const fs::path dir = freshFolder(suffix);
    for (const char* name : {"Dhf1", "Dhf2", "Dhf3", "Dhf4", "Dhf5", "CODICI"})
        fs::copy_file(kSampleData / name, dir / name);
    return dir;
}

struct SampleLevel {
    double n1, T1, hours;
};

struct SampleSetup {
    int method = 2;  // 1..4
    std::vector<SampleLevel> levels{{2800, 45, 3000}, {2800, 30.5, 9000}};
    double KA = 1.25;
    int planetary = 0;
    const char* geometry = "file2";
    int factorSet = 1;
    // The ISO questions already answered (Bf1 = Bf2 = Bu, solid wheels).
    bool questionsAnswered = true;
};

// The session with the three steps done as the dialogues leave them, at the menu.
inline void prepareSample(Session& s, const SampleSetup& o = {}) {
    WorkstationState& st = s.st();
    RatingState& r = st.rating;
    r.pair = readGeometryPair(kSampleData / o.geometry).pair;
    r.factors = readFactorSetRaw(s.dir / archiveFileName(o.factorSet));
    r.agma = loadFactorSet(r.factors, r.options, r.results);
    Duty& d = r.duty;
    d.KA = typedKA(o.KA);
    d.planetary = o.planetary;
    d.levelCount = static_cast<int>(o.levels.size());
    for (int i = 1; i <= d.levelCount; ++i) {
        const SampleLevel& l = o.levels[i - 1];
        d.n1[i] = typedSpeed(l.n1);
        const LevelLoad load = levelLoad(l.T1, false, d.n1[i], o.planetary != 0);
        d.T1[i] = load.T1;
        d.P1[i] = load.P1;
        d.hours[i] = typedHours(l.hours);
    }
    computeShares(d);
    storeDutyInRecord(r.pair, d);
    r.options.methodCode = o.method;
    st.agmaFlag = o.method >= 3 ? 1 : 0;
    if (!o.questionsAnswered) {
        r.pair.Bf1 = r.pair.Bf2 = 0.0;
        d.rimState = 0;
    } else {
        d.rimState = 2;
    }
    s.w.sCodici();
    s.allSteps(r.factors.materialCode[1], r.factors.materialCode[2]);
}

// Texts drawn at about the given x (a run that continues a line has no x of its own).
inline std::vector<std::string> textsAt(const Workstation& w, double x) {
    std::vector<std::string> out;
    for (const ui::TextItem& t : texts(w))
        if (!t.continues && std::fabs(t.x - x) < 1e-9) out.push_back(t.text);
    return out;
}

inline int countOf(const Workstation& w, const std::string& text) {
    int n = 0;
    for (const ui::TextItem& t : texts(w))
        if (t.text == text) ++n;
    return n;
}

// The y of the first text that equals `text`; NaN when there is none.
inline double yOf(const Workstation& w, const std::string& text) {
    for (const ui::TextItem& t : texts(w))
        if (t.text == text) return t.y;
    return std::nan("");
}

// The key line's next page (Enter).
inline void nextPage(Session& s) {
    s.w.key("Text88", ui::kKeyEnter);
}

}  // namespace tkz::workstation::testing
