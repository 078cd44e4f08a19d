/*
 * Rates each sample case by every method that has a recorded results file and compares the run
 * with that record number by number. It also rates each published example's case and checks the
 * example's quantities against the published values. runVerification drives both passes over the
 * folder. verifySample and compareJson fill a SampleOutcome, and verifyExample and lineOf fill an
 * ExampleOutcome with one verdict per quantity. failureOf turns the listed exception types into a
 * one-line failure text, so a broken case is reported on its own outcome while the rest still run.
 * Verification::passed reads the finished outcomes.
 */
#include "cli/verify_check.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "cli/json_output.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "cli/verify_rating.h"
#include "engine/calc.h"
#include "engine/tool_refused.h"
#include "formats/format_error.h"
#include "formats/result_files.h"
#include "kernel/checked.h"
#include "model/options.h"

namespace tkz::cli {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// std::to_chars with no format or precision gives the shortest text that parses back to the same
// double, so two differing values never print alike.
std::string shortest(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Why a reference could not be rated, in one line.
template <typename Fn>
std::string failureOf(Fn&& fn) {
    // Returns an empty string when fn completes. Each caught type becomes one line of text, and
    // any other exception type propagates to the caller.
    try {
        fn();
        return {};
    } catch (const TomlInputError& e) {
        return e.what();
    } catch (const PairNotDerivable& e) {
        return std::string("the pair cannot be derived: ") + e.what();
    } catch (const ToolRefused& e) {
        return std::string("the tool cannot generate the root of the ") + e.subject();
    } catch (const CalcError& e) {
        return std::string("calculation error: ") + e.what();
    } catch (const FileError& e) {
        return e.what();
    } catch (const FormatError& e) {
        return e.what();
    } catch (const nlohmann::json::exception& e) {
        return std::string("recorded results: ") + e.what();
    }
}

// ---- the samples ------------------------------------------------------------------------

const char* const kRecordedParts[] = {"pair", "vectors", "safety", "lives"};

// Walks the recorded results and the run side by side; numbers must have the same bits.
void compareJson(const ordered_json& recorded, const ordered_json& run, const std::string& where,
                 SampleOutcome& out) {
    // Every number on the recorded side counts as compared, even when the run has no number there.
    if (recorded.is_number()) {
        ++out.compared;
        if (!run.is_number()) {
            out.differences.push_back(where + ": recorded " + recorded.dump() + ", the suite " +
                                      (run.is_null() ? std::string("nothing") : run.dump()));
            return;
        }
        const double r = recorded.get<double>();
        const double s = run.get<double>();
        // Comparing the bit patterns separates 0.0 from -0.0, which == would not. The
        // float/integer check also makes a recorded 3 differ from a run's 3.0.
        if (std::bit_cast<std::uint64_t>(r) == std::bit_cast<std::uint64_t>(s) &&
            recorded.is_number_float() == run.is_number_float()) {
            return;
        }
        std::string d;
        // The percentage is relative to the recorded value (recorded 4, suite 5 gives " (25 %)").
        // It is left out when the record is 0, which would divide by zero.
        if (r != 0.0) d = " (" + shortest((s - r) / std::fabs(r) * 100.0) + " %)";
        out.differences.push_back(where + ": the suite " + shortest(s) + ", recorded " +
                                  shortest(r) + d);
    } else if (recorded.is_object() || recorded.is_array()) {
        // A type or size mismatch is reported once for the container, and the walk still goes on
        // over the recorded items. Each missing item then shows up as its own difference against
        // null.
        if (run.type() != recorded.type() || run.size() != recorded.size()) {
            out.differences.push_back(
                where + ": recorded " + std::to_string(recorded.size()) + " items, the suite " +
                (run.is_null() ? std::string("none") : std::to_string(run.size())));
        }
        if (recorded.is_array()) {
            for (std::size_t i = 0; i < recorded.size(); ++i) {
                // Indices are shown 1-based ("lives[1]" is the first element), and an element the
                // run lacks is compared as null.
                compareJson(recorded[i], i < run.size() ? run[i] : ordered_json(),
                            where + "[" + std::to_string(i + 1) + "]", out);
            }
            return;
        }
        // Only the recorded keys are walked, so a key the run adds is visible only through the
        // size count above.
        for (const auto& [key, value] : recorded.items()) {
            compareJson(value, run.is_object() && run.contains(key) ? run[key] : ordered_json(),
                        where.empty() ? key : where + "." + key, out);
        }
    } else if (recorded != run) {
        out.differences.push_back(where + ": recorded " + recorded.dump() + ", the suite " +
                                  run.dump());
    }
}

SampleOutcome verifySample(const RecordedSample& s, int method, const fs::path& recordedFile) {
    SampleOutcome out;
    out.name = s.name;
    out.methodCode = method;
    out.method = methodName(method, true);
    // The whole rating runs inside failureOf, so a throw at any step becomes the sample's failure.
    // The compared count and any differences gathered before the throw stay in the outcome.
    out.failure = failureOf([&] {
        toml::table doc = readTomlFile(s.caseFile);
        // The method and version come from the recorded file being checked, so one case file can
        // be rated by each method in turn. A case that fixes them itself is refused.
        if (doc.contains("method") || doc.contains("version")) {
            throw TomlInputError(
                "method", s.caseFile.string() + ": a sample case leaves the method to tkz verify");
        }
        // Codes up to kIso6336 are rated as "iso" and the others as "agma". Odd codes take
        // "handbook" and even codes "standard".
        doc.insert("method", method <= kIso6336 ? "iso" : "agma");
        doc.insert("version", method % 2 == 1 ? "handbook" : "standard");
        const RateCase c = parseRateCase(doc, s.caseFile);
        RatingState st = buildRun(c, readCaseFiles(c, fs::temp_directory_path())).state;
        // The name is set again here because the edition is known only from the options of the
        // built run.
        out.method = methodName(method, st.options.E06 == 1);
        sCalc(st);
        // The markers of the result files are part of what `tkz rate --json` records.
        setResultMarkers(st.pair, st.duty, st.options);
        // The run is built as JSON with label 1, which is then compared part by part with the
        // record.
        const ordered_json run = ratingJson(st, RunLabel::of(1));
        std::ifstream in(recordedFile, std::ios::binary);
        if (!in) throw FileError(recordedFile.string(), "cannot be opened");
        // A malformed record throws a nlohmann exception, which failureOf reports as "recorded
        // results: ...".
        const ordered_json recorded = ordered_json::parse(in);
        // All four parts must be in the record, or the file is rejected. A part missing from the
        // run is compared as null, so its numbers are reported one by one.
        for (const char* part : kRecordedParts) {
            if (!recorded.contains(part)) {
                throw FileError(recordedFile.string(), std::string("holds no \"") + part + "\"");
            }
            compareJson(recorded[part], run.contains(part) ? run[part] : ordered_json(), part, out);
        }
    });
    return out;
}

// ---- the published examples --------------------------------------------------------------

VerifyLine lineOf(const PublishedQuantity& q, const VerifiedRating& r) {
    VerifyLine line;
    line.quantity = q;
    // A quantity with no suite name is only listed; no value is looked up for it.
    if (q.suite.empty()) {
        line.verdict = Verdict::NotComputed;
        return line;
    }
    try {
        // An accessor that cannot give the value throws CalcError. Its text becomes the line's
        // problem, and the suite value stays empty.
        line.suite = verifiedQuantity(r, q.suite);
    } catch (const CalcError& e) {
        line.problem = e.what();
    }
    if (line.suite && q.published) {
        // The deviation is relative to the published value. Suite 102 against published 100 gives
        // +2 %.
        line.deviation = (*line.suite - *q.published) / std::fabs(*q.published) * 100.0;
    }
    if (!q.compared) {
        line.verdict = Verdict::NotCompared;
    } else if (!line.deviation || std::fabs(*line.deviation - q.expected) > q.tolerance) {
        line.verdict = Verdict::Deviation;
    } else if (q.input) {
        line.verdict = Verdict::Input;
    } else {
        // A known difference of the method (why) makes the line "explained", a remark does not.
        line.verdict = q.expected != 0.0 || !q.why.empty() ? Verdict::Explained : Verdict::Agrees;
    }
    return line;
}

ExampleOutcome verifyExample(const fs::path& file) {
    ExampleOutcome out;
    // The file and id are set first so that a failed example still has a name on the page. They
    // stay set when readReferenceExample throws, because its result is then never assigned.
    out.example.file = file;
    out.example.id = file.filename().string();
    out.failure = failureOf([&] { out.example = readReferenceExample(file); });
    if (!out.failure.empty()) {
        // Failures are prefixed with the file they concern: here the example file, and below its
        // case file.
        out.failure = file.string() + ": " + out.failure;
        return out;
    }
    const fs::path& caseFile = out.example.caseFile;
    out.failure = failureOf([&] {
        const RateCase c = readRateCase(caseFile);
        // A reference case must carry its pair and factor set inline. rateForVerification relies
        // on this and reads nothing from a working folder.
        if (!c.inlinePair || !c.inlineFactors) {
            throw TomlInputError("pair", "a reference case carries its pair and its set inline");
        }
        out.method = methodName(c.options.methodCode, c.options.E06 == 1);
        const VerifiedRating r = rateForVerification(c);
        // There is one line per published quantity, in the order the example lists them.
        for (const PublishedQuantity& q : out.example.quantities) {
            out.lines.push_back(lineOf(q, r));
        }
    });
    if (!out.failure.empty()) out.failure = caseFile.string() + ": " + out.failure;
    return out;
}

}  // namespace

std::string methodName(int methodCode, bool edition2006) {
    const std::string edition = edition2006 ? "2006" : "1996";
    // The edition appears only in the ISO names, and an unknown code gives "method N".
    switch (methodCode) {
        case kIsoHandbook:
            return "ISO K.P. (" + edition + ")";
        case kIso6336:
            return "ISO 6336:" + edition;
        case kAgmaHandbook:
            return "AGMA K.P.";
        case kAgma2001:
            return "AGMA 2001-C95";
        default:
            return "method " + std::to_string(methodCode);
    }
}

// Any failed sample, differing sample, failed example or Deviation line fails the run. NotCompared
// and NotComputed lines do not.
bool Verification::passed() const {
    for (const SampleOutcome& s : samples) {
        if (!s.failure.empty() || !s.differences.empty()) return false;
    }
    for (const ExampleOutcome& e : examples) {
        if (!e.failure.empty()) return false;
        for (const VerifyLine& l : e.lines) {
            if (l.verdict == Verdict::Deviation) return false;
        }
    }
    // A folder with neither samples nor examples does not pass.
    return !samples.empty() || !examples.empty();
}

Verification runVerification(const fs::path& verifyDir) {
    Verification v;
    for (const RecordedSample& s : recordedSamples(verifyDir)) {
        // A sample with no recorded results still gets an outcome, carrying a failure, so it fails
        // the run instead of vanishing.
        if (s.recorded.empty()) {
            SampleOutcome out;
            out.name = s.name;
            out.failure = "no recorded results (" + s.name + "_m1.json ... _m4.json)";
            v.samples.push_back(out);
        }
        for (const auto& [method, json] : s.recorded) {
            v.samples.push_back(verifySample(s, method, json));
        }
    }
    for (const fs::path& f : referenceFiles(verifyDir)) v.examples.push_back(verifyExample(f));
    return v;
}

}  // namespace tkz::cli
