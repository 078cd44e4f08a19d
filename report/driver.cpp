#include "report/driver.h"

#include "formats/format_error.h"
#include "report/section_bending.h"
#include "report/section_case_depth.h"
#include "report/section_general.h"
#include "report/section_pitting.h"

namespace tkz::report {

namespace fs = std::filesystem;

void decideBatch(Report& r) {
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
    if (r.runMode >= 1 && r.runMode <= 4) {
        const bool agma = r.runMode > 2;
        r.rhaOn = r.rfaOn = agma;
        r.rhiOn = r.rfiOn = !agma;
    }
}

void printSections(Report& r) {
    if (r.runMode == 5) {
        printCaseDepthReport(r);
        r.page.endPage();
        return;
    }
    printGeneralReport(r);
    if (r.runMode == 0) {
        if (r.runCode == 1) {
            r.page.endPage();
            return;
        }
        printCaseDepthReport(r);
        if (r.runCode < 3) {
            r.page.endPage();
            return;
        }
    }
    if (r.rhLevels != 0) sProch(r);
    if (r.rfLevels != 0 && r.runCode != 3) sProcf(r);
    r.page.endPage();
}

ReportOutcome composeReport(Language lang, const fs::path& folder, ui::PrintSink& sink,
                            const ui::FontMetrics& metrics) {
    ReportOutcome out;
    ReportData data;
    try {
        data.wxy = readReportWxy(folder);
    } catch (const FileError& e) {
        return {ReportOutcome::Status::NoWxy, e.what()};
    } catch (const FormatError& e) {
        return {ReportOutcome::Status::NoWxy, e.what()};
    }
    data.runCode = data.wxy.geometryCode - 48;
    data.toolFlag = data.wxy.cutterFlag;
    try {
        sGeo(folder, data);
    } catch (const FileError& e) {
        return {ReportOutcome::Status::FileError, e.what()};
    } catch (const FormatError& e) {
        return {ReportOutcome::Status::FileError, e.what()};
    } catch (const CalcError& e) {
        return {ReportOutcome::Status::CannotCompute, std::string("GEOCAR: ") + e.what()};
    }
    if (data.runMode != 5) {
        readRhRf(folder, data);
        if (!data.rh) return {ReportOutcome::Status::FileError, data.rhError};
        if (!data.rf) return {ReportOutcome::Status::FileError, data.rfError};
    }

    ReportPrinter page(lang, sink, metrics);
    Report r(lang, data, page);
    decideBatch(r);
    try {
        printSections(r);
    } catch (const CalcError& e) {
        page.endPage();
        return {ReportOutcome::Status::CannotCompute, e.what()};
    }
    return out;
}

}  // namespace tkz::report
