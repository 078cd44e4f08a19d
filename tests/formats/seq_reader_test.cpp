// Reading: item after item whatever the line breaks, both encodings, optional records, and a
// FormatError naming file and item for every kind of malformed content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "formats/seqfile.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// Every reader here is named PROVA, which the error checks look for.
SeqReader fromText(const std::string& bytes) {
    return SeqReader::fromBytes(bytes, "PROVA");
}

// Six spellings of the same six items: CRLF, LF, no final line end, one item per line, blanks and
// a trailing comma, and bare CR.
TEST(SeqReader, LineBreaksDoNotMatter) {
    const char* variants[] = {
        "1,.5,\"a, b\"\r\n-2,1E-05,\"c\"\r\n",               // CRLF
        "1,.5,\"a, b\"\n-2,1E-05,\"c\"\n",                   // LF
        "1,.5,\"a, b\"\n-2,1E-05,\"c\"",                     // last line without a line end
        "1\r\n.5\r\n\"a, b\"\r\n-2\n1E-05\n\"c\"\n\n\n",     // one item a line, blank lines after
        " 1 , .5 ,  \"a, b\" ,\r\n\t-2,1E-05, \"c\"  \r\n",  // blanks around items, trailing comma
        "1,.5,\"a, b\"\r-2,1E-05,\"c\"\r",                   // bare CR
    };
    for (const char* text : variants) {
        SCOPED_TRACE(text);
        SeqReader r = fromText(text);
        EXPECT_EQ(r.readInt16(), 1);
        EXPECT_EQ(r.readDouble(), 0.5);
        EXPECT_EQ(r.readText(), "a, b");
        // Not at the end after the first line, because items remain.
        EXPECT_FALSE(r.atEnd());
        EXPECT_EQ(r.readInt16(), -2);
        EXPECT_EQ(r.readDouble(), 1e-5);
        EXPECT_EQ(r.readText(), "c");
        // At the end once the items are read, even with blank lines after them or no final line
        // end.
        EXPECT_TRUE(r.atEnd());
    }
}

// This is how a reader takes an optional trailing record: it reads it only when atEnd is false,
// and lines of blanks and tabs count as the end.
TEST(SeqReader, OptionalRecordIsReadOnlyWhenTheFileGoesOn) {
    const auto readOptional = [](const std::string& text) {
        SeqReader r = fromText(text);
        r.readText();
        int extra = -1;  // absent
        if (!r.atEnd()) extra = r.readInt16();
        return extra;
    };
    EXPECT_EQ(readOptional("\"memo\"\r\n"), -1);
    EXPECT_EQ(readOptional("\"memo\""), -1);
    EXPECT_EQ(readOptional("\"memo\"\r\n  \r\n\t\r\n"), -1);
    EXPECT_EQ(readOptional("\"memo\"\r\n5\r\n"), 5);
    // An empty input is at its end before any read.
    EXPECT_TRUE(fromText("").atEnd());
}

// readDouble accepts a leading or trailing point, a plus sign, e or E, D or d as exponent letter,
// surrounding blanks and leading zeros.
TEST(SeqReader, NumberForms) {
    struct Case {
        const char* text;
        double value;
    };
    const Case doubles[] = {{".5", 0.5},         {"-.25", -0.25},     {"5.", 5.0},
                            {"+1.5", 1.5},       {"14", 14.0},        {"0.1", 0.1},
                            {"1E-05", 1e-5},     {"1e-5", 1e-5},      {"1.5E+15", 1.5e15},
                            {"1.5D+15", 1.5e15}, {"2d-3", 2e-3},      {"5E-324", 5e-324},
                            {"  7.25 ", 7.25},   {"000012.50", 12.5}, {"-0", -0.0}};
    for (const auto& c : doubles) {
        const double v = fromText(c.text).readDouble();
        EXPECT_EQ(v, c.value) << c.text;
        // EXPECT_EQ treats -0 and 0 as equal, so the sign of "-0" is checked on its own.
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }

    struct IntCase {
        const char* text;
        int value;
    };
    // Whole values written with a point or an exponent are accepted: they carry no rounding.
    const IntCase ints[] = {{"0", 0},           {"-0", 0},    {"+7", 7},  {"32767", 32767},
                            {"-32768", -32768}, {"3.0", 3},   {"3.", 3},  {"1E+01", 10},
                            {"-1D2", -100},     {" 12 ", 12}, {"007", 7}, {"-3.2768E4", -32768}};
    // "-3.2768E4" is exactly -32768, the lowest value a 16-bit item holds.
    for (const auto& c : ints) EXPECT_EQ(fromText(c.text).readInt16(), c.value) << c.text;
}

TEST(SeqReader, TextsKeepTheirBlanksAndCommas) {
    // Blanks outside the quotes are skipped; blanks and commas inside are kept.
    SeqReader r = fromText("\"\",  \"  due, tre  \"  ,\"x\"\"y\"\r\n");
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readText(), "  due, tre  ");
    // The third item is "x""y"; the reader rejects it rather than reading a quote.
    EXPECT_THROW(r.readText(), FormatError);  // "x""y": the format has no doubled-quote escape
}

// A stored file in Windows-1252 comes back as UTF-8, including the euro sign and curly quotes that
// Windows-1252 places where Latin-1 has control codes.
TEST(SeqReader, Windows1252FileWrittenOnWindows) {
    SeqReader r = SeqReader::open(std::filesystem::path(TKZ_TEST_DATA) / "seqfile/windows1252.txt");
    EXPECT_EQ(r.readText(), "Acciaio cementato, 58 HRC");
    EXPECT_EQ(r.readText(), "è à ù");
    EXPECT_EQ(r.readInt16(), 12);
    EXPECT_EQ(r.readText(), "€ 5");
    EXPECT_EQ(r.readText(), "\u201Ccitato\u201D");
    EXPECT_EQ(r.readDouble(), -0.25);
    EXPECT_EQ(r.readDouble(), 1e-5);
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqReader, EncodingIsDecidedForTheWholeFile) {
    // Valid UTF-8 stays UTF-8; a byte-order mark is dropped.
    EXPECT_EQ(fromText("\"è € 中\"").readText(), "è € 中");
    EXPECT_EQ(fromText("\xEF\xBB\xBF\"è\",1").readText(), "è");
    // One byte that is not UTF-8 makes the whole file Windows-1252.
    SeqReader r = fromText("\"\xC3\xA8\",\"\xE8\"");
    EXPECT_EQ(r.readText(), "Ã¨");
    EXPECT_EQ(r.readText(), "è");
}

// One malformed input, the sequence of reads that reaches the error, and what the error must
// report.
struct BadCase {
    const char* content;
    const char* reads;  // i = readInt16, d = readDouble, t = readText
    int item;           // the item named in the error
    const char* says;   // part of the message
};

// Cases cover an unclosed quote that must stop at the line end, a text where a number is due and
// the reverse, an early end, the 16-bit range, a fraction given to an integer, empty items, number
// syntax and double overflow.
TEST(SeqReader, MalformedContentNamesFileAndItem) {
    const BadCase cases[] = {
        {"1,\"abc\r\n2\r\n", "it", 2, "has no closing double quote"},
        {"\"abc", "t", 1, "has no closing double quote"},
        {"\"abc\r\n2,\"", "t", 1, "has no closing double quote"},  // must not swallow the next line
        {"1,\"abc\"", "dd", 2, "found the text \"abc\""},
        {"1,\"abc\"", "di", 2, "found the text"},
        {"\"a\",3.5", "tt", 2, "text in double quotes expected, found \"3.5\""},
        {"\"a\",abc", "tt", 2, "text in double quotes"},
        {"1,2\r\n", "ddd", 3, "ended early"},
        {"1,2\r\n3\r\n", "dddt", 4, "ended early, a text expected"},
        {"", "i", 1, "ended early"},
        {"32768", "i", 1, "-32768..32767"},
        {"-32769", "i", 1, "-32768..32767"},
        {"1E+05", "i", 1, "-32768..32767"},
        {"99999999999999999999999", "i", 1, "-32768..32767"},
        {"3.5", "i", 1, "whole number"},
        {"1,,2", "ddd", 2, "empty item"},
        {"1,,2", "di", 2, "empty item"},
        {"1,\r\n,2", "ddd", 2, "empty item"},
        {"1.2.3", "d", 1, "\"1.2.3\""},
        {"12abc", "d", 1, "a number expected"},
        {"1 2", "d", 1, "a number expected"},
        {"--1", "d", 1, "a number expected"},
        {".", "d", 1, "a number expected"},
        {"E5", "d", 1, "a number expected"},
        {"1E", "d", 1, "a number expected"},
        {"nan", "d", 1, "a number expected"},
        {"inf", "d", 1, "a number expected"},
        {"0x10", "d", 1, "a number expected"},
        {"1,2;3", "dd", 2, "a number expected"},
        {"1E+400", "d", 1, "range of a double"},
        {"1E-400", "d", 1, "range of a double"},
        {"\"abc\"x,1", "t", 1, "after the closing double quote"},
    };
    // Each case reads in order until the error; the error must name the file and the item, and the
    // message must contain the quoted file name, the item and the expected phrase.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        SeqReader r = fromText(c.content);
        try {
            for (const char* op = c.reads; *op; ++op) {
                if (*op == 'i') r.readInt16();
                if (*op == 'd') r.readDouble();
                if (*op == 't') r.readText();
            }
            ADD_FAILURE() << "no FormatError";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "PROVA");
            EXPECT_EQ(e.item(), c.item);
            const std::string what = e.what();
            EXPECT_NE(what.find("\"PROVA\""), std::string::npos) << what;
            EXPECT_NE(what.find("item " + std::to_string(c.item)), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(SeqReader, ErrorGivesTheLineOfTheItem) {
    SeqReader r = fromText("1,2\r\n3,4\r\n\r\n5,x\r\n");
    for (int k = 0; k < 5; ++k) r.readDouble();
    try {
        r.readDouble();
        ADD_FAILURE() << "no FormatError";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.item(), 6);
        EXPECT_EQ(e.line(), 4);
    }
}

// Damaged copies of a good file: every read either succeeds or throws FormatError, and the
// reader always moves on (no crash, no hang, nothing else thrown).
TEST(SeqReader, DamagedFilesOnlyEverGiveFormatErrors) {
    // The good file holds every item type, a comma inside a text, a high byte and the lowest
    // 16-bit value.
    const std::string good = "1,.5,\"Acciaio, 58 HRC\"\r\n-2,1E-05,\"\xE8\"\r\n14,-32768,\"\"\r\n";
    const std::string alphabet = "0123456789.,-+E\"\r\n x\xE8\xC3";
    std::mt19937 rng(99);
    for (int n = 0; n < 3000; ++n) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // at may equal the size, so an insert can go at the end; erasing and overwriting are
            // skipped there.
            const std::size_t at = rng() % (bytes.size() + 1);
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0:
                    bytes.insert(at, 1, c);
                    break;
                case 1:
                    if (at < bytes.size()) bytes.erase(at, 1);
                    break;
                default:
                    if (at < bytes.size()) bytes[at] = c;
                    break;
            }
        }
        SeqReader r = SeqReader::fromBytes(bytes, "DANNEGGIATO");
        try {
            // At most 20 reads, cycling through integer, double and text; each read that returns
            // must raise itemsRead by exactly one, which proves the reader moves on and cannot
            // loop forever.
            for (int k = 0; k < 20 && !r.atEnd(); ++k) {
                const int before = r.itemsRead();
                switch (k % 3) {
                    case 0:
                        r.readInt16();
                        break;
                    case 1:
                        r.readDouble();
                        break;
                    default:
                        r.readText();
                        break;
                }
                ASSERT_EQ(r.itemsRead(), before + 1);
            }
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "DANNEGGIATO");
            // Every error names a real item, numbered from 1.
            EXPECT_GE(e.item(), 1);
        }
    }
}

// A file one byte over kMaxFileSize is rejected as it is opened, with item 0, since no item has
// been read yet.
TEST(SeqReader, OversizedFileIsAFormatError) {
    test::TempDir dir;
    const auto big = dir / "GRANDE";
    test::writeBytes(big, "1");
    // resize_file pads the file with zero bytes.
    std::filesystem::resize_file(big, SeqReader::kMaxFileSize + 1);  // sparse: cheap
    try {
        SeqReader::open(big);
        ADD_FAILURE() << "no FormatError";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), big.string());
        EXPECT_EQ(e.item(), 0);
    }
    // At exactly the limit the file opens; the zero bytes after "1" make the first number invalid.
    std::filesystem::resize_file(big, SeqReader::kMaxFileSize);  // at the limit: read
    SeqReader r = SeqReader::open(big);
    EXPECT_THROW(r.readDouble(), FormatError);  // "1" followed by NUL bytes
}

// A missing file and a directory both give FileError, not FormatError, and the error carries the
// full path.
TEST(SeqReader, MissingFileIsAFileError) {
    test::TempDir dir;
    try {
        SeqReader::open(dir / "GEOCAR");
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), (dir / "GEOCAR").string());
    }
    std::filesystem::create_directory(dir / "RH");
    EXPECT_THROW(SeqReader::open(dir / "RH"), FileError);
}

}  // namespace
}  // namespace tkz
