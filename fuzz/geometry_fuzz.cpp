// The geometry-file intake on arbitrary bytes: read, then the pair derived, as the
// workstation takes a file. Only the reader's own errors and a calculation error of the
// derivation may come out; what is read must go through the writer and read back the same.
#include <cstddef>
#include <cstdint>

#include "formats/format_error.h"
#include "formats/geometry_file.h"
#include "fuzz/fuzz_support.h"
#include "kernel/checked.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tkz;
    const auto& path = fuzz::scratchFile(fuzz::asBytes(data, size));
    GeometryFile file;
    try {
        file = readGeometryFile(path);
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    try {
        derivePair(file.pair);
    } catch (const CalcError&) {
    }
    fuzz::checkRoundTrip(
        file, [](const auto& p) { return readGeometryFile(p); }, geometryFileBytes);
    return 0;
}
