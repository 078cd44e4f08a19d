#include "report/report_window.h"

#include <optional>

#include "formats/format_error.h"
#include "formats/write_problem.h"

namespace tkz::report {

namespace fs = std::filesystem;
using ui::Control;

namespace {

constexpr int kEsc = 27;

// The backend's sink, opened with the first page (a run that prints nothing leaves no file).
class LazySink final : public ui::PrintSink {
public:
    LazySink(const PrintBackend& backend, fs::path pdf) : backend_(backend), pdf_(std::move(pdf)) {}
    void printPage(const ui::PrintPage& page) override {
        if (!sink_) sink_ = backend_.openSink(pdf_);
        sink_->printPage(page);
    }
    std::string finish() override { return sink_ ? sink_->finish() : std::string(); }

private:
    const PrintBackend& backend_;
    fs::path pdf_;
    std::unique_ptr<ui::PrintSink> sink_;
};

int upper(int key) {
    return key > 90 ? key - 32 : key;
}

}  // namespace

ReportWindow::ReportWindow(Language lang, fs::path folder, PrintBackend backend)
    : lang_(lang), folder_(std::move(folder)), backend_(std::move(backend)) {
    setCaption(std::string(windowCaption(lang)));
    addControl("Label1");
    addControl("Label2");
    addControl("Label3");
    addControl("Label4");
    addControl("Command1");
    addControl("Command2");
    addControl("Command3");
    textArea().setScale(0, 0, 203.4, 136.45);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::layout() {
    control("Label1").geometry = {0.20, 0.40, 0.60, 0.05};
    const double labelTops[] = {0.70, 0.75, 0.80};
    for (int i = 0; i < 3; ++i) {
        control("Label" + std::to_string(i + 2)).geometry = {0.22, labelTops[i], 0.70, 0.035};
    }
    const double buttonLefts[] = {0.14, 0.39, 0.64};
    for (int i = 0; i < 3; ++i) {
        control("Command" + std::to_string(i + 1)).geometry = {buttonLefts[i], 0.75, 0.21, 0.05};
    }
    const bool wide = windowWidth() > 1000;
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label4", "Command1", "Command2", "Command3"}) {
        Control& c = control(name);
        c.visible = false;
        if (!wide) continue;
        if (c.kind() == ui::ControlKind::Command) {
            c.font = ui::Font{"Times New Roman", 12, true};
        } else {
            c.font.size = 10;
        }
    }
    if (wide) textArea().setFont(ui::Font{"MS Sans Serif", 12, false});
}

void ReportWindow::onStart() {
    layout();
    try {
        data_.wxy = readReportWxy(folder_);
    } catch (const std::exception& e) {
        // Not started by the workstation: nothing to print; the next key ends.
        Control& l1 = control("Label1");
        l1.text = kNotIndependent;
        l1.visible = true;
        stopFlagRH_ = true;
        errorDetail_ = e.what();
        return;
    }
    runCode_ = data_.wxy.geometryCode - 48;
    data_.runCode = runCode_;
    data_.toolFlag = data_.wxy.cutterFlag;
    sProc();
}

void ReportWindow::showError(const std::string& detail) {
    errorShown_ = true;
    errorDetail_ = detail;
    buttonsShown_ = false;
    for (const char* b : {"Command1", "Command2", "Command3"}) control(b).visible = false;
    Control& l1 = control("Label1");
    l1.text = kErrorExitWithMouse;
    l1.visible = true;
    setFocus("");
}

void ReportWindow::tellNotWritten(const ui::PrintError& e) {
    if (e.file().empty()) return;
    const std::string name = e.file().filename().string();
    Control& l2 = control("Label2");
    if (lang_ == Language::English) {
        l2.text = "The file " + name + " could not be written: " + writeProblemEnglish(e.code());
    } else {
        l2.text = "Il file " + name + " non si è potuto scrivere: " + writeProblemItalian(e.code());
    }
    l2.text += ".";
    l2.visible = true;
}

void ReportWindow::onKey(const std::string& name, int& key) {
    const int code = key;
    key = 0;  // every key is the program's
    if (code == kEsc) {
        endProgram();
        return;
    }
    if (errorShown_) return;  // the user closes the window
    const int k = upper(code);
    if (name.rfind("Command", 0) == 0) {
        if (k == 'M') {
            buttonsShown_ = false;
            lastKey_ = k;
            sProc();
        } else if (k == 'I' || k == 'A' || k == 'F') {
            toggle(static_cast<char>(k));
        }
        return;
    }
    lastKey_ = k;
    sProc();
}

void ReportWindow::onClick(const std::string& name) {
    if (errorShown_ || !buttonsShown_) return;
    if (name == "Command1") toggle('I');
    if (name == "Command2") toggle('A');
    if (name == "Command3") toggle('F');
    if (name.rfind("Command", 0) == 0) setFocus("Command1");
}

void ReportWindow::toggle(char which) {
    if (!report_ || !buttonsShown_) return;
    Report& r = *report_;
    if (which == 'I' && availability_.rhiToggle) {
        r.rhiVersion = r.rhiVersion == 8 ? 7 : 8;
        control("Command1").text = rhiCaption(r.rhiVersion);
    } else if (which == 'A' && availability_.rhaToggle) {
        r.rhaVersion = r.rhaVersion == 2 ? 3 : 2;
        control("Command2").text = rhaCaption(r.rhaVersion);
    } else if (which == 'F' && availability_.rfiToggle) {
        r.rfiVersion = r.rfiVersion == 18 ? 17 : 18;
        control("Command3").text = rfiCaption(r.rfiVersion);
    }
}

void ReportWindow::sChiar(const Availability& a) {
    ui::TextArea& area = textArea();
    area.clear();
    double y = 5.5;
    for (const std::string& line : chiarLines(a, report_->rfaOn)) {
        area.textAt(10.0, y, line);
        y += 5.5;
    }
}

void ReportWindow::showChoiceScreen(const Availability& a) {
    buttonsShown_ = true;
    const Report& r = *report_;
    Control& b1 = control("Command1");
    Control& b2 = control("Command2");
    Control& b3 = control("Command3");
    b1.text = rhiCaption(r.rhiVersion);
    b2.text = rhaCaption(r.rhaVersion);
    b3.text = rfiCaption(r.rfiVersion);
    b1.visible = b2.visible = b3.visible = true;
    sChiar(a);
    setFocus("Command1");
}

void ReportWindow::print(Printout what) {
    textArea().clear();
    for (const char* b : {"Command1", "Command2", "Command3"}) control(b).visible = false;
    buttonsShown_ = false;
    try {
        printReport(*report_, what);
    } catch (const CalcError& e) {
        // What was composed is still printed; the program stays until closed.
        std::optional<ui::PrintError> notWritten;
        try {
            page_->endPage();
            printedTo_ = sink_->finish();
        } catch (const ui::PrintError& pe) {
            notWritten = pe;
        }
        if (!printedTo_.empty() && backend_.printed) backend_.printed(printedTo_);
        showError(e.what());
        if (notWritten) tellNotWritten(*notWritten);
        return;
    } catch (const ui::PrintError& e) {
        showError(e.what());
        tellNotWritten(e);
        return;
    }
    try {
        printedTo_ = sink_->finish();
    } catch (const ui::PrintError& e) {
        showError(e.what());
        tellNotWritten(e);
        return;
    }
    if (!printedTo_.empty() && backend_.printed) backend_.printed(printedTo_);
    endProgram();
}

void ReportWindow::sProc() {
    control("Label1").visible = false;
    if (stopFlagRH_ || stopFlagRF_ || errorShown_) {
        endProgram();
        return;
    }
    // The files are read once: a later run of sProc (a key) works on what was read and
    // refused, so a refused stale file stays refused.
    if (!filesRead_) {
        try {
            sGeo(folder_, data_);
        } catch (const std::exception& e) {
            showError(e.what());
            return;
        }
        if (data_.runMode != 5) {
            readRhRf(folder_, data_);
            const bool unreadableRh = !data_.rh && fs::exists(folder_ / kRhFileName);
            const bool unreadableRf = !data_.rf && fs::exists(folder_ / kRfFileName);
            // A missing file is no data (interactive mode refuses it below); a file that
            // is there but cannot be read is an error, as is any gap outside that mode.
            if (unreadableRh || unreadableRf || (data_.runMode != 0 && (!data_.rh || !data_.rf))) {
                showError(!data_.rh ? data_.rhError : data_.rfError);
                return;
            }
        }
        filesRead_ = true;
        sink_ = std::make_unique<LazySink>(backend_, folder_ / pdfFileName(lang_, data_.jobNumber));
        page_ = std::make_unique<ReportPrinter>(lang_, *sink_, backend_.metrics());
        report_ = std::make_unique<Report>(lang_, data_, *page_);
        presetVersions(*report_);
    }
    Report& r = *report_;

    if (r.runMode == 5) {
        print(Printout::Report);
        return;
    }
    if (r.runMode != 0) {
        decideBatch(r);
        print(Printout::Report);
        return;
    }

    // Interactive mode.
    if (runCode_ == 5 && r.rhLevels == 0 && r.rfLevels == 0) {
        print(Printout::Report);
        return;
    }
    if (lastKey_ == 'M') {
        if (runCode_ == 3 && r.rhLevels != 0) {
            print(Printout::PittingOnly);
            return;
        }
        if (runCode_ == 4 && r.rfLevels != 0) {
            print(Printout::BendingOnly);
            return;
        }
        if (runCode_ == 5) {
            print(Printout::Report);
            return;
        }
    }
    if (!checkedFlag_) {
        checkedFlag_ = true;
        const Consistency c = checkConsistency(r);
        if (c.rhRefused) {
            control("Label2").text = kRhRefused;
            control("Label2").visible = true;
        }
        if (c.rfRefused) {
            control("Label3").text = kRfRefused;
            control("Label3").visible = true;
        }
        stopFlagRH_ = c.stopRh;
        stopFlagRF_ = c.stopRf;
        partialFlag_ = c.rhRefused || c.rfRefused;
        if (stopFlagRH_ || stopFlagRF_) {
            control("Label4").text = kPressAKey;
            control("Label4").visible = true;
            setFocus("");
            return;
        }
        if (runCode_ == 5 && partialFlag_) {
            control("Label4").text = kPrintWhatCan;
            control("Label4").visible = true;
            setFocus("");
            return;
        }
    }
    availability_ = decideAvailability(r);
    if (availability_.bendingAtOnce) {
        print(Printout::BendingOnly);
        return;
    }
    if (availability_.anyToggle()) {
        showChoiceScreen(availability_);
        return;
    }
    print(Printout::Report);
}

}  // namespace tkz::report
