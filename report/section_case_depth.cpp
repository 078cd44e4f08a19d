#include "report/section_case_depth.h"

#include <optional>
#include <string>

#include "formats/format_error.h"
#include "formats/indur_file.h"
#include "kernel/rounding.h"
#include "model/factor_set.h"

namespace tkz::report {

namespace {

constexpr TextSection kCd = TextSection::CaseDepth;

constexpr const char* kHeader =
    "        RH  -  S P E S S O R E   D ' I N D U R I M E N T O   S U P E R F I C I A L E";
constexpr const char* kBothGears = "PIGNONE  E  RUOTA";

// INDUR1 or INDUR2 of the folder; nothing when it is missing or cannot be read.
std::optional<IndurFile> readCaseDepthFile(const Report& r, const char* name) {
    try {
        return readIndur(r.data.folder / name);
    } catch (const FileError&) {
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

// Pinion and wheel alike: same material, same pH_lim and sigma_id_lim to 2 decimals.
bool alike(const Report& r, const IndurFile& f) {
    const Array1<int, 2>& codes = r.data.geocar.materialCode;
    return codes[1] == codes[2] && fq2(f.H[1]) == fq2(f.H[2]) && fq2(f.H[7]) == fq2(f.H[8]);
}

void newPage(Report& r) {
    ReportPrinter& p = r.page;
    p.setHeaderText(std::string(r.tr(TextSection::Common, kHeader)));
    p.sPag();
    p.text(r.jobText());
    if (r.titleLine1.empty()) return;
    p.sL0y(1.2);
    p.text(r.titleLine1);
    if (!r.titleLine2.empty()) {
        p.sL0y(1.0);
        p.text(r.titleLine2);
    }
    p.rule(Rule::Full);
}

// A label at x = 0, then at x its symbol (a σ in front when sigma) and its number.
void valueLine(Report& r, double spacing, std::string_view label, double x, bool sigma,
               std::string_view symbol, const std::string& number) {
    ReportPrinter& p = r.page;
    p.sL0y(spacing);
    p.text(r.tr(kCd, label));
    p.sLxy(x);
    if (sigma) p.sLq('s');
    p.text(symbol);
    p.text(number);
}

// The block of gear g (1 pinion, 2 wheel) from its file.
void gearBlock(Report& r, const IndurFile& f, int g, bool both) {
    // A file of another run says nothing about this one.
    if (f.runLabel != r.data.jobText) return;
    if (f.H[1] + f.H[2] + f.H[7] + f.H[8] == 0.0) return;
    ReportPrinter& p = r.page;
    const ReportGear gear = r.data.gear(g);
    const double Mn = r.data.pair.mn;
    const double pH = f.H[4];
    const double pHlim = f.H[g];
    const double Si = f.H[10 + g];
    const bool limited = pHlim < pH;
    const bool english = r.english();

    if (r.data.pair.q[10] == 1.0) {
        p.sL0y(1.25);
        p.text(r.tr(kCd, "NB:  Il momento torcente è stato assunto come riferimento."));
        p.sL0y(1.0);
        p.text(r.tr(kCd, "I dati seguenti sono validi solo se il momento effettivo lo eguaglia."));
    }
    p.sL0y(1.25);
    p.text(r.tr(TextSection::Common, both ? kBothGears : gear.label));
    if (r.data.pair.q[8] != 0.0) {
        p.sL0y(1.5);
        p.text(f.T[g]);
    }

    valueLine(r, 1.5, "Raggio di curvatura relativa nel punto primitivo", 109, false,
              "rC  =", r.fVq(fq3(f.H[5])));
    valueLine(r, 1.0, "Coefficiente correttivo di rC", 109, false, "XX =", r.fVq(fq4(f.H[3])));
    p.sL0y(1.0);
    const bool equivalent = f.levels > 1;
    // English puts the adjective first: "Equivalent Hertz Pressure".
    if (equivalent && english) p.text(r.tr(kCd, " equivalente"));
    p.text(r.tr(kCd, "Pressione di Hertz"));
    if (equivalent && !english) p.text(r.tr(kCd, " equivalente"));
    p.sLxy(equivalent ? 103 : 109.5);
    p.text(equivalent ? "pH_eq =" : "pH =");
    p.text(r.plain(fq0(pH)));
    valueLine(r, 1.0, "Semiampiezza della banda di contatto", 109.5, false,
              "b*  =", r.fVq(fq3(f.H[6])));
    valueLine(r, 1.5, "Pressione limite", 103, false, "pH_lim =", r.plain(fq0(pHlim)));
    valueLine(r, 1.0, "Compressione unitaria ideale limite", 100, true,
              "_id_lim =", r.plain(fq0(f.H[6 + g])));
    if (limited)
        valueLine(r, 1.0, "Compressione unitaria ideale permessa", 102.5, true,
                  "_id_P =", r.plain(fq0(f.H[8 + g])));

    p.sL0y(1.5);
    const bool effective =
        gear.materialCode == kCaseCarburised || gear.materialCode == kGasNitrided;
    if (english) {
        if (effective) p.text(r.tr(kCd, " efficace"));
        p.text(r.tr(kCd, "Spessore d'indurimento"));
    } else {
        p.text(r.tr(kCd, "Spessore d'indurimento"));
        if (effective) p.text(r.tr(kCd, " efficace"));
    }
    p.text(r.tr(kCd, " per RH "));
    p.text(r.tr(kCd, limited ? "a tempo" : "illimitata"));
    p.text(" / Mn");
    p.sLxy(104.5);
    if (Si == 0.0) {
        p.text("Si/Mn      -");
        p.sL0y(1.0);
        p.text(r.tr(kCd, "  -  calcolo non elaborabile - situazione non gravosa"));
    } else {
        p.text("Si/Mn >");
        p.text(r.fVq(fq2(cdiv(Si, Mn))));
        valueLine(r, 1.0, "Spessore minimo occorrente per RH, mm", 110, false,
                  "Si  =", r.fVq(fq2(Si)));
    }
    // The ISO root strength holds for a case at least 0.15·Mn deep; an induction-hardened case
    // that stops short of the root is not concerned.
    if (Si < 0.15 * Mn && gear.materialCode != kInductionHardened) {
        p.sL0y(1.5);
        p.text(r.tr(kCd, "(NB:  le indicazioni ISO  o r i g i n a r i e  della tensione "));
        p.sLq('s');
        p.text("F_lim,");
        p.sL0y(1.0);
        p.text(r.tr(kCd, "  limite convenzionale di fatica a rottura, valgono per  Si >"));
        p.text(r.fVq(fq2(0.15 * Mn)));
        p.text(" mm)");
    }
    if (!f.T[2 + g].empty()) {
        p.sL0y(1.5);
        p.text(f.T[2 + g]);
    }
    p.rule(Rule::Full);
}

}  // namespace

void printCaseDepthReport(Report& r) {
    bool pinionPrinted = false;
    if (const std::optional<IndurFile> pinion = readCaseDepthFile(r, kIndur1FileName)) {
        r.setCaseMode(pinion->gearSelector);
        if (r.caseMode == 1 || r.caseMode == 3) {
            newPage(r);
            gearBlock(r, *pinion, 1, alike(r, *pinion));
            pinionPrinted = true;
        }
        if (const std::optional<IndurFile> wheel = readCaseDepthFile(r, kIndur2FileName)) {
            r.setCaseMode(wheel->gearSelector);
            if (!alike(r, *wheel) && (r.caseMode == 2 || r.caseMode == 3)) {
                if (!pinionPrinted) newPage(r);
                gearBlock(r, *wheel, 2, false);
            }
        }
    }
    // A missing or unreadable file ends the page with what was printed.
    if (r.caseMode != 0) {
        r.setCaseMode(0);
        r.page.endPage();
    }
}

}  // namespace tkz::report
