// The window of Vuvori / Vidu on the form model: start-up without WXY, batch printing and the
// end, an unreadable RH, and the interactive choice screen with its keys.
#include <gtest/gtest.h>

#include "report/report_window.h"
#include "report_fixture.h"

namespace tkz::test {
namespace {

using report::ReportWindow;

// The pages of a window's run, through the text back-end.
class SharedSink final : public ui::PrintSink {
public:
    explicit SharedSink(ui::TextPrintSink& target) : target_(target) {}
    void printPage(const ui::PrintPage& page) override { target_.printPage(page); }
    std::string finish() override { return "printed"; }

private:
    ui::TextPrintSink& target_;
};

struct Window {
    Window(Language lang, const fs::path& dir) {
        report::PrintBackend backend;
        backend.metrics = []() -> const ui::FontMetrics& { return report::approxPrinterMetrics(); };
        backend.openSink = [this](const fs::path& pdf) {
            pdfFile = pdf;
            return std::make_unique<SharedSink>(sink);
        };
        backend.printed = [this](const std::string& where) { told = where; };
        form = std::make_unique<ReportWindow>(lang, dir, std::move(backend));
        form->setWindowSize(1280, 1024);
        form->start();
    }
    ReportWindow& w() { return *form; }
    const ui::Control& c(const char* name) { return form->control(name); }

    ui::TextPrintSink sink;
    fs::path pdfFile;
    std::string told;
    std::unique_ptr<ReportWindow> form;
};

TEST(ReportWindow, CaptionsPerLanguage) {
    const fs::path empty = resultFolder({}).parent_path() / "window-captions";
    fs::create_directories(empty);
    EXPECT_EQ(Window(Language::Italian, empty).w().caption(), "Vuvori dati in italiano");
    EXPECT_EQ(Window(Language::English, empty).w().caption(), "Vuvori dati in inglese");
}

TEST(ReportWindow, WithoutWxyItSaysSoAndTheNextKeyEnds) {
    const fs::path empty = resultFolder({}).parent_path() / "window-no-wxy";
    fs::create_directories(empty);
    Window win(Language::Italian, empty);
    EXPECT_TRUE(win.c("Label1").visible);
    EXPECT_EQ(win.c("Label1").text, "Programma non indipendente !");
    EXPECT_FALSE(win.w().quitRequested());
    win.w().key("window", 'x');
    EXPECT_TRUE(win.w().quitRequested());
    EXPECT_EQ(win.sink.pages(), 0);
}

TEST(ReportWindow, ARunOfTheWorkstationPrintsAndEnds) {
    const fs::path dir = resultFolder({.example = "file2", .method = 4});
    Window win(Language::English, dir);
    EXPECT_TRUE(win.w().quitRequested());
    EXPECT_EQ(win.w().exitStatus(), 0);
    ASSERT_NE(win.w().report(), nullptr);
    EXPECT_TRUE(win.w().report()->rhaOn);
    EXPECT_EQ(win.w().report()->rhaVersion, 3);
    EXPECT_FALSE(win.c("Label1").visible);
    // The PDF is named after the program and the job (opened when a page is printed).
    if (win.sink.pages() > 0) {
        EXPECT_EQ(win.pdfFile.filename().string().rfind("Vidu-", 0), 0u);
        EXPECT_EQ(win.told, "printed");
    }
}

TEST(ReportWindow, UnreadableRhShowsTheErrorAndStaysUntilClosed) {
    const fs::path base = resultFolder({.example = "file1", .method = 2});
    const fs::path dir = variantOf(base, {.runCode = 259, .runMode = 2}, "window-bad-rh");
    std::ofstream(dir / "RH", std::ios::binary | std::ios::trunc) << "\"Elaborazione n. 1\",,\r\n";
    Window win(Language::Italian, dir);
    EXPECT_EQ(win.c("Label1").text, "Errore.  Imporre l'uscita col mouse.");
    EXPECT_TRUE(win.c("Label1").visible);
    EXPECT_FALSE(win.w().quitRequested());
    win.w().key("window", 'M');  // keys do nothing more
    EXPECT_FALSE(win.w().quitRequested());
    EXPECT_EQ(win.sink.pages(), 0);
    win.w().key("window", 27);  // Esc still ends it
    EXPECT_TRUE(win.w().quitRequested());
}

TEST(ReportWindow, ChoiceScreenTogglesVersionsAndMPrints) {
    const fs::path base = resultFolder({.example = "file1", .method = 2});
    const fs::path dir = variantOf(base, {.runCode = 5, .runMode = 0}, "window-choice");
    Window win(Language::Italian, dir);
    ASSERT_TRUE(win.w().buttonsShown());
    EXPECT_FALSE(win.w().quitRequested());
    EXPECT_EQ(win.w().focus(), "Command1");
    EXPECT_EQ(win.c("Command1").text, "R H &I  -  K.P.");
    EXPECT_EQ(win.c("Command3").text, "R &F I  -  K.P.");
    EXPECT_TRUE(win.c("Command1").visible);
    // The instruction text on the window.
    const auto& items = win.w().textArea().items();
    ASSERT_FALSE(items.empty());
    const auto& first = std::get<ui::TextItem>(items.front());
    EXPECT_EQ(first.text, "Agendo sul comando RHI,");
    EXPECT_EQ(first.x, 10.0);
    EXPECT_EQ(first.y, 5.5);

    win.w().key("Command1", 'i');  // lower case works too
    EXPECT_EQ(win.c("Command1").text, "R H &I  -  ISO");
    EXPECT_EQ(win.w().report()->rhiVersion, 7);
    win.w().key("Command1", 'A');  // RH-AGMA is not offered: nothing changes
    EXPECT_EQ(win.w().report()->rhaVersion, 2);
    win.w().click("Command3");  // a click switches like its key
    EXPECT_EQ(win.c("Command3").text, "R &F I  -  ISO");
    EXPECT_EQ(win.w().report()->rfiVersion, 17);
    EXPECT_EQ(win.w().focus(), "Command1");
    win.w().click("Command3");
    EXPECT_EQ(win.w().report()->rfiVersion, 18);

    win.w().key("Command1", 'm');
    EXPECT_FALSE(win.w().buttonsShown());
    EXPECT_EQ(win.w().report()->rhiVersion, 7);  // the choice holds for the printout
    // Interactive mode turns RF-AGMA on for an ISO run's files too (items 3 and 4 of the RF
    // code list are 1): that section cannot be computed, the window says so and stays until
    // closed; the pages composed before it are printed.
    EXPECT_TRUE(win.w().report()->rfaOn);
    EXPECT_EQ(win.c("Label1").text, "Errore.  Imporre l'uscita col mouse.");
    EXPECT_FALSE(win.w().quitRequested());
    EXPECT_GT(win.sink.pages(), 0);
}

TEST(ReportWindow, StaleFilesAreRefusedInInteractiveMode) {
    const fs::path base = resultFolder({.example = "file1", .method = 2});
    {
        // Full report with a stale RH: told, then "M" prints what is consistent.
        const fs::path dir =
            variantOf(base, {.runCode = 5, .runMode = 0, .staleRh = true}, "window-stale5");
        Window win(Language::Italian, dir);
        EXPECT_EQ(win.c("Label2").text,
                  "         Dati RH assenti o non coerenti, non saranno stampati.");
        EXPECT_TRUE(win.c("Label2").visible);
        EXPECT_FALSE(win.c("Label3").visible);
        EXPECT_EQ(win.c("Label4").text,
                  "Battere  M [m]  per stampare lo stampabile, oppure Esc per uscire.");
        EXPECT_FALSE(win.w().quitRequested());
        win.w().key("window", 'm');
        EXPECT_TRUE(win.w().quitRequested());
        EXPECT_EQ(win.w().report()->rhLevels, 0);  // stays refused for the printout
        EXPECT_EQ(win.w().report()->rfLevels, 1);
    }
    {
        // Pitting only with a stale RH: nothing to print, the next key ends.
        const fs::path dir =
            variantOf(base, {.runCode = 3, .runMode = 0, .staleRh = true}, "window-stale3");
        Window win(Language::Italian, dir);
        EXPECT_TRUE(win.w().stopFlagRH());
        EXPECT_EQ(win.c("Label4").text, "                            Battere un tasto per uscire.");
        win.w().key("window", 'm');
        EXPECT_TRUE(win.w().quitRequested());
        EXPECT_EQ(win.sink.pages(), 0);
    }
    {
        // Bending only with a stale RF.
        const fs::path dir =
            variantOf(base, {.runCode = 4, .runMode = 0, .staleRf = true}, "window-stale4");
        Window win(Language::Italian, dir);
        EXPECT_TRUE(win.w().stopFlagRF());
        EXPECT_EQ(win.c("Label3").text,
                  "         Dati RF assenti o non coerenti, non saranno stampati.");
    }
}

TEST(ReportWindow, EscEndsTheChoiceScreen) {
    const fs::path base = resultFolder({.example = "file1", .method = 2});
    const fs::path dir = variantOf(base, {.runCode = 3, .runMode = 0}, "window-esc");
    Window win(Language::English, dir);
    ASSERT_TRUE(win.w().buttonsShown());
    win.w().key("Command1", 27);
    EXPECT_TRUE(win.w().quitRequested());
    EXPECT_EQ(win.sink.pages(), 0);
}

}  // namespace
}  // namespace tkz::test
