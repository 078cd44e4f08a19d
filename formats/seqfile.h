#pragma once
// The sequential text files every program exchanges: records (lines) of items separated by
// commas; texts in double quotes, 16-bit integers as whole numbers, doubles in the shortest
// form that reads back to the same value (".5", "14", "1E-05"). Written as Windows-1252 with
// CRLF; read item after item whatever the line breaks, as UTF-8 or Windows-1252.
//
//   SeqWriter w;
//   w.record().i(1).d(2.5).s("Acciaio cementato, 58 HRC");
//   w.commit(dir / "GEOCAR");               // whole file or nothing
//
//   SeqReader r = SeqReader::open(dir / "geocar");   // name matched without regard to case
//   int n = r.readInt16(); double a = r.readDouble(); std::string t = r.readText();
//   if (!r.atEnd()) { /* optional record */ }
//
// Errors: FormatError (malformed content: names the file, the 1-based item and what was
// expected) and FileError (cannot open, read or write), both in formats/format_error.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "formats/format_error.h"

namespace tkz {

class SeqWriter {
public:
    // Starts a new record (line). Items added before the first record() open one implicitly.
    SeqWriter& record();
    // A 16-bit integer; a value outside -32768..32767 throws std::out_of_range.
    SeqWriter& i(int value);
    // A double in the round-trip form; NaN or infinity throws CalcError.
    SeqWriter& d(double value);
    // A text (UTF-8), written in double quotes as Windows-1252 ("?" for what it cannot hold).
    // The format has no escape: a double quote becomes a single quote ' and a line break a
    // blank, so the text always reads back as one item.
    SeqWriter& s(std::string_view text);

    // The file content as it is written (every record ends with CRLF).
    std::string bytes() const;
    // Writes the file through a temporary file and a rename (formats/atomic_write.h); an
    // existing file whose name differs only in case is replaced in place. Throws FileError.
    void commit(const std::filesystem::path& path) const;

private:
    void beginItem();

    std::string out_;
    bool recordOpen_ = false;
    bool recordEmpty_ = true;
};

class SeqReader {
public:
    // Files are small; anything larger is not one of ours.
    static constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

    // Reads the whole file (name matched without regard to case). Throws FileError when it
    // cannot be found or read or is not a plain file (a folder, a FIFO, a device: refused at
    // once), FormatError when it exceeds kMaxFileSize.
    static SeqReader open(const std::filesystem::path& path);
    // Content already in memory; name is used in error messages.
    static SeqReader fromBytes(std::string_view bytes, std::string name);

    // A whole number in -32768..32767. A number written with a point or an exponent is
    // accepted when its value is whole ("3.0", "1E+01"); "3.5" is an error, never rounded.
    std::int16_t readInt16();
    // Any finite double: "-.25", "14", "1E-05", "1.5D+15" (a D exponent is read as E), with an
    // optional sign. Empty items, texts, garbage and values beyond the double range are errors.
    double readDouble();
    // A text in double quotes (commas inside belong to the text, blanks are kept); an unquoted
    // item is an error, so a file that has slipped out of step is caught, not misread.
    std::string readText();

    // True when only blanks and line breaks are left: an optional record is absent.
    bool atEnd();

    int itemsRead() const { return items_; }
    const std::string& fileName() const { return name_; }

private:
    struct Item {
        std::string_view text;  // unquoted: trimmed of blanks; quoted: between the quotes
        bool quoted = false;
    };

    SeqReader(std::string text, std::string name);
    Item next(const char* expected);
    void skipBlanks();
    void skipBlanksAndBreaks();
    [[noreturn]] void fail(const std::string& problem) const;

    std::string text_;  // decoded to UTF-8
    std::string name_;
    std::size_t pos_ = 0;
    int items_ = 0;  // items taken so far; the one being read is items_
    int line_ = 1;
    int itemLine_ = 1;
};

}  // namespace tkz
