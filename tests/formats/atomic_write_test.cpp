// Whole files or nothing, and one file per name whatever its case.
#include "formats/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/file_lookup.h"
#include "formats/seqfile.h"
#include "temp_dir.h"

namespace tkz {
namespace {

using Names = std::vector<std::string>;

// The committed file holds each item followed by a comma, ends with CRLF, and has strings in
// quotes. Only the name RH remains, so no temporary file is left behind.
TEST(AtomicWrite, CommitReplacesThePreviousFile) {
    test::TempDir dir;
    test::writeBytes(dir / "RH", "vecchio\r\n");
    SeqWriter w;
    w.record().i(1).s("nuovo");
    w.commit(dir / "RH");
    EXPECT_EQ(test::readBytes(dir / "RH"), "1,\"nuovo\"\r\n");
    EXPECT_EQ(dir.names(), Names{"RH"});
}

TEST(AtomicWrite, AWriterThatFailsHalfWayLeavesThePreviousFile) {
    test::TempDir dir;
    test::writeBytes(dir / "GEOCAR", "12\r\n");
    // The exception leaves this scope before any commit. The AtomicFile destructor therefore drops
    // the temporary file and keeps the old bytes.
    const auto writeHalfAndFail = [&] {
        AtomicFile file(dir / "GEOCAR");
        file.write("1,2,3\r\n");
        EXPECT_EQ(dir.names().size(), 2u);  // the temporary file is there meanwhile
        throw std::runtime_error("calcolo interrotto");
    };
    EXPECT_THROW(writeHalfAndFail(), std::runtime_error);
    EXPECT_EQ(test::readBytes(dir / "GEOCAR"), "12\r\n");
    EXPECT_EQ(dir.names(), Names{"GEOCAR"});
}

// The target is a non-empty folder, so the final rename fails. The FileError carries the target
// path, and the temporary file is removed.
TEST(AtomicWrite, AFailedRenameIsReportedAndCleansUp) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "RF");
    test::writeBytes(dir / "RF" / "dentro", "x");
    try {
        writeFileAtomically(dir / "RF", "1\r\n");
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), (dir / "RF").string());
    }
    EXPECT_EQ(dir.names(), Names{"RF"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "RF"));
}

// A missing parent folder is reported as a FileError when the commit happens.
TEST(AtomicWrite, MissingFolderIsAFileError) {
    test::TempDir dir;
    EXPECT_THROW(SeqWriter().i(1).commit(dir / "manca" / "WXY"), FileError);
}

// Committing under "GEOCAR" rewrites the existing "geocar" under its own spelling, so the folder
// still holds one name.
TEST(AtomicWrite, ACaseVariantIsReplacedInPlace) {
    test::TempDir dir;
    test::writeBytes(dir / "geocar", "vecchio\r\n");
    SeqWriter().i(5).commit(dir / "GEOCAR");
    EXPECT_EQ(dir.names(), Names{"geocar"});
    EXPECT_EQ(test::readBytes(dir / "geocar"), "5\r\n");
}

// An exact match wins. Otherwise, among case-insensitive matches, the first in byte order wins:
// "DHF" sorts before "Dhf" because 'H' (0x48) comes before 'h' (0x68). Folders are never matches,
// a missing folder gives nullopt, and resolveFileName falls back to the path as given.
TEST(FileLookup, ExactNameFirstThenAnyCase) {
    test::TempDir dir;
    test::writeBytes(dir / "Dhf", "");
    test::writeBytes(dir / "DHF", "");
    test::writeBytes(dir / "dhf7", "");
    test::writeBytes(dir / "DHF7", "");
    std::filesystem::create_directory(dir / "codici");

    EXPECT_EQ(findFileNoCase(dir.path(), "DHF"), dir / "DHF");
    EXPECT_EQ(findFileNoCase(dir.path(), "Dhf"), dir / "Dhf");
    EXPECT_EQ(findFileNoCase(dir.path(), "dHf"), dir / "DHF");  // first in byte order
    EXPECT_EQ(findFileNoCase(dir.path(), "Dhf7"), dir / "DHF7");
    EXPECT_EQ(findFileNoCase(dir.path(), "Dhf8"), std::nullopt);
    EXPECT_EQ(findFileNoCase(dir.path(), "CODICI"), std::nullopt);  // a folder is not a match
    EXPECT_EQ(findFileNoCase(dir / "manca", "Dhf"), std::nullopt);
    EXPECT_EQ(resolveFileName(dir / "dhF7"), dir / "DHF7");
    EXPECT_EQ(resolveFileName(dir / "nuovo"), dir / "nuovo");
}

// Opening "DHF7" finds "dhf7" on disk, and fileName reports the real spelling.
TEST(FileLookup, ReaderFindsAnyCase) {
    test::TempDir dir;
    SeqWriter().s("Dhf7").i(30).commit(dir / "dhf7");
    SeqReader r = SeqReader::open(dir / "DHF7");
    EXPECT_EQ(r.fileName(), (dir / "dhf7").string());
    EXPECT_EQ(r.readText(), "Dhf7");
    EXPECT_EQ(r.readInt16(), 30);
}

}  // namespace
}  // namespace tkz
