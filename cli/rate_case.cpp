#include "cli/rate_case.h"

#include <cmath>
#include <string_view>

#include "cli/inline_factors.h"
#include "cli/inline_pair.h"
#include "cli/toml_input.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"

namespace tkz::cli {

namespace {

namespace fs = std::filesystem;

// A typed number rounded as its dialogue stores it; a value whose rounding overflows is
// refused here rather than failing the run.
double typedValue(TomlFields& t, std::string_view key, double (*round)(double)) {
    const double v = t.number(key);
    try {
        return round(v);
    } catch (const CalcError&) {
        t.fail(key, "number out of range");
    }
}

std::optional<double> optionalTypedValue(TomlFields& t, std::string_view key,
                                         double (*round)(double)) {
    if (!t.has(key)) return std::nullopt;
    return typedValue(t, key, round);
}

// A number that must be whole (a set number, an edition year).
long long wholeNumber(TomlFields& t, std::string_view key) {
    const double v = t.number(key);
    if (v != std::floor(v) || std::fabs(v) > 1e9) t.fail(key, "a whole number expected");
    return static_cast<long long>(v);
}

[[noreturn]] void refuse(TomlFields& t, std::string_view key, const Refusal& r) {
    // The workstation's own text on a line of its own, as the dialogue shows it.
    t.fail(key, r.dialogueText.empty() ? r.reason : r.reason + "\n" + r.dialogueText);
}

// A contact count typed as a number: the "integer" conversion, halves to even, from 1 (as the
// drive dialogue takes it).
int contactCountOf(TomlFields& t, std::string_view key) {
    const auto v = t.optionalNumber(key);
    if (!v) return 1;
    if (auto r = checkContactCount(*v)) refuse(t, key, *r);
    return typedCount(*v);
}

void readMethod(TomlFields& doc, RateCase& c) {
    const std::string method = doc.text("method");
    const std::string version = doc.textOr("version", "standard");
    bool agma = false;
    if (method == "agma") {
        agma = true;
    } else if (method != "iso") {
        doc.fail("method", "\"iso\" or \"agma\" expected");
    }
    bool handbook = false;
    if (version == "handbook") {
        handbook = true;
    } else if (version != "standard") {
        doc.fail("version", "\"standard\" or \"handbook\" expected");
    }
    c.options.methodCode =
        agma ? (handbook ? kAgmaHandbook : kAgma2001) : (handbook ? kIsoHandbook : kIso6336);
}

// [pair] in place of geometry = FILE. False when the case names a file.
bool readInlinePairSource(TomlFields& doc, RateCase& c) {
    if (!doc.has("pair")) {
        if (!doc.has("geometry")) {
            doc.fail("geometry",
                     "missing: a geometry file (a path, or \"1\", \"2\", \"3\"), or the pair "
                     "inline in a [pair] table");
        }
        return false;
    }
    if (doc.has("geometry"))
        doc.fail("geometry", "give either the geometry file or a [pair] table");
    c.inlinePair = readInlinePair(doc.table("pair"), doc.path("pair"));
    return true;
}

// A [factors] table in place of factors = N|FILE; the editor's incompatibility conditions
// that the set meets become notes. False when the case names a set.
bool readInlineFactorSource(TomlFields& doc, RateCase& c) {
    const toml::node* n = doc.node("factors");
    if (n == nullptr || !n->is_table()) return false;
    c.inlineFactors = readInlineFactors(*n->as_table(), doc.path("factors"));
    for (const std::string& text : incompatibilityTexts(*c.inlineFactors)) {
        c.notes.push_back("[factors], as the factor-set editor checks a set: " + text);
    }
    return true;
}

void readGeometrySource(TomlFields& doc, RateCase& c) {
    if (readInlinePairSource(doc, c)) return;
    const std::string g = doc.text("geometry");
    if (g == "1" || g == "2" || g == "3") {
        c.geometryNumber = g[0] - '0';
    } else if (g.empty()) {
        doc.fail("geometry", "a path or \"1\", \"2\", \"3\" expected");
    } else {
        c.geometryPath = c.caseFile.parent_path() / fs::path(g);
    }
}

void readFactorSource(TomlFields& doc, RateCase& c) {
    if (readInlineFactorSource(doc, c)) return;
    const toml::node* n = doc.node("factors");
    if (n == nullptr) {
        doc.fail("factors", "missing: an archive set number (1..25), a path, or a [factors] table");
    }
    if (n->is_string()) {
        const std::string p = n->as_string()->get();
        if (p.empty()) doc.fail("factors", "an archive set number (1..25) or a path expected");
        c.factorSetPath = c.caseFile.parent_path() / fs::path(p);
        return;
    }
    if (!n->is_number()) doc.fail("factors", "an archive set number (1..25) or a path expected");
    const double v = n->is_integer() ? static_cast<double>(n->as_integer()->get())
                                     : n->as_floating_point()->get();
    if (!(v >= 1.0 && v <= 25.0) || v != std::floor(v)) {
        doc.fail("factors", "an archive set number from 1 to 25 expected");
    }
    c.factorSetNumber = static_cast<int>(v);
}

void readLevel(const toml::table& table, const std::string& prefix, int i, RateCase& c) {
    TomlFields t(table, prefix);
    Duty& d = c.duty;
    d.n1[i] = typedValue(t, "n1", typedSpeed);
    if (auto r = checkSpeed(i, d.n1[i])) refuse(t, "n1", *r);

    const bool hasT = t.has("t1");
    const bool hasP = t.has("p1");
    if (hasT == hasP) {
        t.fail(hasT ? "p1" : "t1", "give either the torque t1 or the power p1 of the level");
    }
    const char* loadKey = hasT ? "t1" : "p1";
    if (hasP && d.planetary) {
        t.fail("p1", "a planetary train takes the torque t1 only");
    }
    LevelLoad load;
    const double typed = t.number(loadKey);
    try {
        load = levelLoad(typed, hasP, d.n1[i], d.planetary != 0);
    } catch (const CalcError&) {
        t.fail(loadKey, "number out of range");
    }
    d.T1[i] = load.T1;
    d.P1[i] = load.P1;
    if (auto r = checkTorque(i, d.T1[i], i > 1 ? d.T1[i - 1] : 0.0)) refuse(t, loadKey, *r);

    d.hours[i] = typedValue(t, "hours", typedHours);
    if (auto r = checkLevelHours(i, d.hours[i])) refuse(t, "hours", *r);
    t.finish();
}

void readDuty(TomlFields& doc, RateCase& c) {
    TomlFields t(doc.table("duty"), "duty");
    Duty& d = c.duty;
    d.KA = typedValue(t, "ka", typedKA);
    if (auto r = checkKA(d.KA)) refuse(t, "ka", *r);
    d.planetary = t.boolean("planetary", false) ? 1 : 0;
    const std::string direction = t.textOr("direction", "unidirectional");
    if (direction == "unidirectional") {
        d.direction = 1;
    } else if (direction == "bidirectional") {
        d.direction = 2;
    } else {
        t.fail("direction", "\"unidirectional\" or \"bidirectional\" expected");
    }

    const toml::node* levels = t.node("levels");
    if (levels == nullptr) t.fail("levels", "missing: an array of load levels");
    const toml::array* a = levels->as_array();
    if (a == nullptr) t.fail("levels", "an array of load levels { n1, t1 or p1, hours } expected");
    const int count = static_cast<int>(std::min<std::size_t>(a->size(), 1000));
    if (auto r = checkLevelCount(count)) refuse(t, "levels", *r);
    d.levelCount = count;
    for (int i = 1; i <= count; ++i) {
        const std::string p = elementPath(t.path("levels"), static_cast<std::size_t>(i - 1));
        const toml::table* level = (*a)[static_cast<std::size_t>(i - 1)].as_table();
        if (level == nullptr) {
            throw TomlInputError(p, "key \"" + p + "\": a table { n1, t1 or p1, hours } expected");
        }
        readLevel(*level, p, i, c);
    }
    if (auto r = checkDuty(d)) refuse(t, "levels", *r);
    t.finish();
}

void readDrive(TomlFields& doc, RateCase& c) {
    const toml::table* table = doc.optionalTable("drive");
    if (table == nullptr) return;
    TomlFields t(*table, "drive");
    Duty& d = c.duty;
    d.multipleDrive = 1;
    for (int g = 1; g <= 2; ++g) {
        const std::string alt = g == 1 ? "alt1" : "alt2";
        const std::string count = g == 1 ? "c1" : "c2";
        d.alternating[g] = t.boolean(alt, false) ? 1 : 0;
        d.contacts[g] = contactCountOf(t, count);
        // With an alternating load the dialogue fixes the count at one wheel per flank.
        if (d.alternating[g] != 0 && d.contacts[g] != 1) {
            t.fail(count, "with " + alt + " = true the contact count is 1 (one per flank)");
        }
    }
    if (t.has("ksh")) {
        d.Ksh = typedValue(t, "ksh", typedKsh);
        if (auto r = checkKsh(d.Ksh)) refuse(t, "ksh", *r);
    }
    t.finish();
    const double kshAsTyped = d.Ksh;
    if (settleMultipleDrive(d) && kshAsTyped != 1.0) {
        c.notes.push_back(
            "drive: no alternating load and fewer than 3 contacts: single drive, "
            "Ksh = 1 (as the drive dialogue does)");
    }
}

double rimRatioOf(TomlFields& t, std::string_view key) {
    const toml::node* n = t.node(key);
    if (n == nullptr) return 0.0;
    if (const auto* s = n->as_string()) {
        if (s->get() == "unknown") return kRimUnknown;
        t.fail(key, "a rim ratio (0 = solid) or \"unknown\" expected");
    }
    const double ratio = typedValue(t, key, typedRimRatio);
    if (auto r = checkRimRatio(key == "rim1" ? 1 : 2, ratio)) refuse(t, key, *r);
    return ratio;
}

void readIso(TomlFields& doc, RateCase& c) {
    const toml::table* table = doc.optionalTable("iso");
    static const toml::table empty;
    TomlFields t(table != nullptr ? *table : empty, "iso");
    Options& o = c.options;
    c.bf1 = optionalTypedValue(t, "bf1", typedFaceWidth);
    c.bf2 = optionalTypedValue(t, "bf2", typedFaceWidth);
    c.duty.rimRatio[1] = rimRatioOf(t, "rim1");
    c.duty.rimRatio[2] = rimRatioOf(t, "rim2");
    c.duty.rimState = 2;

    o.E06 = 1;
    if (t.has("edition")) {
        const long long edition = wholeNumber(t, "edition");
        if (edition == 1996) {
            o.E06 = 0;
        } else if (edition != 2006) {
            t.fail("edition", "2006 or 1996 expected");
        }
    }
    if (auto v = optionalTypedValue(t, "kh_alpha", typedKHalphaUser)) {
        const double kh = *v;
        if (auto r = checkKHalphaUser(kh)) refuse(t, "kh_alpha", *r);
        o.khAlphaUser = 1;
        o.khAlphaUserValue = kh;
    }
    o.FPR = t.boolean("fictitious_precision", true) ? 0 : 1;
    if (auto v = optionalTypedValue(t, "km", typedKmIso)) {
        if (auto r = checkKmIso(*v)) refuse(t, "km", *r);
        c.kmIso = *v;
    }
    t.finish();
}

void readTool(TomlFields& tools, const char* name, int g, RateCase& c) {
    const toml::table* table = tools.optionalTable(name);
    if (table == nullptr) return;
    TomlFields t(*table, tools.path(name));
    Tools& tl = c.tools;
    tl.z0[g] = typedValue(t, "z0", typedCutterTeeth);
    // A cutter has teeth; 0 means no cutter, as in the dialogue.
    if (auto r = checkCutterTeeth(g, tl.z0[g])) refuse(t, "z0", *r);
    tl.x0[g] = typedValue(t, "x0", typedCutterShift);
    tl.rho0[g] = typedValue(t, "rho", typedCutterTipRadius);
    if (auto r = checkCutterTipRadius(g, tl.rho0[g])) refuse(t, "rho", *r);
    t.finish();
}

void readTools(TomlFields& doc, RateCase& c) {
    const toml::table* table = doc.optionalTable("tools");
    if (table == nullptr) return;
    TomlFields t(*table, "tools");
    readTool(t, "pinion", 1, c);
    readTool(t, "wheel", 2, c);
    t.finish();
    // The tool dialogue goes back to standard tools when no Z0 was given.
    if (c.tools.hasCutter(1) || c.tools.hasCutter(2)) {
        c.tools.mode = 1;
    } else {
        c.tools.clear();
    }
}

}  // namespace

RateCase parseRateCase(const toml::table& table, const fs::path& caseFile) {
    RateCase c;
    c.caseFile = caseFile;
    TomlFields doc(table);
    readGeometrySource(doc, c);
    readFactorSource(doc, c);
    c.bu = optionalTypedValue(doc, "bu", typedFaceWidth);
    if (c.bu) {
        if (!(*c.bu > 0.0)) doc.fail("bu", "the face width must be above 0");
    }
    readMethod(doc, c);
    c.options.geometryPrint = doc.boolean("geometry_print", false) ? 1 : 0;
    readDuty(doc, c);
    readDrive(doc, c);
    readIso(doc, c);
    readTools(doc, c);
    doc.finish();
    return c;
}

RateCase readRateCase(const fs::path& caseFile) {
    return parseRateCase(readTomlFile(caseFile), caseFile);
}

double settleFaceWidths(const RateCase& c, double fileBu, double& Bf1, double& Bf2) {
    double Bu = fileBu;
    if (fileBu != 0.0) {
        if (c.bu) {
            throw TomlInputError("bu", "key \"bu\": the geometry file gives Bu (" +
                                           numberText(fileBu).substr(1) +
                                           " mm): bu is only for a file without it");
        }
    } else {
        if (!c.bu) {
            throw TomlInputError("bu",
                                 "key \"bu\" is missing: the geometry file has no Bu "
                                 "(useful face width), give it with bu");
        }
        Bu = *c.bu;
    }
    Bf1 = c.bf1.value_or(Bu);
    Bf2 = c.bf2.value_or(Bu);
    // Only typed widths are checked: Bf = Bu is the dialogue's "equal widths" answer.
    const struct {
        int g;
        const std::optional<double>& Bf;
        const char* key;
    } widths[] = {{1, c.bf1, "iso.bf1"}, {2, c.bf2, "iso.bf2"}};
    for (const auto& w : widths) {
        if (!w.Bf) continue;
        if (auto r = checkBendingFaceWidth(w.g, *w.Bf, Bu)) {
            throw TomlInputError(
                w.key, std::string("key \"") + w.key + "\": " + r->reason + "\n" + r->dialogueText);
        }
    }
    return Bu;
}

}  // namespace tkz::cli
