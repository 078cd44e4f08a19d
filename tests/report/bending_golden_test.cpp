// One page of the bending report, byte for byte: RF-ISO 6336 of the spur sample with one level
// beyond the knee (every line of the section, the life factor and the "more realistic" pair on
// one page). Checked by hand once; a mismatch writes NAME.out beside the golden
// (tools/accept-golden.sh accepts it).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "bending_fixture.h"

namespace tkz::test::bend {
namespace {

// The back-end lines of the section's pages, numbered from 1, without the page number (it
// depends on the sections before).
std::string sectionPages(const Composed& c) {
    int first = 0;
    for (const std::string& l : c.lines()) {
        if (l.find(pit::kRfHeaderIt) != std::string::npos && l.find(" 0.000 13.000 ") != std::string::npos) {
            first = std::stoi(l);
            break;
        }
    }
    std::string out;
    for (const std::string& l : c.lines()) {
        const int page = std::stoi(l);
        if (first == 0 || page < first) continue;
        if (l.find("\"pag. ") != std::string::npos) continue;
        out += std::to_string(page - first + 1) + l.substr(l.find(' ')) + "\n";
    }
    return out;
}

TEST(BendingGolden, IsoOneLevelPage) {
    const std::string text = sectionPages(compose(ratedCase(heavyIso(2, 1)).dir, Language::Italian));
    const fs::path golden = fs::path(TKZ_TEST_DATA) / "report" / "bending" / "iso_6336_one_level.txt";
    const std::string expected = fileBytes(golden);
    if (text != expected) {
        std::ofstream(golden.string() + ".out", std::ios::binary) << text;
        FAIL() << "differs from " << golden << "; see " << golden << ".out";
    }
}

}  // namespace
}  // namespace tkz::test::bend
