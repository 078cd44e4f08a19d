#include "report/life_block.h"

#include <stdexcept>

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "report/life_block_plot.h"

namespace tkz::report {

namespace {

// The exponent beyond the knee, by the gear's curve type.
double exponentBeyondKnee(const LifeGear& c, double A1) {
    switch (c.curveType) {
        case 0:
            return A1;
        case 1:
        case 2:
        case 3: {
            const double phi = fat(cdiv(1.0, A1));
            const double angle = c.curveType == 1 ? 0.75 * phi
                                 : c.curveType == 2 ? phi / 2.0
                                                    : phi / 4.0;
            return cdiv(1.0, ftn(angle));
        }
        case 4:
            return c.givenExponent;
        default:
            throw CalcError("tipo di curva di durata non previsto");
    }
}

// (base)^(1/(p·e)), or nothing when the exponent is 0.
bool rootOf(double base, double p, double e, double& out) {
    if (e == 0.0) return false;
    out = cpow(base, cdiv(1.0, p * e));
    return true;
}

}  // namespace

LifeTable lifeTable(const LifeInput& in) {
    LifeTable t;
    const int n = static_cast<int>(in.levels.size());
    t.level.resize(in.levels.size());
    const double p = in.rootDegree;
    for (int g = 1; g <= 2; ++g) {
        const LifeGear& c = in.gear[g];
        LifeGearTotals& tot = t.gear[g];
        for (int i = 0; i < n; ++i) {
            const LifeLevel& lv = in.levels[static_cast<std::size_t>(i)];
            LifeGearLevel& x = t.level[static_cast<std::size_t>(i)][g];
            const double ratio = cdiv(lv.Q[g], c.knee);
            x.A1 = cdiv(clog(cdiv(c.NLV, c.NLW)), clog(cdiv(lv.Qw[g], c.knee)));
            x.A2 = exponentBeyondKnee(c, x.A1);
            x.aboveKnee = ratio > 1.0 || c.curveType == 0;
            x.exponent = x.aboveKnee ? x.A1 : x.A2;
            x.cyclesPerHour = 60.0 * lv.n1 * c.cyclesPerRev * c.speedRatio;
            if (lv.Q[g] < c.QS || x.exponent * clog(ratio) < -20.0) {
                x.hoursToFailure = 0.0;
                x.damage = 0.0;
            } else {
                x.hoursToFailure = cdiv(cdiv(c.NLV, cpow(ratio, x.exponent)), x.cyclesPerHour);
                x.damage = cdiv(lv.hours, x.hoursToFailure);
            }
            if (i > 0 && fq8(x.exponent) != fq8(t.level[0][g].exponent)) tot.exponentChanged = true;
            tot.Dgc += x.damage;
            if (x.damage > 0.0) tot.hoursWithDamage += lv.hours;
            tot.totalHours += lv.hours;
        }
        if (n == 0) continue;

        if (tot.Dgc < 1e-9) tot.Dgc = 0.0;
        if (tot.Dgc == 0.0) {
            tot.unlimited = true;
        } else {
            tot.life = fq3(fs3(cdiv(tot.totalHours, tot.Dgc)));
            tot.unlimited = tot.life >= 10000000.0;
            const double lastExponent = t.level.back()[g].exponent;
            tot.safetyDefined = rootOf(cdiv(1.0, tot.Dgc), p, lastExponent, tot.safety);
            if (tot.safetyDefined) tot.safety = fq2(tot.safety);
        }

        if (n == 1) {
            const LifeLevel& lv = in.levels.front();
            const LifeGearLevel& x = t.level.front()[g];
            const double ratio = cdiv(lv.Q[g], c.knee);
            tot.N = lv.hours * 60.0 * lv.n1 * c.cyclesPerRev * c.speedRatio;
            const double base = cdiv(c.NLV, tot.N);
            tot.E = tot.N < c.NLV ? x.A1 : x.A2;
            tot.zNDefined = rootOf(base, p, tot.E, tot.ZN);
            tot.E2 = tot.E;
            if (ratio > 1.0 && fq2(tot.E) > fq2(x.A1)) {
                tot.realistic = true;
                tot.E2 = x.A1;
            } else if (ratio < 1.0 && fq2(tot.E) < fq2(x.A2)) {
                tot.realistic = true;
                tot.E2 = x.A2;
            }
            tot.zN2Defined = tot.realistic ? rootOf(base, p, tot.E2, tot.ZN2) : tot.zNDefined;
            if (!tot.realistic) tot.ZN2 = tot.ZN;
        }
    }
    return t;
}

// ---- line helpers ------------------------------------------------------------------------

void newTablePage(Report& r) {
    r.page.sPag();
    r.page.svert();
}

void printSymbol(Report& r, double x, std::string_view symbol) {
    r.page.sLxy(x);
    r.page.text(symbol);
}

void printPair(Report& r, const std::string& pinion, const std::string& wheel, double xPinion,
               double xWheel) {
    r.page.textAt(xPinion, pinion);
    r.page.textAt(xWheel, wheel);
}

void printValueLine(Report& r, TextSection section, std::string_view label, double symbolX,
                    std::string_view symbol, double pinion, double wheel, double spacing) {
    r.page.sL0y(spacing);
    r.page.text(r.tr(section, label));
    printSymbol(r, symbolX, symbol);
    printPair(r, r.fVq(pinion), r.fVq(wheel));
}

void printSingleValueLine(Report& r, TextSection section, std::string_view label, double symbolX,
                          std::string_view symbol, double value, bool trailingBlanks,
                          double spacing) {
    ReportPrinter& p = r.page;
    p.sL0y(spacing);
    p.text(r.tr(section, label));
    printSymbol(r, symbolX, symbol);
    p.textAt(kSingleX, r.fVq(value));
    if (trailingBlanks) p.text("    ");
}

// ---- sections of the two-column tables ---------------------------------------------------

void startTableSection(Report& r, std::string_view headerItalian, bool titleLines) {
    ReportPrinter& p = r.page;
    p.setHeaderText(std::string(r.tr(TextSection::Common, headerItalian)));
    p.sPag();
    p.text(r.jobText());
    if (titleLines) {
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

void tableSubHeading(Report& r, TextSection section, std::string_view italian, bool newPage,
                     double spacing) {
    ReportPrinter& p = r.page;
    if (newPage) {
        newTablePage(r);
        p.sL0y(-2.0);
    } else {
        p.sL0y(spacing);
    }
    p.text(r.tr(section, italian));
}

void tableLevelHeading(Report& r, TextSection section, int level, double spacing) {
    ReportPrinter& p = r.page;
    p.sL0y(spacing);
    p.setUnderline(true);
    p.text(std::string(r.tr(section, "Livello ")) + levelLetter(level) + ":");
    p.setUnderline(false);
}

void printTableRemark(Report& r, const std::string& remark) {
    if (remark.empty()) return;
    const CutText cut = cutText(remark, 59, 55);
    r.page.sL0y(0.5);
    if (!cut.first.empty()) r.page.text(cut.first);
    if (!cut.second.empty()) {
        r.page.sL0y(1.0);
        r.page.text(cut.second);
    }
}

// ---- the block ---------------------------------------------------------------------------

namespace {

constexpr double kSymbolX = 103.0;
// Long texts (lives, cycle numbers, " illimitata") start further left.
constexpr double kLongPinionX = 116.0;
constexpr double kLongWheelX = 138.0;

bool pittingPageBreak(int level, int levels) {
    return level == 4 && levels > 4;
}

}  // namespace

LifeTable printLifeBlock(Report& r, const LifeBlockSpec& spec, const LifeInput& in) {
    if (in.gear[2].cyclesPerRev == 0.0 || in.levels.empty()) return {};
    const LifeTable t = lifeTable(in);
    r.lifePlots.push_back(lifeBlockPlot(
        in, t, spec.section == TextSection::Bending ? LifeMode::Bending : LifeMode::Pitting,
        spec.agma || in.gear[1].knee != 1.0));
    ReportPrinter& p = r.page;
    const auto tr = [&](std::string_view italian) { return std::string(r.tr(spec.section, italian)); };
    const int n = static_cast<int>(in.levels.size());
    const bool several = n > 1;
    const double root = in.rootDegree;

    // "Durata": on a page of its own it goes into the band of the column header.
    if (several) {
        newTablePage(r);
        p.sL0y(-2.0);
    } else {
        p.sL0y(1.5);
    }
    p.text(tr("Durata"));

    p.sL0y(1.5);
    p.text(tr("Numero cicli inizio curva durata"));
    printSymbol(r, 101.0, "NLW");
    printPair(r, numberText(fq0(in.gear[1].NLW)), numberText(fq0(in.gear[2].NLW)), kLongPinionX,
              kLongWheelX);

    p.sL0y(1.0);
    p.text(tr("Num. cicli al vertice del limite di fatica convenzionale"));
    printSymbol(r, 101.0, "NLV");
    printPair(r, numberText(fq0(in.gear[1].NLV)), numberText(fq0(in.gear[2].NLV)), 114.0, 136.0);

    printValueLine(r, spec.section, "Numero di cicli per giro", 100.0, "nL / n",
                   fq4(in.gear[1].cyclesPerRev), fq4(in.gear[2].cyclesPerRev));
    printValueLine(r, spec.section, "Fattore di carico al limite ridotto di sicurezza", kSymbolX,
                   "QS", fq3(in.gear[1].QS), fq3(in.gear[2].QS));

    if (spec.beforeQw) spec.beforeQw();
    // The values of the last level (the line stands before the level lines).
    const LifeLevel& last = in.levels.back();
    printValueLine(r, spec.section, spec.qwLabel, kSymbolX, "Qw", fq3(last.Qw[1]), fq3(last.Qw[2]));
    if (spec.afterQw) spec.afterQw();

    const std::string& sym = spec.loadSymbol;
    for (int i = 1; i <= n; ++i) {
        const LifeLevel& lv = in.levels[static_cast<std::size_t>(i - 1)];
        const Array1<LifeGearLevel, 2>& row = t.level[static_cast<std::size_t>(i - 1)];
        if (several) {
            p.sL0y(1.1);
            p.setUnderline(true);
            p.text(tr("Livello ") + levelLetter(i) + ":");
            p.setUnderline(false);
        }
        p.sL0y(1.0);
        p.text(tr("Fattore di carico "));
        const bool over1 = lv.Q[1] > lv.Qw[1];
        const bool over2 = lv.Q[2] > lv.Qw[2];
        if (over1 || over2) {
            p.text(tr(spec.warning));
            if (over1) p.text("  " + sym + "1>Qw1 !");
            if (over2) p.text("  " + sym + "2>Qw2 !");
        }
        printSymbol(r, kSymbolX, sym);
        printPair(r, r.fVq(fs4(fq3(lv.Q[1]))), r.fVq(fs4(fq3(lv.Q[2]))));

        printValueLine(r, spec.section, spec.exponentLabel, kSymbolX, "A", fq2(row[1].exponent),
                       fq2(row[2].exponent));
        printValueLine(r, spec.section, several ? "Danneggiamento parziale" : "Danneggiamento ",
                       kSymbolX, "Dg", fq4(fs3(row[1].damage)), fq4(fs3(row[2].damage)));

        const bool pageBreak =
            spec.newPageAfter ? spec.newPageAfter(i, n) : pittingPageBreak(i, n);
        if (pageBreak && i < n) newTablePage(r);
    }

    if (several) {
        printValueLine(r, spec.section, spec.cumulativeLabel, spec.cumulativeSymbolX, "Dgc",
                       fq4(fs3(t.gear[1].Dgc)), fq4(fs3(t.gear[2].Dgc)));
    }

    p.sL0y(1.0);
    p.text(tr(several ? "Durata totale fino ad avaria, in ore" : "Durata fino ad avaria, in ore"));
    printSymbol(r, kSymbolX, spec.lifeSymbol);
    {
        const auto lifeText = [&](int g) {
            return t.gear[g].unlimited ? tr(" illimitata") : r.fVq(t.gear[g].life);
        };
        printPair(r, lifeText(1), lifeText(2), kLongPinionX, kLongWheelX);
    }

    if (several) {
        if (!(t.gear[1].exponentChanged && t.gear[2].exponentChanged)) {
            p.sL0y(1.0);
            p.text(tr(spec.safetyLabel));
            printSymbol(r, spec.safetySymbolX, spec.safetySymbol);
            for (int g = 1; g <= 2; ++g) {
                const LifeGearTotals& tot = t.gear[g];
                const double x = g == 1 ? kPinionX : kWheelX;
                const double xLong = g == 1 ? kLongPinionX : kLongWheelX;
                if (tot.exponentChanged) {
                    p.textAt(xLong, tr("    -"));
                } else if (tot.Dgc == 0.0) {
                    p.textAt(xLong, tr(" v. limite"));
                } else if (!tot.safetyDefined) {
                    p.textAt(xLong, tr("    -"));
                } else {
                    p.textAt(x, r.fVq(tot.safety));
                }
            }
        }
        return t;
    }

    // One level: the life factor for the required hours and what it makes of the factors.
    const LifeLevel& lv = in.levels.front();
    const LifeGearTotals& t1 = t.gear[1];
    const LifeGearTotals& t2 = t.gear[2];
    p.sL0y(1.2);
    p.text(tr("Per") + r.fVq(fq0(lv.hours)) + tr(" ore, con esponenti risp.") + r.fVq(fq2(t1.E)) +
           tr(" e") + r.fVq(fq2(t2.E)) + tr(" :"));

    // A value of gear g that needs ZN, or "    -" when ZN has no meaning.
    const auto withZN = [&](int g, bool defined, double value) {
        const double x = g == 1 ? kPinionX : kWheelX;
        const double xLong = g == 1 ? kLongPinionX : kLongWheelX;
        if (defined) {
            p.textAt(x, r.fVq(value));
        } else {
            p.textAt(xLong, tr("    -"));
        }
    };

    p.sL0y(1.0);
    p.text(tr("Fattore di durata"));
    printSymbol(r, kSymbolX, spec.lifeFactorSymbol);
    withZN(1, t1.zNDefined, fq3(t1.ZN));
    withZN(2, t2.zNDefined, fq3(t2.ZN));

    p.sL0y(1.0);
    p.text(tr(spec.safetyLabel) + ": " + spec.safetySymbol + " =");
    for (int g = 1; g <= 2; ++g) {
        const LifeGearTotals& tot = t.gear[g];
        withZN(g, tot.zNDefined, tot.zNDefined ? fq2(lv.safety[g] * tot.ZN) : 0.0);
    }

    p.sL0y(1.0);
    p.text(tr("Fatt. di servizio secondo definiz. Agma attuale"));
    printSymbol(r, spec.serviceSymbolX, spec.serviceSymbol);
    for (int g = 1; g <= 2; ++g) {
        const LifeGearTotals& tot = t.gear[g];
        withZN(g, tot.zNDefined, tot.zNDefined ? fq2(lv.service[g] * cpow(tot.ZN, root)) : 0.0);
    }

    if (t1.realistic || t2.realistic) {
        p.sL0y(1.0);
        p.text(tr(spec.realisticLabel));
        for (int g = 1; g <= 2; ++g) {
            const LifeGearTotals& tot = t.gear[g];
            p.sL0y(1.0);
            std::string line = tr(g == 1 ? "- Per il pignone, con esponente"
                                         : "- Per la ruota, con esponente") +
                               r.fVq(fq2(tot.E2)) + ", " + spec.safetySymbol + " =";
            if (tot.zN2Defined) {
                line += r.fVq(fq2(lv.safety[g] * tot.ZN2)) + tr(", fatt. di serv. =") +
                        r.fVq(fq2(lv.service[g] * cpow(tot.ZN2, root)));
            } else {
                line += tr("    -") + tr(", fatt. di serv. =") + tr("    -");
            }
            p.text(line);
        }
    }
    return t;
}

}  // namespace tkz::report
