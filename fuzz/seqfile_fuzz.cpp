// The sequential reader on arbitrary bytes: the first byte chooses the item kinds to ask
// for, so every reading path meets garbage. Only FormatError may come out, and every item
// read must be written by the writer and read back as the same value ({fmt}'s round-trip
// idea): doubles bit for bit (a negative zero reads back as zero), integers exactly, texts
// as one text, the same one when it is plain ASCII.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "formats/seqfile.h"
#include "fuzz/fuzz_support.h"

namespace {

using tkz::fuzz::finding;

tkz::SeqReader readerOf(const tkz::SeqWriter& w) {
    return tkz::SeqReader::fromBytes(w.bytes(), "round trip");
}

void roundTrip(double v) {
    tkz::SeqWriter w;
    w.d(v);
    tkz::SeqReader r = readerOf(w);
    const double back = r.readDouble();
    const double expected = v == 0.0 ? 0.0 : v;
    if (std::memcmp(&back, &expected, sizeof back) != 0 || !r.atEnd()) {
        finding("a double does not read back as written: " + w.bytes());
    }
}

void roundTrip(std::int16_t v) {
    tkz::SeqWriter w;
    w.i(v);
    tkz::SeqReader r = readerOf(w);
    if (r.readInt16() != v || !r.atEnd()) {
        finding("an integer does not read back as written: " + w.bytes());
    }
}

bool plainAscii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void roundTrip(const std::string& text) {
    tkz::SeqWriter w;
    w.s(text);
    tkz::SeqReader r = readerOf(w);
    const std::string back = r.readText();
    if (!r.atEnd()) finding("a text was written as more than one item: " + w.bytes());
    if (plainAscii(text) && back != text) {
        finding("an ASCII text does not read back as written: " + w.bytes());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned pattern = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        tkz::SeqReader r = tkz::SeqReader::fromBytes(bytes, "fuzz");
        for (int k = 0; k < 4096 && !r.atEnd(); ++k) {
            switch ((pattern >> (2 * (k % 4))) & 3u) {
                case 0: roundTrip(r.readInt16()); break;
                case 1: roundTrip(r.readDouble()); break;
                default: roundTrip(r.readText()); break;
            }
        }
    } catch (const tkz::FormatError&) {
    }
    return 0;
}
