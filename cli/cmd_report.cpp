// `tkz report [--lang it|en] [--dir WORKDIR] [--pdf FILE] [--text FILE] [--plots]`: the report
// of the result files in WORKDIR (default: the current folder), composed as Vuvori (it) or Vidu
// (en) compose it, without a window. --plots adds the pictures: a page of life curves after the
// pitting and after the bending section, the tooth roots after the bending section. --text
// writes the text back-end (one line per drawn item); --pdf the PDF; with neither, the PDF goes
// to WORKDIR under the program's name and the job number ("Vuvori-12.pdf"). The paths written go
// to the standard output.
//
// The text alone is composed with the deterministic metrics (the same on every machine);
// with a PDF, both are composed with the real fonts' metrics.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/report_root_pictures.h"
#include "report/driver.h"
#include "report/page.h"
#include "ui/printing.h"
#ifdef TKZ_REPORT_PDF
#include "ui/qt/print_sinks.h"
#endif

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;
using report::Language;

constexpr const char* kUsage =
    "usage: tkz report [--lang it|en] [--dir WORKDIR] [--pdf FILE] [--text FILE] [--plots]";

struct ReportArgs {
    Language lang = Language::Italian;
    fs::path workdir = ".";
    fs::path pdf;
    fs::path text;
    bool plots = false;
};

bool parseArgs(const std::vector<std::string>& args, ReportArgs& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--plots") {
            out.plots = true;
            continue;
        }
        if (i + 1 >= args.size()) return false;
        const std::string& v = args[++i];
        if (a == "--lang" && (v == "it" || v == "en")) {
            out.lang = v == "it" ? Language::Italian : Language::English;
        } else if (a == "--dir") {
            out.workdir = v;
        } else if (a == "--pdf") {
            out.pdf = v;
        } else if (a == "--text") {
            out.text = v;
        } else {
            return false;
        }
    }
    return true;
}

// Keeps the pages, so they can go to the back-ends once the job number is known.
class PageStore final : public ui::PrintSink {
public:
    void printPage(const ui::PrintPage& page) override { pages.push_back(page); }
    std::string finish() override { return {}; }
    std::vector<ui::PrintPage> pages;
};

std::string deliver(const std::vector<ui::PrintPage>& pages, ui::PrintSink& sink) {
    for (const ui::PrintPage& p : pages) sink.printPage(p);
    return sink.finish();
}

int report(const std::vector<std::string>& args) {
    ReportArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
    const bool wantPdf = !a.pdf.empty() || a.text.empty();
#ifndef TKZ_REPORT_PDF
    if (wantPdf) {
        std::cerr << "tkz report: this build has no PDF output (built without Qt); use --text FILE\n";
        return kBadInput;
    }
    const ui::FontMetrics& metrics = report::approxPrinterMetrics();
#else
    if (wantPdf) ui::qt::ensureGuiApplication();
    const ui::FontMetrics& metrics =
        wantPdf ? ui::qt::printerMetrics() : report::approxPrinterMetrics();
#endif

    PageStore store;
    report::ReportOptions options;
    options.plots = a.plots;
    if (a.plots) options.rootPictures = reportRootPictures;
    const report::ReportOutcome outcome =
        report::composeReport(a.lang, a.workdir, store, metrics, options);
    using Status = report::ReportOutcome::Status;
    if (outcome.status == Status::NoWxy || outcome.status == Status::FileError) {
        std::cerr << "tkz report: " << outcome.detail << "\n";
        return kFileError;
    }
    try {
        if (!a.text.empty()) {
            ui::TextPrintSink text(a.text);
            std::cout << deliver(store.pages, text) << "\n";
        }
#ifdef TKZ_REPORT_PDF
        if (wantPdf) {
            const fs::path pdf = !a.pdf.empty()
                                     ? a.pdf
                                     : a.workdir / report::pdfFileName(a.lang, outcome.jobNumber);
            const std::unique_ptr<ui::PrintSink> sink = ui::qt::makePdfSink(pdf);
            const std::string where = deliver(store.pages, *sink);
            if (!where.empty()) std::cout << where << "\n";
        }
#endif
    } catch (const ui::PrintError& e) {
        std::cerr << "tkz report: " << e.what() << "\n";
        return kFileError;
    }
    if (outcome.status == Status::CannotCompute) {
        std::cerr << report::kErrorExitWithMouse << "\n(" << outcome.detail << ")\n";
        return kCalcError;
    }
    return kOk;
}

const Registrar registrar(
    {.name = "report",
     .usage = {"[--lang it|en] [--dir WORKDIR] [--pdf FILE] [--text FILE] [--plots]"},
     .summary = "print the report of the last run as PDF (Italian or English)",
     .description =
         "Prints the report of the last run in the working folder from its result files, as "
         "the report printers Vuvori (Italian) and Vidu (English) print it: the general report "
         "with the load levels and the overload factors, the geometry section when the run "
         "asked for it, the pitting report and the bending report, or the hardened-case page "
         "after `tkz case-depth --report`. The PDF goes to WORKDIR/Vuvori-N.pdf or "
         "WORKDIR/Vidu-N.pdf (N the run number) unless --pdf names a file. The paths written "
         "are printed.",
     .options = {{"--lang it|en", "the language of the report (default: it)"},
                 {"--dir WORKDIR",
                  "the folder with the result files (default: the current folder)"},
                 {"--pdf FILE", "write the PDF to FILE"},
                 {"--text FILE",
                  "write every drawn item as one line of text to FILE (without --pdf, no PDF "
                  "is written)"},
                 {"--plots",
                  "add the life curves after the pitting and the bending section and the tooth "
                  "roots after the bending section"}},
     .examples = {"tkz report --lang en --dir /tmp/tkz-demo"}},
    report);

}  // namespace
}  // namespace tkz::cli
