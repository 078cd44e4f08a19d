#include "report/section_pitting.h"

#include "kernel/rounding.h"
#include "report/section_pitting_parts.h"

namespace tkz::report {

namespace pitting {

void startSection(Report& r) {
    startTableSection(
        r, "         R H   -   R E S I S T E N Z A   I N G R A N A G G I   A L   P I T T I N G",
        r.runCode == 3);
}

void subHeading(Report& r, std::string_view italian, bool newPage, double spacing) {
    tableSubHeading(r, TextSection::Pitting, italian, newPage, spacing);
}

void levelHeading(Report& r, int level, double spacing) {
    tableLevelHeading(r, TextSection::Pitting, level, spacing);
}

void printRemark(Report& r, const std::string& remark) {
    printTableRemark(r, remark);
}

void printSingleLine(Report& r, std::string_view label, double symbolX, std::string_view symbol,
                     double value, bool trailingBlanks, double spacing) {
    printSingleValueLine(r, TextSection::Pitting, label, symbolX, symbol, value, trailingBlanks,
                         spacing);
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
