#include "report/report_data.h"

#include <cmath>

#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/run_label.h"

namespace tkz::report {

namespace fs = std::filesystem;

namespace {

fs::path fileIn(const fs::path& folder, const char* name) {
    if (auto found = findFileNoCase(folder, name)) return *found;
    return folder / name;
}

int wholeOf(double v) {
    return static_cast<int>(fq0(v));
}

GearExtras extrasOf(const ReportData& d) {
    GearExtras extras;
    extras.materialCode = d.geocar.materialCode;
    if (d.rf) {
        extras.epsAn = d.rf->epsAn;
        extras.epsN = d.rf->epsN;
    }
    return extras;
}

}  // namespace

std::string jobTextEnglish(int jobNumber) {
    return "Elaboration N°" + numberText(jobNumber);
}

ReportGear ReportData::gear(int g) const {
    ReportGear out;
    static_cast<CurrentGear&>(out) = selectGear(g, pair, extrasOf(*this));
    out.speedRatio = g == 1 ? 1.0 : wheelSpeedRatio;
    return out;
}

WxyFile readReportWxy(const fs::path& folder) {
    return readWxy(fileIn(folder, kWxyFileName));
}

void sGeo(const fs::path& folder, ReportData& d) {
    d.folder = folder;
    d.geocar = readGeocar(fileIn(folder, kGeocarFileName));
    const GeocarFile& f = d.geocar;
    d.pair = pairFromGeocar(f);

    d.jobNumber = f.runNumber;
    d.jobText = runLabelText(f.runNumber);
    d.jobTextEn = jobTextEnglish(f.runNumber);

    const int mode = f.record5[2];
    d.runMode = mode >= 11 ? mode - 10 : 0;
    d.rhLevels = f.record5[3];
    d.rfLevels = f.record5[4];

    d.A89 = wholeOf(f.levelA[89]);
    d.A90 = wholeOf(f.levelA[90]);
    d.B45 = wholeOf(f.levelB[45]);
    d.A93 = wholeOf(f.levelA[93]);

    // The tip coefficient of each gear from its limit diameter of contact.
    for (int g = 1; g <= 2; ++g) {
        const CurrentGear cur = selectGear(g, d.pair);
        d.fkTip[g] = fk(d.pair, cur, cur.da);
    }
    d.pair.k1 = d.fkTip[1];
    d.pair.k2 = d.fkTip[2];

    // The wheel turns z1/z2 as fast as the pinion; for tooth numbers that are not whole (an
    // equivalent pair) the duty's own ratio q(3)/q(4) when it has one.
    const double z1 = f.z1;
    const double z2 = f.z2;
    double ratio = cdiv(z1, z2);
    const bool whole = fq5(z1) == fq0(z1) && fq5(z2) == fq0(z2);
    if (!whole) {
        if (f.q[3] != 0.0 && f.q[4] != 0.0) {
            ratio = f.q[3] / f.q[4];
        } else {
            ratio = csqrt(ratio);
        }
    }
    d.wheelSpeedRatio = ratio;
    d.description = f.texts[2];
}

void readRhRf(const fs::path& folder, ReportData& d) {
    d.rh.reset();
    d.rf.reset();
    d.rhError.clear();
    d.rfError.clear();
    try {
        d.rh = readRh(fileIn(folder, kRhFileName));
    } catch (const FileError& e) {
        d.rhError = e.what();
    } catch (const FormatError& e) {
        d.rhError = e.what();
    }
    try {
        d.rf = readRf(fileIn(folder, kRfFileName));
    } catch (const FileError& e) {
        d.rfError = e.what();
    } catch (const FormatError& e) {
        d.rfError = e.what();
    }
}

ReportData readReportData(const fs::path& folder) {
    ReportData d;
    d.wxy = readReportWxy(folder);
    d.runCode = d.wxy.geometryCode - 48;
    d.toolFlag = d.wxy.cutterFlag;
    sGeo(folder, d);
    readRhRf(folder, d);
    return d;
}

}  // namespace tkz::report
