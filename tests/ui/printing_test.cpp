#include "ui/printing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tkz::ui {
namespace {

PrintPage samplePage() {
    PrintPage page;
    page.scale = {-30, 0, 203.4, 272.9};
    page.items.push_back(LineItem{-3, 11, 157, 11, kBlack, 2});
    page.items.push_back(TextItem{141.5, 13, false, Font{"Arial", 11, true}, kBlack, "pag. 10"});
    page.items.push_back(TextItem{2.6, 21, true, Font{"Arial", 11, false}, kBlack, "a \"b\"\tc"});
    page.items.push_back(BoxItem{0, 0, 1, 2, true, kBlack, 1});
    return page;
}

TEST(PrintingTest, TextLinesCarryPageNumberPositionFontAndQuotedText) {
    EXPECT_EQ(printPageText(3, samplePage()),
              "3 line -3.000 11.000 157.000 11.000\n"
              "3 141.500 13.000 \"Arial\" 11 1 \"pag. 10\"\n"
              "3 2.600 21.000 \"Arial\" 11 0 \"a \"\"b\"\" c\"\n"
              "3 box 0.000 0.000 1.000 2.000 1\n");
}

TEST(PrintingTest, TextSinkNumbersPagesInOrderAndWritesItsFileAtTheEnd) {
    const auto file = std::filesystem::temp_directory_path() / "tkz_printing_test.txt";
    std::filesystem::remove(file);
    TextPrintSink sink(file);
    sink.printPage(samplePage());
    sink.printPage(PrintPage{});
    sink.printPage(samplePage());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(sink.finish(), file.string());
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), sink.text());
    EXPECT_EQ(sink.pages(), 3);
    // The empty second page draws nothing but still counts.
    EXPECT_EQ(sink.text(), printPageText(1, samplePage()) + printPageText(3, samplePage()));
    std::filesystem::remove(file);
}

TEST(PrintingTest, TextSinkThatCannotWriteThrowsPrintError) {
    TextPrintSink sink("/nonexistent-folder/report.txt");
    sink.printPage(samplePage());
    EXPECT_THROW(sink.finish(), PrintError);
}

}  // namespace
}  // namespace tkz::ui
