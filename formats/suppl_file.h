#pragma once
// SUPPL: data of the geometry file carried through for an outside program (no program of the
// suite reads it). Record 1: the integer 1, the six doubles of geometry record 3, the four
// integers of geometry record 7; records 2..11: the ten rows of the seven-column table.
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/gear_pair.h"

namespace tkz {

inline constexpr const char* kSupplFileName = "SUPPL";

struct SupplFile {
    int lead = 1;
    Array1<double, 6> doubles{};
    Array1<int, 4> ints{};
    Array1<Array1<double, 7>, 10> table{};

    bool operator==(const SupplFile&) const = default;
};

SupplFile supplFromPair(const GearPair& pair);
std::string supplBytes(const SupplFile& file);
void writeSuppl(const std::filesystem::path& path, const SupplFile& file);
SupplFile readSuppl(const std::filesystem::path& path);

}  // namespace tkz
