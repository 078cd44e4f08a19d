#include "report/section_general.h"

#include <algorithm>
#include <cmath>

#include "kernel/angles.h"
#include "kernel/rounding.h"
#include "report/section_geometry.h"

namespace tkz::report {

namespace {

constexpr TextSection kSec = TextSection::General;
constexpr std::string_view kTitle =
    "  T K Z  -  VERIFICA RESISTENZA INGRANAGGI AL PITTING E A ROTTURA";

// A title page: the header, the job text, the pair description and a full-width rule.
// loadingData: the page of the summary and the load levels (the English report gives it
// a header of its own).
void startTitlePage(Report& r, bool loadingData) {
    ReportPrinter& p = r.page;
    p.setHeaderText(std::string(r.tr(loadingData ? kSec : TextSection::Common, kTitle)));
    p.sPag();
    p.text(r.jobText());
    if (!r.titleLine1.empty()) {
        p.sL0y(1.2);
        p.text(r.titleLine1);
    }
    if (!r.titleLine2.empty()) {
        p.sL0y(1.0);
        p.text(r.titleLine2);
    }
    p.rule(Rule::Full);
}

void printSummary(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    // Half a line more air under the title than the geometry section has.
    p.sL0y(1.2);
    p.sL0y(0.5);
    std::string line(r.tr(kSec, "Numeri di denti"));
    line += r.plain(fq2(f.z1)) + "/" + r.plain(fq2(f.z2));
    line += r.tr(kSec, ", interasse");
    line += r.plain(fq3(f.a()));
    line += r.tr(kSec, ", larghezza ");
    line += r.tr(kSec, f.helices > 1.5 ? "di una fascia" : "di fascia");
    line += r.plain(fq3(f.Bu));
    p.text(line);

    const double dm1 = f.q[5];
    if (std::fabs(f.dw1() - dm1) > 0.01) {
        p.sL0y(1.0);
        p.text(r.tr(kSec, "(Ruote virtuali - Diam. primit. (medio) del pignone reale"));
        p.sLxy(106);
        p.text("Dm1 =" + r.fVq(fq3(dm1)) + ")");
    }

    for (int g = 1; g <= 2; ++g) {
        p.sL0y(1.0);
        std::string material(
            r.tr(kSec, g == 1 ? "Materiale del pignone:  " : "Materiale della ruota:  "));
        const std::string_view key =
            materialText(f.materialCode[g], hardSteelOf(r.data, g), /*shortNodular=*/true);
        if (!key.empty()) material += r.tr(TextSection::Geometry, key);
        p.text(material);
    }

    p.sL0y(1.0);
    p.text(r.tr(TextSection::Geometry, "Fattore di elasticità per la pressione di Hertz"));
    p.sLxy(109);
    p.text("ZE  =" + r.fVq(fq3(f.q[6])));
    p.rule(Rule::Full);
}

}  // namespace

void printGeneralReport(Report& r) {
    const bool full = r.runCode == 259 || (r.runMode == 0 && (r.runCode == 1 || r.runCode == 5));
    if (full) {
        startTitlePage(r, false);
        printGeometrySection(r);
        if (r.runMode == 0 && r.runCode == 1) return;
        startTitlePage(r, true);
    } else {
        startTitlePage(r, true);
        if (r.runMode >= 1) printSummary(r);
    }
    printLoadLevels(r);
    printOverloadFactors(r);
}

int levelCount(const ReportData& d) {
    const double offset = d.geocar.q[8];
    if (!(offset > 0)) return 1;
    return std::clamp(static_cast<int>(fq0(offset / 11)) + 1, 1, 8);
}

double fv8(const ReportData& d, double n1) {
    return kPi * d.geocar.q[5] * n1 / 60000;
}

double fakvReport(const ReportData& d, double v) {
    const double u = cdiv(d.geocar.z2, d.geocar.z1);
    return v * d.geocar.z1 / 100 * csqrt(cdiv(u * u, 1 + u * u));
}

double kfBeta(const ReportData& d, double KHbeta) {
    const GeocarFile& f = d.geocar;
    const double h = (f.gear[1].ha0 + f.gear[2].ha0 + 2 * f.haStar - d.fkTip[1] - d.fkTip[2]) /
                     2 * f.mn;
    const double q = cdiv(f.Bu, h);
    const double NF = q * q / (1 + q + q * q);
    return cpow(KHbeta, NF);
}

double agmaEt(const ReportData& d, int level) {
    const GeocarFile& f = d.geocar;
    const int lvl = 11 * (level - 1);
    const int k = level - 1;
    const double Ft = cdiv(2000 * f.levelA[1 + lvl], f.q[5]);
    const double G = f.levelB[97] != 0 ? f.levelB[97] : 12;
    double E0 = cdiv(cdiv(2 * Ft * f.q[1], G), f.Bu);
    if (f.beta != 0) E0 = cdiv(E0 * 0.9, f.epsAlpha());
    const double Km = f.levelB[50 + 4 * k];
    return Km < 2 ? E0 * (Km - 1) : E0 / 4 * Km * Km;
}

std::string levelHeading(const Report& r, int level, LevelHeading kind) {
    const std::string letter = levelLetter(level) + ":";
    if (r.english()) return (kind == LevelHeading::FactorA ? "- Level " : "Level  ") + letter;
    return (kind == LevelHeading::Block ? "Livello " : "- Livello ") + letter;
}

}  // namespace tkz::report
