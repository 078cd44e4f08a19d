/*
 * Builds the five result files into an AtomicFileSet and commits them together. addResultFiles
 * also changes the state it is given: it stores the WXY cutter flag in the results, sets the
 * markers and clears the texts. These changes stay even if the commit throws.
 */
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
        // Either AGMA method gives 2. An ISO run gives 1 when KmIso is nonzero, such as 1.15, and
        // 11 when it is 0.
        pair.levelA[90] = 2;
    } else {
        pair.levelA[90] = options.KmIso != 0.0 ? 1 : 11;
    }
    pair.levelA[93] = options.E06;
}

void addResultFiles(AtomicFileSet& set, const std::filesystem::path& folder,
                    const ResultFilesState& st) {
    // SUPPL is built before the markers and clears below, so it sees the pair unchanged; GEOCAR
    // and RH see the changed pair.
    set.add(folder / kSupplFileName, supplBytes(supplFromPair(st.pair)));
    const WxyFile wxy = wxyFromState(st.options, st.tools, st.results.wxyCutterFlag);
    set.add(folder / kWxyFileName, wxyBytes(wxy));
    st.results.wxyCutterFlag = wxy.cutterFlag;
    setResultMarkers(st.pair, st.duty, st.options);
    st.pair.memo.clear();
    st.pair.record6Text5.clear();
    set.add(folder / kGeocarFileName,
            geocarBytes(geocarFromState(st.pair, st.label.number, st.options.methodCode,
                                        st.factors.materialCode)));
    set.add(folder / kRhFileName, rhBytes(rhFromState(st.pair, st.results, st.label.text)));
    set.add(folder / kRfFileName, rfBytes(rfFromState(st.results, st.label.text)));
}

void sFiles(const std::filesystem::path& folder, const ResultFilesState& st) {
    AtomicFileSet set;
    addResultFiles(set, folder, st);
    set.commit();
}

}  // namespace tkz
