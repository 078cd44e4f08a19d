// The sequential reader on arbitrary bytes: the first byte chooses the item kinds to ask
// for, so every reading path meets garbage. Only FormatError may come out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/seqfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned pattern = data[0];
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        tkz::SeqReader r = tkz::SeqReader::fromBytes(bytes, "fuzz");
        for (int k = 0; k < 4096 && !r.atEnd(); ++k) {
            switch ((pattern >> (2 * (k % 4))) & 3u) {
                case 0: r.readInt16(); break;
                case 1: r.readDouble(); break;
                default: r.readText(); break;
            }
        }
    } catch (const tkz::FormatError&) {
    }
    return 0;
}
