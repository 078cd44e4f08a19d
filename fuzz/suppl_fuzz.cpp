// The SUPPL reader on arbitrary bytes: only the reader's own errors may come out, and what it
// reads must go through the writer and read back the same.
#include <cstddef>
#include <cstdint>

#include "formats/suppl_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tkz::fuzz::readerTarget(data, size, tkz::readSuppl, tkz::supplBytes);
}
