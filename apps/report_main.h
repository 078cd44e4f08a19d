#pragma once
// The main() of Vuvori and Vidu: the report window with the Qt printing back-ends (a PDF in
// the working folder, or the printer TKZ_PRINTER names); the path of the PDF goes to the
// standard output.
#include <filesystem>
#include <iostream>

#include "report/report_window.h"
#include "ui/qt/print_sinks.h"
#include "ui/qt/run_program.h"

inline int reportMain(tkz::report::Language lang, int argc, char** argv) {
    tkz::report::PrintBackend backend;
    backend.metrics = []() -> const tkz::ui::FontMetrics& { return tkz::ui::qt::printerMetrics(); };
    backend.openSink = [](const std::filesystem::path& pdf) {
        return tkz::ui::qt::makePrintSink(pdf);
    };
    backend.printed = [](const std::string& where) { std::cout << where << std::endl; };
    tkz::report::ReportWindow window(lang, std::filesystem::current_path(), std::move(backend));
    const int status = tkz::ui::qt::runProgram(window, argc, argv);
    if (!window.errorDetail().empty()) std::cerr << window.errorDetail() << "\n";
    return status;
}
