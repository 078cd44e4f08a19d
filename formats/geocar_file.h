#pragma once
// GEOCAR: the pair, the duty vectors and the run number for the report printers.
//   1        run number
//   2        z2, z1, ha*, mn, αn, β, αt, βb, s, Bu, helices
//   3        wheel: x, da, Da, t1*, t2*, ha0*, ρa0*, spr*, manufacturing text
//   4        pinion: the same
//   5        1, method code + 10, 1, 1
//   6        a, 0, αwt, 0, 0, 0, dw1, dw2, ε1, ε2, εα, εβ
//   7        material codes of pinion and wheel
//   8..22    general vector q(1..15), one a record
//   23..121  level vector A[n], level vector B[n], n = 1..99
//   122      memo, pair description, two remark texts, a fifth text
// The wheel record comes before the pinion record.
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/gear_pair.h"

namespace tkz {

inline constexpr const char* kGeocarFileName = "GEOCAR";

struct GeocarGear {
    double x = 0.0, da = 0.0, Da = 0.0, t1 = 0.0, t2 = 0.0, ha0 = 0.0, rhoA0 = 0.0, spr = 0.0;
    std::string manufacturing;

    bool operator==(const GeocarGear&) const = default;
};

struct GeocarFile {
    int runNumber = 0;
    // Record 2.
    double z2 = 0.0, z1 = 0.0, haStar = 0.0, mn = 0.0, alphaN = 0.0, beta = 0.0;
    double alphaT = 0.0, betaB = 0.0, s = 1.0, Bu = 0.0, helices = 1.0;
    Array1<GeocarGear, 2> gear{};  // [1] pinion (record 4), [2] wheel (record 3)
    // Record 5: 1, method code + 10 (11..15), RH levels flag, RF levels flag.
    Array1<int, 4> record5{{{1, 12, 1, 1}}};
    // Record 6: a, 0, αwt, 0, 0, 0, dw1, dw2, ε1, ε2, εα, εβ.
    Array1<double, 12> operating{};
    Array1<int, 2> materialCode{};
    Array1<double, 15> q{};
    Array1<double, 99> levelA{};
    Array1<double, 99> levelB{};
    // Record 122: memo, pair description, remark under the load levels, remark under the
    // overload factors, fifth text.
    Array1<std::string, 5> texts{};

    double a() const { return operating[1]; }
    double alphaWt() const { return operating[3]; }
    double dw1() const { return operating[7]; }
    double dw2() const { return operating[8]; }
    double eps1() const { return operating[9]; }
    double eps2() const { return operating[10]; }
    double epsAlpha() const { return operating[11]; }
    double epsBeta() const { return operating[12]; }
    int methodCode() const { return record5[2] - 10; }

    bool operator==(const GeocarFile&) const = default;
};

// The content the workstation writes: the pair as it stands (memo and fifth text as the
// pair holds them; sFiles clears both first), the run number, the method code and the
// material codes of the factor set.
GeocarFile geocarFromState(const GearPair& pair, int runNumber, int methodCode,
                           const Array1<int, 2>& materialCodes);
// The pair record as far as GEOCAR carries it (for the printers' gear selectors).
GearPair pairFromGeocar(const GeocarFile& file);

std::string geocarBytes(const GeocarFile& file);
void writeGeocar(const std::filesystem::path& path, const GeocarFile& file);
GeocarFile readGeocar(const std::filesystem::path& path);

}  // namespace tkz
