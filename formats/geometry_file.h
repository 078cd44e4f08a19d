#pragma once
// Geometry files: one gear pair as the geometry program writes it, read value after value
// (line breaks carry no meaning). I = 16-bit integer, D = double, S = text; * = stored
// transformed with the file parameter P (formats/geometry_codec.h).
//
//   record 1  I unused, D a*, D Bu, D helices, D ha*, D mn*, D αn*, D β*,
//             D z1*, D x1, D da1, D Da1, D z2*, D x2, D da2, D Da2
//   record 2  11 D: t1*, t2*, ha0*, ρa0*, spr* of the pinion, the same of the wheel, s
//   record 3  6 D carried to SUPPL, 2 I unused
//   record 4  15 D: q(1..15)
//   record 5  99 pairs of D, the point block; its first number is P
//   record 6  7 S: memo, description, unused, unused, text 5, manufacturing texts of
//             pinion and wheel
//   record 7  4 I carried to SUPPL                 } each read only when the file
//   record 8  10 rows of 7 D carried to SUPPL      } has not ended
//   record 9  2 I that replace items 1, 2 of record 7
//
// Item numbers in errors count from the start of the file (z1 is item 9, P item 51).
#include <filesystem>
#include <string>

#include "formats/geometry_codec.h"
#include "model/array1.h"
#include "model/gear_pair.h"
#include "model/pair_derivation.h"

namespace tkz {

class SeqReader;

struct GeometryFile {
    // The file values, the six transformed ones decoded; nothing derived. The point block is
    // in levelA / levelB as read (levelA[1] = P). supplInts is what the workstation carries to
    // SUPPL: record 7, with record 9 over items 1 and 2; without record 7, items 1 and 2 keep
    // the previous values and items 3 and 4 are 1.
    GearPair pair;
    double P = kDefaultFileParameter;
    int record1Item1 = 0;      // not used; kept so a file can be written back unchanged
    Array1<int, 4> record7{};  // record 7 as the file holds it (when pair.hasRecord7)
    Array1<int, 2> record9{};  // record 9 as the file holds it (when pair.hasRecord9)
};

// Reads a geometry file (name matched without regard to case). previousSupplInts are the
// SUPPL integers of the record being replaced: items 1 and 2 survive a file without record
// 7. Throws FileError (cannot be read) or FormatError (malformed: names the file, the item
// and the value expected there; also a P that is not a positive power of two).
GeometryFile readGeometryFile(const std::filesystem::path& path,
                              const Array1<int, 4>& previousSupplInts = {});
GeometryFile parseGeometryFile(SeqReader& reader, const Array1<int, 4>& previousSupplInts = {});

// The intake: reads the file, then derives the pair (Bf1 = Bf2 = Bu, dw1 ... Xmin). A single
// gear (z1 = 0) comes back as PairKind::SingleGear. A value that makes the derivation
// impossible throws CalcError.
DerivedPair readGeometryPair(const std::filesystem::path& path,
                             const Array1<int, 4>& previousSupplInts = {});

// A file holding the record's values: records 7 and 9 from supplInts (record 9 when the
// record has it, with items 1 and 2).
GeometryFile geometryFileOf(const GearPair& pair, double P = kDefaultFileParameter);

// The file content. Records 7, 8, 9 are written as far as the last one the record has
// (hasRecord9 implies 7 and 8 before it). The point block is P followed by zeros. Every
// number is checked to read back as the same double; a value that would not (a transformed
// value beyond the range this P allows, P not a positive power of two) throws TransformError
// naming it; NaN or infinity throws CalcError. A negative zero is written as 0.
std::string geometryFileBytes(const GeometryFile& file);

// Writes the file whole or not at all (temporary file and rename). Throws TransformError
// as above, FileError when it cannot be written.
void writeGeometryFile(const std::filesystem::path& path, const GeometryFile& file);

}  // namespace tkz
