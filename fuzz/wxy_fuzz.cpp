// The WXY reader on arbitrary bytes: only the reader's own errors may come out, and what it reads
// must go through the writer and read back the same.
#include <cstddef>
#include <cstdint>

#include "formats/format_error.h"
#include "formats/wxy_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tkz;
    WxyFile file;
    try {
        file = readWxy(fuzz::scratchFile(fuzz::asBytes(data, size)));
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    fuzz::checkRoundTrip(file, readWxy, wxyBytes);
    return 0;
}
