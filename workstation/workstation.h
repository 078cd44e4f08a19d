#pragma once
// The workstation's window: form TKZaut_M (tkzaut_m) or TKZaut (tkzaut, without the
// target-life adjustment). It lays out the window, runs the start-up and the splash, keeps
// the command bar and its enabling rule, and dispatches every key and click: the commands
// and the key line Text88 here, the prompt boxes to the dialogue they serve (dialogue.h).
// The procedures below are the shell's; the dialogues call them.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/run_inputs.h"
#include "ui/form.h"
#include "workstation/dialogue.h"
#include "workstation/state.h"

namespace tkz::workstation {

enum class Variant {
    WithTargetLife,  // tkzaut_m
    Base,            // tkzaut
};

class Workstation : public ui::Form {
public:
    // folder: the working folder (the current directory of the program).
    explicit Workstation(Variant variant,
                         std::filesystem::path folder = std::filesystem::current_path());
    ~Workstation() override;

    Variant variant() const { return variant_; }
    bool hasTargetLife() const { return variant_ == Variant::WithTargetLife; }
    // "TKZaut_M" or "TKZaut".
    const char* formName() const;
    const std::filesystem::path& folder() const { return folder_; }

    WorkstationState& state() { return state_; }
    const WorkstationState& state() const { return state_; }
    Dialogue& dialogue(DialogueId id);
    FactorDialogue& factorDialogue();
    // Puts another object in the place of a dialogue (tests watch the dispatcher with it).
    void setDialogue(DialogueId id, std::unique_ptr<Dialogue> dialogue);
    void setFactorDialogue(std::unique_ptr<FactorDialogue> dialogue);

    // ---- the shell's procedures --------------------------------------------------------

    // Back to the menu: the command bar, the enabling rule, dialogue code 0, focus on the
    // key line; draws the analysis-failure message when that flag is set.
    void sCommSi();
    // Hides the whole command bar and the prompts; clears the text area.
    void sCommNo();
    // The enabling rule of the command bar.
    void sCommDisEn();
    // Hides the prompt captions and boxes (boxes cleared and enabled), Label8, the factor
    // cells, Text41.
    void sLabTextNo();
    // The text area's scale 210 x 125 (left edge -10), font and line width.
    void sScalV();
    // Next line: y += line step x 4.3, x = 0, drawing position (0, y).
    void sL0y();
    // Drawing position to the text cursor (x, y).
    void sLxy();
    // A Greek letter (the Symbol font's letter: "a" for alpha ...) in front of a symbol.
    void sLq(std::string_view symbolLetter);
    // The start-up splash; the 4-second wait runs on a timer.
    void sMaschera();
    // Deletes the temporary files; ends the program unless the start-up marker is set.
    void sAllDelEnd();
    // Launches the output that the dialogue code names (11, 12, 13).
    void sOutOpz();
    // A new run label from CODICI (clears the case-depth results). A fresh CODICI made
    // because the old one was missing or malformed is told once in the text area.
    void sCodici();

    // ---- helpers for the dialogues -----------------------------------------------------

    // Text cursor to (x, y) and the drawing position with it.
    void setCursor(double x, double y);
    // Text at the drawing position; a second call continues the same line.
    void put(std::string_view text);
    // put(), then the line step and sL0y.
    void putLine(std::string_view text, double step);
    // The number typed into prompt box Text<k>, read with the decimal comma and rounded by
    // `round`; nothing, with the box emptied, the refusal in Label<k> and the focus on the
    // box, when the rounding overflows.
    std::optional<double> typedNumber(int k, double (*round)(double));
    // Focus back on the key line.
    void focusKeyLine();
    // Hides and shows a control by name.
    void show(std::string_view name, bool visible = true);
    // One rating run (sCalc) with the failure handling of the window: false after a
    // calculation error (message, the next key ends the program) or an analysis failure
    // (steps cleared, message, menu).
    bool runRating();
    // The same failure handling around any rating work (the target-life search).
    bool guardRating(const std::function<void()>& rate);
    // The result files (sFiles); false with a message in the text area when a file
    // could not be written.
    bool writeResultFiles();
    // Starts a sibling program ("Vuvori.exe" ...); false with a message when it could not.
    bool startProgram(std::string_view program);
    // The stand-in of a dialogue that is not built yet: clears what routes events to it,
    // returns to the menu and says "non ancora disponibile".
    void notAvailable(DialogueId id);
    // The screen pages of the summary (a key on the key line or a click on the window
    // while dialogue code 11 is in force).
    void screenPage(int key, bool fromWindow);
    // At most 1000 pixels: the small-window fonts.
    bool narrowWindow() const { return state_.windowWidthPx <= 1000; }

    // ---- form handlers -----------------------------------------------------------------

    void onStart() override;
    void onClick(const std::string& name) override;
    void onKey(const std::string& name, int& key) override;
    void onMove(const std::string& name) override;
    void onTimer(int id) override;
    void onClose() override;

private:
    void startUp();
    void endSplash();
    void runCommand(int number);
    void keyLine(int key);
    void boxKey(const std::string& box, int& key);
    void boxClick(const std::string& box);
    void windowClick();
    // The dialogue that a prompt box serves now, if any.
    bool boxOwner(const std::string& box, DialogueId& owner) const;
    void commandOne();
    void toggleMethod();
    void toggleVersion();
    void information();
    void helpPage();
    void targetLifeKey();
    void drawPendingNotice();
    // A state that the run cannot rate: the value at fault in the text area, the menu back.
    void refuseRating(const RunInputRefusal& refused);

    Variant variant_;
    std::filesystem::path folder_;
    WorkstationState state_;
    std::array<std::unique_ptr<Dialogue>, kDialogueCount> dialogues_;
    FactorDialogue* factors_ = nullptr;
    // Input that arrived during the splash, run once it is over.
    std::vector<std::pair<std::string, int>> waitingInput_;
    std::string pendingNotice_;
    bool freshCodiciTold_ = false;
};

// The dialogue table: the built dialogues, stand-ins for the others (dialogue_table.cpp).
struct DialogueTable {
    std::array<std::unique_ptr<Dialogue>, kDialogueCount> byId;
    FactorDialogue* factors = nullptr;  // also in byId
};
DialogueTable makeDialogueTable(Workstation& ws);

}  // namespace tkz::workstation
