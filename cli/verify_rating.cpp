/*
 * Rates a reference case, writes its result files into a fresh scratch folder and reads them back
 * as report data. It then takes the pitting section, geometry factor and life table of the case's
 * method from those files. ScratchFolder creates the folder with mkdtemp and removes it, with its
 * contents, when it leaves scope, including when a step throws.
 */
#include "cli/verify_rating.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "cli/rate_run.h"
#include "engine/calc.h"
#include "formats/format_error.h"
#include "formats/result_files.h"
#include "kernel/checked.h"

namespace tkz::cli {

namespace fs = std::filesystem;

namespace {

// A scratch folder of its own, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tkz-verify-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern holds the created path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw FileError(pattern, "a scratch folder cannot be made");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error code form keeps a failed removal from throwing inside a destructor.
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

VerifiedRating rateForVerification(const RateCase& c) {
    ScratchFolder scratch;
    VerifiedRating r;
    r.state = buildRun(c, readCaseFiles(c, scratch.path())).state;
    sCalc(r.state);
    RatingState& st = r.state;
    const RunLabel label = RunLabel::of(1);
    // The files are written under label 1 into the scratch folder, and the next line reads them
    // back from there.
    sFiles(scratch.path(),
           ResultFilesState{st.pair, st.duty, st.factors, st.options, st.tools, st.results, label});
    r.files = report::readReportData(scratch.path());

    const int method = st.options.methodCode;
    const bool handbook = method % 2 == 1;
    // Codes 1 and 2 take the ISO section and the others the AGMA section. An odd code selects the
    // handbook variant.
    if (method <= 2) {
        r.pitting = report::isoPittingValues(r.files, handbook);
        const report::IsoPittingGeometry g = report::isoPittingGeometry(r.files, handbook);
        // Zc = √(1/Xc) for gears 1 and 2: Xc = 0.25 gives Zc = 2.
        for (int k = 1; k <= 2; ++k) r.Zc[k] = csqrt(cdiv(1.0, g.Xc[k]));
    } else {
        r.pitting = report::agmaPittingValues(r.files, handbook);
        r.I = report::agmaPittingGeometry(r.files, handbook).I;
    }
    r.life = report::lifeTable(report::pittingLifeInput(r.files, r.pitting));
    return r;
}

}  // namespace tkz::cli
