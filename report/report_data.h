#pragma once
// What the report printer reads from the working folder (WXY, GEOCAR, RH, RF with the
// readers of formats/) and what sGeo derives from it: the job texts, the run codes, the level
// counts, the markers of the level vectors, the tip coefficients of both gears and the speed
// ratio of the wheel; and the current-gear context of a section (s54900 / s55000).
#include <filesystem>
#include <optional>
#include <string>

#include "formats/geocar_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/wxy_file.h"
#include "model/array1.h"
#include "model/gear_pair.h"
#include "model/working_set.h"

namespace tkz::report {

// The current gear of a section: the working set of model/ (z, x, tip and limit diameters,
// tool values and text, material code, heading "PIGNONE 1" / "RUOTA 2 ESTERNA" / "RUOTA 2
// INTERNA", d, db, εan and εn from RF record 1) and the speed ratio of the gear to the pinion.
struct ReportGear : CurrentGear {
    double speedRatio = 1.0;  // 1 for the pinion, ReportData::wheelSpeedRatio for the wheel
};

struct ReportData {
    std::filesystem::path folder;

    // ---- WXY
    WxyFile wxy;
    int runCode = 0;   // first integer - 48: 259 with the geometry section, 258 without;
                       // 1..5 the interactive codes
    int toolFlag = 0;  // second integer: which gears have cutter data (1, 2, 3)

    // ---- GEOCAR and sGeo
    GeocarFile geocar;
    GearPair pair;  // the pair as GEOCAR carries it, with k1, k2 set
    int jobNumber = 0;
    std::string jobText;    // "Elaborazione n. 12"
    std::string jobTextEn;  // "Elaboration N° 12"
    int runMode = 0;        // record 5 item 2 - 10 when >= 11, else 0
    int rhLevels = 0;       // record 5 item 3 (0 = no RH data)
    int rfLevels = 0;       // record 5 item 4 (0 = no RF data)
    int A89 = 0;            // A(89)
    int A90 = 0;            // A(90): the load-factor mode (lfMode): 1, 11, 2 (12)
    int B45 = 0;            // B(45): 1 when n1 is a relative speed
    int A93 = 0;            // A(93): 1 = ISO 6336 edition 2006, 0 = 1996
    Array1<double, 2> fkTip{};  // fk(DaL) of pinion and wheel (also pair.k1, pair.k2)
    double wheelSpeedRatio = 1.0;
    std::string description;  // the pair description: GEOCAR record 122, text 2

    // ---- RH and RF: absent when the file is missing or unreadable (the reason kept)
    std::optional<RhFile> rh;
    std::string rhError;
    std::optional<RfFile> rf;
    std::string rfError;

    // The current-gear context: s54900 the pinion, s55000 the wheel.
    ReportGear s54900() const { return gear(1); }
    ReportGear s55000() const { return gear(2); }
    ReportGear gear(int g) const;

    // "Elaborazione n. 12" / "Elaboration N° 12" for the language's flag.
    const std::string& jobTextOf(bool english) const { return english ? jobTextEn : jobText; }
};

// WXY of the folder. Throws FileError / FormatError.
WxyFile readReportWxy(const std::filesystem::path& folder);

// sGeo: GEOCAR of the folder read into data (with the derivations above). Throws FileError /
// FormatError; a GEOCAR whose values make the derivations impossible (z2 = 0, cos β = 0)
// throws CalcError.
void sGeo(const std::filesystem::path& folder, ReportData& data);

// RH and then RF of the folder; a file that cannot be read is left absent with its reason.
void readRhRf(const std::filesystem::path& folder, ReportData& data);

// All of it, in the printer's order: WXY, GEOCAR, RH, RF.
ReportData readReportData(const std::filesystem::path& folder);

// "Elaboration N°" and the number text of the job number.
std::string jobTextEnglish(int jobNumber);

}  // namespace tkz::report
