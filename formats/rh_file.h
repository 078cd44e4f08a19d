#pragma once
// RH: the pitting data of a run for the report printers.
//   1        run label, two remark texts, 0
//   2        XB, XD, XB', XD', min(XB, XD), Zε², 2, ni_40, Ra, Ra10, 0, P[11], P[12]
//   3        Rf, I, Xmin, Dm1, ξm, XM, Cψ, 0, Lr, mNH
//   4..13    P[r], Q[r], r = 1..10
//   14..21   print codes 1..8, one a record
//   22       0, 0
//   23..50   L[1..28], one a record
//   51..54   three remark texts a record
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

inline constexpr const char* kRhFileName = "RH";

struct RhFile {
    // Record 1.
    std::string runLabel;
    std::string remarkIso;   // remark of the ISO block
    std::string remarkAgma;  // remark of the AGMA block
    int record1Int = 0;
    // Record 2 (items 12 and 13 are P[11] and P[12]).
    double XB = 0.0, XD = 0.0, XBp = 0.0, XDp = 0.0, Xmin = 0.0, zeps2 = 0.0;
    double zvRuleMarker = 0.0, ni40 = 0.0, Ra = 0.0, Ra10 = 0.0, record2Item11 = 0.0;
    // Record 3.
    double Rf = 0.0, I = 0.0, Xmin3 = 0.0, Dm1 = 0.0, xiM = 0.0, XM = 0.0, Cpsi = 0.0;
    double record3Item8 = 0.0, Lr = 0.0, mNH = 0.0;
    Array1<double, 12> P{};
    Array1<double, 10> Q{};
    Array1<int, 8> printCodes{};
    Array1<int, 2> record22{};
    Array1<double, 28> L{};
    Array1<std::string, 12> remarks{};  // records 51..54, three texts each

    bool operator==(const RhFile&) const = default;
};

RhFile rhFromState(const GearPair& pair, const Results& results, const std::string& runLabel);

std::string rhBytes(const RhFile& file);
void writeRh(const std::filesystem::path& path, const RhFile& file);
RhFile readRh(const std::filesystem::path& path);

}  // namespace tkz
