// Every file the workstation writes, in a working folder that turns read-only, disappears or
// fills up under it: the user is told why in the workstation's words, no report program is
// started on files that were not written, and the files of before stay as they were.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/failing_folder.h"
#include "tests/workstation/output_launch_fixture.h"

namespace tkz::workstation::testing {
namespace {

using test::FailingFolder;
using test::WriteFailure;

bool drewPart(const Workstation& w, const std::string& part) {
    return allText(w).find(part) != std::string::npos;
}

void seed(const fs::path& dir) {
    for (const char* name : {"Dhf1", "Dhf2", "Dhf3", "Dhf4", "Dhf5", "CODICI"})
        fs::copy_file(kSampleData / name, dir / name);
}

void enter(Session& s, int k, const std::string& text) {
    const std::string box = "Text" + std::to_string(k);
    s.w.textBox(k).text.clear();
    for (char c : text) s.w.key(box, static_cast<unsigned char>(c));
    s.w.key(box, ui::kKeyEnter);
}

struct Row {
    const char* what;
    // Brings the workstation to the point of writing, with the earlier files in place.
    std::function<void(Session&)> before;
    // The action that writes, once the folder fails.
    std::function<void(Session&)> act;
    // What the screen says (before the reason).
    std::string told;
    // What it says instead when the folder is gone, if the action reads from it first.
    std::string toldWhenGone = {};
};

const Row kRows[] = {
    {"result files of a report",
     [](Session& s) {
         prepareSample(s);
         s.w.click("Command12");  // a first report: the files of before
         ASSERT_EQ(s.launcher.started, std::vector<std::string>{"Vuvori.exe"});
     },
     [](Session& s) { s.w.click("Command13"); },
     "I file dei risultati non si sono potuti scrivere nella cartella di lavoro:"},
    {"CODICI at a new factor choice", [](Session& s) { prepareSample(s); },
     [](Session& s) { s.w.click("Command3"); }, "Il file CODICI non si è potuto aggiornare: "},
    {"working set Dhf from an archive cell",
     [](Session& s) {
         prepareSample(s);
         s.w.click("Command3");
         s.w.click("Text9");  // check mode: the set would be kept for the editor
     },
     [](Session& s) { s.w.click("Text11"); },
     "   Il gruppo di dati Dhf1 non si è potuto copiare nel file Dhf: ",
     // The archive set went with the folder.
     "   Il gruppo di dati Dhf1 manca o non è leggibile!"},
    {"working set Dhf rewritten when the check completes",
     [](Session& s) {
         prepareSample(s);
         s.w.click("Command3");
         s.w.click("Text9");
         s.w.click("Text11");  // the set goes to the editor
         ASSERT_EQ(s.launcher.started, std::vector<std::string>{"Tkzdati.exe"});
     },
     [](Session& s) { s.w.key("Text88", ui::kKeyEnter); },
     "   I dati controllati (file Dhf) non si sono potuti riscrivere: ",
     "   I dati controllati (file Dhf) non si sono potuti rileggere!"},
    {"INDUR1 and INDUR2 of the case-depth check",
     [](Session& s) {
         SampleSetup o;
         o.geometry = "file1";
         o.levels = {{300, 9000, 2000}, {300, 7000, 8000}};
         prepareSample(s, o);
         s.w.click("Command22");
         while (s.st().caseDepthPhase == 1 ||
                (s.st().caseDepthPhase == 2 && !s.st().caseDepthInputFlag))
             s.w.key("Text88", ui::kKeyEnter);
         ASSERT_EQ(s.st().caseDepthInputFlag, 1);
         enter(s, 1, "2");
         enter(s, 2, "1900");
         enter(s, 3, "1000");
         enter(s, 4, "1900");
         enter(s, 5, "520");
         enter(s, 6, "");
     },
     [](Session& s) { s.w.key("Text7", ui::kKeyEnter); },
     "I file INDUR1 e INDUR2 non si sono potuti scrivere: "},
};

class WorkstationWrites : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(WorkstationWrites, AreToldAndLeaveTheEarlierFiles) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        FailingFolder folder(GetParam());
        if (!folder.available().empty()) GTEST_SKIP() << folder.available();
        seed(folder.dir());
        Session s({}, folder.dir());
        row.before(s);
        const auto before = test::folderSnapshot(folder.dir());
        const auto started = s.launcher.started;
        ASSERT_TRUE(folder.arm());
        row.act(s);
        if (GetParam() == WriteFailure::Missing && !row.toldWhenGone.empty()) {
            EXPECT_TRUE(drewPart(s.w, row.toldWhenGone)) << allText(s.w);
        } else {
            EXPECT_TRUE(drewPart(s.w, row.told)) << allText(s.w);
            EXPECT_TRUE(drewPart(s.w, test::italianReason(GetParam()))) << allText(s.w);
        }
        EXPECT_EQ(s.launcher.started, started);
        EXPECT_TRUE(test::keptAsBefore(folder, before));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, WorkstationWrites, ::testing::ValuesIn(test::kAllWriteFailures),
                         [](const auto& info) { return test::failureTestName(info.param); });

}  // namespace
}  // namespace tkz::workstation::testing
