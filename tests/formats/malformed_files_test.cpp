// Every file kind, cut short at each record or with a wrong item on any record, gives a
// FormatError that names the file and the item; damaged bytes never get past a reader as
// anything but a FormatError.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "formats/codici.h"
#include "formats/factor_set_file.h"
#include "formats/geocar_file.h"
#include "formats/indur_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/seqfile.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"
#include "result_fixtures.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// One file kind under test: its name, also used as the file name in the temporary directory, a
// valid file, and the reader that must reject damaged copies.
struct Kind {
    std::string name;
    std::string bytes;  // a valid file
    // Only a factor set has a line beyond these; RecordCounts expects 7 lines for it.
    int requiredLines;  // lines that must be there
    std::function<void(const std::filesystem::path&)> read;
};

// Splits at each CRLF; text after the last CRLF is dropped, so a line only counts when it ends
// with a line break.
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        out.push_back(bytes.substr(start, end - start));
    }
    return out;
}

// Items of a line written by SeqWriter (texts hold no quotes).
std::vector<std::string> items(const std::string& line) {
    // Starts with one empty item, so an empty line gives one item and a trailing comma gives an
    // empty last item.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : line) {
        // The quote marks stay in the item, so callers can tell a text from a number by its first
        // character; a comma between quotes does not split.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Joins with the separator only between parts, e.g. {"a","b"} with "," gives "a,b".
std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string s;
    for (std::size_t k = 0; k < parts.size(); ++k) s += (k ? sep : "") + parts[k];
    return s;
}

// Builds one valid file of each kind, mostly from the sample rating state, with the number of
// lines each must have.
std::vector<Kind> kinds() {
    const test::RatingState st = test::sampleState();
    FactorSet set;
    set.setName = "Dhf2";
    set.caption = "nitrurato";
    CaseDepth depth;
    depth.note = "n";
    std::vector<Kind> k;
    k.push_back(
        {"SUPPL", supplBytes(supplFromPair(st.pair)), 11, [](const auto& p) { readSuppl(p); }});
    k.push_back({"WXY", wxyBytes(wxyFromState(st.options, st.tools, 0)), 1,
                 [](const auto& p) { readWxy(p); }});
    k.push_back({"GEOCAR", geocarBytes(geocarFromState(st.pair, 12, 2, {{{30, 20}}})), 122,
                 [](const auto& p) { readGeocar(p); }});
    k.push_back({"RH", rhBytes(rhFromState(st.pair, st.results, "Elaborazione n. 12")), 54,
                 [](const auto& p) { readRh(p); }});
    k.push_back({"RF", rfBytes(rfFromState(st.results, "Elaborazione n. 12")), 189,
                 [](const auto& p) { readRf(p); }});
    k.push_back({"INDUR1", indurBytes(indurFromCaseDepth(depth, "Elaborazione n. 1")), 17,
                 [](const auto& p) { readIndur(p); }});
    // CODICI is built from a default CodiciFile, so its three lines come from default values.
    k.push_back({"CODICI", codiciBytes(CodiciFile{}), 3, [](const auto& p) { readCodici(p); }});
    k.push_back({"Dhf", workingSetBytes(set, "Elaborazione n. 1", "coppia"), 6,
                 [](const auto& p) { readFactorSetRaw(p); }});
    return k;
}

// Writes the bytes under the kind's name and reads them; the reader must throw a FormatError whose
// item number and file name match, and whose message names the same item.
void expectFormatError(const test::TempDir& dir, const Kind& kind, const std::string& bytes,
                       int item) {
    test::writeBytes(dir / kind.name, bytes);
    try {
        kind.read(dir / kind.name);
        // Reached only when the reader accepted the bytes.
        ADD_FAILURE() << "read without error";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.item(), item) << e.what();
        EXPECT_EQ(std::filesystem::path(e.file()).filename(), kind.name) << e.what();
        EXPECT_NE(std::string(e.what()).find("item " + std::to_string(item)), std::string::npos)
            << e.what();
    }
}

TEST(MalformedFiles, RecordCounts) {
    for (const Kind& kind : kinds()) {
        const auto all = lines(kind.bytes);
        // The factor set sample holds 7 lines because the run label adds the optional record 7,
        // while only 6 are required.
        const int expected = kind.name == "Dhf" ? 7 : kind.requiredLines;
        EXPECT_EQ(static_cast<int>(all.size()), expected) << kind.name;
    }
}

TEST(MalformedFiles, FileCutShortAtAnyRecord) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        test::TempDir dir;
        const auto all = lines(kind.bytes);
        int itemsBefore = 0;
        std::string prefix;
        // On each pass the prefix holds the first k lines, so the first missing item is one past
        // all their items; for k = 0 the file is empty and item 1 is reported.
        for (int k = 0; k < kind.requiredLines; ++k) {
            expectFormatError(dir, kind, prefix, itemsBefore + 1);
            prefix += all[k] + "\r\n";
            itemsBefore += static_cast<int>(items(all[k]).size());
        }
        // Record 7 of a factor set is optional, but not half of it.
        if (kind.name == "Dhf") {
            // After the loop the prefix holds all six required lines, which must read without
            // error.
            test::writeBytes(dir / "Dhf", prefix);
            EXPECT_NO_THROW(kind.read(dir / "Dhf"));
            // Only the run label of record 7 is present: the label is item itemsBefore + 1, so the
            // missing item after it is itemsBefore + 2.
            expectFormatError(dir, kind, prefix + "\"Elaborazione n. 1\"\r\n", itemsBefore + 2);
        }
    }
}

TEST(MalformedFiles, WrongItemOnAnyRecord) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        test::TempDir dir;
        auto all = lines(kind.bytes);
        int itemsUpTo = 0;
        // Damages only the last item of each line; itemsUpTo then counts every item up to and
        // including that one, so its number is itemsUpTo.
        for (std::size_t k = 0; k < all.size(); ++k) {
            auto parts = items(all[k]);
            itemsUpTo += static_cast<int>(parts.size());
            const std::string original = parts.back();
            // A text becomes the number 1 and a number becomes the text "1", so the reader meets
            // the wrong item type in exactly one place.
            parts.back() = original.front() == '"' ? "1" : "\"1\"";
            auto damaged = all;
            damaged[k] = join(parts, ",");
            expectFormatError(dir, kind, join(damaged, "\r\n") + "\r\n", itemsUpTo);
        }
    }
}

TEST(MalformedFiles, DamagedBytesGiveOnlyFormatErrors) {
    // The fixed seed repeats the same damage on every run.
    std::mt19937 rng(7);
    // A quote, a comma, line ends, number characters, a blank and two high bytes: characters that
    // can shift item boundaries or encodings.
    const std::string junk = "\",\r\n.-E9\xE8\xFF 0";
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        test::TempDir dir;
        for (int trial = 0; trial < 50; ++trial) {
            std::string bytes = kind.bytes;
            // Makes 1 to 4 edits, each overwriting a byte, erasing 1 to 20 bytes or inserting a
            // byte; the loop stops if the file has become empty.
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits && !bytes.empty(); ++e) {
                const std::size_t at = rng() % bytes.size();
                switch (rng() % 3) {
                    case 0:
                        bytes[at] = junk[rng() % junk.size()];
                        break;
                    case 1:
                        bytes.erase(at, 1 + rng() % 20);
                        break;
                    default:
                        bytes.insert(at, 1, junk[rng() % junk.size()]);
                }
            }
            test::writeBytes(dir / kind.name, bytes);
            // Success or a FormatError both pass, since damage can still leave a valid file; any
            // other std::exception fails the test.
            try {
                kind.read(dir / kind.name);
            } catch (const FormatError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "not a FormatError: " << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace tkz
