// RH-AGMA: the pitting section by ANSI/AGMA 2001-C95, version a norma (3) or K.P. (2).
#include "kernel/rounding.h"
#include "report/adjustment_factors.h"
#include "report/section_pitting_parts.h"

namespace tkz::report::pitting {

namespace {

void printFactorLines(Report& r, const AgmaPittingGeometry& geo, bool handbook) {
    ReportPrinter& p = r.page;
    const RhFile& rh = *r.data.rh;
    const GearPair& pair = r.data.pair;

    // The heading is followed by spacing 1.5.
    double spacing = 1.5;
    if (pair.beta != 0.0 && (pair.epsBeta > 1.0 || handbook)) {
        printSingleLine(r, "Coefficiente della lunghezza di contatto", kSymbolX, "mN", fq3(geo.mN),
                        true, spacing);
        spacing = 1.0;
    }
    if (!handbook && pair.beta > 0.0 && pair.epsBeta <= 1.0) {
        p.sL0y(spacing);
        spacing = 1.0;
        p.text(std::string(tr(r, "Coeffic. Cpsi per calcolo ")) +
               std::string(tr(r, pair.epsBeta == 1.0 ? "LCR con mF = 1" : "LCR con mF < 1")));
        printSymbol(r, 101.0, "Cpsi");
        p.textAt(kSingleX, r.fVq(fq3(geo.Cpsi)));
        p.text("    ");
    }
    p.sL0y(spacing);
    p.text(std::string(tr(r, "Coeff. correzione raggio curvatura relativa ")) + geo.curvatureCase);
    printSymbol(r, kSymbolX, geo.symbol);
    p.textAt(kSingleX, r.fVq(fq3(geo.caseValue)));
    p.text("    ");
    if (pair.epsAlpha > 2.0) {
        p.sL0y(1.0);
        p.text(std::string(tr(r, "   (")) + geo.symbol +
               std::string(tr(r, " anomalo perché mp > 2)")));
    }
    printSingleLine(r, "Fattore geometrico profili", kSymbolX, "GH", fq3(geo.GH), false);
    printSingleLine(r, "Fattore geometrico tipo AGMA", kSymbolX, "I", fq3(geo.I), false);

    // Hardness: both gears, or the wheel alone with the pinion's roughness.
    const Array1<double, 10>& Q = rh.Q;
    if (Q[9] != 0.0 && Q[10] != 0.0) {
        p.sL0y(1.5);
        p.text(tr(r, "Durezze Brinell"));
        printSymbol(r, kSymbolX, "HB");
        printPair(r, r.plain(fq0(Q[9])), r.plain(fq0(Q[10])));
    } else if (Q[10] != 0.0 && Q[9] == 0.0) {
        p.sL0y(1.5);
        p.text(tr(r, "Rugosità del pignone, µin."));
        printSymbol(r, kSymbolX, "fP1");
        p.textAt(kPinionX, r.plain(fq0(rh.Rf)));
        p.sL0y(1.0);
        p.text(tr(r, "Durezza Brinell della ruota"));
        printSymbol(r, 101.0, "HB2");
        p.textAt(kWheelX, r.plain(fq0(Q[10])));
    }
    // The line after I keeps its spacing of 1.5 when no hardness line came between.
    const bool hardness = Q[10] != 0.0;
    printValueLine(r, TextSection::Pitting, "Fattori di durezza", kSymbolX, "CH", fq3(Q[7]),
                   fq3(Q[8]), hardness ? 1.0 : 1.5);
    printValueLine(r, TextSection::Pitting, "Fattori delle dimensioni", kSymbolX, "Cs", fq3(Q[1]),
                   fq3(Q[2]));
    printValueLine(r, TextSection::Pitting, "Fattori della finitura", kSymbolX, "Cf", fq3(Q[3]),
                   fq3(Q[4]));
    printValueLine(r, TextSection::Pitting, "Fattori della temperatura", kSymbolX, "CT", fq3(Q[5]),
                   fq3(Q[6]));
    p.sL0y(1.0);
    p.text(tr(r, "Fattore globale di adeguamento  AH = CH²/(Cs Cf CT²)"));
    printPair(r, r.fVq(fq3(fha(r.data, 1))), r.fVq(fq3(fha(r.data, 2))));
}

void printLimitLines(Report& r, const PittingValues& v) {
    ReportPrinter& p = r.page;
    const RhFile& rh = *r.data.rh;
    const int n = static_cast<int>(v.levels.size());

    subHeading(r, "Limite convenzionale di fatica. Momento massimo.", n > 2, 1.2);
    printValueLine(r, TextSection::Pitting, "Pressione di Hertz limite, N/mm²", kSymbolX, "sac",
                   fs4(rh.L[3]), fs4(rh.L[4]), 1.5);

    for (int i = 1; i <= n; ++i) {
        const PittingLevel& lv = v.levels[static_cast<std::size_t>(i - 1)];
        if (n > 1) levelHeading(r, i, 1.1);

        p.sL0y(1.0);
        p.text(tr(r, "Pressione di Hertz convenzionale, N/mm²"));
        printSymbol(r, kSymbolX, "sc");
        printPair(r, r.plain(lv.gear[1].sigmaH), r.plain(lv.gear[2].sigmaH));

        printSingleLine(r, "Fattore sintetico di superficie, N/mm²", kSymbolX, "K", fs4(lv.K),
                        false);
        printValueLine(r, TextSection::Pitting, "Limite di fatica convenzionale di K", 101.0, "Klim",
                       fs4(lv.gear[1].Klim), fs4(lv.gear[2].Klim));

        p.sL0y(1.0);
        p.text(tr(r, "Fatt. sicurezza x affidabilità al limite = "));
        p.sSqr();
        p.text("(Klim/K)");
        printSymbol(r, 99.0, "SH·KR");
        printPair(r, r.fVq(fq3(lv.gear[1].SH)), r.fVq(fq3(lv.gear[2].SH)));
        p.sL0y(1.0);
        p.text(tr(r, "   (SH·KR  in accordo con 2001-C95 = prec. CR)"));

        if (n == 1) {
            printValueLine(r, TextSection::Pitting,
                           "Fattore di servizio secondo definizione Agma originale", 102.0, "CSF",
                           fq3(lv.gear[1].fs), fq3(lv.gear[2].fs));
        }

        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente limite, all'albero del pignone, Nm"));
        printSymbol(r, 98.0, "T1Hlim");
        printPair(r, r.fVq(lv.gear[1].T1Hlim), r.fVq(lv.gear[2].T1Hlim), kTorquePinionX,
                  kTorqueWheelX);

        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente massimo per RH, al pignone, Nm"));
        printSymbol(r, 101.0, "T1Hw");
        printYieldTorques(r, lv);

        if (lv.offset == 33 && n > 4 && i < n) newTablePage(r);
    }
}

}  // namespace

void printAgmaSection(Report& r) {
    const bool handbook = r.rhaVersion == 2;
    const AgmaPittingGeometry geo = agmaPittingGeometry(r.data, handbook);
    const PittingValues v = agmaPittingValues(r.data, handbook);
    const RhFile& rh = *r.data.rh;

    startSection(r);
    if (handbook) {
        r.page.text(std::string(tr(r, "R H A  su base AGMA rif.")) +
                    std::string(tr(r, " versione manuale, cap. 11")));
    } else {
        r.page.text(tr(r, "R H A   rif. ANSI/AGMA 2001-C95"));
    }
    printFactorLines(r, geo, handbook);
    r.page.rule(Rule::Inner);
    printRemark(r, rh.remarkAgma);
    printLimitLines(r, v);

    LifeBlockSpec spec;
    spec.agma = true;
    spec.qwLabel = "Fattore di carico massimo ammesso";
    spec.safetyLabel = "Fatt. sicurezza x affidabilità per la durata richiesta";
    spec.safetySymbol = "SH·KR";
    spec.safetySymbolX = 99.0;
    spec.serviceSymbol = "CSF";
    spec.serviceSymbolX = 102.0;
    endSection(r, spec, v, rh.remarks[9]);
}

}  // namespace tkz::report::pitting
