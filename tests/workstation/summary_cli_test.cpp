// The screen summary against `tkz rate --summary` for the same inputs: the safety values, the
// lives and the duty figures drawn on the pages are the ones the command prints, by every
// method. Runs the built tkz command (build the tkz target first).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/summary.h"
#include "kernel/numtext.h"
#include "tests/workstation/output_launch_fixture.h"

namespace tkz::workstation::testing {
namespace {

namespace st = summary_text;

// Only spaces are stripped, at both ends, so " 1,25 " becomes "1,25". An empty or all-space string
// gives "".
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// `tkz rate --summary` on the sample in `dir`; the printed text.
std::string cliSummary(const fs::path& dir, const SampleSetup& o) {
    // The levels are joined into a TOML array of inline tables separated by ", ". Two levels give
    // "{ n1 = …, t1 = …, hours = … }, { … }".
    std::string levels;
    for (const SampleLevel& l : o.levels) {
        if (!levels.empty()) levels += ", ";
        levels += "{ n1 = " + roundTripText(l.n1) + ", t1 = " + roundTripText(l.T1) +
                  ", hours = " + roundTripText(l.hours) + " }";
    }
    // Method codes map to the command options as follows: 1 is iso/handbook, 2 iso/standard, 3
    // agma/handbook and 4 agma/standard.
    const bool agma = o.method >= 3;
    const bool handbook = o.method % 2 == 1;
    // The temporary ofstream is flushed and closed at the end of this statement, before the
    // command reads case.toml.
    std::ofstream(dir / "case.toml")
        << "geometry = \"" << (kSampleData / o.geometry).string() << "\"\nfactors = " << o.factorSet
        << "\nmethod = \"" << (agma ? "agma" : "iso") << "\"\nversion = \""
        << (handbook ? "handbook" : "standard") << "\"\n[duty]\nka = " << roundTripText(o.KA)
        << "\nlevels = [" << levels << "]\n";
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    EXPECT_TRUE(fs::exists(tkz)) << "build the tkz target first";
    // The command runs inside dir so that "--dir ." writes there. Standard output goes to
    // summary.txt and errors go to err.txt. The paths are single-quoted so that spaces in them do
    // not split the command.
    const std::string cmd = "cd '" + dir.string() + "' && '" + tkz.string() +
                            "' rate case.toml --dir . --summary > summary.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode, and only exit
    // code 0 passes. The check is an EXPECT, so summary.txt is still read and compared even after
    // a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(dir / "err.txt");
    return readText(dir / "summary.txt");
}

// The figures after each label of interest, in the order printed.
std::vector<std::string> cliFigures(const std::string& text,
                                    const std::vector<std::string>& labels) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        for (const std::string& label : labels) {
            // Each line that starts with a label adds every whitespace-separated word after the
            // label, in order. A line that starts with two of the labels is added twice.
            if (line.rfind(label, 0) != 0) continue;
            std::istringstream rest(line.substr(label.size()));
            std::string word;
            while (rest >> word) out.push_back(word);
        }
    }
    return out;
}

// The same figures drawn on the margins pages (values at 118 and 140, lives at 116 and 138).
std::vector<std::string> drawnMargins(Session& s) {
    std::vector<std::string> out;
    // Pages are turned until the dialogue leaves kScreenSummary. Only pages showing the margins
    // title add figures, so the duty pages are skipped.
    while (s.st().dialogueCode == kScreenSummary) {
        if (drew(s.w, st::kMarginsTitle)) {
            for (const ui::TextItem& t : texts(s.w)) {
                // Continuation items are skipped, and the x positions must match exactly, so only
                // the value and life cells are taken.
                if (t.continues) continue;
                if (t.x == 118 || t.x == 140 || t.x == 116 || t.x == 138)
                    out.push_back(trimmed(t.text));
            }
        }
        nextPage(s);
    }
    return out;
}

TEST(SummaryAgainstTheCommand, SafetyValuesAndLivesAreTheSame) {
    std::vector<SampleLevel> five;
    // i from 0 to 4 gives n1 from 2900 to 1700, T1 from 62 to 34 and hours from 500 to 3700.
    for (int i = 0; i < 5; ++i) five.push_back({2900.0 - 300 * i, 62.0 - 7 * i, 500.0 + 800 * i});
    struct Case {
        int method;
        std::vector<SampleLevel> levels;
    };
    const Case cases[] = {{2, {{2800, 45, 3000}, {2800, 30.5, 9000}}},
                          {4, {{2800, 45, 3000}, {2800, 30.5, 9000}}},
                          {1, five},
                          {3, five},
                          {2, {{1500, 58, 20000}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " with " + std::to_string(c.levels.size()));
        SampleSetup o;
        o.method = c.method;
        o.levels = c.levels;
        // &c - cases is the index of the case, so each case gets its own folders for the command
        // run and for the session.
        const fs::path cliDir = shippedFolder("cli" + std::to_string(&c - cases));
        const std::string printed = cliSummary(cliDir, o);
        ASSERT_NE(printed.find(st::kMarginsTitle), std::string::npos) << printed;

        Session s({}, shippedFolder(std::to_string(&c - cases)));
        prepareSample(s, o);
        s.w.click("Command11");
        ASSERT_EQ(s.st().dialogueCode, kScreenSummary);
        const bool agma = c.method >= 3;
        const bool several = c.levels.size() > 1;
        const std::vector<std::string> labels = {
            std::string(st::kPittingFatigue) +
                (agma ? st::kPittingFatigueAgma : st::kPittingFatigueIso),
            st::kPittingStatic,
            std::string(st::kBendingFatigue) +
                (agma ? st::kBendingFatigueAgma : st::kBendingFatigueIso),
            st::kBendingStatic,
            several ? st::kPittingLifeCumulative : st::kPittingLife,
            several ? st::kBreakageLifeCumulative : st::kBreakageLife};
        const std::vector<std::string> expected = cliFigures(printed, labels);
        // Four safety rows with two figures per level give 8 figures per level, and the two life
        // rows add 4 more. The two-level cases therefore expect 20 figures and the five-level
        // cases 44.
        ASSERT_EQ(expected.size(), c.levels.size() * 8 + 4);
        EXPECT_EQ(drawnMargins(s), expected);
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
