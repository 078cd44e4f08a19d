// The load levels: torque, power, speed, hours, tangential load and pitch-line velocity of
// every level.
#include "kernel/rounding.h"
#include "report/section_general.h"

namespace tkz::report {

namespace {

constexpr TextSection kSec = TextSection::General;

// The report's own power constant (kW from Nm and rpm).
constexpr double kPowerDivisor = 9549.3;

void valueLine(Report& r, std::string_view label, double x, const std::string& value) {
    r.page.sL0y(1.0);
    r.page.text(label);
    r.page.sLxy(x);
    r.page.text(value);
}

void printLevel(Report& r, int level) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int lvl = 11 * (level - 1);
    const double T1 = f.levelA[1 + lvl];
    const double n1 = f.levelA[2 + lvl];
    const double hours = f.levelA[3 + lvl];
    const bool relative = r.data.B45 != 0;

    p.sL0y(1.5);
    if (f.q[9] > 1) {
        p.text(levelHeading(r, level, LevelHeading::LoadLevel));
        p.sL0y(1.2);
    }
    std::string torque(r.tr(kSec, "Momento torcente al pignone"));
    if (f.q[10] != 0) torque += r.tr(kSec, " (assunto a titolo di riferimento)");
    p.text(torque);
    p.sLxy(109);
    p.text("T1 =" + r.fVq(fs5(T1)) + " Nm");

    if (!relative) {
        valueLine(r, r.tr(kSec, "Potenza al pignone"), 109,
                  "P1 =" + r.fVq(fs4(T1 * n1 / kPowerDivisor)) + " kW");
    }

    std::string speed;
    if (r.english()) {
        // English word order: "Relative Pinion Rotation Speed".
        if (relative) speed = "Relative ";
        speed += r.tr(kSec, "Velocità di rotazione del pignone");
    } else {
        speed = "Velocità di rotazione del pignone";
        if (relative) speed += " (relativa)";
    }
    valueLine(r, speed, 109, "n1 =" + r.fVq(fs4(n1)) + " r.p.m.");

    valueLine(r, r.tr(kSec, "Durata di funzionamento richiesta"), 110,
              "L  =" + r.fVq(fs4(hours)) + std::string(r.tr(kSec, " ore")));

    const double Ft = cdiv(2000 * T1, f.q[5]);
    valueLine(r, r.tr(kSec, "Carico periferico"), 109, "Ft' =" + r.fVq(fq2(fs5(Ft))) + " N");
    valueLine(r, r.tr(kSec, "Carico per millimetro di fascia"), 103,
              "Ft'/Bu =" + r.fVq(fq2(fs4(cdiv(Ft, f.Bu)))) + " N/mm");
    valueLine(r, r.tr(kSec, "Velocità periferica"), 110,
              "v  =" + r.fVq(fq3(fs3(fv8(r.data, n1)))) + " m/s");
}

}  // namespace

void printLoadLevels(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int levels = levelCount(r.data);

    p.sL0y(1.2);
    if (r.english()) {
        p.text(r.tr(kSec, f.q[8] != 0 ? "TKZ - LIVELLI" : "TKZ - CONDIZIONE"));
    } else {
        p.text(std::string(f.q[8] != 0 ? "TKZ - LIVELLI" : "TKZ - CONDIZIONE") + " DI CARICO");
    }
    if (f.helices > 1.5) {
        p.sL0y(1.2);
        p.text(r.tr(kSec, "(Dentatura bielicoidale: dati di carico di una fascia)"));
    }
    const CutText remark = cutText(f.texts[3], 79, 70);
    for (const std::string* part : {&remark.first, &remark.second}) {
        if (part->empty()) continue;
        p.sL0y(1.0);
        p.text(*part);
    }

    for (int level = 1; level <= levels; ++level) {
        printLevel(r, level);
        if (level == 4 && levels > 4) p.sPag();
    }
    p.rule(Rule::Full);
    if (levels > 1 && !(f.q[9] == 2 && r.data.A90 > 5)) p.sPag();
}

}  // namespace tkz::report
