#pragma once
// The object every section receives: the data read from the files, the language, the page
// engine, and the decisions of the driver (run codes, which sections are on and in which
// version). Sections print through `page` and look their texts up with tr().
//
// A section that cannot compute (a division by zero, the logarithm of zero: hand-made files,
// or the interactive mode on another method's files) lets the kernel's checked arithmetic
// (cdiv, clog, csqrt, cpow, checked) throw tkz::CalcError, or throws it itself. The driver
// ends the report there with "Errore.  Imporre l'uscita col mouse." (exit status 3 for
// `tkz report`); what was composed so far is still printed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/checked.h"
#include "model/life_plot.h"
#include "model/root_picture.h"
#include "report/language.h"
#include "report/numbers.h"
#include "report/page.h"
#include "report/report_data.h"
#include "report/texts.h"

namespace tkz::report {

class Report {
public:
    Report(Language lang, ReportData& data, ReportPrinter& page);

    Language lang;
    ReportData& data;
    ReportPrinter& page;

    // ---- run control (set by the driver; sections read them)
    int runCode = 0;  // 259 full report, 258 short summary; 1..5 interactive
    int runMode = 0;  // 1 ISO K.P., 2 ISO a norma, 3 AGMA K.P., 4 AGMA a norma, 5 case depth, 0
    int caseMode = 0;   // > 0 while the case-depth page prints (no page numbers)
    int rhLevels = 0;   // copies of data's: the consistency check may clear them
    int rfLevels = 0;
    int rhiVersion = 8;   // 8 K.P., 7 a norma (ISO 6336)
    int rhaVersion = 2;   // 2 K.P., 3 a norma (ANSI/AGMA 2001-C95)
    int rfiVersion = 18;  // 18 K.P., 17 a norma (ISO 6336)
    bool rhiOn = false;
    bool rhaOn = false;
    bool rfiOn = false;
    bool rfaOn = false;

    // ---- pictures (`tkz report --plots`; off in Vuvori and Vidu, whose report stays as it is)
    bool plots = false;
    std::vector<LifePlot> lifePlots;  // every life block printed, in order (printLifeBlock)
    // The tooth-root pictures of the run, for the bending sections that are on: the report has
    // no root geometry of its own, so whoever can compute it supplies them (tkz report, through
    // the engine). Empty: none.
    std::function<std::vector<RootPicture>(const Report&)> rootPictures;

    // The pair description cut for printing (the 79/70 rule); titleLine1 may be empty.
    std::string titleLine1;
    std::string titleLine2;

    bool english() const { return lang == Language::English; }
    // The job text of the language: "Elaborazione n. 12" / "Elaboration N° 12".
    const std::string& jobText() const { return data.jobTextOf(english()); }

    // The text to print for an Italian text of the given section (texts.h).
    std::string_view tr(TextSection section, std::string_view italian) const {
        return report::tr(lang, section, italian);
    }
    std::string fVq(double x) const { return report::fVq(lang, x); }
    std::string plain(double x) const { return report::plainNumber(lang, x); }

    // Sets caseMode and the page numbering with it (none while caseMode > 0 or runMode 5).
    void setCaseMode(int mode);
    // Page numbers follow caseMode and runMode.
    void updatePageNumbers();
};

// The letter of a load level: "a" for level 1, "b" for level 2, ...
std::string levelLetter(int level);

// Cuts a text for printing: longer than `longer` characters, it is cut after the first blank
// at or after character `from` (1-based): the first part keeps that blank, the rest goes to
// the second. No such blank: the whole text goes to the second part, the first is empty.
// Otherwise the whole text is the first part. The pair description and the remarks under
// the load levels use (79, 70); the remarks of the pitting and bending sections (59, 55).
struct CutText {
    std::string first;
    std::string second;
};
CutText cutText(std::string_view utf8, int longer, int from);

}  // namespace tkz::report
