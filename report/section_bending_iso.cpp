// RF-ISO: the bending section by ISO 6336, version a norma (17) or K.P. (18).
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "report/section_bending_parts.h"

namespace tkz::report::bending {

namespace {

// The factors of the root: slot k = g for K.P., 2 + g for a norma.
struct IsoFactors {
    Array1<double, 2> YF{};
    Array1<double, 2> YS{};
    Array1<double, 2> Jn{};  // with YS, as its label says
    Array1<RimFactor, 2> rim{};
    double YDT = 1.0;
};

IsoFactors isoFactors(const Report& r, bool handbook) {
    const RfFile& rf = *r.data.rf;
    const Array1<double, 66>& U = rf.A;
    const GearPair& pair = r.data.pair;
    IsoFactors f;
    f.YDT = deepToothFactor(r.data);
    for (int g = 1; g <= 2; ++g) {
        const int k = handbook ? g : 2 + g;
        f.rim[g] = rimFactor(r.data, g);
        f.YF[g] = U[18 + k];
        f.YS[g] = cdiv(2.0 * U[50 + k], U[26 + k]);
        const double c = cdiv(fcs(pair.alphaWt), fcs(pair.alphaT));
        f.Jn[g] = cdiv(cdiv(cdiv(cdiv(cdiv(c, rf.Ybeta), f.YDT), f.YF[g]), f.YS[g]), f.rim[g].YB);
    }
    return f;
}

void rimLine(Report& r, int g, const RimFactor& rim) {
    if (rim.type == 0) return;
    const char* words = rim.type == 1   ? "spessore minimo mm"
                        : rim.type == 2 ? "spessore mm"
                                        : "spessore MINIMO mm";
    r.page.sL0y(1.0);
    r.page.text(std::string(tr(r, g == 1 ? "  (Ruota 1 ad anello: " : "  (Ruota 2 ad anello: ")) +
                std::string(tr(r, words)) + r.fVq(rim.thickness) + ")");
}

void printFactorLines(Report& r, const IsoFactors& f) {
    ReportPrinter& p = r.page;
    const RfFile& rf = *r.data.rf;
    const Array1<double, 66>& U = rf.A;
    const Array1<int, 30>& I = rf.codes;

    printSingleValueLine(r, TextSection::Bending, "Fattore dell'angolo d'elica", kSymbolX, "Yß",
                         fq4(rf.Ybeta), true, 1.5);
    valueLine(r, "Fattore di struttura", kSymbolX, "YB", fq3(f.rim[1].YB), fq3(f.rim[2].YB));
    rimLine(r, 1, f.rim[1]);
    rimLine(r, 2, f.rim[2]);
    if (r.data.geocar.q[12] < 5.0) {
        printSingleValueLine(r, TextSection::Bending, "Fattore «Deep Tooth» per alta precisione",
                             101.0, "YDT", fq3(f.YDT), true);
    }
    greekSymbolLine(r, "Angolo identificativo del punto pericoloso", kSymbolX, 'd', "F");
    printPair(r, r.fVq(fq3(U[5])), r.fVq(fq3(U[6])));
    valueLine(r, "Fattore di forma", kSymbolX, "YF", fq3(f.YF[1]), fq3(f.YF[2]));
    valueLine(r, "Fattore di correzione della tensione", kSymbolX, "YS", fq3(f.YS[1]),
              fq3(f.YS[2]));
    if (I[13] == 1) {
        p.sL0y(1.0);
        p.text(tr(r, "  (Pignone: YS arbitrario perché calcolo fuori campo)"));
    }
    if (I[14] == 1) {
        p.sL0y(1.0);
        p.text(tr(r, "  (Ruota: YS arbitrario perché calcolo fuori campo)"));
    }

    p.sL0y(1.0);
    p.text(tr(r, "Fatt. geom. Jn = cos"));
    p.sLq('a');
    p.text(tr(r, "t'/(cos"));
    p.sLq('a');
    p.text(tr(r, "t Yß YB YDT YF YS)"));
    printSymbol(r, kSymbolX, "Jn");
    printPair(r, r.fVq(fq3(f.Jn[1])), r.fVq(fq3(f.Jn[2])));

    valueLine(r, "Fattore di adeguamento", kSymbolX, "AF", fq3(U[51]), fq3(U[52]));

    p.sL0y(1.0);
    p.text(tr(r, "Coeff. correttivo di YS per gradino al piede"));
    printSymbol(r, 97.0, "YSg/YS");
    for (int g = 1; g <= 2; ++g) {
        const double u = U[52 + g];
        p.textAt(g == 1 ? kPinionX : kWheelX, u == 1.0 ? std::string(tr(r, "  -"))
                                                        : r.fVq(fq3(cdiv(1.0, u))));
    }

    p.sL0y(1.0);
    p.text(tr(r, "Fatt. di sensibilità all'intaglio"));
    printSymbol(r, 97.0, "Y");
    p.sLxy(99.5);
    p.sLq('d');
    p.text("relT");
    printPair(r, r.fVq(fq3(U[57])), r.fVq(fq3(U[58])));
    valueLine(r, "Fatt. della rugosità al piede", 97.0, "YRrelT", fq3(U[61]), fq3(U[62]));
}

void printLimitLines(Report& r, const BendingValues& v) {
    ReportPrinter& p = r.page;
    const RfFile& rf = *r.data.rf;
    const Array1<double, 66>& U = rf.A;
    const Array1<double, 36>& W = rf.C;
    const Array1<int, 30>& I = rf.codes;
    const int n = static_cast<int>(v.levels.size());

    tableSubHeading(r, TextSection::Bending, "Limite convenzionale di fatica. Snervamento.", n > 2,
                    1.2);
    valueLine(r, "Larghezza resistente a rottura, mm", kSymbolX, "BF", fq2(U[35]), fq2(U[36]), 1.5);
    greekSymbolLine(r, "Tensione nominale limite di prova (Test), N/mm²", 98.0, 's', "FlimT");
    printPair(r, r.fVq(fq1(W[29])), r.fVq(fq1(W[30])));
    greekSymbolLine(r, "Tensione nom. limite per la specifica applicaz., N/mm²", 100.0, 's',
                    "Flim");
    printPair(r, r.fVq(fq1(W[1])), r.fVq(fq1(W[2])));
    p.sL0y(1.0);
    p.text(std::string(tr(r, "    Carico ")) + loadDirectionText(r, I[27], I[28]));
    valueLine(r, "Fattore di dimensione", kSymbolX, "YX", fq3(U[41]), fq3(U[42]));
    if (I[15] != 0) {
        p.sL0y(1.0);
        p.text(tr(r, "  (Per il pignone: valore assunto)"));
    }
    if (I[16] != 0) {
        p.sL0y(1.0);
        p.text(tr(r, "  (Per la ruota: valore assunto)"));
    }

    for (int i = 1; i <= n; ++i) {
        const BendingLevel& lv = v.levels[static_cast<std::size_t>(i - 1)];
        const Array1<BendingGearLevel, 2>& x = lv.gear;
        if (n > 1) tableLevelHeading(r, TextSection::Bending, i, 1.1);

        greekSymbolLine(r, "Tensione nominale di flessione, N/mm²", kSymbolX, 's', "b");
        printPair(r, r.fVq(fs3(x[1].sigma)), r.fVq(fs3(x[2].sigma)));
        valueLine(r, "Carico per unità di modulo e larghezza, N/mm²", kSymbolX, "UL", fs4(x[1].UL),
                  fs4(x[2].UL));
        valueLine(r, "Limite di fatica convenzionale di UL", 99.0, "ULlim", fs4(x[1].ULlim),
                  fs4(x[2].ULlim));
        valueLine(r, "Fatt. di sicurezza al limite,  SF = ULlim / UL", kSymbolX, "SF", fq3(x[1].SF),
                  fq3(x[2].SF));
        if (n == 1) {
            valueLine(r, "Fattore di servizio secondo definizione Agma originale", kSymbolX, "fs",
                      fq3(x[1].fs), fq3(x[2].fs));
        }
        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente limite, all'albero del pignone, Nm"));
        printSymbol(r, 98.0, "T1Flim");
        torquePair(r, fs4(x[1].T1Flim), fs4(x[2].T1Flim));

        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente di snervamento, al pignone, Nm"));
        printSymbol(r, 101.0, "T1Fy");
        for (int g = 1; g <= 2; ++g) {
            const double at = g == 1 ? kTorquePinionX : kTorqueWheelX;
            if (r.data.geocar.materialCode[g] >= 51) {
                p.textAt(at, tr(r, "    -"));
            } else {
                p.textAt(at, r.fVq(fs4(x[g].T1Fy)));
            }
        }

        if (levelPageBreak(i, n)) newTablePage(r);
    }
}

}  // namespace

void printIsoSection(Report& r) {
    const bool handbook = r.rfiVersion == 18;
    const RfFile& rf = *r.data.rf;
    // The figures first: a file that cannot be computed prints nothing of the section.
    const IsoFactors f = isoFactors(r, handbook);
    const BendingValues v = isoBendingValues(r.data, handbook);

    startSection(r);
    if (handbook) {
        r.page.text(std::string(tr(r, "R F I  su base ISO rif.")) +
                    std::string(tr(r, " versione manuale, cap. 11")));
    } else {
        r.page.text(tr(r, "R F I   rif. ISO 6336"));
    }
    printFactorLines(r, f);
    r.page.rule(Rule::Inner);
    printTableRemark(r, rf.remarks[1]);
    printLimitLines(r, v);

    ToolData tool;
    for (int g = 1; g <= 2; ++g) {
        tool.teeth[g] = rf.A[g];
        tool.shift[g] = rf.A[2 + g];
        tool.tipRadius[g] = rf.A[62 + g];
    }
    printToolLines(r, tool);

    endSection(r, lifeSpec(false), v, rf.remarks[4]);
}

}  // namespace tkz::report::bending
