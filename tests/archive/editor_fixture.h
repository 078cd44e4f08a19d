#pragma once
// An editor on the form model in a working folder of its own (seeded with the shipped sets
// Dhf1..Dhf5), started, with printouts caught by a text sink; helpers that click and type as
// a user would (every key an event) and read the window back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "archive/editor.h"
#include "formats/factor_set_file.h"
#include "ui/keys.h"
#include "ui/printing.h"

namespace tkz::archive::testing {

namespace fs = std::filesystem;

inline const fs::path kShippedData = fs::path(TKZ_SOURCE_DIR) / "data";

// A folder named after the running test, emptied.
inline fs::path freshFolder(const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("tkz_ed_") + info->test_suite_name() + "_" + info->name() + suffix;
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path dir = fs::path(::testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A working folder with the shipped Dhf1..Dhf5.
inline fs::path seededFolder(const std::string& suffix = "") {
    const fs::path dir = freshFolder(suffix);
    for (int k = 1; k <= 5; ++k)
        fs::copy_file(kShippedData / archiveFileName(k), dir / archiveFileName(k));
    return dir;
}

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A set of zeros with the given material codes.
inline FactorSet zeroSet(int pinion, int wheel) {
    FactorSet s;
    s.setName = "Dhf9";
    s.materialCode[1] = pinion;
    s.materialCode[2] = wheel;
    return s;
}

// The working set as the workstation hands it over: six records and record 7.
inline void handOver(const fs::path& dir, const FactorSet& set, const std::string& label,
                     const std::string& description) {
    writeWorkingSet(dir / "Dhf", set, label, description);
}

// Printouts land here; `fail` makes the next printout fail as a printer would.
// With a file, the pages are also written there as the text back-end writes a document.
struct Printer {
    std::vector<std::string> documents;
    std::string text;
    std::string failure;
    std::string destination;
    fs::path file;
};

class PrinterSink final : public ui::PrintSink {
public:
    explicit PrinterSink(Printer& p) : p_(p), sink_(p.file) {}
    void printPage(const ui::PrintPage& page) override {
        if (!p_.failure.empty()) throw ui::PrintError(p_.failure);
        sink_.printPage(page);
    }
    std::string finish() override {
        p_.text += sink_.text();
        const std::string written = sink_.finish();
        return written.empty() ? p_.destination : written;
    }

private:
    Printer& p_;
    ui::TextPrintSink sink_;
};

class Session {
public:
    explicit Session(fs::path folder = seededFolder(), int widthPx = 1280)
        : dir(std::move(folder)),
          e(dir, [this](const std::string& document) -> std::unique_ptr<ui::PrintSink> {
              printer.documents.push_back(document);
              return std::make_unique<PrinterSink>(printer);
          }) {
        e.setScreenSize(widthPx, 1024);
        e.setWindowSize(widthPx, 1000);
        e.start();
    }

    EditorState& st() { return e.state(); }

    void click(const std::string& name) {
        const ui::Delivery d = e.click(name);
        ASSERT_EQ(d, ui::Delivery::Delivered) << name << " " << ui::ignoredReason(d);
    }
    void key(const std::string& box, int k) {
        const ui::Delivery d = e.key(box, k);
        ASSERT_EQ(d, ui::Delivery::Delivered) << box << " " << ui::ignoredReason(d);
    }
    // Types the text (UTF-8 bytes below 0x80 only) into the box and confirms it with Enter.
    void enter(const std::string& box, const std::string& text) {
        for (char c : text) key(box, static_cast<unsigned char>(c));
        key(box, ui::kKeyEnter);
    }
    void keyLine(int k = ui::kKeyEnter) { key("Text88", k); }
    // A click on the cell of row r.
    void row(int r) { click("Text" + std::to_string(10 + r)); }
    const std::string& cell(int r) { return e.cell(r).text; }

    Printer printer;
    fs::path dir;
    Editor e;
};

// Every text drawn since the last clear, in order.
inline std::vector<ui::TextItem> texts(const Editor& e) {
    std::vector<ui::TextItem> out;
    for (const ui::DrawItem& item : e.textArea().items())
        if (const auto* t = std::get_if<ui::TextItem>(&item)) out.push_back(*t);
    return out;
}

inline std::string allText(const Editor& e) {
    std::string s;
    for (const ui::TextItem& t : texts(e)) s += t.text + "\n";
    return s;
}

inline bool drew(const Editor& e, const std::string& text) {
    for (const ui::TextItem& t : texts(e))
        if (t.text == text) return true;
    return false;
}

inline bool drewPart(const Editor& e, const std::string& part) {
    return allText(e).find(part) != std::string::npos;
}

}  // namespace tkz::archive::testing
