// The whole report of an 8-level run, composed and written as a PDF: by ISO 6336 (file1, spur)
// and by ANSI/AGMA 2001 (file2, helical), in Italian. The result files are made once with the
// built tkz (init, rate) before the timing; each iteration reads them, composes every section
// with the real fonts' metrics and writes the PDF.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "report/driver.h"
#include "ui/qt/print_sinks.h"

namespace {

namespace fs = std::filesystem;
using namespace tkz;

const fs::path kSource = TKZ_SOURCE_DIR;
const fs::path kBin = TKZ_BIN_DIR;

std::string caseText(const std::string& example, const char* method) {
    std::ifstream in(kSource / "data" / "examples" / (example + ".toml"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The example's own pair, factor set and options; the method, the geometry page and 8
    // levels of falling torque here.
    const std::size_t duty = text.find("[duty]");
    std::string head = text.substr(0, duty);
    std::string tail = text.substr(duty);
    const std::size_t levels = tail.find("levels = [");
    const std::size_t end = tail.find("]\n", levels) + 2;
    const double t1 = example == "file1" ? 9000 : 60;
    const double n1 = example == "file1" ? 300 : 2800;
    std::string table = "levels = [\n";
    for (int k = 0; k < 8; ++k) {
        table += "  { n1 = " + std::to_string(n1) + ", t1 = " + std::to_string(t1 * (1 - 0.1 * k)) +
                 ", hours = " + std::to_string(1000 * (k + 1)) + " },\n";
    }
    table += "]\n";
    tail.replace(levels, end - levels, table);
    for (const char* key : {"method = ", "version = ", "geometry_print = "}) {
        const std::size_t at = head.find(key);
        head.erase(at, head.find('\n', at) - at + 1);
    }
    const std::size_t g = head.find("geometry = ");
    head.replace(g, head.find('\n', g) - g,
                 "geometry = \"" + (kSource / "data" / example).string() + "\"");
    return std::string("method = \"") + method + "\"\nversion = \"standard\"\ngeometry_print = true\n" +
           head + tail;
}

// A working folder with the result files of the case (made once per program run).
fs::path folderFor(const std::string& example, const char* method) {
    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("tkz-bench-report-" + std::to_string(seed()));
    fs::create_directories(dir);
    std::ofstream(dir / "case.toml") << caseText(example, method);
    const std::string env = "TKZ_DATA_DIR='" + (kSource / "data").string() + "' ";
    const std::string cmd = "cd '" + dir.string() + "' && " + env + "'" + (kBin / "tkz").string() +
                            "' init . >/dev/null && " + env + "'" + (kBin / "tkz").string() +
                            "' rate case.toml --dir . >/dev/null";
    if (std::system(cmd.c_str()) != 0) return {};
    return dir;
}

void composeAndWrite(benchmark::State& state, const std::string& example, const char* method) {
    ui::qt::ensureGuiApplication();
    const fs::path dir = folderFor(example, method);
    if (dir.empty()) {
        state.SkipWithError("could not rate the case (build tkz first)");
        return;
    }
    for (auto _ : state) {
        const std::unique_ptr<ui::PrintSink> sink = ui::qt::makePdfSink(dir / "report.pdf");
        const report::ReportOutcome outcome = report::composeReport(
            report::Language::Italian, dir, *sink, ui::qt::printerMetrics());
        if (outcome.status != report::ReportOutcome::Status::Printed) {
            state.SkipWithError(outcome.detail.c_str());
            break;
        }
        benchmark::DoNotOptimize(sink->finish());
    }
    std::error_code ec;
    const auto bytes = fs::file_size(dir / "report.pdf", ec);
    state.counters["pdf_bytes"] = ec ? 0.0 : static_cast<double>(bytes);
    fs::remove_all(dir, ec);
}

void BM_ReportIso8Levels(benchmark::State& state) {
    composeAndWrite(state, "file1", "iso");
}
void BM_ReportAgma8Levels(benchmark::State& state) {
    composeAndWrite(state, "file2", "agma");
}

BENCHMARK(BM_ReportIso8Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportAgma8Levels)->Unit(benchmark::kMillisecond);

}  // namespace
