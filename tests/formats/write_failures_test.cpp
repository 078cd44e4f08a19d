// The writers of formats/ in a folder that is read-only, missing or on a full disk: the error
// carries the system's error number, the window programs' words follow from it, a set of files
// is written all or nothing, and nothing of before is lost or left half-written.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "formats/write_problem.h"
#include "temp_dir.h"
#include "tests/support/failing_folder.h"

namespace tkz {
namespace {

using test::FailingFolder;
using test::WriteFailure;

class FormatsWrites : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(FormatsWrites, CarryTheCauseAndKeepTheEarlierFiles) {
    struct Expected {
        int code;
        const char* italian;
        const char* english;
    };
    const Expected expected = [&]() -> Expected {
        switch (GetParam()) {
            case WriteFailure::ReadOnly:
                return {EROFS, "la cartella è di sola lettura", "the folder is read-only"};
            case WriteFailure::Missing:
                return {ENOENT, "la cartella non esiste", "the folder does not exist"};
            case WriteFailure::Full:
                return {ENOSPC, "il disco è pieno", "the disk is full"};
        }
        return {};
    }();
    FailingFolder folder(GetParam());
    if (!folder.available().empty()) GTEST_SKIP() << folder.available();
    writeFileAtomically(folder / "RH", "RH of before\r\n");
    writeFileAtomically(folder / "GEOCAR", "GEOCAR of before\r\n");
    const auto before = test::folderSnapshot(folder.dir());
    ASSERT_TRUE(folder.arm());

    const std::string bytes(20000, '7');  // more than a page: the disk cannot take it
    try {
        writeFileAtomically(folder / "RH", bytes);
        ADD_FAILURE() << "the write was not refused";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.code(), expected.code) << e.what();
        EXPECT_EQ(e.file(), (folder / "RH").string());
        EXPECT_EQ(writeProblemItalian(e), expected.italian);
        EXPECT_EQ(writeProblemEnglish(e.code()), expected.english);
    }
    // A set: the second file fails as the first did, and neither replaces its file.
    AtomicFileSet set;
    EXPECT_THROW(
        {
            set.add(folder / "RH", bytes);
            set.add(folder / "GEOCAR", bytes);
            set.commit();
        },
        FileWriteError);
    EXPECT_TRUE(test::keptAsBefore(folder, before));
}

INSTANTIATE_TEST_SUITE_P(Failures, FormatsWrites, ::testing::ValuesIn(test::kAllWriteFailures),
                         [](const auto& info) { return test::failureTestName(info.param); });

TEST(WriteProblem, OtherCausesAreNamedToo) {
    EXPECT_EQ(writeProblemItalian(EACCES), "manca il permesso di scrivere nella cartella");
    EXPECT_EQ(writeProblemItalian(0), "errore del sistema");
    EXPECT_EQ(writeProblemItalian(EIO).rfind("errore del sistema (", 0), 0u);
    // A folder in the file's place is never replaced, and said so.
    test::TempDir dir;
    std::filesystem::create_directory(dir / "RF");
    try {
        writeFileAtomically(dir / "RF", "1\r\n");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(writeProblemItalian(e), "al suo posto c'è una cartella o un file speciale");
    }
}

}  // namespace
}  // namespace tkz
