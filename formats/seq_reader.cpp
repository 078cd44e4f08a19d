// SeqReader: the whole file is read and decoded first (the files are small), then taken
// item by item.
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "formats/encoding.h"
#include "formats/file_lookup.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"

namespace tkz {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isBreak(char c) {
    return c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class NumberShape { Bad, Whole, Decimal };

// Checks the number grammar: [+-] digits [. digits] [E|D [+-] digits], with at least one
// digit before or after the point. Whole = no point and no exponent.
NumberShape shapeOf(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    bool whole = true;
    if (i < n && s[i] == '.') {
        whole = false;
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    // For example, "5." and ".5" are Decimal, "+3" is Whole, and ".", "-" and "E5" are Bad because
    // they have no digit before the exponent.
    if (digits == 0) return NumberShape::Bad;
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        whole = false;
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(s[i])) ++i, ++expDigits;
        // "1E" and "1E+" are Bad, because an exponent needs at least one digit.
        if (expDigits == 0) return NumberShape::Bad;
    }
    // Anything left over, as in "1.2.3" or "12abc", makes the item Bad.
    if (i != n) return NumberShape::Bad;
    return whole ? NumberShape::Whole : NumberShape::Decimal;
}

// The text for from_chars: no leading "+", "E" for a "D" exponent.
std::string normalized(std::string_view s) {
    // from_chars takes a leading minus but not a plus, and reads only E exponents.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::string t(s);
    for (char& c : t) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    return t;
}

// Short quotation of a faulty item for the message, cut on a character boundary.
std::string quoteFound(std::string_view s) {
    constexpr std::size_t kMax = 40;
    if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(s.substr(0, cut)) + "...\"";
}

}  // namespace

SeqReader::SeqReader(std::string text, std::string name)
    : text_(std::move(text)), name_(std::move(name)) {}

SeqReader SeqReader::open(const std::filesystem::path& path) {
    // The name is matched without regard to case in its folder, and the name actually found is the
    // one used in messages.
    const auto found = findFileNoCase(path.parent_path(), path.filename().string());
    if (!found) throw FileError(path.string(), "not found");
    return fromBytes(readPlainFile(*found, kMaxFileSize), found->string());
}

SeqReader SeqReader::fromBytes(std::string_view bytes, std::string name) {
    // The same limit applies to content held in memory, which is then decoded to UTF-8 once for
    // the whole file.
    if (bytes.size() > kMaxFileSize) {
        throw FormatError(name, 0, 0, "larger than 16 MiB, not a file of this suite");
    }
    return SeqReader(decodeFileText(bytes), std::move(name));
}

// items_ already counts the item being read, so reading a fourth item from a three-item file
// reports item 4.
void SeqReader::fail(const std::string& problem) const {
    throw FormatError(name_, items_, itemLine_, problem);
}

void SeqReader::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

void SeqReader::skipBlanksAndBreaks() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (isBlank(c)) {
            ++pos_;
        } else if (c == '\n') {
            ++pos_, ++line_;
        } else if (c == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
        } else {
            break;
        }
    }
}

bool SeqReader::atEnd() {
    skipBlanksAndBreaks();
    return pos_ >= text_.size();
}

SeqReader::Item SeqReader::next(const char* expected) {
    skipBlanksAndBreaks();
    // The item is counted before the end-of-file test, so the message names the item that was
    // expected but missing.
    ++items_;
    itemLine_ = line_;
    const std::string_view all(text_);
    if (pos_ >= all.size()) fail(std::string("the file ended early, ") + expected + " expected");

    Item item;
    if (all[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        std::size_t close = start;
        while (close < all.size() && all[close] != '"' && !isBreak(all[close])) ++close;
        if (close >= all.size() || all[close] != '"') {
            fail("a text has no closing double quote on its line");
        }
        item = {all.substr(start, close - start), true};
        pos_ = close + 1;
        skipBlanks();
        // After the closing quote, only blanks may come before a comma, a line break or the end of
        // the file; the comma is consumed.
        if (pos_ < all.size() && all[pos_] == ',') {
            ++pos_;
        } else if (pos_ < all.size() && !isBreak(all[pos_])) {
            fail("unexpected characters after the closing double quote of a text");
        }
        return item;
    }

    const std::size_t start = pos_;
    while (pos_ < all.size() && all[pos_] != ',' && !isBreak(all[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(all[end - 1])) --end;
    // The view points into text_, so it stays valid for the reader's lifetime; readText copies it.
    item = {all.substr(start, end - start), false};
    if (pos_ < all.size() && all[pos_] == ',') ++pos_;
    return item;
}

double SeqReader::readDouble() {
    const Item item = next("a number");
    if (item.quoted) fail("a number expected, found the text " + quoteFound(item.text));
    if (item.text.empty()) fail("a number expected, found an empty item");
    // The shape test rejects texts that from_chars would accept, such as "inf" and "nan".
    if (shapeOf(item.text) == NumberShape::Bad) {
        fail("a number expected, found " + quoteFound(item.text));
    }
    const std::string t = normalized(item.text);
    double value = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    // A value such as "1E999" reaches this branch.
    if (res.ec == std::errc::result_out_of_range) {
        fail("number beyond the range of a double: " + quoteFound(item.text));
    }
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) {
        fail("a number expected, found " + quoteFound(item.text));
    }
    return value;
}

std::int16_t SeqReader::readInt16() {
    const Item item = next("a 16-bit integer");
    if (item.quoted) fail("a 16-bit integer expected, found the text " + quoteFound(item.text));
    if (item.text.empty()) fail("a 16-bit integer expected, found an empty item");
    const NumberShape shape = shapeOf(item.text);
    if (shape == NumberShape::Bad) {
        fail("a 16-bit integer expected, found " + quoteFound(item.text));
    }
    const std::string t = normalized(item.text);
    const auto outOfRange = [&] {
        fail("a 16-bit integer (-32768..32767) expected, found " + quoteFound(item.text));
    };
    if (shape == NumberShape::Whole) {
        long long v = 0;
        // The value is parsed as long long, so a long run of digits fails as out of range instead
        // of wrapping; "40000" is read here and then refused by the bounds.
        const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
        if (res.ec != std::errc() || v < -32768 || v > 32767) outOfRange();
        return static_cast<std::int16_t>(v);
    }
    // Written as a decimal: accepted only when the value is exactly whole.
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The range is checked before wholeness, so "40000.5" is reported as out of range; "1E+01"
    // passes both checks as 10.
    if (res.ec != std::errc() || v < -32768.0 || v > 32767.0) outOfRange();
    if (std::trunc(v) != v) fail("a whole number expected, found " + quoteFound(item.text));
    return static_cast<std::int16_t>(v);
}

std::string SeqReader::readText() {
    const Item item = next("a text");
    // An empty quoted text "" is valid and gives an empty string; only an unquoted item is
    // refused.
    if (!item.quoted) {
        fail("a text in double quotes expected, found " +
             (item.text.empty() ? std::string("an empty item") : quoteFound(item.text)));
    }
    return std::string(item.text);
}

}  // namespace tkz
