#pragma once
// Printing without a toolkit. A printed page is a display list in printer units (the
// report's 203.4 x 272.9 with the left edge at -30, the editor's sheet); a PrintSink takes
// the pages of one run in order, each page a print job of its own, and says at the end where
// they went. Back-ends: the text sink below (tests, diffs), and in ui/qt the PDF file and the
// system printer.
//
// Text items on a page carry their real x: whoever composes a page measures continued runs
// with the metrics it was given, so every back-end draws the same thing at the same place.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/text_area.h"

namespace tkz::ui {

struct PrintPage {
    Scale scale;
    std::vector<DrawItem> items;
};

// A page that could not be printed or a document that could not be written; the message is
// meant for the user.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A document file that could not be written: its path and the system's error number
    // (errno), so that a program can say why in its own words.
    PrintError(const std::string& message, std::filesystem::path file, int code)
        : std::runtime_error(message), file_(std::move(file)), code_(code) {}

    const std::filesystem::path& file() const { return file_; }
    int code() const { return code_; }

private:
    std::filesystem::path file_;
    int code_ = 0;
};

// The PrintError of a document file that writeFileAtomically could not write (errno set).
PrintError fileNotWritten(const std::filesystem::path& file);

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // One page, one print job. Throws PrintError.
    virtual void printPage(const PrintPage& page) = 0;
    // Ends the run: writes what is still to be written. Returns where the pages went (a file
    // path, a printer name), empty when there is nothing to tell. Throws PrintError.
    virtual std::string finish() = 0;
};

// One line per drawn item, in drawing order:
//   PAGE x y "FONT" SIZE BOLD "TEXT"          (text; x, y in printer units, 3 decimals)
//   PAGE line x1 y1 x2 y2
//   PAGE box x1 y1 x2 y2 FILL
// Texts in double quotes, a quote inside doubled.
std::string printPageText(int pageNumber, const PrintPage& page);

// Collects the text of every page; with a file, writes it there (atomically) at finish().
class TextPrintSink final : public PrintSink {
public:
    TextPrintSink() = default;
    explicit TextPrintSink(std::filesystem::path file) : file_(std::move(file)) {}

    void printPage(const PrintPage& page) override;
    std::string finish() override;

    const std::string& text() const { return text_; }
    int pages() const { return pages_; }

private:
    std::filesystem::path file_;
    std::string text_;
    int pages_ = 0;
};

}  // namespace tkz::ui
