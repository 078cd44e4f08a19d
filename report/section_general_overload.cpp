// The overload factors: precision, the dynamic-condition factor A, the stiffness data, Ksh,
// Ka and Km, then one block per level with the ISO (T K Z - I) and AGMA (T K Z - A) factors.
#include <cmath>

#include "kernel/rounding.h"
#include "report/section_general.h"

namespace tkz::report {

namespace {

constexpr TextSection kSec = TextSection::General;

void labelAt(Report& r, double spacing, std::string_view italian, double valueX) {
    r.page.sL0y(spacing);
    r.page.text(r.tr(kSec, italian));
    r.page.sLxy(valueX);
}

bool edition2006(const Report& r) {
    return r.data.A93 == 1;
}

// The method of the dynamic factor after "Fattore dinamico ": c = 0 the user's value,
// 100 < c < 2000 the AGMA quality number times 100, above 2000 the ISO grade times 1000.
std::string dynamicMethod(const Report& r, double c) {
    if (c == 0) return std::string(r.tr(kSec, "scelto dall'utente"));
    if (c > 100 && c < 2000) {
        return std::string(r.tr(kSec, "ANSI/AGMA 2001-C95 per Qv =")) + r.plain(fq0(c / 100));
    }
    if (c > 2000) {
        return std::string(r.tr(kSec, edition2006(r) ? "met. C ISO 6336 2a ediz. 2006, precis."
                                                     : "met. C ISO 6336/1996, precis.")) +
               r.plain(fq0(c / 1000));
    }
    return {};
}

void printHeading(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    p.sL0y(1.2);
    p.text(r.tr(kSec, "TKZ - FATTORI DI SOVRACCARICO"));
    const CutText remark = cutText(f.texts[4], 79, 70);
    for (const std::string* part : {&remark.first, &remark.second}) {
        if (part->empty()) continue;
        p.sL0y(1.0);
        p.text(*part);
    }

    p.sL0y(1.5);
    std::string precision(r.tr(kSec, "Grado di precisione medio delle due dentature, "));
    if (f.q[12] != 0) {
        precision += "ISO 1328:  " + r.plain(f.q[12]);
    } else {
        precision += "ANSI/AGMA 2000-A88:  " + r.plain(f.q[13]);
    }
    p.text(precision);
}

void printFactorA(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int levels = levelCount(r.data);
    p.sL0y(1.5);
    p.text(r.tr(kSec, "Base della condizione dinamica secondo ISO 6336:"));
    p.sL0y(1.0);
    p.text(r.tr(kSec, "Fattore  A = (v Z1/100) ·"));
    p.sLxy(43);
    p.sSqr();
    p.text("[U²/(1+U²)]");

    const auto factorA = [&](int level) {
        const double n1 = f.levelA[2 + 11 * (level - 1)];
        return "A  =" + r.fVq(fq2(fakvReport(r.data, fv8(r.data, n1))));
    };
    bool differ = false;
    for (int level = 2; level <= levels; ++level) {
        if (fq4(f.levelA[2 + 11 * (level - 1)]) != fq4(f.levelA[2])) differ = true;
    }
    if (!differ) {
        p.sLxy(110);
        p.text(factorA(1));
        return;
    }
    for (int level = 1; level <= levels; ++level) {
        if (level > 1) p.sL0y(1.0);
        p.sLxy(80);
        p.text(levelHeading(r, level, LevelHeading::FactorA));
        p.sLxy(110);
        p.text(factorA(level));
    }
}

void printStiffness(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int lfMode = r.data.A90;
    const double CR = f.levelB[2];
    const double CB = f.levelB[3];
    const bool methodB = CR > 0 && CB > 0;

    if (lfMode >= 5 && lfMode != 12) {
        // Half a line of air, then the line at its usual pitch.
        p.sL0y(0.5);
        p.sL0y(1.0);
        std::string head(r.tr(kSec, "Fattori di rigidezza per TKZ-I"));
        if (methodB) {
            head += r.tr(kSec, edition2006(r) ? " secondo ISO 6336/2006 met.B:"
                                              : " secondo ISO 6336/1996 met.B:");
        } else {
            head += ":";
        }
        p.text(head);

        p.sL0y(1.0);
        const double cGamma = f.levelB[4];
        p.text(std::string(r.tr(kSec, "   singolo  c' =")) + r.fVq(fq1(f.levelB[1])));
        if (edition2006(r)) {
            p.text(r.tr(kSec, ",  complessivi  c"));
            p.sLq('g');
            p.sLq('a');
            p.text(" =" + r.fVq(fq1(cGamma)) + ",  c");
            p.sLq('g');
            p.sLq('b');
            p.text(" =" + r.fVq(fq1(0.85 * cGamma)));
        } else {
            p.text(r.tr(kSec, ",   complessivo  c"));
            p.sLq('g');
            p.text(" =" + r.fVq(fq1(cGamma)));
        }
        p.text(" N/(µm mm)");

        if (f.q[7] < 200000) {
            p.sL0y(1.0);
            p.text(r.tr(kSec, "modificati per i materiali - "));
            if (methodB) {
                p.sL0y(1.0);
                p.text(r.tr(kSec, "con coefficienti:"));
                p.sLxy(40);
                p.text(std::string(r.tr(kSec, "CM = 0,8 ,   CR =")) + r.fVq(fq3(CR)) +
                       ",   CB =" + r.fVq(fq3(CB)));
            }
        }
    }

    if (lfMode >= 5 && lfMode != 11) {
        p.sL0y(1.5);
        if (f.levelB[46] != 0) {
            p.text(std::string(r.tr(kSec, "Fattore di rigidezza per TKZ-A:  G =")) +
                   r.fVq(fq1(f.levelB[97])) + " N/(µm mm)");
        } else {
            p.text(r.tr(kSec, "Coefficienti di Km, metodo empirico, per TKZ-A:"));
            p.sL0y(1.0);
            p.text("Cmc =" + r.fVq(fq4(f.levelB[92])) + ",   Cpf =" + r.fVq(fq4(f.levelB[93])) +
                   ",   Cpm =" + r.fVq(fq4(f.levelB[94])) + ",   Cma =" +
                   r.fVq(fq4(f.levelB[95])) + ",   Ce =" + r.fVq(fq4(f.levelB[96])));
        }
    }
}

void printCommonFactors(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int lfMode = r.data.A90;
    p.rule(Rule::Inner);
    if (f.q[9] == 2 && lfMode > 5) p.sPag();
    labelAt(r, 1.2, "Fattore di ripartizione della potenza", 109);
    p.text("Ksh =" + r.fVq(fq3(f.q[1])));
    labelAt(r, 1.0, "Fattore di applicazione", 109);
    p.text("Ka =" + r.fVq(fq6(f.q[2])));
    if (f.levelB[48] > 0) {
        p.sL0y(1.0);
        p.text(r.tr(kSec, "(per AGMA 2001-C95:  Ka = Ko «fattore di sovraccarico»)"));
    }
    if (lfMode < 5) {
        labelAt(r, 1.0, "Fattore di distribuzione del carico sui denti", 109);
        p.text("Km =" + r.fVq(fq3(f.levelB[99])));
        if (lfMode != 2) {
            p.sL0y(1.0);
            p.text(r.tr(kSec, "(Per RHI: KHß KH"));
            p.sLq('a');
            p.text(r.tr(kSec, " = Km.  Per RFI: KFß KF"));
            p.sLq('a');
            p.text(r.tr(kSec, " = Km con margine.)"));
        }
    }
    p.rule(Rule::Inner);
}

// The block of one level. firstFeed: the feed before its first line.
void printLevelBlock(Report& r, int level, double& firstFeed) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    const int lfMode = r.data.A90;
    const int lvl = 11 * (level - 1);
    const int k = level - 1;
    const auto feed = [&](double spacing) {
        p.sL0y(firstFeed > 0 ? firstFeed : spacing);
        firstFeed = 0;
    };

    if (f.q[9] > 1) {
        feed(1.5);
        p.text(levelHeading(r, level, LevelHeading::Block));
    }

    if (lfMode != 2 && lfMode != 12) {
        feed(1.0);
        p.text("T K Z - I");
        p.sL0y(1.0);
        p.text(std::string(r.tr(kSec, "Fattore dinamico ")) + dynamicMethod(r, f.levelA[10 + lvl]));
        p.sLxy(107);
        p.text("KvI   =" + r.fVq(fq3(f.levelA[11 + lvl])));
        if (lfMode > 4) {
            const double KHbeta = f.levelB[6 + 5 * k];
            labelAt(r, 1.0, "Fattore di distribuzione longitudinale per RH", 107);
            p.text("KHß =" + r.fVq(fq3(KHbeta)));
            p.sL0y(1.0);
            p.text(std::string(r.tr(kSec, "  (per errore di allineamento met.C 6336/")) +
                   (edition2006(r) ? "2006" : "1996") + "  Fß =" +
                   r.plain(fq0(f.levelB[5 + 5 * k])) + "µm)");

            labelAt(r, 1.0, "Fattore di distribuzione trasversale per RH", 107);
            p.text("KH");
            p.sLq('a');
            p.text(" =" + r.fVq(fq3(f.levelB[8 + 5 * k])));
            const double error = f.levelB[7 + 5 * k];
            if (error > 100) {
                p.sL0y(1.0);
                p.text(r.tr(kSec, "  (assunto dall'utente)"));
            } else if (error > 0) {
                p.sL0y(1.0);
                p.text(r.tr(kSec, "  (per errore di passo o profilo met.B ISO 6336"));
                p.sLq('a');
                p.text(" =" + r.plain(fq0(error)) + "µm)");
            }

            labelAt(r, 1.0, "Fattore globale di sovraccarico per RHI", 107);
            p.text("VHI  =" + r.fVq(fq3(f.levelA[4 + lvl])));
            labelAt(r, 1.0, "Fattore di distribuzione longitudinale per RF", 107);
            p.text("KFß =" + r.fVq(fq3(kfBeta(r.data, KHbeta))));
            labelAt(r, 1.0, "Fattore di distribuzione trasversale per RF", 107);
            p.text("KF");
            p.sLq('a');
            p.text(" =" + r.fVq(fq3(f.levelB[9 + 5 * k])));
            labelAt(r, 1.0, "Fattore globale di sovraccarico per RFI", 107);
            p.text("VFI  =" + r.fVq(fq3(f.levelA[5 + lvl])));
        } else {
            labelAt(r, 1.0, "Fattore globale di sovraccarico", 109);
            p.text("VI =" + r.fVq(fq3(f.levelA[4 + lvl])));
        }
    }

    if (lfMode != 1 && lfMode != 11) {
        feed(1.0);
        p.text("T K Z - A");
        p.sL0y(1.0);
        p.text(std::string(r.tr(kSec, "Fattore dinamico ")) +
               dynamicMethod(r, f.levelB[47 + 4 * k]));
        p.sLxy(108);
        p.text("KvA =" + r.fVq(fq3(f.levelB[48 + 4 * k])));
        if (lfMode > 4) {
            labelAt(r, 1.0, "Fattore di distribuzione del carico", 109);
            p.text("Km =" + r.fVq(fq3(f.levelB[50 + 4 * k])));
            p.sL0y(1.0);
            if (f.levelB[46] != 0) {
                p.text(std::string(r.tr(kSec, "  (Max. disallineamento Et =")) +
                       r.plain(fq0(agmaEt(r.data, level))) +
                       std::string(r.tr(kSec, "µm secondo AGMA 2001-B88)")));
            } else {
                p.text(r.tr(kSec, "  (metodo empirico AGMA 2001-C95)"));
            }
            labelAt(r, 1.0, "Fattore globale di sovraccarico per RH (RF: VFA = VHA)", 107);
            p.text("VHA =" + r.fVq(fq3(f.levelA[6 + lvl])));
        } else {
            labelAt(r, 1.0, "Fattore globale di sovraccarico", 108);
            p.text("VA =" + r.fVq(fq3(f.levelA[6 + lvl])));
        }
    }
}

// A new page after this level's block (offset lvl of `levels` levels)?
bool pageAfter(int lfMode, int lvl, int levels) {
    if (lfMode < 6) return (lvl == 22 && levels > 3) || (lvl == 66 && levels > 7);
    return (lvl == 0 && levels > 2) || (lvl == 22 && levels > 3) || (lvl == 44 && levels > 5) ||
           (lvl == 66 && levels > 7);
}

}  // namespace

void printOverloadFactors(Report& r) {
    ReportPrinter& p = r.page;
    const int lfMode = r.data.A90;
    const int levels = levelCount(r.data);
    printHeading(r);
    printFactorA(r);
    printStiffness(r);
    printCommonFactors(r);

    double firstFeed = 1.2;
    for (int level = 1; level <= levels; ++level) {
        printLevelBlock(r, level, firstFeed);
        const double y = p.printerY() + 2.2075;
        p.setCursorY(y);
        if (level < levels) {
            p.line(0, y, 154, y);
        } else {
            p.line(-3, y, 157, y);
        }
        if (level < levels && pageAfter(lfMode, 11 * (level - 1), levels)) p.sPag();
    }
    p.endPage();
}

}  // namespace tkz::report
