#include "report/section_bending.h"

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "report/section_bending_parts.h"

namespace tkz::report {

namespace bending {

namespace {

constexpr double kHobPinionX = 115.0;  // "creatore" and "Fellows" start further left
constexpr double kHobWheelX = 137.0;

// Whether gear g has cutter data of its own (WXY's second integer: 1 the pinion, 2 the
// wheel, 3 both).
bool ownCutter(const Report& r, int g) {
    const int flag = r.data.toolFlag;
    return flag == 3 || flag == g;
}

}  // namespace

void startSection(Report& r) {
    startTableSection(
        r, "         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R A",
        r.runCode == 4);
}

void valueLine(Report& r, std::string_view label, double symbolX, std::string_view symbol,
               double pinion, double wheel, double spacing) {
    printValueLine(r, TextSection::Bending, label, symbolX, symbol, pinion, wheel, spacing);
}

void greekSymbolLine(Report& r, std::string_view label, double symbolX, char latin,
                     std::string_view after) {
    ReportPrinter& p = r.page;
    p.sL0y(1.0);
    p.text(tr(r, label));
    p.sLxy(symbolX);
    p.sLq(latin);
    p.text(after);
}

std::string loadDirectionText(const Report& r, int p, int w) {
    if (p == 0 && w == 0) return std::string(tr(r, "unidirezionale"));
    if (p == 1 && w == 1) return std::string(tr(r, "bidirezionale"));
    std::string text;
    if (p == 1) text += tr(r, "bidirezionale sul pignone");
    if (p == 2) text += tr(r, "alterno sul pignone");
    if (p > 0 && w > 0) text += ", ";
    if (w == 1) text += tr(r, "bidirezionale sulla ruota");
    if (w == 2) text += tr(r, "alterno sulla ruota");
    return text;
}

void torquePair(Report& r, double pinion, double wheel) {
    printPair(r, r.fVq(pinion), r.fVq(wheel), kTorquePinionX, kTorqueWheelX);
}

void printToolLines(Report& r, const ToolData& tool) {
    ReportPrinter& p = r.page;
    const bool interactive = r.runMode == 0;
    Array1<bool, 2> hob{};
    for (int g = 1; g <= 2; ++g) hob[g] = tool.teeth[g] >= 100000000.0;

    p.sL0y(1.5);
    p.text(tr(r, "Tipo o numero di denti dell'utensile"));
    printSymbol(r, kSymbolX, "Z0");
    for (int g = 1; g <= 2; ++g) {
        const double hobX = g == 1 ? kHobPinionX : kHobWheelX;
        if (hob[g]) {
            p.textAt(hobX, tr(r, "creatore"));
        } else if (!interactive && !ownCutter(r, g)) {
            // The rating chose a shaper cutter of its own.
            p.textAt(hobX, tr(r, "Fellows"));
        } else {
            p.textAt(g == 1 ? kPinionX : kWheelX, numberText(tool.teeth[g]));
        }
    }

    // The tool's own values, or "aut." for a tool the rating chose.
    const auto given = [&](int g) { return interactive || ownCutter(r, g); };
    if (!(hob[1] && hob[2])) {
        p.sL0y(1.0);
        p.text(tr(r, "Coeff. spostamento dentatura dell'utensile"));
        printSymbol(r, kSymbolX, "X0");
        for (int g = 1; g <= 2; ++g) {
            const double x = g == 1 ? kPinionX : kWheelX;
            if (hob[g]) {
                p.textAt(x, tr(r, "  -"));
            } else if (given(g)) {
                p.textAt(x, r.fVq(fq3(tool.shift[g])));
            } else {
                p.textAt(x, tr(r, "aut."));
            }
        }
    }

    p.sL0y(1.0);
    p.text(tr(r, "Raggio arrotondamento testa utensile / Mn"));
    p.sLxy(97.0);
    p.sLq('r');
    p.text("a0/Mn");
    for (int g = 1; g <= 2; ++g) {
        const double x = g == 1 ? kPinionX : kWheelX;
        if (hob[g] || given(g)) {
            p.textAt(x, r.fVq(fq3(tool.tipRadius[g])));
        } else {
            p.textAt(x, tr(r, "aut."));
        }
    }

    // A tool-radius code of 100 or more: 1000 plus the root-fillet radius of the finished form.
    for (int g = 1; g <= 2; ++g) {
        const double code = r.data.pair.gear[g].rhoA0;
        if (code < 100.0) continue;
        p.sL0y(1.0);
        p.text(tr(r, g == 1 ? "(Pignone: simul. raggio finit. forma "
                            : "(Ruota: simul. raggio finit. forma "));
        p.sLq('r');
        p.text("ft/Mn =" + r.fVq(fq3(code - 1000.0)) + ")");
    }
}

bool levelPageBreak(int level, int levels) {
    return (level == 2 && levels > 2) || (level == 7 && levels > 7);
}

LifeBlockSpec lifeSpec(bool agma) {
    LifeBlockSpec spec;
    spec.section = TextSection::Bending;
    spec.agma = agma;
    spec.qwLabel = "Fattore di carico massimo ammesso";
    spec.loadSymbol = "QF";
    spec.warning = "- Attenz.:";
    // The AGMA curve is referred to its knee W(32 + g) = 1.0397.
    spec.exponentLabel = agma ? "Esponente della curva   NLf = NLV / (QF/1,04)^A"
                              : "Esponente della curva   NLf = NLV / QF^A";
    spec.cumulativeLabel = "Danneggiamento cumulativo";
    spec.cumulativeSymbolX = 101.0;
    spec.lifeSymbol = "Lf";
    spec.safetyLabel = agma ? "Fatt. sicurezza x affidabilità per la durata richiesta"
                            : "Fattore di sicurezza per la durata richiesta";
    spec.safetySymbol = agma ? "SF·KR" : "SF";
    spec.safetySymbolX = agma ? 99.0 : kSymbolX;
    spec.lifeFactorSymbol = "YN";
    spec.serviceSymbol = agma ? "KSF" : "fs";
    spec.serviceSymbolX = agma ? 102.0 : kSymbolX;
    spec.realisticLabel = "Quanto sopra per SF a norma. Più realistico:";
    spec.newPageAfter = levelPageBreak;
    return spec;
}

void endSection(Report& r, const LifeBlockSpec& spec, const BendingValues& v,
                const std::string& closingRemark) {
    printLifeBlock(r, spec, bendingLifeInput(r.data, v));
    r.page.rule(Rule::Full);
    printTableRemark(r, closingRemark);
    r.page.closeTwoColumnTable();
    r.page.endPage();
}

}  // namespace bending

void sProcf(Report& r) {
    if (r.rfLevels == 0 || !r.data.rf) return;
    if (r.rfiOn) bending::printIsoSection(r);
    if (r.rfaOn) bending::printAgmaSection(r);
}

}  // namespace tkz::report
