#include "report/driver.h"

#include "formats/format_error.h"
#include "kernel/numtext.h"
#include "report/adjustment_factors.h"
#include "report/plot_life_page.h"
#include "report/plot_root_page.h"
#include "report/section_bending.h"
#include "report/section_case_depth.h"
#include "report/section_general.h"
#include "report/section_pitting.h"

namespace tkz::report {

namespace fs = std::filesystem;

void presetVersions(Report& r) {
    switch (r.runMode) {
        case 1: r.rhiVersion = 8; r.rfiVersion = 18; break;
        case 2: r.rhiVersion = 7; r.rfiVersion = 17; break;
        case 3: r.rhaVersion = 2; break;
        case 4: r.rhaVersion = 3; break;
        default: break;
    }
    const CutText title = cutText(r.data.description, 79, 70);
    r.titleLine1 = title.first;
    r.titleLine2 = title.second;
}

void decideBatch(Report& r) {
    if (r.runMode < 1 || r.runMode > 4) return;
    const bool agma = r.runMode > 2;
    r.rhaOn = r.rfaOn = agma;
    r.rhiOn = r.rfiOn = !agma;
}

Consistency checkConsistency(Report& r) {
    Consistency c;
    const std::string& job = r.data.jobText;
    const bool rhStale = !r.data.rh || r.data.rh->runLabel != job;
    const bool rfStale = !r.data.rf || r.data.rf->runLabel != job;
    if (rhStale && r.rhLevels != 0 && (r.runCode == 3 || r.runCode == 5)) {
        r.rhLevels = 0;
        c.rhRefused = true;
        c.stopRh = r.runCode == 3;
    }
    if (rfStale && r.rfLevels != 0 && (r.runCode == 4 || r.runCode == 5)) {
        r.rfLevels = 0;
        c.rfRefused = true;
        c.stopRf = r.runCode == 4;
    }
    return c;
}

Availability decideAvailability(Report& r) {
    Availability a;
    const bool offers = r.runCode == 3 || r.runCode == 5;
    if (r.runCode != 4 && r.rhLevels != 0 && r.data.rh) {
        const int lastOffset = static_cast<int>(r.data.geocar.q[8]);
        r.rhiVersion = 8;
        r.rhiOn = lastOffset >= 0 && lastOffset <= 77 && fh8(r.data, 2, lastOffset) != 0.0;
        a.rhiToggle = r.rhiOn && offers;
        double product = 1.0;
        for (int i = 1; i <= 8; ++i) product *= r.data.rh->Q[i];
        r.rhaVersion = 2;
        r.rhaOn = product != 0.0;
        a.rhaToggle = r.rhaOn && offers;
    }
    if (r.data.rf) {
        const auto& codes = r.data.rf->codes;
        r.rfiOn = codes[1] > 0 && codes[2] > 0;
        r.rfaOn = codes[3] == 1 && codes[4] == 1;
    }
    a.bendingAtOnce = r.runCode == 4 && !r.rfiOn && r.rfaOn;
    r.rfiVersion = 18;
    a.rfiToggle = r.rfiOn && (r.runCode == 4 || r.runCode == 5) && !a.bendingAtOnce;
    return a;
}

std::vector<std::string> chiarLines(const Availability& a, bool rfaOn) {
    std::vector<std::string> lines;
    if (a.rhiToggle || a.rhaToggle) {
        if (a.rhiToggle && a.rhaToggle) {
            lines.emplace_back("Agendo sui comandi RHI o RHA,");
        } else {
            lines.emplace_back(a.rhiToggle ? "Agendo sul comando RHI," : "Agendo sul comando RHA,");
        }
        lines.emplace_back("si commutano le versioni nella stampa su carta.");
    }
    if (a.rfiToggle) {
        lines.emplace_back("Agendo sul comando RFI,");
        lines.emplace_back("si commuta la versione nella stampa su carta.");
        if (rfaOn) lines.emplace_back("(Non ci sono differenze di versione per RFA.)");
    }
    lines.emplace_back("Versioni:");
    lines.emplace_back("-   K.P.  =  versione del manuale tecnico, capitolo 11,");
    lines.emplace_back("-   ISO o AGMA  =  risultati equivalenti alle norme originali,");
    lines.emplace_back("        Iso 6336/2006  o  Ansi/Agma 2001-C95");
    lines.emplace_back(
        "Se le opzioni sono quelle che desiderate,  BATTETE   M [m]   per avviare la stampa.");
    return lines;
}

std::string rhiCaption(int v) {
    return v == 8 ? "R H &I  -  K.P." : "R H &I  -  ISO";
}
std::string rhaCaption(int v) {
    return v == 2 ? "R H &A  -  K.P." : "R H &A  -  AGMA";
}
std::string rfiCaption(int v) {
    return v == 18 ? "R &F I  -  K.P." : "R &F I  -  ISO";
}

namespace {

// The pictures after a section: the life curves of the life blocks it printed (from `first`
// on) and, after the bending section, the tooth roots.
void printPlots(Report& r, std::size_t first, bool bending) {
    if (!r.plots) return;
    for (std::size_t k = first; k < r.lifePlots.size(); ++k) {
        printLifePlotPage(r.page, r.jobText(), r.lifePlots[k]);
    }
    if (!bending || !r.rootPictures) return;
    // One page per method: ISO first, as the sections.
    const std::vector<RootPicture> pictures = r.rootPictures(r);
    for (const bool agma : {false, true}) {
        std::vector<RootPicture> page;
        for (const RootPicture& pic : pictures) {
            if (pic.agma == agma) page.push_back(pic);
        }
        if (!page.empty()) printRootPicturePage(r.page, r.jobText(), page);
    }
}

void pittingWithPlots(Report& r) {
    const std::size_t first = r.lifePlots.size();
    sProch(r);
    printPlots(r, first, false);
}

void bendingWithPlots(Report& r) {
    const std::size_t first = r.lifePlots.size();
    sProcf(r);
    printPlots(r, first, true);
}

}  // namespace

void printReport(Report& r, Printout what) {
    switch (what) {
        case Printout::PittingOnly:
            pittingWithPlots(r);
            break;
        case Printout::BendingOnly:
            bendingWithPlots(r);
            break;
        case Printout::Report:
            if (r.runMode == 5) {
                printCaseDepthReport(r);
                break;
            }
            printGeneralReport(r);
            if (r.runMode == 0) {
                if (r.runCode == 1) break;  // the geometry only
                printCaseDepthReport(r);
                if (r.runCode < 3) break;
            }
            // sProch, then sProcf unless only the pitting report was asked for.
            if (r.rhLevels != 0) pittingWithPlots(r);
            if (r.rfLevels != 0 && r.runCode != 3) bendingWithPlots(r);
            break;
    }
    r.page.endPage();
}

std::string pdfFileName(Language lang, int jobNumber) {
    std::string number = numberText(jobNumber);
    if (!number.empty() && number[0] == ' ') number.erase(0, 1);
    return std::string(programName(lang)) + "-" + number + ".pdf";
}

ReportOutcome composeReport(Language lang, const fs::path& folder, ui::PrintSink& sink,
                            const ui::FontMetrics& metrics, const ReportOptions& options) {
    using Status = ReportOutcome::Status;
    ReportData data;
    try {
        data.wxy = readReportWxy(folder);
    } catch (const FileError& e) {
        return {Status::NoWxy, e.what(), 0};
    } catch (const FormatError& e) {
        return {Status::NoWxy, e.what(), 0};
    }
    data.runCode = data.wxy.geometryCode - 48;
    data.toolFlag = data.wxy.cutterFlag;
    try {
        sGeo(folder, data);
    } catch (const FileError& e) {
        return {Status::FileError, e.what(), 0};
    } catch (const FormatError& e) {
        return {Status::FileError, e.what(), 0};
    } catch (const CalcError& e) {
        return {Status::CannotCompute, std::string("GEOCAR: ") + e.what(), 0};
    }
    if (data.runMode != 5) {
        readRhRf(folder, data);
        if (!data.rh) return {Status::FileError, data.rhError, data.jobNumber};
        if (!data.rf) return {Status::FileError, data.rfError, data.jobNumber};
    }

    ReportPrinter page(lang, sink, metrics);
    Report r(lang, data, page);
    r.plots = options.plots;
    r.rootPictures = options.rootPictures;
    presetVersions(r);
    Printout what = Printout::Report;
    if (r.runMode == 0) {
        // As if "M" was typed at once: the versions stay K.P.
        checkConsistency(r);
        const Availability a = decideAvailability(r);
        if (a.bendingAtOnce || (r.runCode == 4 && r.rfLevels != 0)) {
            what = Printout::BendingOnly;
        } else if (r.runCode == 3 && r.rhLevels != 0) {
            what = Printout::PittingOnly;
        } else if (r.runCode == 3 || r.runCode == 4) {
            return {Status::FileError,
                    std::string(r.runCode == 3 ? "RH" : "RF") + ": no data of this run to print",
                    data.jobNumber};
        }
    } else {
        decideBatch(r);
    }
    try {
        printReport(r, what);
    } catch (const CalcError& e) {
        page.endPage();
        return {Status::CannotCompute, e.what(), data.jobNumber};
    }
    return {Status::Printed, {}, data.jobNumber};
}

}  // namespace tkz::report
