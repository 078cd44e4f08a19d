#include "formats/result_files.h"

#include "formats/geocar_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"

namespace tkz {

void setResultMarkers(GearPair& pair, const Duty& duty, const Options& options) {
    pair.levelB[45] = duty.planetary;
    // Code 5 (case-depth report) follows an ISO run, so it is marked as ISO.
    const bool agma = options.methodCode == kAgmaHandbook || options.methodCode == kAgma2001;
    if (agma) {
        pair.levelA[90] = 2;
    } else {
        pair.levelA[90] = options.KmIso != 0.0 ? 1 : 11;
    }
    pair.levelA[93] = options.E06;
}

void sFiles(const std::filesystem::path& folder, const ResultFilesState& st) {
    writeSuppl(folder / kSupplFileName, supplFromPair(st.pair));
    sFileWXY(folder, st.options, st.tools, st.results);
    setResultMarkers(st.pair, st.duty, st.options);
    st.pair.memo.clear();
    st.pair.record6Text5.clear();
    writeGeocar(
        folder / kGeocarFileName,
        geocarFromState(st.pair, st.label.number, st.options.methodCode, st.factors.materialCode));
    writeRh(folder / kRhFileName, rhFromState(st.pair, st.results, st.label.text));
    writeRf(folder / kRfFileName, rfFromState(st.results, st.label.text));
}

}  // namespace tkz
