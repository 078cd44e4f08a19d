/*
 * Rates one case by each of five method settings and sets the results side by side, as a text
 * table or as JSON. rateByEveryMethod copies the case for each setting, overrides the method code
 * (and, for the two ISO 6336 entries, the edition), runs buildRun and sCalc, and records a refused
 * or failed rating as a status and message instead of stopping. comparisonTable collects rows
 * whose cells come from functions of a method, gear and level. Table then lays them out in
 * fixed-width columns counted in code points, under a status block for each method. comparisonJson
 * wraps ratingJson for every rated method.
 */
#include "cli/method_compare.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>

#include "cli/command.h"
#include "cli/json_output.h"
#include "engine/calc.h"
#include "engine/lives.h"
#include "engine/tool_refused.h"
#include "formats/result_files.h"
#include "kernel/checked.h"
#include "model/options.h"

namespace tkz::cli {

namespace {

using json = nlohmann::ordered_json;

// Every method column is this many code points wide. Longer names and values are not cut, only
// failure messages are wrapped.
constexpr std::size_t kColumnWidth = 15;

struct MethodSpec {
    const char* name;
    int code;
    int edition;  // 0: the case's edition (ISO handbook), or none (AGMA)
};

// The order here is the column order of the table and the order of the JSON array. An edition of
// 2006 sets E06 to 1 and 1996 sets it to 0.
constexpr MethodSpec kMethods[] = {
    {"ISO 6336:2006", kIso6336, 2006}, {"ISO 6336:1996", kIso6336, 1996},
    {"ISO K.P.", kIsoHandbook, 0},     {"AGMA 2001-C95", kAgma2001, 0},
    {"AGMA K.P.", kAgmaHandbook, 0},
};

// Rates a copy, so the caller's case is untouched. Example: "ISO K.P." on a case with E06 0 keeps
// E06 0, gets edition 1996 and is named "ISO K.P. (1996)". Exceptions other than the three caught
// here propagate to the caller.
ComparedMethod rateBy(const MethodSpec& spec, const RateCase& c, const CaseFiles& files) {
    RateCase byMethod = c;
    byMethod.options.methodCode = spec.code;
    if (spec.edition != 0) byMethod.options.E06 = spec.edition == 2006 ? 1 : 0;

    ComparedMethod m;
    m.name = spec.name;
    m.methodCode = spec.code;
    if (isIsoMethod(spec.code)) m.edition = byMethod.options.E06 == 1 ? 2006 : 1996;
    if (spec.code == kIsoHandbook) m.name += m.edition == 2006 ? " (2006)" : " (1996)";

    try {
        m.state = buildRun(byMethod, files).state;
        sCalc(m.state);
        // The markers a rating's result files carry in the level vectors, set without
        // writing the files: a column's JSON is then the one `tkz rate --json` writes.
        setResultMarkers(m.state.pair, m.state.duty, m.state.options);
        m.rated = true;
    } catch (const FileDataRefused& e) {
        // A set can be fit for one method and not for another (a factor only AGMA uses).
        m.status = kBadInput;
        m.message = e.what();
    } catch (const ToolRefused& e) {
        m.status = kToolRefused;
        m.message = toolRefusedLine(e.gear(), e.userCutter(), spec.code);
    } catch (const CalcError& e) {
        m.status = kCalcError;
        m.message = calcFailureLine(e);
    }
    return m;
}

// --- cells

std::string fixed(double x, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

// Strips spaces only, not tabs; a string of only spaces becomes empty.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Code points, for the columns (β, ², · take one place each).
std::size_t width(const std::string& s) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). Example: "SH²" is four
    // bytes but width 3.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// Pads by code points and returns s unchanged when it is already as wide as w or wider; it never
// truncates.
std::string padded(const std::string& s, std::size_t w, bool right) {
    const std::size_t n = width(s);
    if (n >= w) return s;
    const std::string fill(w - n, ' ');
    return right ? fill + s : s + fill;
}

// A value of one method: nothing where the method has no such quantity.
using Cell = std::optional<std::string>;
using CellOf = Cell (*)(const ComparedMethod&, int g, int i);

struct Row {
    std::string label;  // empty label and no cells: a blank line; no cells: a heading
    std::vector<std::string> cells;
    bool heading = false;
};

// Collects rows first and formats them all in text(), because the label column's width depends on
// every row. It holds a reference to the methods, which must outlive it.
class Table {
public:
    explicit Table(const std::vector<ComparedMethod>& methods) : methods_(methods) {}

    void heading(const std::string& text) { rows_.push_back({text, {}, true}); }

    // Labels are indented by two spaces under their heading. g and i default to 0 for quantities
    // that depend on neither.
    void row(const std::string& label, CellOf cell, int g = 0, int i = 0) {
        rows_.push_back({"  " + label, cells(cell, g, i), false});
    }

    // A quantity of every level: one row when no method's value changes from level to
    // level, else a row per level.
    void rowOverLevels(const std::string& label, CellOf cell, int g, int levels) {
        std::vector<std::vector<std::string>> perLevel;
        for (int i = 1; i <= levels; ++i) perLevel.push_back(cells(cell, g, i));
        // Compares the formatted strings, so values that differ only past the shown decimals count
        // as the same and collapse into one row.
        const bool same = std::all_of(perLevel.begin(), perLevel.end(),
                                      [&](const auto& c) { return c == perLevel.front(); });
        if (same) {
            rows_.push_back({"  " + label, perLevel.front(), false});
            return;
        }
        for (int i = 1; i <= levels; ++i) {
            rows_.push_back({"  " + label + ", level " + std::to_string(i),
                             perLevel[static_cast<std::size_t>(i - 1)], false});
        }
    }

    // The label column is as wide as the widest non-heading label. Headings are printed unpadded,
    // and every line loses its trailing spaces.
    std::string text() const {
        std::size_t labelWidth = 0;
        for (const Row& r : rows_) {
            if (!r.heading) labelWidth = std::max(labelWidth, width(r.label));
        }
        std::ostringstream out;
        out << padded("", labelWidth, false);
        for (const ComparedMethod& m : methods_) out << ' ' << padded(m.name, kColumnWidth, true);
        out << '\n';
        statusLines(out, labelWidth);
        for (const Row& r : rows_) {
            if (r.heading) {
                out << r.label << '\n';
                continue;
            }
            std::string line = padded(r.label, labelWidth, false);
            for (const std::string& c : r.cells) line += ' ' + padded(c, kColumnWidth, true);
            out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
        return out.str();
    }

private:
    // A method that failed gets an empty cell, while a rated method with no such quantity gets
    // "-".
    std::vector<std::string> cells(CellOf cell, int g, int i) const {
        std::vector<std::string> out;
        for (const ComparedMethod& m : methods_) {
            out.push_back(m.rated ? cell(m, g, i).value_or("-") : std::string());
        }
        return out;
    }

    // "rated", or the message of a failed method word-wrapped down its column.
    void statusLines(std::ostringstream& out, std::size_t labelWidth) const {
        // Rated columns are right-aligned like the values, and failure messages are left-aligned.
        // The block is as tall as the longest wrapped message, and only its first line carries the
        // label "run".
        std::vector<std::vector<std::string>> columns;
        for (const ComparedMethod& m : methods_) {
            columns.push_back(m.rated ? std::vector<std::string>{"rated"} : wrapped(m.message));
        }
        std::size_t height = 0;
        for (const auto& c : columns) height = std::max(height, c.size());
        for (std::size_t k = 0; k < height; ++k) {
            std::string line = padded(k == 0 ? "run" : "", labelWidth, false);
            for (std::size_t m = 0; m < columns.size(); ++m) {
                const std::vector<std::string>& c = columns[m];
                line += ' ' + padded(k < c.size() ? c[k] : "", kColumnWidth, methods_[m].rated);
            }
            out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
    }

    // Greedy word wrap to kColumnWidth code points, splitting words at whitespace.
    static std::vector<std::string> wrapped(const std::string& message) {
        std::vector<std::string> lines;
        std::string line;
        std::istringstream words(message);
        std::string w;
        while (words >> w) {
            while (width(w) > kColumnWidth) {  // a word longer than the column is cut
                if (!line.empty()) lines.push_back(std::move(line));
                line.clear();
                // Advances past 15 lead bytes, then past any continuation bytes, so no code point
                // is split. Example: a 20-letter ASCII word becomes lines of 15 and 5.
                std::size_t cut = 0;
                for (std::size_t n = 0; n < kColumnWidth; ++cut) {
                    if ((w[cut] & 0xC0) != 0x80) ++n;
                }
                while (cut < w.size() && (w[cut] & 0xC0) == 0x80) ++cut;
                lines.push_back(w.substr(0, cut));
                w = w.substr(cut);
            }
            // A word joins the current line only if the line, a blank and the word fit in the
            // column.
            if (!line.empty() && width(line) + 1 + width(w) > kColumnWidth) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line += (line.empty() ? "" : " ") + w;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        return lines;
    }

    const std::vector<ComparedMethod>& methods_;
    std::vector<Row> rows_;
};

bool agma(const ComparedMethod& m) {
    return isAgmaMethod(m.methodCode);
}
const GearLevelDetail& at(const ComparedMethod& m, int g, int i) {
    return m.state.detail.gear[g][i];
}
const LevelDetail& level(const ComparedMethod& m, int i) {
    return m.state.detail.level[i];
}

// The life curve's exponent at the level's load factor, from the engine's own curves.
Life pittingLifeAt(const ComparedMethod& m, int g, int i) {
    const PittingDetail& p = at(m, g, i).pitting;
    const FactorSet& f = m.state.factors;
    return pittingLife(p.QH, p.Qw, agma(m) ? f.A2H_agma : f.A2H_iso,
                       pittingCurve(agma(m), f.materialCode[g]), at(m, g, i).n, p.cycles);
}
Life bendingLifeAt(const ComparedMethod& m, int g, int i) {
    const BendingDetail& b = at(m, g, i).bending;
    const FactorSet& f = m.state.factors;
    return bendingLife(b.QF, b.QsF, b.QwF, agma(m) ? f.A2F_agma : f.A2F_iso,
                       bendingCurve(agma(m), f.materialCode[g]), at(m, g, i).n, b.cycles);
}

// A nullopt cell shows as "-" in the table, marking a factor that the other family of methods
// lacks.
Cell iso(const ComparedMethod& m, double v, int decimals) {
    if (agma(m)) return std::nullopt;
    return fixed(v, decimals);
}
Cell agmaOnly(const ComparedMethod& m, double v, int decimals) {
    if (!agma(m)) return std::nullopt;
    return fixed(v, decimals);
}

// For each gear there are six rows under each level heading, then the two cumulative lives under
// an "all levels" heading.
void safetyAndLives(Table& t, int levels) {
    static const char* const kGear[] = {"", "Pinion", "Wheel"};
    for (int g = 1; g <= 2; ++g) {
        for (int i = 1; i <= levels; ++i) {
            t.heading(std::string(kGear[g]) + ", level " + std::to_string(i));
            t.row(
                "SH² fatigue",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    return fixed(m.state.results.SH2[g][i], 3);
                },
                g, i);
            t.row(
                "SH² static",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    return fixed(m.state.results.SH2stat[g][i], 3);
                },
                g, i);
            t.row(
                "SF fatigue",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    return fixed(m.state.results.SF[g][i], 3);
                },
                g, i);
            t.row(
                "SF static",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    return fixed(m.state.results.SFstat[g][i], 3);
                },
                g, i);
            t.row(
                "life to pitting, h",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    // trimmed drops the padding that lifeText puts around the number, so the cell
                    // can be right-aligned.
                    return trimmed(lifeText(at(m, g, i).pitting.life, false));
                },
                g, i);
            t.row(
                "life to breakage, h",
                [](const ComparedMethod& m, int g, int i) -> Cell {
                    return trimmed(lifeText(at(m, g, i).bending.life, true));
                },
                g, i);
        }
        t.heading(std::string(kGear[g]) + ", all levels");
        t.row(
            "cumulative life to pitting, h",
            [](const ComparedMethod& m, int g, int) -> Cell {
                return trimmed(m.state.results.LcHText[g]);
            },
            g);
        t.row(
            "cumulative life to breakage, h",
            [](const ComparedMethod& m, int g, int) -> Cell {
                return trimmed(m.state.results.LcFText[g]);
            },
            g);
    }
}

void factors(Table& t, int levels) {
    t.heading("Factors");
    // Kv and the face load factor put the ISO and AGMA quantities on one row each, taken from
    // different fields by method.
    t.rowOverLevels(
        "Kv",
        [](const ComparedMethod& m, int, int i) -> Cell {
            return fixed(agma(m) ? level(m, i).KvA : level(m, i).Kv, 4);
        },
        0, levels);
    t.rowOverLevels(
        "KHβ (ISO), Km (AGMA)",
        [](const ComparedMethod& m, int, int i) -> Cell {
            return fixed(agma(m) ? level(m, i).Km : level(m, i).KHbeta, 4);
        },
        0, levels);
    t.rowOverLevels(
        "KHα",
        [](const ComparedMethod& m, int, int i) -> Cell { return iso(m, level(m, i).KHalpha, 4); },
        0, levels);
    static const char* const kGear[] = {"", "pinion", "wheel"};
    for (int g = 1; g <= 2; ++g) {
        t.heading(std::string("Factors, ") + kGear[g]);
        t.rowOverLevels(
            "ZL",
            [](const ComparedMethod& m, int g, int i) -> Cell {
                return iso(m, at(m, g, i).pitting.ZL, 4);
            },
            g, levels);
        t.rowOverLevels(
            "ZV",
            [](const ComparedMethod& m, int g, int i) -> Cell {
                return iso(m, at(m, g, i).pitting.ZV, 4);
            },
            g, levels);
        t.rowOverLevels(
            "ZR",
            [](const ComparedMethod& m, int g, int i) -> Cell {
                return iso(m, at(m, g, i).pitting.ZR, 4);
            },
            g, levels);
        t.row(
            "CH",
            [](const ComparedMethod& m, int g, int) -> Cell {
                return agmaOnly(m, m.state.agma.CH[g], 4);
            },
            g);
        t.row(
            "Cf",
            [](const ComparedMethod& m, int g, int) -> Cell {
                return agmaOnly(m, m.state.factors.Cf[g], 4);
            },
            g);
        t.row(
            "YF·YS (ISO), J (AGMA)",
            [](const ComparedMethod& m, int g, int) -> Cell {
                if (agma(m)) return fixed(m.state.detail.agmaRoot[g].J, 4);
                // The handbook rates with the load at the tip slot, ISO 6336 at the outer point
                // of single contact (as the bending rating takes them).
                const IsoLoadPass& p =
                    m.state.detail.isoRoot[g].pass[isHandbookMethod(m.methodCode) ? 2 : 4];
                return fixed(p.YF * p.YS, 4);
            },
            g);
        t.rowOverLevels(
            "life exponent, pitting",
            [](const ComparedMethod& m, int g, int i) -> Cell {
                return fixed(pittingLifeAt(m, g, i).exponent, 4);
            },
            g, levels);
        t.rowOverLevels(
            "life exponent, breakage",
            [](const ComparedMethod& m, int g, int i) -> Cell {
                const Life life = bendingLifeAt(m, g, i);
                // Where the bending life is not on the curve, no exponent is shown and the cell
                // reads "-".
                if (!life.onCurve) return std::nullopt;
                return fixed(life.exponent, 4);
            },
            g, levels);
    }
}

}  // namespace

std::vector<ComparedMethod> rateByEveryMethod(const RateCase& c, const CaseFiles& files) {
    std::vector<ComparedMethod> out;
    // One entry per kMethods setting, in the same order, whether or not the rating succeeded.
    for (const MethodSpec& spec : kMethods) out.push_back(rateBy(spec, c, files));
    return out;
}

std::string comparisonTable(const std::vector<ComparedMethod>& methods) {
    Table t(methods);
    // The level count is read from the first method's state and used for every column.
    const int levels = methods.empty() ? 0 : methods.front().state.duty.levelCount;
    safetyAndLives(t, levels);
    factors(t, levels);
    std::string text = t.text();
    text +=
        "\nSH² is (SH)² by ISO and (SH·KR)² by AGMA, SF is SF·KR by AGMA; \"-\": the method has "
        "no such factor.\n";
    return text;
}

json comparisonJson(const std::vector<ComparedMethod>& methods) {
    json all = json::array();
    for (const ComparedMethod& m : methods) {
        // edition is written only when nonzero. A rated method carries the same rating JSON as
        // `tkz rate --json` with an empty run label, and an unrated one carries its status and
        // message instead.
        json j = {{"method", m.name}, {"methodCode", m.methodCode}};
        if (m.edition != 0) j["edition"] = m.edition;
        j["rated"] = m.rated;
        if (m.rated) {
            j["rating"] = ratingJson(m.state, RunLabel{});
        } else {
            j["status"] = m.status;
            j["message"] = m.message;
        }
        all.push_back(std::move(j));
    }
    return {{"methods", all}};
}

}  // namespace tkz::cli
