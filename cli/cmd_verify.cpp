// `tkz verify [--pdf FILE]`: rates the built-in reference cases (verify/ of the shipped data):
// the sample cases against their recorded results, the published examples against the values
// they publish, and prints per quantity the suite's value, the published one, the deviation and
// the standard. A deviation beyond the allowed one, a sample that differs from its record or a
// reference that cannot be rated ends with exit status 1. --pdf prints the same page as a PDF.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/verify_check.h"
#include "cli/verify_page.h"
#include "formats/data_dir.h"
#include "formats/format_error.h"
#ifdef TKZ_REPORT_PDF
#include "ui/qt/print_sinks.h"
#endif

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: tkz verify [--pdf FILE]";

int verify(const std::vector<std::string>& args) {
    fs::path pdf;
    if (args.size() == 2 && args[0] == "--pdf" && !args[1].empty()) {
        pdf = args[1];
    } else if (!args.empty()) {
        std::cerr << kUsage << "\n";
        return kBadInput;
    }
#ifndef TKZ_REPORT_PDF
    if (!pdf.empty()) {
        std::cerr << "tkz verify: this build has no PDF output (built without Qt)\n";
        return kBadInput;
    }
#endif
    const std::optional<fs::path> data = findDataDir();
    if (!data) {
        std::cerr << "tkz verify: the shipped data is not found (set TKZ_DATA_DIR)\n";
        return kFileError;
    }
    Verification v;
    try {
        v = runVerification(*data / "verify");
    } catch (const FileError& e) {
        std::cerr << "tkz verify: " << e.what() << "\n";
        return kFileError;
    }
    const std::vector<std::string> lines = verificationLines(v);
    for (const std::string& l : lines) std::cout << l << "\n";
#ifdef TKZ_REPORT_PDF
    if (!pdf.empty()) {
        try {
            ui::qt::ensureGuiApplication();
            const std::unique_ptr<ui::PrintSink> sink = ui::qt::makePdfSink(pdf);
            for (const ui::PrintPage& p : verificationPages(lines)) sink->printPage(p);
            const std::string where = sink->finish();
            if (!where.empty()) std::cout << where << "\n";
        } catch (const ui::PrintError& e) {
            std::cerr << "tkz verify: " << e.what() << "\n";
            return kFileError;
        }
    }
#endif
    return v.passed() ? kOk : 1;
}

const Registrar registrar(
    {.name = "verify",
     .usage = {"[--pdf FILE]"},
     .summary = "rate the reference cases against their recorded and published results",
     .description =
         "Rates the reference cases shipped with the suite: the sample cases by every method "
         "against their recorded results, and published worked examples entered as "
         "self-contained cases. Prints per quantity the suite's value, the published one, the "
         "deviation, the deviation allowed and the standard; where the suite's method knowingly "
         "differs the line gives the reason. Exits 1 when a deviation goes beyond its "
         "allowance.",
     .options = {{"--pdf FILE", "also print the page to a PDF"}},
     .examples = {"tkz verify"}},
    verify);

}  // namespace
}  // namespace tkz::cli
