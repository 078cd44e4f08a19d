#pragma once
// sFiles: the five result files of a rating run, from the workstation's state, in their
// order: SUPPL, WXY, then the three level-vector markers and the cleared memo and fifth
// text, then GEOCAR, RH and RF. The five are written as one set (formats/atomic_write.h):
// all to temporary files first, then renamed into place, so a failure (a FileError) leaves
// every result file of the earlier run as it was; never a mix of two runs.
#include <filesystem>

#include "formats/atomic_write.h"
#include "model/duty.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/options.h"
#include "model/results.h"
#include "model/run_label.h"
#include "model/tools.h"

namespace tkz {

struct ResultFilesState {
    GearPair& pair;  // B[45], A[90], A[93] set, memo and fifth text cleared
    const Duty& duty;
    const FactorSet& factors;
    const Options& options;
    const Tools& tools;
    Results& results;  // keeps the cutter flag written to WXY
    const RunLabel& label;
};

// The markers sFiles sets before GEOCAR: B[45] the planetary flag, A[90] the load-factor mode
// (2 AGMA, 1 ISO with a global Km, 11 ISO without), A[93] the ISO edition (1 = 2006).
void setResultMarkers(GearPair& pair, const Duty& duty, const Options& options);

void sFiles(const std::filesystem::path& folder, const ResultFilesState& state);
// The same five files added to a set that the caller commits with files of its own.
void addResultFiles(AtomicFileSet& set, const std::filesystem::path& folder,
                    const ResultFilesState& state);
// The names of the five files, in the order they are written.
inline constexpr const char* kResultFileNames[] = {"SUPPL", "WXY", "GEOCAR", "RH", "RF"};

}  // namespace tkz
