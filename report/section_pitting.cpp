#include "report/section_pitting.h"

#include "kernel/rounding.h"
#include "report/section_pitting_parts.h"

namespace tkz::report {

namespace pitting {

void startSection(Report& r) {
    ReportPrinter& p = r.page;
    p.setHeaderText(std::string(r.tr(
        TextSection::Common,
        "         R H   -   R E S I S T E N Z A   I N G R A N A G G I   A L   P I T T I N G")));
    p.sPag();
    p.text(r.jobText());
    if (r.runCode == 3) {
        if (!r.titleLine1.empty()) {
            p.sL0y(1.2);
            p.text(r.titleLine1);
        }
        if (!r.titleLine2.empty()) {
            p.sL0y(1.0);
            p.text(r.titleLine2);
        }
    }
    p.svert();
    p.openTwoColumnTable();
    p.sL0y(-2.0);
}

void subHeading(Report& r, std::string_view italian, bool newPage, double spacing) {
    ReportPrinter& p = r.page;
    if (newPage) {
        newTablePage(r);
        p.sL0y(-2.0);
    } else {
        p.sL0y(spacing);
    }
    p.text(tr(r, italian));
}

void levelHeading(Report& r, int level, double spacing) {
    ReportPrinter& p = r.page;
    p.sL0y(spacing);
    p.setUnderline(true);
    p.text(std::string(tr(r, "Livello ")) + levelLetter(level) + ":");
    p.setUnderline(false);
}

void printRemark(Report& r, const std::string& remark) {
    if (remark.empty()) return;
    const CutText cut = cutText(remark, 59, 55);
    r.page.sL0y(0.5);
    if (!cut.first.empty()) r.page.text(cut.first);
    if (!cut.second.empty()) {
        r.page.sL0y(1.0);
        r.page.text(cut.second);
    }
}

void printSingleLine(Report& r, std::string_view label, double symbolX, std::string_view symbol,
                     double value, bool trailingBlanks, double spacing) {
    ReportPrinter& p = r.page;
    p.sL0y(spacing);
    p.text(tr(r, label));
    printSymbol(r, symbolX, symbol);
    p.textAt(kSingleX, r.fVq(value));
    if (trailingBlanks) p.text("    ");
}

void printYieldTorques(Report& r, const PittingLevel& lv) {
    for (int g = 1; g <= 2; ++g) {
        const double x = g == 1 ? kTorquePinionX : kTorqueWheelX;
        if (r.data.geocar.materialCode[g] >= 51) {
            r.page.textAt(x, tr(r, "    -"));
        } else {
            r.page.textAt(x, r.fVq(lv.gear[g].T1Hy));
        }
    }
}

void endSection(Report& r, const LifeBlockSpec& spec, const PittingValues& v,
                const std::string& closingRemark) {
    printLifeBlock(r, spec, pittingLifeInput(r.data, v));
    r.page.rule(Rule::Full);
    printRemark(r, closingRemark);
    r.page.closeTwoColumnTable();
    r.page.endPage();
}

}  // namespace pitting

void sProch(Report& r) {
    if (r.rhLevels == 0 || !r.data.rh) return;
    if (r.rhiOn) pitting::printIsoSection(r);
    if (r.rhaOn) pitting::printAgmaSection(r);
}

}  // namespace tkz::report
