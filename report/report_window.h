#pragma once
// The window of Vuvori and Vidu: start-up, the message without WXY, the interactive choice
// screen of runMode 0 (three version buttons, keys I / A / F / M, the instruction text), the
// error message, and the end after the last section. The pages go to the sink the backend
// opens (a PDF or a printer in the programs, the text back-end in tests).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "report/driver.h"
#include "report/report.h"
#include "ui/form.h"

namespace tkz::report {

struct PrintBackend {
    // The metrics (printer units) to compose with.
    std::function<const ui::FontMetrics&()> metrics;
    // A sink for one run's pages; pdfFile is where a PDF goes. Throws ui::PrintError.
    std::function<std::unique_ptr<ui::PrintSink>(const std::filesystem::path& pdfFile)> openSink;
    // Told where the pages went (a file, a printer), after the last page.
    std::function<void(const std::string& where)> printed;
};

class ReportWindow : public ui::Form {
public:
    ReportWindow(Language lang, std::filesystem::path folder, PrintBackend backend);
    ~ReportWindow() override;

    Language language() const { return lang_; }

    // ---- state, for tests -----------------------------------------------------------------
    int runCode() const { return runCode_; }
    bool buttonsShown() const { return buttonsShown_; }
    bool stopFlagRH() const { return stopFlagRH_; }
    bool stopFlagRF() const { return stopFlagRF_; }
    int lastKey() const { return lastKey_; }
    const Report* report() const { return report_.get(); }
    // Where the pages went; empty before printing.
    const std::string& printedTo() const { return printedTo_; }
    // The reason behind the error message (for the standard error stream).
    const std::string& errorDetail() const { return errorDetail_; }

    void onStart() override;
    void onKey(const std::string& name, int& key) override;
    void onClick(const std::string& name) override;

    // sProc: the main procedure (runs again on every key while the window waits).
    void sProc();

private:
    void layout();
    void showError(const std::string& detail);
    // Under the error: the document that could not be written and why, in the report's language.
    void tellNotWritten(const ui::PrintError& e);
    void showChoiceScreen(const Availability& a);
    void sChiar(const Availability& a);
    void toggle(char which);
    void print(Printout what);
    void endProgram() { quit(0); }

    Language lang_;
    std::filesystem::path folder_;
    PrintBackend backend_;

    int runCode_ = 0;
    bool stopFlagRH_ = false;
    bool stopFlagRF_ = false;
    bool checkedFlag_ = false;
    bool partialFlag_ = false;
    bool buttonsShown_ = false;
    bool errorShown_ = false;
    bool filesRead_ = false;
    int lastKey_ = 0;
    Availability availability_;

    ReportData data_;
    std::unique_ptr<ui::PrintSink> sink_;
    std::unique_ptr<ReportPrinter> page_;
    std::unique_ptr<Report> report_;
    std::string printedTo_;
    std::string errorDetail_;
};

}  // namespace tkz::report
