#pragma once
// The printing back-ends of the window programs and of `tkz`: a PDF file (all pages of one
// run in one document, in order) and a system printer through Qt print support (each page its
// own job). Pages are painted with an unscaled painter: printer units are taken as
// millimetres, centred on an A4 sheet, converted to device units here; fonts in points.
//
// Needs a QGuiApplication (fonts).
#include <filesystem>
#include <memory>
#include <string>

#include "ui/font_metrics.h"
#include "ui/printing.h"

namespace tkz::ui::qt {

// The metrics of the real fonts in printer units (millimetres), for composing pages.
const FontMetrics& printerMetrics();

// All pages into one PDF, written (atomically) at finish(); finish() returns its path. A run
// without pages writes nothing and returns "".
std::unique_ptr<PrintSink> makePdfSink(const std::filesystem::path& file);

// Each page as its own job on the named printer ("default": the system's default). Throws
// PrintError when there is no such printer.
std::unique_ptr<PrintSink> makePrinterSink(const std::string& printer);

// The printer named by TKZ_PRINTER when it is set (a name or "default"), else a PDF at
// pdfFile.
std::unique_ptr<PrintSink> makePrintSink(const std::filesystem::path& pdfFile);

// One page as a PNG picture of the page's scale (no paper margins), white background, at
// dotsPerMm; written atomically. Throws PrintError.
void writePagePng(const PrintPage& page, const std::filesystem::path& file, double dotsPerMm = 8.0);

}  // namespace tkz::ui::qt

namespace tkz::ui::qt {

// For programs without a window (tkz): a QGuiApplication on the offscreen platform (unless
// QT_QPA_PLATFORM says otherwise) with the font substitutions, made once; an application
// that already runs is kept.
void ensureGuiApplication();

}  // namespace tkz::ui::qt
