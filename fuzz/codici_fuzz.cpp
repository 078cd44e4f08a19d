// The CODICI reader on arbitrary bytes, with the new run number taken from it as at every
// calculation: only the reader's own errors may come out, and the advanced file must be
// written and read back the same.
#include <cstddef>
#include <cstdint>

#include "formats/codici.h"
#include "formats/format_error.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tkz;
    CodiciFile codici;
    try {
        codici = readCodici(fuzz::scratchFile(fuzz::asBytes(data, size)));
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    advanceRun(codici);
    fuzz::checkRoundTrip(codici, readCodici, codiciBytes);
    return 0;
}
