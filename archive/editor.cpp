#include "archive/editor.h"

#include <exception>
#include <filesystem>

#include "archive/data_page.h"
#include "archive/hardness_dialogue.h"
#include "archive/help_page.h"
#include "archive/incompatibility_page.h"
#include "archive/layout.h"
#include "archive/list_page.h"
#include "archive/material_choice.h"
#include "archive/row_input.h"
#include "archive/write_print_dialogue.h"
#include "formats/factor_set_file.h"
#include "formats/file_lookup.h"
#include "formats/write_problem.h"
#include "ui/keys.h"

namespace tkz::archive {

namespace {

constexpr double kLineHeight = 4.5;  // one text line in text-area units
constexpr double kTellY = 114;       // under the last cell
constexpr int kFirstCell = 11;       // Text11 is row 1

int controlNumber(const std::string& name, ui::ControlKind kind) {
    const auto id = ui::parseControlName(name);
    return (id && id->kind == kind) ? id->number : 0;
}

int cellRow(const std::string& name) {
    const int n = controlNumber(name, ui::ControlKind::Text);
    return n >= kFirstCell && n < kFirstCell + kRows ? n - kFirstCell + 1 : 0;
}

}  // namespace

Editor::Editor(std::filesystem::path folder, PrintSinkFactory printers)
    : folder_(std::move(folder)),
      printers_(std::move(printers)),
      rowInput_(makeRowInput(*this)),
      hardness_(makeHardnessDialogue(*this)),
      material_(makeMaterialChoice(*this)),
      writePrint_(makeWritePrintDialogue(*this)) {}

Editor::~Editor() = default;

// ---- start-up ----------------------------------------------------------------------------

void Editor::onStart() {
    EditorState& s = state_;
    // 1. The measures.
    s.windowWidthPx = windowWidth();
    // 2. The layout.
    layOutControls(*this);
    setCaption(kCaption);
    textArea().setBackColor(ui::kWhite);
    // 3. The fonts.
    s.baseFontSize = applyFonts(*this, s.windowWidthPx);
    // 4. The text area, no prompts, nothing to check or write yet.
    setTextArea();
    hidePrompts();
    command(3).enabled = false;
    command(4).enabled = false;
    // 5. A working set handed over by the workstation, or the list.
    try {
        FactorSet working = readFactorSet(folder_ / kWorkingSetName);
        if (!working.runLabel.empty()) {
            s.set = std::move(working);
            s.callMode = kCalledByTkzaut;
            s.setFileName = kWorkingSetName;
            s.setNumber = setNumberText(s.set.setName);
            command(2).enabled = false;
            command(5).text = "Esc = ritorno";
            showDataPage(*this);
            return;
        }
    } catch (const std::exception&) {
        // Missing or unreadable: the editor was started on its own.
    }
    s.callMode = kStartedAlone;
    command(2).enabled = true;
    showListPage(*this);
}

// ---- the shell's procedures --------------------------------------------------------------

void Editor::setTextArea() {
    ui::TextArea& a = textArea();
    if (narrowWindow()) {
        a.setFont(ui::Font{"Times New Roman", 11, false});
    } else {
        a.setFont(ui::Font{"Times New Roman", double(state_.baseFontSize + 2), true});
    }
    a.setScale(-10, 0, 210, 125);
}

void Editor::setCursor(double x, double y) {
    state_.x = x;
    state_.y = y;
    textArea().setCurrent(x, y);
}

void Editor::put(std::string_view text) {
    textArea().printRun(text);
}

void Editor::putLine(std::string_view text, double step) {
    put(text);
    newLine(step);
}

void Editor::newLine(double step) {
    state_.lineStep = step;
    setCursor(0, state_.y + step * kLineHeight);
}

void Editor::sLq(std::string_view symbolLetter) {
    ui::TextArea& a = textArea();
    const bool bold = a.font().bold;
    // The glyph continues the line after what was put before it; the painter places it.
    a.setFontSize(narrowWindow() ? 12 : state_.baseFontSize + 3);
    a.setCurrentY(state_.y - 0.4);
    a.printSymbolRun(symbolLetter);
    a.setFont(
        ui::Font{"MS Sans Serif", double(narrowWindow() ? 10 : state_.baseFontSize + 2), bold});
    a.setCurrentY(state_.y);
}

void Editor::hidePrompts() {
    for (int k = 1; k <= 7; ++k) {
        label(k).visible = false;
        ui::Control& box = textBox(k);
        box.text.clear();
        box.enabled = true;
        box.locked = false;
        box.visible = false;
    }
    for (int k = 8; k <= 10; ++k) {
        label(k).visible = false;
        textBox(k).visible = false;
    }
    for (int r = 1; r <= kRows; ++r) cell(r).visible = false;
}

void Editor::showCells() {
    for (int r = 1; r <= kRows; ++r) {
        ui::Control& c = cell(r);
        c.text.clear();
        c.visible = true;
        c.enabled = true;
    }
}

void Editor::clearHighlights() {
    for (int r = 1; r <= kRows; ++r) cell(r).backColor = ui::kWhite;
}

ui::Control& Editor::cell(int row) {
    return textBox(kFirstCell - 1 + row);
}

void Editor::focusKeyLine() {
    setFocus("Text88");
}

void Editor::showPrompt(int k, std::string_view labelText, std::string_view text) {
    ui::Control& l = label(k);
    l.text = std::string(labelText);
    l.visible = true;
    ui::Control& box = textBox(k);
    box.text = std::string(text);
    box.visible = true;
    box.enabled = true;
    setFocus(box.name);
}

std::string Editor::writeSet(const std::string& fileName) {
    FactorSet out = state_.set;
    out.setName = fileName;
    const auto before = findFileNoCase(folder_, fileName);
    const bool hadOne = before && std::filesystem::is_regular_file(*before);
    try {
        writeFactorSet(folder_ / fileName, out);
    } catch (const std::exception& e) {
        return "Il file " + fileName + " non si è potuto scrivere: " + writeProblemItalian(e) +
               (hadOne ? ";  il file di prima resta com'era." : ".");
    }
    state_.set.setName = fileName;
    return {};
}

void Editor::tell(std::string_view message) {
    ui::TextArea& a = textArea();
    a.textAt(0, kTellY, message);
    a.setCurrent(state_.x, state_.y);
}

std::unique_ptr<ui::PrintSink> Editor::openPrinter(const std::string& documentName) {
    if (!printers_) return nullptr;
    return printers_(documentName);
}

void Editor::openRow(int row) {
    EditorState& s = state_;
    s.row = row;
    switch (row) {
        case 2:
        case 3:
            material_->open();
            break;
        case 4:
        case 10:
        case 18:
            hardness_->open();
            break;
        case 25:
            break;  // an empty row
        default:
            rowInput_->open();
            break;
    }
}

// ---- events ------------------------------------------------------------------------------

void Editor::onClick(const std::string& name) {
    EditorState& s = state_;
    if (name == ui::kWindow) {
        clearHighlights();
        if (s.helpFlag) {
            leavePage();
        } else {
            s.highlight = s.highlight ? 0 : 1;
        }
        return;
    }
    if (const int n = controlNumber(name, ui::ControlKind::Command)) {
        runCommand(n);
        return;
    }
    if (const int r = cellRow(name)) {
        switch (s.editState) {
            case kListState:
                loadSet(*this, r);
                break;
            case kDataState:
                openRow(r);
                break;
            case kPinionMaterial:
            case kWheelMaterial:
                material_->boxClick(name);
                break;
            default:
                break;
        }
        return;
    }
    const int k = controlNumber(name, ui::ControlKind::Text);
    if (k >= 1 && k <= 7) {
        if (ui::Dialogue* owner = promptOwner()) owner->boxClick(name);
    }
}

void Editor::onKey(const std::string& name, int& key) {
    if (name == "Text88") {
        // The key line is a dispatcher, never an input: it keeps no text.
        const int k = key;
        key = 0;
        keyLine(k);
        return;
    }
    if (name == ui::kWindow) {
        clearHighlights();
        return;
    }
    if (cellRow(name)) {
        key = 0;
        return;
    }
    const int k = controlNumber(name, ui::ControlKind::Text);
    if (k < 1 || k > 7) return;
    if (key == ui::kKeyEsc) {
        key = 0;  // Esc in a prompt box does nothing
        return;
    }
    if (ui::Dialogue* owner = promptOwner()) owner->boxKey(name, key);
}

void Editor::onMove(const std::string& name) {
    if (!cellRow(name)) return;
    clearHighlights();
    if (state_.highlight) control(name).backColor = ui::kYellow;
}

ui::Dialogue* Editor::promptOwner() const {
    const EditorState& s = state_;
    if (s.pageMode == kWriteDialogue) return writePrint_.get();
    if (s.editState == kHardnessState) return hardness_.get();
    if (s.editState == kPinionMaterial || s.editState == kWheelMaterial) return nullptr;
    if (s.editState > 10 && s.editState < 10 + kRows) return rowInput_.get();
    return nullptr;
}

void Editor::runCommand(int number) {
    EditorState& s = state_;
    switch (number) {
        case 1:
            showHelpPage(*this);
            break;
        case 2:
            s.highlight = 0;
            clearHighlights();
            showListPage(*this);
            break;
        case 3:
            showIncompatibilityPage(*this);
            break;
        case 4:
            writePrint_->open();
            break;
        case 5:
            // The working set is current already: every data page wrote it.
            quit(0);
            break;
        default:
            break;
    }
}

void Editor::keyLine(int key) {
    EditorState& s = state_;
    if (s.endAtNextKey) {
        quit(0);
        return;
    }
    if (key == ui::kKeyEsc) {
        if (s.callMode == kCalledByTkzaut) {
            const std::string problem = writeSet(kWorkingSetName);
            if (!problem.empty()) {
                // Ending now would hide that Tkzaut gets the set of before.
                tell(problem);
                return;
            }
        }
        quit(0);
        return;
    }
    if (s.helpFlag) {
        leavePage();
    } else if (s.pageMode == kIncompatibilityPage || s.editState == kDataState) {
        showDataPage(*this);
    }
    clearHighlights();
}

void Editor::leavePage() {
    EditorState& s = state_;
    s.helpFlag = 0;
    textArea().clear();
    if (s.callMode == kStartedAlone) {
        showListPage(*this);
    } else {
        showDataPage(*this);
    }
}

}  // namespace tkz::archive
