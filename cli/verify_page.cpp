/*
 * Turns a Verification into text lines and then into printed pages. verificationLines writes, in
 * order: a title, a table of sample outcomes, a block per published example with its rows and
 * numbered notes, and a summary sentence. Columns are aligned with padRight and padLeft, and long
 * texts are broken at kWidth by wrap. verificationPages takes those same lines in that order and
 * lays them on pages at a fixed pitch. The first line is treated as the title. It adds a "page n
 * of m" footer only after all pages exist, so the total is known.
 */
#include "cli/verify_page.h"

#include <charconv>
#include <cmath>

namespace tkz::cli {

namespace {

constexpr std::size_t kWidth = 124;  // characters of a line

// Pads with spaces up to n characters and never cuts a longer text.
std::string padRight(std::string s, std::size_t n) {
    // Widths count characters, not bytes: UTF-8 continuation bytes take no room.
    std::size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "± 0.5 %" is 8
    // bytes but 7 characters.
    for (const char c : s) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (chars < n) s.append(n - chars, ' ');
    return s;
}
// Counts bytes, so it is used here only for ASCII texts such as numbers and headings.
std::string padLeft(const std::string& s, std::size_t n) {
    return s.size() < n ? std::string(n - s.size(), ' ') + s : s;
}

// Six significant digits, no exponent for the magnitudes of the page.
std::string value(double v) {
    char buf[64];
    // With general format and 6 significant digits, 123.456789 prints as "123.457".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}
// A published value as given, in exponent form from 1E7.
std::string shortest(double v) {
    char buf[64];
    // From a magnitude of 1e7 the value is written in scientific form: 25000000 gives "2.5e+07".
    // Below that the shortest round-trip text is used.
    const auto r = std::fabs(v) >= 1e7
                       ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                       : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// Up to 6 decimals, without trailing zeros: "0.05", "0.0003", "-0.2306".
std::string plain(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string fixed(double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    // Values of zero and above get a leading '+': 1.5 with 3 decimals gives "+1.500".
    return v >= 0.0 ? "+" + s : s;
}

// Words wrapped into lines of kWidth, the first after `first`, the others after `indent`.
void wrap(std::vector<std::string>& out, const std::string& first, const std::string& indent,
          const std::string& text) {
    std::string line = first;
    std::size_t at = 0;
    // empty means no word is on the current line yet; the line itself may already hold the prefix.
    // The first word of a line is therefore always placed, even when it alone passes kWidth.
    bool empty = true;
    while (at < text.size()) {
        // find returns npos after the last word, and min clamps it to the end. at then moves past
        // the end, which ends the loop.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Runs of spaces give empty words, which are skipped.
        if (word.empty()) continue;
        // The width is measured in bytes of the line, including its prefix.
        if (!empty && line.size() + 1 + word.size() > kWidth) {
            out.push_back(line);
            line = indent;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    // At least one line is always written, so an empty text still yields the prefix alone.
    out.push_back(line);
}

const char* verdictText(Verdict v) {
    switch (v) {
        case Verdict::Agrees:
            return "agrees";
        case Verdict::Explained:
            return "explained";
        case Verdict::Input:
            return "input";
        case Verdict::NotCompared:
            return "not compared";
        case Verdict::NotComputed:
            return "not computed";
        case Verdict::Deviation:
            return "DEVIATION";
    }
    // This is reached only for a value outside the listed enumerators.
    return "";
}

void sampleLines(const Verification& v, std::vector<std::string>& out) {
    out.push_back("Sample cases against their recorded results (verify/samples): every number of");
    out.push_back("the pair, the result vectors, the safety values and the lives, bit for bit");
    // The header widths (24, 20, 8) must stay the same as those of the rows below, or the columns
    // shift.
    out.push_back("  " + padRight("case", 24) + padRight("method", 20) + padLeft("numbers", 8) +
                  "  result");
    for (const SampleOutcome& s : v.samples) {
        std::string result;
        // A failure takes precedence in the result column. Differences gathered before the failure
        // are still listed beneath it.
        if (!s.failure.empty()) {
            result = "FAILED";
        } else if (s.differences.empty()) {
            result = "identical";
        } else {
            result = "DIFFERS in " + std::to_string(s.differences.size());
        }
        out.push_back("  " + padRight(s.name, 24) + padRight(s.method, 20) +
                      padLeft(std::to_string(s.compared), 8) + "  " + result);
        if (!s.failure.empty()) wrap(out, "    ", "    ", s.failure);
        // At most ten differences are shown per sample, and the rest are only counted.
        for (std::size_t i = 0; i < s.differences.size() && i < 10; ++i) {
            wrap(out, "    ", "      ", s.differences[i]);
        }
        if (s.differences.size() > 10) {
            out.push_back("    ... and " + std::to_string(s.differences.size() - 10) + " more");
        }
    }
}

void exampleLines(const ExampleOutcome& e, std::vector<std::string>& out) {
    out.emplace_back();
    // With an empty title, wrap writes just the id.
    wrap(out, e.example.title.empty() ? e.example.id : e.example.id + "  ", "    ",
         e.example.title);
    // A failed example shows only its title and the failure, with no table.
    if (!e.failure.empty()) {
        wrap(out, "    FAILED: ", "    ", e.failure);
        return;
    }
    out.push_back("    rated by " + e.method + ", case " + e.example.caseFile.filename().string());
    out.push_back("  " + padRight("quantity", 25) + padLeft("the suite", 12) +
                  padLeft("published", 11) + padLeft("deviation", 11) + "  " +
                  padRight("allowed", 19) + padRight("standard", 30) + "result");
    std::vector<std::string> notes;
    for (const VerifyLine& l : e.lines) {
        const PublishedQuantity& q = l.quantity;
        std::string allowed;
        if (q.compared) {
            // The allowed column reads as the expected deviation and then the tolerance. Expected
            // 3 with tolerance 0.5 gives "+3 ± 0.5 %", expected -2.5 gives "-2.5 ± 0.5 %", and
            // expected 0 gives "± 0.5 %". plain supplies the minus sign. A quantity that is not
            // compared leaves the column empty.
            allowed = (q.expected != 0.0 ? (q.expected > 0.0 ? "+" : "") + plain(q.expected) + " "
                                         : std::string()) +
                      "± " + plain(q.tolerance) + " %";
        }
        std::string result = verdictText(l.verdict);
        // The quantity's why and note are joined with a space. A problem reported for the line
        // replaces both.
        std::string note = q.why.empty() ? q.note : q.note.empty() ? q.why : q.why + " " + q.note;
        if (!l.problem.empty()) note = "the suite gives no value: " + l.problem;
        if (!note.empty()) {
            notes.push_back(note);
            // Notes are numbered in order of appearance, and the same "[n]" is appended to the
            // line's result.
            result += " [" + std::to_string(notes.size()) + "]";
        }
        out.push_back("  " + padRight(q.label, 25) + padLeft(l.suite ? value(*l.suite) : "-", 12) +
                      padLeft(q.published ? shortest(*q.published) : "-", 11) +
                      padLeft(l.deviation ? fixed(*l.deviation, 3) + " %" : "", 11) + "  " +
                      padRight(allowed, 19) +
                      padRight(q.standard.empty() ? e.example.standard : q.standard, 30) + result);
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string mark = "  [" + std::to_string(i + 1) + "] ";
        // Continuation lines are indented by the width of the marker, so a wrapped note hangs
        // under its first word.
        wrap(out, mark, std::string(mark.size(), ' '), notes[i]);
    }
}

std::string summary(const Verification& v) {
    std::size_t identical = 0;
    for (const SampleOutcome& s : v.samples) {
        identical += s.failure.empty() && s.differences.empty() ? 1 : 0;
    }
    std::size_t checked = 0;
    std::size_t explained = 0;
    std::size_t deviations = 0;
    std::size_t shown = 0;
    for (const ExampleOutcome& e : v.examples) {
        for (const VerifyLine& l : e.lines) {
            checked += l.quantity.compared ? 1 : 0;
            explained += l.verdict == Verdict::Explained ? 1 : 0;
            // Deviation comes only from compared lines (lineOf sets NotCompared first), so
            // deviations never exceed checked and checked − deviations cannot wrap around.
            deviations += l.verdict == Verdict::Deviation ? 1 : 0;
            shown += l.quantity.compared ? 0 : 1;
        }
    }
    return std::string(v.passed() ? "Passed: " : "FAILED: ") + std::to_string(identical) + " of " +
           std::to_string(v.samples.size()) +
           " sample ratings identical to their records; published examples: " +
           std::to_string(v.examples.size()) + ", " + std::to_string(checked) +
           " quantities checked, " + std::to_string(checked - deviations) +
           " within their tolerance (" + std::to_string(explained) + " with a known difference), " +
           std::to_string(deviations) + " beyond; " + std::to_string(shown) +
           " shown without a check.";
}

}  // namespace

std::vector<std::string> verificationLines(const Verification& v) {
    std::vector<std::string> out;
    out.push_back("tkz verify: the suite against recorded and published results");
    out.emplace_back();
    sampleLines(v, out);
    out.emplace_back();
    out.push_back("Published examples: the suite's value, the published one, the deviation and");
    out.push_back(
        "the allowed deviation (the part a known difference accounts for, ± the tolerance)");
    for (const ExampleOutcome& e : v.examples) exampleLines(e, out);
    out.emplace_back();
    wrap(out, "", "", summary(v));
    return out;
}

std::vector<ui::PrintPage> verificationPages(const std::vector<std::string>& lines) {
    constexpr double kLeft = -30.0;
    constexpr double kTop = 12.0;
    constexpr double kPitch = 2.9;
    constexpr double kBottom = 262.0;
    std::vector<ui::PrintPage> pages;
    // Starting y at kBottom makes the first line open the first page.
    double y = kBottom;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A new page opens when the next line would pass kBottom. A later page starts at 14.9 and
        // holds about 85 lines at a pitch of 2.9.
        if (y + kPitch > kBottom) {
            pages.emplace_back();
            pages.back().scale = ui::Scale{kLeft, 0.0, 203.4, 272.9};
            y = kTop;
            if (pages.size() > 1) y += kPitch;  // the title stays on the first page only
        }
        ui::TextItem t;
        t.x = kLeft + 3.0;
        t.y = y;
        t.font = ui::Font{"Liberation Mono", i == 0 ? 10.0 : 6.5, i == 0};
        t.color = ui::kBlack;
        t.text = lines[i];
        pages.back().items.emplace_back(std::move(t));
        y += i == 0 ? 2.0 * kPitch : kPitch;
    }
    // Footers are added once all pages exist, so each one can state the total page count.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ui::TextItem n;
        n.x = kLeft + 3.0;
        n.y = kBottom + 4.0;
        n.font = ui::Font{"Liberation Mono", 6.5, false};
        n.color = ui::kBlack;
        n.text =
            "tkz verify - page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        pages[p].items.emplace_back(std::move(n));
    }
    return pages;
}

}  // namespace tkz::cli
