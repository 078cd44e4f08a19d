// RF-AGMA: the bending section by ANSI/AGMA 2001-C95 (one version for both).
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "report/section_bending_parts.h"

namespace tkz::report::bending {

namespace {

// The gears named by a note: "pignone e ruota)", "il pignone)", "la ruota)"; empty for none.
std::string_view gearsNamed(bool pinion, bool wheel) {
    if (pinion && wheel) return "pignone e ruota)";
    if (pinion) return "il pignone)";
    if (wheel) return "la ruota)";
    return {};
}

void noteLine(Report& r, std::string_view start, std::string_view end) {
    r.page.sL0y(1.0);
    r.page.text(std::string(tr(r, start)) + std::string(tr(r, end)));
}

// The method of the contact length of each gear (I(21), I(22): 2 LCR, 1 normal) for a
// helical pair, and the note of a contact ratio above 2.
void methodNotes(Report& r) {
    const Array1<int, 30>& I = r.data.rf->codes;
    const bool helical = r.data.pair.beta != 0.0;
    if (helical) {
        const std::string_view lcr = gearsNamed(I[21] == 2, I[22] == 2);
        if (!lcr.empty()) noteLine(r, "  (Metodo LCR per ", lcr);
        const std::string_view normal = gearsNamed(I[21] == 1, I[22] == 1);
        if (!normal.empty()) noteLine(r, "  (Metodo normale, come per mF>1, per ", normal);
    }
    if (r.data.pair.epsAlpha > 2.0) {
        std::string_view end = ")";
        if (helical) {
            const bool pinion = I[21] != 0;
            const bool wheel = I[22] != 0;
            if (pinion && wheel) {
                end = " per pignone e ruota)";
            } else if (pinion) {
                end = " per il pignone)";
            } else if (wheel) {
                end = " per la ruota)";
            }
        }
        noteLine(r, "  (mp>2: ma mN=1 per sicurezza", end);
    }
}

// Jn = J / cos β = Jn' / Kf.
Array1<double, 2> normalGeometryFactor(const Array1<double, 34>& V) {
    Array1<double, 2> Jn{};
    for (int g = 1; g <= 2; ++g) Jn[g] = cdiv(V[18 + g], V[20 + g]);
    return Jn;
}

void printFactorLines(Report& r, const Array1<double, 2>& Jn) {
    const Array1<double, 34>& V = r.data.rf->B;
    valueLine(r, "Fattore di forma", kSymbolX, "Y", fq3(V[11]), fq3(V[12]), 1.5);
    valueLine(r, "Fattore di correzione della tensione", kSymbolX, "Kf", fq3(V[21]), fq3(V[22]));
    valueLine(r, "Coeff. della lunghezza di contatto", kSymbolX, "mN", fq3(V[17]), fq3(V[18]));
    methodNotes(r);
    valueLine(r, "Fattore geom. normale  Jn = J / cosß", kSymbolX, "Jn", fq3(Jn[1]), fq3(Jn[2]));
    valueLine(r, "Fattore di adeguamento", kSymbolX, "AF", fq3(V[5]), fq3(V[6]));
}

void printLimitLines(Report& r, const BendingValues& v) {
    ReportPrinter& p = r.page;
    const RfFile& rf = *r.data.rf;
    const Array1<double, 34>& V = rf.B;
    const Array1<double, 36>& W = rf.C;
    const Array1<int, 30>& I = rf.codes;
    const double Ka = r.data.geocar.q[2];
    const int n = static_cast<int>(v.levels.size());

    tableSubHeading(r, TextSection::Bending, "Limite convenzionale di fatica. Snervamento.", n > 2,
                    1.2);
    valueLine(r, "Tensione limite fatica incluso effetto intaglio, N/mm²", kSymbolX, "sat",
              fq1(W[3]), fq1(W[4]), 1.5);
    p.sL0y(1.0);
    p.text(std::string(tr(r, "    Carico:  ")) + loadDirectionText(r, I[25], I[26]));
    valueLine(r, "Fattore di dimensione", kSymbolX, "Ks", fq3(V[31]), fq3(V[32]));
    valueLine(r, "Tensione di snervamento, N/mm²", kSymbolX, "say", fq1(W[31]), fq1(W[32]));
    valueLine(r, "Margine nella valutaz. del momento di snervamento", kSymbolX, "Ky", fq3(V[29]),
              fq3(V[30]));

    for (int i = 1; i <= n; ++i) {
        const BendingLevel& lv = v.levels[static_cast<std::size_t>(i - 1)];
        const Array1<BendingGearLevel, 2>& x = lv.gear;
        if (n > 1) tableLevelHeading(r, TextSection::Bending, i, 1.1);

        valueLine(r, "Tensione, incluso eff. intaglio e dimensione, N/mm²", kSymbolX, "st",
                  fs3(x[1].sigma * V[21] * V[31]), fs3(x[2].sigma * V[22] * V[32]));
        valueLine(r, "Carico per unità di modulo e larghezza, N/mm²", kSymbolX, "UL", fs4(x[1].UL),
                  fs4(x[2].UL));
        valueLine(r, "Limite di fatica convenzionale di UL", 99.0, "ULlim", fs4(x[1].ULlim),
                  fs4(x[2].ULlim));
        valueLine(r, "ULlim /UL = fatt. sicurezza x affidabilità al limite", 99.0, "SF·KR",
                  fq3(x[1].SF), fq3(x[2].SF));
        p.sL0y(1.0);
        p.text(tr(r, "  (SF·KR in accordo con 2001-C95 = precedente KR)"));
        if (n == 1) {
            valueLine(r, "Fattore di servizio secondo definizione Agma originale", 102.0, "KSF",
                      fq3(x[1].fs), fq3(x[2].fs));
        }
        p.sL0y(1.0);
        p.text(tr(r, "Momento torcente limite, all'albero del pignone, Nm"));
        printSymbol(r, 98.0, "T1Flim");
        torquePair(r, fs4(x[1].T1Flim), fs4(x[2].T1Flim));
        p.sL0y(1.0);
        p.text(tr(r, "Mom. torc. di snervam. (riduz.·Ky), al pignone, Nm"));
        printSymbol(r, 101.0, "T1Fy");
        torquePair(r, fs4(x[1].T1Fy * Ka), fs4(x[2].T1Fy * Ka));
        p.sL0y(1.0);
        p.text(tr(r, "  (calcolato escludendo Ka dal carico, v. AGMA 2001-C95)"));

        if (levelPageBreak(i, n)) newTablePage(r);
    }
}

// The root hardness (when a gear has one) before the Qw line, the knee's load factor after it.
LifeBlockSpec agmaLifeSpec(Report& r) {
    LifeBlockSpec spec = lifeSpec(true);
    const Array1<double, 36>& W = r.data.rf->C;
    spec.beforeQw = [&r, &W] {
        if (W[35] == 0.0 && W[36] == 0.0) return;
        r.page.sL0y(1.0);
        r.page.text(tr(r, "Durezza Brinell al piede"));
        printSymbol(r, kSymbolX, "HB");
        const auto hardness = [](double hb) {
            return hb != 0.0 ? numberText(fq0(hb)) : std::string(" -");
        };
        printPair(r, hardness(W[35]), hardness(W[36]));
    };
    spec.afterQw = [&r, &W] {
        valueLine(r, "Fattore di carico al 1° vertice della curva", kSymbolX, "Qv", fq3(W[33]),
                  fq3(W[34]));
    };
    return spec;
}

}  // namespace

void printAgmaSection(Report& r) {
    const RfFile& rf = *r.data.rf;
    // The figures first: a file that cannot be computed prints nothing of the section.
    const BendingValues v = agmaBendingValues(r.data);
    const Array1<double, 34>& V = rf.B;
    const Array1<double, 2> Jn = normalGeometryFactor(V);

    startSection(r);
    r.page.text(tr(r, "R F A   rif. ANSI/AGMA 2001-C95, versione manuale, cap. 11"));
    printFactorLines(r, Jn);
    r.page.rule(Rule::Inner);
    printTableRemark(r, rf.remarks[9]);
    printLimitLines(r, v);

    ToolData tool;
    for (int g = 1; g <= 2; ++g) {
        tool.teeth[g] = V[g];
        tool.shift[g] = V[2 + g];
        tool.tipRadius[g] = V[32 + g];
    }
    printToolLines(r, tool);

    endSection(r, agmaLifeSpec(r), v, rf.remarks[12]);
}

}  // namespace tkz::report::bending
