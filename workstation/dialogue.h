#pragma once
// The seam between the workstation's central dispatcher and its dialogues.
//
// Each dialogue lives in its own files (workstation/dialog_NAME.h/.cpp) and is one object
// derived from Dialogue. The dispatcher (workstation.cpp) decides who gets an event, in the
// order the window's rules give:
//   - open()        the command that starts the dialogue, or the call of the shell that
//                   needs it (the output launch opens the face-width and rim questions);
//   - keyLine(key)  a key on the key line Text88 that the key-line rules hand to it;
//   - boxKey()      a key on a prompt box while the box serves this dialogue (Esc has
//                   already been swallowed; set key = 0 to keep a character out of the box);
//   - boxClick()    a click on such a box;
//   - windowClick() a click on the window surface handed to it (the screen summary);
//   - move()        the mouse over a control it owns (the archive cells);
//   - timer(id)     a tick of a timer it started on the window (ids below).
// A dialogue works on the window through Workstation (state, controls, text area, the
// shell's procedures sCommSi, sCommNo, sScalV, sL0y ...) and ends by returning to the menu
// with ws.sCommSi().
//
// Plugging a dialogue in: write workstation/dialog_NAME.h declaring the factory named in
// the table below, with exactly that signature, and define it in dialog_NAME.cpp. The
// dialogue table (dialogue_table.cpp) picks the header up by itself (__has_include); until
// the header exists the dispatcher uses a stand-in that says "non ancora disponibile" and
// returns to the menu.
//
// Each factory has the signature std::unique_ptr<Dialogue> makeXDialogue(Workstation&),
// except the factor step's, which returns std::unique_ptr<FactorDialogue>:
//   Geometry       dialog_geometry.h          makeGeometryDialogue
//   Duty           dialog_duty.h              makeDutyDialogue
//   MultipleDrive  dialog_duty_multiple.h     makeMultipleDriveDialogue
//   FaceWidths     dialog_duty_face_widths.h  makeFaceWidthDialogue
//   RimThickness   dialog_duty_rim.h          makeRimDialogue
//   Factors        dialog_factors.h           makeFactorDialogue (FactorDialogue)
//   Tools          dialog_tools.h             makeToolsDialogue
//   Options        dialog_options.h           makeOptionsDialogue
//   Summary        dialog_summary.h           makeSummaryDialogue
//   CaseDepth      dialog_case_depth.h        makeCaseDepthDialogue
//   TargetLife     dialog_target_life.h       makeTargetLifeDialogue
// All factories are in namespace tkz::workstation. They run while the window object is
// built, before its controls exist: keep the Workstation& and touch no control there.
#include <memory>
#include <string>
#include <string_view>

#include "ui/dialogue.h"

namespace tkz::workstation {

class Workstation;

enum class DialogueId {
    Geometry,       // Command1: the geometry-file prompt (dialogue code 1; Text2, Text5)
    Duty,           // Command2: KA and the load levels (code 2; Text1..Text5; key line: train type)
    MultipleDrive,  // Command5: single / multiple drive (code 5; Text1..Text5)
    FaceWidths,     // output launch: Bf1 = Bf2 = Bu? (face-width question flag; key line, Text6,
                    // Text7)
    RimThickness,   // output launch: rim thickness ratios (rim state 1; Text6, Text7)
    Factors,        // Command3: the archive list, loading, the check in tkzdati (Text9, Text11..35)
    Tools,          // Command6: standard / defined tools (code 6; Text2..Text7; key line closes)
    Options,        // Command19: the ISO options (options flag; key line, Text7, Text41)
    Summary,        // the screen summary pages (code 11): first page, next pages
    CaseDepth,      // Command22: the hardened-case depth check (phase, input flag; Text1..Text7)
    TargetLife,     // tkzaut_m: loads for a prescribed life (Text10, Text5)
};
inline constexpr int kDialogueCount = 11;

// Timers of the window: the splash is the shell's; a dialogue's timer ticks reach it
// through Dialogue::timer.
inline constexpr int kSplashTimer = 1;
inline constexpr int kTargetLifeTimer = 2;  // the target-life search runs in slices

// A short Italian name of the dialogue, for the stand-in's line.
const char* dialogueTitle(DialogueId id);

// The interface every dialogue implements (ui/dialogue.h, shared with the other programs).
using Dialogue = ui::Dialogue;

// The factor-set step has two entries more, which the shell calls outside the dialogue.
class FactorDialogue : public Dialogue {
public:
    // Loads the working set Dhf unless the factor mode is 2 (already loaded): the output
    // launch and Command19 call it before they rate.
    virtual void sDatiTkz() = 0;
    // Key-line rule 3, the end of a check in tkzdati: re-read the set, Bf1 = Bf2 = Bu, one
    // rating run, Bf1 = Bf2 = 0, sCommSi. The examination of the key goes on afterwards.
    virtual void completeCheck() = 0;
};

}  // namespace tkz::workstation
