// `tkz plot CASE.toml --out DIR [--dir WORKDIR] [--lang it|en]`: rates a case of `tkz rate`
// (run label from CODICI of WORKDIR, as `tkz rate` takes it; no result files are written) and
// writes the pictures of the run into DIR, each as SVG and PNG: the life curves for pitting and
// for bending (life_pitting, life_bending) and the tooth roots with their critical sections
// (tooth_root). They are the pages `tkz report --plots` adds to the report, drawn from the run's
// own lives and root search. The paths written go to the standard output.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "cli/toml_input.h"
#include "engine/calc.h"
#include "engine/life_plots.h"
#include "engine/root_picture.h"
#include "engine/tool_refused.h"
#include "formats/format_error.h"
#include "kernel/checked.h"
#include "report/page.h"
#include "report/plot_life_page.h"
#include "report/plot_root_page.h"
#include "report/report_data.h"
#include "ui/file_write.h"
#include "ui/printing.h"
#include "ui/svg_page.h"
#ifdef TKZ_REPORT_PDF
#include "ui/qt/print_sinks.h"
#endif

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;
using report::Language;

constexpr const char* kUsage = "usage: tkz plot CASE.toml --out DIR [--dir WORKDIR] [--lang it|en]";

struct PlotArgs {
    fs::path caseFile;
    fs::path out;
    fs::path workdir = ".";
    Language lang = Language::Italian;
};

bool parseArgs(const std::vector<std::string>& args, PlotArgs& a) {
    bool haveCase = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        if ((s == "--out" || s == "--dir" || s == "--lang") && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (s == "--out") {
                a.out = v;
            } else if (s == "--dir") {
                a.workdir = v;
            } else if (v == "it" || v == "en") {
                a.lang = v == "it" ? Language::Italian : Language::English;
            } else {
                return false;
            }
        } else if (!s.empty() && s[0] != '-' && !haveCase) {
            a.caseFile = s;
            haveCase = true;
        } else {
            return false;
        }
    }
    return haveCase && !a.out.empty();
}

int fail(int status, const std::string& message) {
    std::cerr << "tkz plot: " << message << "\n";
    return status;
}

// Keeps the pages as they are composed.
class PageStore final : public ui::PrintSink {
public:
    void printPage(const ui::PrintPage& page) override { pages.push_back(page); }
    std::string finish() override { return {}; }
    std::vector<ui::PrintPage> pages;
};

struct NamedPage {
    std::string name;
    ui::PrintPage page;
};

std::vector<NamedPage> composePages(const RatingState& st, const RunLabel& label, Language lang,
                                    const ui::FontMetrics& metrics) {
    PageStore store;
    report::ReportPrinter printer(lang, store, metrics);
    printer.setPageNumbers(false);
    const std::string job =
        lang == Language::Italian ? label.text : report::jobTextEnglish(label.number);
    report::printLifePlotPage(printer, job, runLifePlot(st, LifeMode::Pitting));
    report::printLifePlotPage(printer, job, runLifePlot(st, LifeMode::Bending));
    report::printRootPicturePage(printer, job, runRootPictures(st));
    const char* names[] = {"life_pitting", "life_bending", "tooth_root"};
    std::vector<NamedPage> out;
    for (std::size_t k = 0; k < store.pages.size() && k < 3; ++k) {
        out.push_back({names[k], store.pages[k]});
    }
    return out;
}

int plot(const std::vector<std::string>& args) {
    PlotArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    const std::string where = a.caseFile.string() + ": ";

    PreparedRun run;
    try {
        const RateCase c = readRateCase(a.caseFile);
        run = prepareRun(c, a.workdir);
    } catch (...) {
        const CaseFailure f = caseFailure(std::current_exception(), where);
        return fail(f.status, f.message);
    }
    for (const std::string& note : run.notes) std::cerr << "tkz plot: note: " << note << "\n";

#ifdef TKZ_REPORT_PDF
    ui::qt::ensureGuiApplication();
    const ui::FontMetrics& metrics = ui::qt::printerMetrics();
#else
    const ui::FontMetrics& metrics = report::approxPrinterMetrics();
#endif
    RatingState& st = run.state;
    std::vector<NamedPage> pages;
    try {
        sCalc(st);
        pages = composePages(st, run.label, a.lang, metrics);
    } catch (const ToolRefused& e) {
        return fail(kToolRefused,
                    where + toolRefusedLine(e.gear(), e.userCutter(), st.options.methodCode));
    } catch (const CalcError& e) {
        return fail(kCalcError, where + calcFailureLine(e));
    }

    std::error_code ec;
    fs::create_directories(a.out, ec);
    if (!fs::is_directory(a.out))
        return fail(kFileError, "cannot make the folder " + a.out.string() +
                                    (ec ? ": " + ec.message() : std::string()));
    try {
        for (const NamedPage& p : pages) {
            const fs::path svg = a.out / (p.name + ".svg");
            if (!ui::writeFileAtomically(svg.string(), ui::svgPage(p.page)))
                throw ui::fileNotWritten(svg);
            std::cout << svg.string() << "\n";
#ifdef TKZ_REPORT_PDF
            const fs::path png = a.out / (p.name + ".png");
            ui::qt::writePagePng(p.page, png);
            std::cout << png.string() << "\n";
#endif
        }
    } catch (const ui::PrintError& e) {
        return fail(kFileError, e.what());
    }
#ifndef TKZ_REPORT_PDF
    std::cerr << "tkz plot: this build has no PNG output (built without Qt): SVG only\n";
#endif
    return kOk;
}

const Registrar registrar(
    {.name = "plot",
     .usage = {"CASE.toml --out DIR [--dir WORKDIR] [--lang it|en]"},
     .summary = "rate a case, write its life curves and tooth roots as SVG and PNG",
     .description =
         "Rates one case of `tkz rate` without writing result files and draws, each as SVG and "
         "PNG in DIR: the life curves for pitting and for breakage of both gears with the "
         "duty's levels and their damage shares (life_pitting, life_bending), and the "
         "generated tooth roots with the critical section of the method (tooth_root).",
     .options = {{"--out DIR", "the folder the pictures are written to"},
                 {"--dir WORKDIR",
                  "the working folder where archive sets are read (default: the current "
                  "folder)"},
                 {"--lang it|en", "the language of the texts (default: it)"}},
     .examples = {"tkz init /tmp/tkz-demo",
                  "tkz plot {data}/examples/file1.toml --dir /tmp/tkz-demo --out "
                  "/tmp/tkz-demo/plots --lang en"}},
    plot);

}  // namespace
}  // namespace tkz::cli
