#pragma once
// A design sweep: every combination of the varied items rated in memory, on all cores. The
// case and its files are read once; each variant is a copy of them with the items set, read
// and rated as `tkz rate` would, and nothing is written for it.
#include <toml++/toml.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/sweep_items.h"
#include "model/factor_set.h"

namespace tkz::cli {

struct SweepSetup {
    std::filesystem::path caseFile;
    toml::table doc;  // the case document as read
    RateCase base;    // read from it
    CaseFiles files;  // geometry and factor set as read
    std::vector<SweepItem> items;
};

// Reads the case and its files and the --vary items. Throws what readRateCase and
// readCaseFiles throw, and VaryError.
SweepSetup prepareSweep(const std::filesystem::path& caseFile, const std::filesystem::path& workdir,
                        const std::vector<std::string>& varySpecs);

// The product of the items' value counts.
std::size_t variantCount(const SweepSetup& s);

// The values of variant k: the last item varies fastest.
std::vector<double> variantValues(const SweepSetup& s, std::size_t k);

struct SweepRow {
    std::vector<double> inputs;
    bool rated = false;
    // Why the variant was not rated, or for a rated one the factor-set incompatibilities it
    // has and the case's set has not.
    std::string message;
    // Per gear (pinion, wheel) and level: SH², SH² static, SF, SF static, life to pitting,
    // life to breakage (h); then per gear the cumulative lives to pitting and breakage.
    std::vector<double> values;
};

SweepRow rateVariant(const SweepSetup& s, std::size_t k);

// Rates every variant on `threads` threads (0: one per core). `progress` (may be empty) is
// called now and then from the calling thread with the count of variants done.
std::vector<SweepRow> rateSweep(const SweepSetup& s, unsigned threads,
                                const std::function<void(std::size_t)>& progress);

// The CSV: a heading line, then one line per variant in order.
std::string sweepCsv(const SweepSetup& s, const std::vector<SweepRow>& rows);

}  // namespace tkz::cli
