#pragma once
// sProc, the driver of the report: read the files, decide the sections and their versions,
// print them. `tkz report` runs composeReport(); the window programs (report_window.h) run
// the same steps and add the interactive choice screen of runMode 0.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/report.h"
#include "ui/font_metrics.h"
#include "ui/printing.h"

namespace tkz::report {

// Window texts (Italian in both programs).
inline constexpr const char* kNotIndependent = "Programma non indipendente !";
inline constexpr const char* kErrorExitWithMouse = "Errore.  Imporre l'uscita col mouse.";
inline constexpr const char* kRhRefused =
    "         Dati RH assenti o non coerenti, non saranno stampati.";
inline constexpr const char* kRfRefused =
    "         Dati RF assenti o non coerenti, non saranno stampati.";
inline constexpr const char* kPressAKey = "                            Battere un tasto per uscire.";
inline constexpr const char* kPrintWhatCan =
    "Battere  M [m]  per stampare lo stampabile, oppure Esc per uscire.";

// Steps 3 and 4 of sProc: the versions preset by runMode 1..4 and the pair description cut
// into the title lines.
void presetVersions(Report& r);
// Step 7: runMode 1..4 turns on the ISO or the AGMA sections.
void decideBatch(Report& r);

// The consistency check of interactive mode: RH / RF written by another run (their job text
// differs from GEOCAR's) are refused for the codes that would print them.
struct Consistency {
    bool rhRefused = false;  // rhLevels cleared
    bool rfRefused = false;  // rfLevels cleared
    bool stopRh = false;     // runCode 3: nothing left to print
    bool stopRf = false;     // runCode 4
};
Consistency checkConsistency(Report& r);

// Availability in interactive mode: which sections can print and which versions the user may
// switch on the choice screen. Sets the versions to K.P. and the sections on.
struct Availability {
    bool rhiToggle = false;
    bool rhaToggle = false;
    bool rfiToggle = false;
    bool bendingAtOnce = false;  // runCode 4 with RF-AGMA only: no choice to make
    bool anyToggle() const { return rhiToggle || rhaToggle || rfiToggle; }
};
Availability decideAvailability(Report& r);

// sChiar: the instruction lines of the choice screen.
std::vector<std::string> chiarLines(const Availability& a, bool rfaOn);
// The caption of a version button: "R H &I  -  ISO" / "R H &I  -  K.P." and so on.
std::string rhiCaption(int rhiVersion);
std::string rhaCaption(int rhaVersion);
std::string rfiCaption(int rfiVersion);

enum class Printout {
    Report,       // step 9: the general report and what follows it
    PittingOnly,  // interactive "M" with runCode 3
    BendingOnly,  // interactive "M" with runCode 4, or RF-AGMA alone
};

// Prints what `what` names with the decisions on r, and ends the last print job. Throws
// CalcError from a section that cannot compute. With r.plots, a page of life curves follows
// the pitting section and the bending section, and the tooth-root pictures (r.rootPictures)
// follow the bending section.
void printReport(Report& r, Printout what = Printout::Report);

// What `tkz report` may add to the programs' report.
struct ReportOptions {
    bool plots = false;  // --plots: Report::plots
    // Report::rootPictures
    std::function<std::vector<RootPicture>(const Report&)> rootPictures;
};

struct ReportOutcome {
    enum class Status {
        Printed,        // every section due was composed
        NoWxy,          // WXY missing or unreadable: nothing printed
        FileError,      // GEOCAR, RH or RF missing or unreadable: nothing printed
        CannotCompute,  // a section could not compute: printed up to there
    };
    Status status = Status::Printed;
    std::string detail;  // the file and the problem, or the calculation error
    int jobNumber = 0;
};

// The whole report of the folder's files without a window: runMode 1..5 as the workstation
// writes them; runMode 0 as its codes say, without the choice screen (every available
// section in its K.P. version). Pages go to `sink`; the caller calls sink.finish().
// metrics: in printer units.
ReportOutcome composeReport(Language lang, const std::filesystem::path& folder, ui::PrintSink& sink,
                            const ui::FontMetrics& metrics, const ReportOptions& options = {});

// "Vuvori-12.pdf": the file name of a run's PDF.
std::string pdfFileName(Language lang, int jobNumber);

}  // namespace tkz::report
