// The RH reader on arbitrary bytes: only the reader's own errors may come out, and what it reads
// must go through the writer and read back the same.
#include <cstddef>
#include <cstdint>

#include "formats/format_error.h"
#include "formats/rh_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tkz;
    RhFile file;
    try {
        file = readRh(fuzz::scratchFile(fuzz::asBytes(data, size)));
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    fuzz::checkRoundTrip(file, readRh, rhBytes);
    return 0;
}
