// RH-ISO: the pitting section by ISO 6336, version a norma (7) or K.P. (8).
#include <cmath>

#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "report/adjustment_factors.h"
#include "report/section_pitting_parts.h"

namespace tkz::report::pitting {

namespace {

// "    (XB per εα> 2, ISO 6336/2006)" and the like: the text, then ε and α.
void epsAlphaNote(Report& r, std::string_view before, std::string_view after) {
    ReportPrinter& p = r.page;
    p.sL0y(1.0);
    p.text(before);
    p.sLq('e');
    p.sLq('a');
    p.text(tr(r, after));
}

void printFactorLines(Report& r, const IsoPittingGeometry& geo, bool handbook) {
    ReportPrinter& p = r.page;
    const RhFile& rh = *r.data.rh;
    const GearPair& pair = r.data.pair;
    const bool spurHigh = pair.beta == 0.0 && pair.epsAlpha > 2.0;

    p.sL0y(1.5);
    if (handbook) {
        p.text(std::string(tr(r, "Coeff. correz. raggio curvatura relativa  X = ")) +
               geo.curvatureCase);
        printSymbol(r, kSymbolX, "X");
        p.textAt(kSingleX, r.fVq(fq3(geo.X)));
    } else {
        p.text(tr(r, "Coeff. correz. curvatura relativa profili"));
        printSymbol(r, kSymbolX, "Z");
        printPair(r, r.fVq(fq3(csqrt(cdiv(1.0, geo.Xc[1])))),
                  r.fVq(fq3(csqrt(cdiv(1.0, geo.Xc[2])))));
    }
    if (spurHigh) {
        epsAlphaNote(r,
                     std::string(tr(r, "    (")) + (handbook ? geo.curvatureCase : " Z") +
                         std::string(tr(r, " per")),
                     "> 2, ISO 6336/2006)");
    }

    p.sL0y(1.0);
    p.text(tr(r, "Fattore dei rapporti di condotta e ricoprimento"));
    p.sLxy(106.0);
    p.text("Z");
    p.sLq('e');
    p.text("²");
    p.textAt(kSingleX, r.fVq(fq3(rh.zeps2)));
    p.text("    ");
    if (spurHigh) epsAlphaNote(r, tr(r, "    (compensativo, fuori norma, per"), "> 2)");

    printValueLine(r, TextSection::Pitting, "Fattore geometrico profili", kSymbolX, "GH",
                   fq3(geo.GH[1]), fq3(geo.GH[2]));
    p.sL0y(0.5);

    printValueLine(r, TextSection::Pitting, "Fattore delle dimensioni", kSymbolX, "ZX", fq3(rh.P[1]),
                   fq3(rh.P[2]));
    if (rh.P[9] != 0.0) {
        p.sL0y(1.0);
        p.text(tr(r, "Durezza Brinell pignone"));
        printSymbol(r, kSymbolX, "HB1");
        p.textAt(kPinionX, r.plain(fq0(rh.P[9])));
    }
    if (rh.P[10] != 0.0) {
        p.sL0y(1.0);
        p.text(tr(r, "Durezza Brinell ruota"));
        printSymbol(r, kSymbolX, "HB2");
        p.textAt(kWheelX, r.plain(fq0(rh.P[10])));
    }
    printValueLine(r, TextSection::Pitting,
                   (rh.P[9] != 0.0 || rh.P[10] != 0.0) ? "Fattore di durezza secondo ISO 6336"
                                                       : "Fattore di durezza assunto",
                   kSymbolX, "ZW", fq3(rh.P[3]), fq3(rh.P[4]));
    if (rh.ni40 != 0.0) {
        p.sL0y(1.0);
        p.text(tr(r, "Viscosità cinematica, mm²/s"));
        p.sLxy(kSymbolX);
        p.sLq('n');
        p.text("40");
        p.textAt(131.0, r.plain(fq0(rh.ni40)));
    }
    printValueLine(r, TextSection::Pitting, "Fattore del lubrificante", kSymbolX, "ZL",
                   fq3(rh.P[5]), fq3(rh.P[6]));
    p.text("    ");
    if (rh.Ra != 0.0) {
        printSingleLine(r, "Rugosità media aritm., media delle due dentature, µm", kSymbolX, "Ra",
                        fq2(rh.Ra), false);
    }
    printValueLine(r, TextSection::Pitting, "Fattore di rugosità", kSymbolX, "ZR", fq3(rh.P[7]),
                   fq3(rh.P[8]));
}

// Zv and AH: per level when the speeds differ, else once for level 1.
void printVelocityLines(Report& r, const PittingValues& v) {
    const Array1<double, 99>& A = r.data.geocar.levelA;
    const int n = static_cast<int>(v.levels.size());
    const int shown = v.speedsDiffer ? n : 1;
    for (int i = 1; i <= shown; ++i) {
        const PittingLevel& lv = v.levels[static_cast<std::size_t>(i - 1)];
        const int lvl = lv.offset;
        if (v.speedsDiffer) levelHeading(r, i, 1.1);
        printValueLine(r, TextSection::Pitting, "Fattore di velocità", kSymbolX, "Zv",
                       fq3(A[8 + lvl]), fq3(A[9 + lvl]));
        r.page.sL0y(1.0);
        r.page.text(tr(r, "Fattore globale di adeguamento  AH = (ZX ZW ZL ZR Zv)²"));
        printPair(r, r.fVq(fq3(fh8(r.data, 1, lvl))), r.fVq(fq3(fh8(r.data, 2, lvl))));
        if (lvl == 55 && n > 6 && i < shown) newTablePage(r);
    }
}

void printLimitLines(Report& r, const PittingValues& v) {
    ReportPrinter& p = r.page;
    const RhFile& rh = *r.data.rh;
    const int n = static_cast<int>(v.levels.size());

    subHeading(r, "Limite convenzionale di fatica. Snervamento.", n > 2, 1.2);
    p.sL0y(1.5);
    p.text(tr(r, "Pressione di Hertz limite, N/mm²"));
    p.sLxy(100.0);
    p.sLq('s');
    p.text("Hlim");
    printPair(r, r.fVq(fs4(rh.L[1])), r.fVq(fs4(rh.L[2])));

    for (int i = 1; i <= n; ++i) {
        const PittingLevel& lv = v.levels[static_cast<std::size_t>(i - 1)];
        if (n > 1) levelHeading(r, i, 1.1);

        p.sL0y(1.0);
        p.text(tr(r, "Pressione di Hertz convenzionale, N/mm²"));
        p.sLxy(kSymbolX);
        p.sLq('s');
        p.text("H");
        printPair(r, r.plain(lv.gear[1].sigmaH), r.plain(lv.gear[2].sigmaH));

        printSingleLine(r, "Fattore sintetico di superficie, N/mm²", kSymbolX, "K", fs4(lv.K), true);
        printValueLine(r, TextSection::Pitting, "Limite di fatica convenzionale di K", kSymbolX,
                       "Klim", fq3(lv.gear[1].Klim), fq3(lv.gear[2].Klim));

        p.sL0y(1.0);
        p.text(tr(r, "Fatt. di sicurezza al limite di fatica =  "));
        p.sSqr();
        p.text("(Klim/K)");
        printSymbol(r, kSymbolX, "SH");
        printPair(r, r.fVq(fq3(lv.gear[1].SH)), r.fVq(fq3(lv.gear[2].SH)));

        if (n == 1) {
            printValueLine(r, TextSection::Pitting,
                           "Fattore di servizio secondo definizione Agma originale", 103.5, "fs",
                           fq3(lv.gear[1].fs), fq3(lv.gear[2].fs));
        }

        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente limite di fatica, al pignone, Nm"));
        printSymbol(r, 98.0, "T1Hlim");
        printPair(r, r.fVq(lv.gear[1].T1Hlim), r.fVq(lv.gear[2].T1Hlim), kTorquePinionX,
                  kTorqueWheelX);

        p.sL0y(1.0);
        p.text(tr(r, "Mom. torc. di snervam. di superficie, al pignone, Nm"));
        printSymbol(r, 101.0, "T1Hy");
        printYieldTorques(r, lv);

        if (lv.offset == 33 && n > 4 && i < n) newTablePage(r);
    }
}

}  // namespace

void printIsoSection(Report& r) {
    const bool handbook = r.rhiVersion == 8;
    const IsoPittingGeometry geo = isoPittingGeometry(r.data, handbook);
    const PittingValues v = isoPittingValues(r.data, handbook);
    const RhFile& rh = *r.data.rh;

    startSection(r);
    if (handbook) {
        r.page.text(std::string(tr(r, "R H I  su base ISO rif.")) +
                    std::string(tr(r, " versione manuale, cap. 11")));
    } else {
        r.page.text(tr(r, "R H I   rif. ISO 6336"));
    }
    printFactorLines(r, geo, handbook);
    printVelocityLines(r, v);
    r.page.rule(Rule::Inner);
    printRemark(r, rh.remarkIso);
    printLimitLines(r, v);

    LifeBlockSpec spec;  // the RH-ISO texts are the defaults
    endSection(r, spec, v, rh.remarks[3]);
}

}  // namespace tkz::report::pitting
