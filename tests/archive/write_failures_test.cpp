// The editor's files in a working folder that turns read-only, disappears or fills up: an
// archive set, the working set of the workstation's check and the printed sheet are refused
// with the reason in the editor's words, and the files of before stay as they were.
#include <gtest/gtest.h>

#include <functional>

#include "tests/archive/editor_fixture.h"
#include "tests/support/failing_folder.h"

namespace tkz::archive::testing {
namespace {

using test::FailingFolder;
using test::WriteFailure;

void seed(const fs::path& dir) {
    for (int k = 1; k <= 5; ++k)
        fs::copy_file(kShippedData / archiveFileName(k), dir / archiveFileName(k));
    FactorSet seven = readFactorSet(kShippedData / "Dhf1");
    seven.setName = "Dhf7";
    writeFactorSet(dir / "Dhf7", seven);
}

struct Row {
    const char* what;
    bool calledByTheWorkstation;
    std::function<void(Session&)> before;
    std::function<void(Session&)> act;
    std::string told;
    // The earlier file stands, so the message says it is kept.
    bool keepsTheEarlierFile;
};

const Row kRows[] = {
    {"archive set Dhf7 overwritten", false,
     [](Session& t) {
         t.row(7);
         t.row(11);
         t.enter("Text1", "15");
         t.click("Command4");
         ASSERT_EQ(t.e.textBox(1).text, "7");
     },
     [](Session& t) { t.key("Text1", ui::kKeyEnter); },
     "Il file Dhf7 non si è potuto scrivere: ", true},
    {"working set Dhf after a change", true, [](Session& t) { t.row(11); },
     [](Session& t) { t.enter("Text1", "15"); }, "Il file Dhf non si è potuto scrivere: ", true},
    {"printed sheet", false,
     [](Session& t) {
         t.printer.file = t.dir / "tkzdati-3.txt";
         std::ofstream(t.printer.file) << "the sheet of before";
         t.row(3);
         t.click("Command4");
     },
     [](Session& t) { t.click("Text2"); },
     "La stampa non è riuscita: il file tkzdati-3.txt non si è potuto scrivere: ", false},
};

class EditorWrites : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(EditorWrites, AreToldAndLeaveTheEarlierFiles) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        FailingFolder folder(GetParam());
        if (!folder.available().empty()) GTEST_SKIP() << folder.available();
        seed(folder.dir());
        if (row.calledByTheWorkstation)
            handOver(folder.dir(), readFactorSet(folder / "Dhf1"), "Elaborazione n. 5", "Coppia");
        Session t(folder.dir());
        row.before(t);
        const auto before = test::folderSnapshot(folder.dir());
        ASSERT_TRUE(folder.arm());
        row.act(t);
        const bool gone = GetParam() == WriteFailure::Missing;
        std::string told = row.told + test::italianReason(GetParam());
        if (row.keepsTheEarlierFile && !gone) told += ";  il file di prima resta com'era";
        EXPECT_TRUE(drewPart(t.e, told + ".")) << allText(t.e);
        EXPECT_TRUE(test::keptAsBefore(folder, before));
        // Esc cannot end the check while the workstation would get the set of before.
        if (row.calledByTheWorkstation) {
            t.keyLine(ui::kKeyEsc);
            EXPECT_FALSE(t.e.quitRequested());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, EditorWrites, ::testing::ValuesIn(test::kAllWriteFailures),
                         [](const auto& info) { return test::failureTestName(info.param); });

}  // namespace
}  // namespace tkz::archive::testing
