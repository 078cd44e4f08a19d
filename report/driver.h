#pragma once
// sProc without a window: read the files, decide the sections and their versions, print them,
// end. The window program (report_window.h) and `tkz report` both run it; the window adds
// the interactive choice screen of runMode 0.
#include <filesystem>
#include <string>

#include "report/report.h"
#include "ui/font_metrics.h"
#include "ui/printing.h"

namespace tkz::report {

// The window texts of the driver (Italian in both programs).
inline constexpr const char* kNotIndependent = "Programma non indipendente !";
inline constexpr const char* kErrorExitWithMouse = "Errore.  Imporre l'uscita col mouse.";

struct ReportOutcome {
    enum class Status {
        Printed,        // every section due was composed
        NoWxy,          // WXY missing or unreadable: nothing printed
        FileError,      // GEOCAR, RH or RF missing or unreadable: nothing printed
        CannotCompute,  // a section could not compute: printed up to there
    };
    Status status = Status::Printed;
    std::string detail;  // the file and the problem, or the calculation error
};

// Steps 3, 4 and 7 of sProc for runMode 1..5: versions preset, sections on, title cut.
void decideBatch(Report& r);

// Step 9: the sections decided on r, in order, and the end of the last print job. Throws
// CalcError from a section that cannot compute.
void printSections(Report& r);

// The whole report of the folder's files for runMode 1..5 (runMode 0 without a window
// prints as its codes say, without the choice screen). Pages go to `sink`; the caller calls
// sink.finish(). metrics: in printer units.
ReportOutcome composeReport(Language lang, const std::filesystem::path& folder,
                            ui::PrintSink& sink, const ui::FontMetrics& metrics);

}  // namespace tkz::report
