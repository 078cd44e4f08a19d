#pragma once
// The factor-archive editor's window (tkzdati). It lays out the window, starts in call mode 0
// (the archive list) or 2 (started by the workstation with a working set Dhf that carries a
// run label), keeps the five commands, the key line Text88 and the 25 cells, and dispatches
// every key and click: the pages (list, data, help, incompatibility) are drawn by the
// shell's procedures, the inputs go to the dialogue they serve (row input, hardness,
// material choice, write and print) behind ui/dialogue.h.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "archive/editor_state.h"
#include "ui/dialogue.h"
#include "ui/form.h"
#include "ui/printing.h"

namespace tkz::archive {

inline constexpr const char* kWorkingSetName = "Dhf";
inline constexpr const char* kCaption =
    "    TKZdati  -  Predisposizione archivio fattori per lettura automatica da Tkzaut";

// Where a printout goes. documentName names the printout ("tkzdati-7"); a PDF back-end makes
// its file name of it. Returns nothing when there is no way to print.
using PrintSinkFactory =
    std::function<std::unique_ptr<ui::PrintSink>(const std::string& documentName)>;

class Editor : public ui::Form {
public:
    // folder: the working folder (the current directory of the program).
    explicit Editor(std::filesystem::path folder = std::filesystem::current_path(),
                    PrintSinkFactory printers = {});
    ~Editor() override;

    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }
    const std::filesystem::path& folder() const { return folder_; }

    // ---- the shell's procedures --------------------------------------------------------

    // The text area: 210 x 125 with the left edge at -10, Times New Roman (bold at base + 2
    // above 1000 pixels, else 11).
    void setTextArea();
    // Text cursor to (x, y).
    void setCursor(double x, double y);
    // Text at the cursor; a second call continues the same line.
    void put(std::string_view text);
    // put(), then a new line.
    void putLine(std::string_view text, double step);
    // A new line: y moves down by 4.5 units times the step, x returns to 0.
    void newLine(double step);
    // A letter of the Symbol font (the greater-or-equal sign is "\xB3") continuing the line,
    // a little above it; the line goes on in MS Sans Serif.
    void sLq(std::string_view symbolLetter);
    // Hides the prompts (boxes emptied and enabled), Text8..10, Label8..10 and the cells.
    void hidePrompts();
    // All 25 cells emptied and visible, row 4 enabled.
    void showCells();
    // Every cell in the window's colour.
    void clearHighlights();
    // The cell of row r (Text11..Text35).
    ui::Control& cell(int row);
    void focusKeyLine();
    // Label<k> with its text above Text<k> holding `text`, both shown, the focus on the box.
    void showPrompt(int k, std::string_view label, std::string_view text = {});
    // Writes the set to folder/fileName (records 1..6, the set name being the file name).
    // Empty when it was written; otherwise the message for the user (the earlier file is
    // left as it was).
    std::string writeSet(const std::string& fileName);
    // A message on the line under the cells, for what went wrong (or where a printout went).
    void tell(std::string_view message);
    // The sink for a printout, or nothing when there is no way to print.
    std::unique_ptr<ui::PrintSink> openPrinter(const std::string& documentName);
    // At most 1000 pixels: the small-window fonts.
    bool narrowWindow() const { return state_.windowWidthPx <= 1000; }

    // The input opened by a click on row r of the data page.
    void openRow(int row);

    // ---- form handlers -----------------------------------------------------------------

    void onStart() override;
    void onClick(const std::string& name) override;
    void onKey(const std::string& name, int& key) override;
    void onMove(const std::string& name) override;

private:
    void keyLine(int key);
    void leavePage();
    void runCommand(int number);
    ui::Dialogue* promptOwner() const;

    std::filesystem::path folder_;
    PrintSinkFactory printers_;
    EditorState state_;
    std::unique_ptr<ui::Dialogue> rowInput_;
    std::unique_ptr<ui::Dialogue> hardness_;
    std::unique_ptr<ui::Dialogue> material_;
    std::unique_ptr<ui::Dialogue> writePrint_;
};

}  // namespace tkz::archive
