#include "cli/sweep_run.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "archive/incompatibility_page.h"
#include "cli/toml_input.h"
#include "engine/calc.h"
#include "engine/tool_refused.h"
#include "kernel/checked.h"

namespace tkz::cli {

namespace fs = std::filesystem;

namespace {

bool editsFiles(const SweepSetup& s) {
    return std::any_of(s.items.begin(), s.items.end(),
                       [](const SweepItem& i) { return i.faceWidth || i.factor != nullptr; });
}
bool editsCase(const SweepSetup& s) {
    return std::any_of(s.items.begin(), s.items.end(),
                       [](const SweepItem& i) { return i.editsCase(); });
}
bool editsFactorSet(const SweepSetup& s) {
    return std::any_of(s.items.begin(), s.items.end(),
                       [](const SweepItem& i) { return i.factor != nullptr; });
}

// The incompatibility conditions of the editor, on the set as the editor reads it.
std::vector<int> incompatibilitiesOf(FactorSet set) {
    normalizeHardness(set);
    return archive::incompatibilities(set);
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::vector<double> ratedValues(const RatingState& st) {
    const Results& r = st.results;
    std::vector<double> v;
    for (int g = 1; g <= 2; ++g) {
        for (int i = 1; i <= st.duty.levelCount; ++i) {
            const GearLevelDetail& d = st.detail.gear[g][i];
            v.insert(v.end(), {r.SH2[g][i], r.SH2stat[g][i], r.SF[g][i], r.SFstat[g][i],
                               d.pitting.life, d.bending.life});
        }
    }
    for (int g = 1; g <= 2; ++g) v.insert(v.end(), {r.LcH[g], r.LcF[g]});
    return v;
}

std::string numberCell(double x) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

// A CSV field, quoted when it holds a separator, a quote or a line end.
std::string textCell(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

SweepSetup prepareSweep(const fs::path& caseFile, const fs::path& workdir,
                        const std::vector<std::string>& varySpecs) {
    SweepSetup s;
    s.caseFile = caseFile;
    s.doc = readTomlFile(caseFile);
    s.base = parseRateCase(s.doc, caseFile);
    s.files = readCaseFiles(s.base, workdir);
    for (const std::string& spec : varySpecs) {
        SweepItem item = parseVary(spec, s.doc, s.files);
        for (const SweepItem& other : s.items) {
            if (other.name == item.name) throw VaryError("--vary " + item.name + " given twice");
        }
        s.items.push_back(std::move(item));
    }
    if (s.items.empty()) throw VaryError("give at least one --vary NAME=FROM:TO:STEP");
    if (variantCount(s) > kMaxVariants) {
        throw VaryError("more than " + std::to_string(kMaxVariants) + " variants");
    }
    return s;
}

std::size_t variantCount(const SweepSetup& s) {
    std::size_t n = 1;
    for (const SweepItem& i : s.items) {
        n *= i.values.size();
        if (n > kMaxVariants) return kMaxVariants + 1;  // refused anyway; no overflow on the way
    }
    return n;
}

std::vector<double> variantValues(const SweepSetup& s, std::size_t k) {
    std::vector<double> v(s.items.size());
    for (std::size_t j = s.items.size(); j-- > 0;) {
        const std::vector<double>& values = s.items[j].values;
        v[j] = values[k % values.size()];
        k /= values.size();
    }
    return v;
}

SweepRow rateVariant(const SweepSetup& s, std::size_t k) {
    SweepRow row;
    row.inputs = variantValues(s, k);
    try {
        const RateCase* c = &s.base;
        RateCase variantCase;
        if (editsCase(s)) {
            toml::table doc = s.doc;
            for (std::size_t j = 0; j < s.items.size(); ++j) {
                applyToCase(s.items[j], row.inputs[j], doc);
            }
            variantCase = parseRateCase(doc, s.caseFile);
            c = &variantCase;
        }
        // A pair or a set that the case carries inline is the variant's own.
        const bool inlineEdited =
            c == &variantCase && (c->inlinePair.has_value() || c->inlineFactors.has_value());
        const CaseFiles* files = &s.files;
        CaseFiles variantFiles;
        if (editsFiles(s) || inlineEdited) {
            variantFiles = s.files;
            takeInlineData(*c, variantFiles);
            for (std::size_t j = 0; j < s.items.size(); ++j) {
                applyToFiles(s.items[j], row.inputs[j], variantFiles);
            }
            files = &variantFiles;
        }
        PreparedRun run = buildRun(*c, *files);
        sCalc(run.state);
        row.values = ratedValues(run.state);
        row.rated = true;

        if (editsFactorSet(s) || (inlineEdited && c->inlineFactors)) {
            const std::vector<int> before = incompatibilitiesOf(s.files.factorSet);
            for (const int n : incompatibilitiesOf(files->factorSet)) {
                if (std::find(before.begin(), before.end(), n) != before.end()) continue;
                if (!row.message.empty()) row.message += "; ";
                row.message += oneLine(archive::incompatibilityMessage(n));
            }
        }
    } catch (const TomlInputError& e) {
        row.message = oneLine(e.what());
    } catch (const PairNotDerivable& e) {
        row.message = std::string("the pair cannot be derived: ") + e.what();
    } catch (const FileDataRefused& e) {
        row.message = oneLine(e.what());
    } catch (const ToolRefused& e) {
        row.message = toolRefusedLine(e.gear(), e.userCutter(), s.base.options.methodCode);
    } catch (const CalcError& e) {
        row.message = calcFailureLine(e);
    }
    if (!row.rated) row.values.clear();
    return row;
}

std::vector<SweepRow> rateSweep(const SweepSetup& s, unsigned threads,
                                const std::function<void(std::size_t)>& progress) {
    const std::size_t total = variantCount(s);
    std::vector<SweepRow> rows(total);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, total));

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex m;
    std::condition_variable finished;
    unsigned running = threads;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::size_t k = next++; k < total; k = next++) {
                rows[k] = rateVariant(s, k);
                ++done;
            }
            const std::lock_guard<std::mutex> lock(m);
            --running;
            finished.notify_one();
        });
    }
    if (progress) {
        std::unique_lock<std::mutex> lock(m);
        while (!finished.wait_for(lock, std::chrono::milliseconds(100),
                                  [&] { return running == 0; })) {
            progress(done.load());
        }
        progress(done.load());
    }
    for (std::thread& t : pool) t.join();
    return rows;
}

std::string sweepCsv(const SweepSetup& s, const std::vector<SweepRow>& rows) {
    std::string out;
    for (const SweepItem& i : s.items) out += textCell(i.name) + ",";
    const char* const gears[] = {"pinion", "wheel"};
    for (const char* g : gears) {
        for (int i = 1; i <= s.base.duty.levelCount; ++i) {
            const std::string p = std::string(g) + "_L" + std::to_string(i) + "_";
            out += p + "SH2," + p + "SH2_static," + p + "SF," + p + "SF_static," + p +
                   "life_pitting_h," + p + "life_breakage_h,";
        }
    }
    for (const char* g : gears) {
        out += std::string(g) + "_cumulative_life_pitting_h," + g + "_cumulative_life_breakage_h,";
    }
    out += "status,message\n";

    const std::size_t valueCount = 12u * static_cast<std::size_t>(s.base.duty.levelCount) + 4u;
    for (const SweepRow& r : rows) {
        for (const double v : r.inputs) out += numberCell(v) + ",";
        for (std::size_t j = 0; j < valueCount; ++j) {
            if (r.rated) out += numberCell(r.values[j]);
            out += ',';
        }
        out += r.rated ? "rated," : "failed,";
        out += textCell(r.message) + "\n";
    }
    return out;
}

}  // namespace tkz::cli
