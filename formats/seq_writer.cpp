// SeqWriter: builds the file in memory, then writes it whole.
#include <charconv>
#include <stdexcept>
#include <string>

#include "formats/atomic_write.h"
#include "formats/encoding.h"
#include "formats/seqfile.h"
#include "kernel/numtext.h"

namespace tkz {

SeqWriter& SeqWriter::record() {
    // The previous record is closed only when the next one opens, so bytes() adds the last CRLF.
    // Two record() calls in a row leave an empty line.
    if (recordOpen_) out_ += "\r\n";
    recordOpen_ = true;
    recordEmpty_ = true;
    return *this;
}

void SeqWriter::beginItem() {
    if (!recordOpen_) record();
    if (!recordEmpty_) out_ += ',';
    recordEmpty_ = false;
}

SeqWriter& SeqWriter::i(int value) {
    // The range is checked before beginItem, so a refused value leaves the record unchanged; eight
    // bytes hold the longest text, "-32768".
    if (value < -32768 || value > 32767) {
        throw std::out_of_range("16-bit integer out of range in a file record");
    }
    beginItem();
    char buf[8];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    return *this;
}

SeqWriter& SeqWriter::d(double value) {
    std::string text = roundTripText(value);  // throws before anything is appended
    beginItem();
    out_ += text;
    return *this;
}

SeqWriter& SeqWriter::s(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        // The replacements are made before encoding, so the text can neither end early nor span
        // lines.
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    beginItem();
    out_ += '"';
    out_ += utf8ToWindows1252(clean);
    out_ += '"';
    return *this;
}

std::string SeqWriter::bytes() const {
    // A writer with no items gives an empty string; one holding i(1).i(2) gives 1,2 followed by
    // CRLF.
    return recordOpen_ ? out_ + "\r\n" : out_;
}

void SeqWriter::commit(const std::filesystem::path& path) const {
    writeFileAtomically(path, bytes());
}

}  // namespace tkz
