#pragma once
// RF: the bending data of a run for the report printers.
//   1         run label; αwn, zn1A, zn2A, εan1, εan2, Dm1, ξm, zn1, zn2, εn1, εn2, Yβ; 0
//   2..5      four remark texts a record
//   6..13     print codes 1..8, one a record
//   14..23    ten zeros, one a record
//   24..53    RF code list [1..30], one a record
//   54..119   RF vector A [1..66], one a record
//   120..153  RF vector B [1..34]
//   154..189  RF vector C [1..36]
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/results.h"

namespace tkz {

inline constexpr const char* kRfFileName = "RF";

struct RfFile {
    // Record 1.
    std::string runLabel;
    double alphaWn = 0.0;
    Array1<double, 2> znA{};
    Array1<double, 2> epsAn{};
    double Dm1 = 0.0, xiM = 0.0;
    Array1<double, 2> zn{};
    Array1<double, 2> epsN{};
    double Ybeta = 0.0;
    int record1Int = 0;
    Array1<std::string, 16> remarks{};  // records 2..5, four texts each
    Array1<int, 8> printCodes{};
    Array1<int, 10> zeros{};
    Array1<int, 30> codes{};
    Array1<double, 66> A{};
    Array1<double, 34> B{};
    Array1<double, 36> C{};

    bool operator==(const RfFile&) const = default;
};

RfFile rfFromState(const Results& results, const std::string& runLabel);

std::string rfBytes(const RfFile& file);
void writeRf(const std::filesystem::path& path, const RfFile& file);
RfFile readRf(const std::filesystem::path& path);

}  // namespace tkz
