// One page of the pitting report, byte for byte: RH-ISO 6336 of the spur sample with one level
// below the knee (every line of the section, the life factor and the "more realistic" pair on
// one page). Checked by hand once; a mismatch writes NAME.out beside the golden
// (tools/accept-golden.sh accepts it).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pitting_fixture.h"

namespace tkz::test::pit {
namespace {

// The back-end lines of the section's pages, numbered from 1, without the page number (it
// depends on the sections before).
std::string sectionPages(const Composed& c) {
    const Section s = pittingSection(c, Language::Italian);
    int first = 0;
    for (const std::string& l : c.lines()) {
        const std::size_t at = l.find(kRhHeaderIt);
        if (at != std::string::npos && l.find(" 0.000 13.000 ") != std::string::npos) {
            first = std::stoi(l);
            break;
        }
    }
    std::string out;
    for (const std::string& l : c.lines()) {
        const int page = std::stoi(l);
        if (page < first || page >= first + s.pages) continue;
        if (l.find("\"pag. ") != std::string::npos) continue;
        out += std::to_string(page - first + 1) + l.substr(l.find(' ')) + "\n";
    }
    return out;
}

TEST(PittingGolden, IsoOneLevelPage) {
    ReportCase c{.example = "file1", .method = 2};
    c.edit = [](toml::table& doc) {
        toml::array levels;
        levels.push_back(toml::table{{"n1", 300.0}, {"t1", 5000.0}, {"hours", 2000.0}});
        doc["duty"].as_table()->insert_or_assign("levels", std::move(levels));
    };
    const std::string text = sectionPages(compose(ratedCase(c).dir, Language::Italian));
    const fs::path golden = fs::path(TKZ_TEST_DATA) / "report" / "pitting" / "iso_6336_one_level.txt";
    const std::string expected = fileBytes(golden);
    if (text != expected) {
        std::ofstream(golden.string() + ".out", std::ios::binary) << text;
        FAIL() << "differs from " << golden << "; see " << golden << ".out";
    }
}

}  // namespace
}  // namespace tkz::test::pit
