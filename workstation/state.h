#pragma once
// The state of the workstation's window: every dialogue reads and changes this one struct.
// The flags and modes of the window are plain 16-bit-style integers (0/1 unless noted); the
// gear pair, the duty, the factor set, the options, the tools and the result arrays are the
// model's own records, held in the rating state so that a rating run works on them directly.
//
// Window variables that the model records already carry live there only (one place each):
//   method code             rating.options.methodCode   (1..4, 5 during the case-depth report)
//   load direction          rating.duty.direction       (1 uni-, 2 bidirectional)
//   geometry-print flag     rating.options.geometryPrint
//   options flag            rating.options.optionsFlag  (the ISO option menu waits for a key)
//   face-width question     rating.duty.faceWidthQuestion
//   rim state               rating.duty.rimState        (0 not asked, 1 asked, 2 answered)
//   multiple-drive flag     rating.duty.multipleDrive
//   planetary flag          rating.duty.planetary
//   tool mode               rating.tools.mode           (0 standard, 1 defined)
//   global Km of ISO        rating.options.KmIso
//   case-depth gear selector caseDepth.gearSelector
#include <array>
#include <string>

#include "engine/rating_state.h"
#include "model/array1.h"
#include "model/case_depth.h"
#include "model/run_label.h"

namespace tkz::workstation {

// Dialogue codes of the window.
inline constexpr int kMenu = 0;
inline constexpr int kGeometryPrompt = 1;
inline constexpr int kDutyDialogue = 2;
inline constexpr int kMultipleDriveDialogue = 5;
inline constexpr int kToolDialogue = 6;
inline constexpr int kScreenSummary = 11;
inline constexpr int kItalianReport = 12;
inline constexpr int kEnglishReport = 13;

struct WorkstationState {
    // ---- dialogue and steps
    int dialogueCode = kMenu;
    int geometryFlag = 0;  // step 1 done: a geometry file is accepted
    int dutyFlag = 0;      // step 2 done: the last level's hours are in
    int factorFlag = 0;    // step 3 done: a factor set is loaded
    int agmaFlag = 0;      // 0 ISO, 1 AGMA (Command9)

    // ---- factor set (Command3 and the check in tkzdati)
    int factorMode = 0;       // 0 read-only, 1 check in tkzdati, 2 loaded and Dhf removed
    int factorCheckFlag = 0;  // the working set went to tkzdati; the next key re-reads it

    // ---- hardened-case depth check
    int caseDepthPhase = 0;         // 0 none; 1, 2, 3 the steps of the check
    int caseDepthInputFlag = 0;     // the prompt boxes take the check's inputs
    int caseDepthOutputChoice = 0;  // 1 Italian, 2 English report of the check, 0 none

    // ---- outputs
    int outputPage = 0;           // page of the screen summary, 1..4
    int outputFlag = 0;           // an output has been made since start-up
    int calcErrorFlag = 0;        // the last rating run failed: the next key ends the program
    int analysisFailureFlag = 0;  // the engine could not analyse the internal gear or the shaper

    // ---- help page
    int helpFlag = 0;

    // ---- target-life adjustment (tkzaut_m only)
    int targetChoice = 1;            // 1 RH pignone, 2 RH ruota, 3 RF pignone, 4 RF ruota
    int targetLifeInput = 0;         // the prescribed-life entry in Text5 is open
    Array1<double, 4> targetLife{};  // Lt[1..4], hours
    double KA0 = 0.0;                // KA saved while the loads are searched
    int targetLifeSearch = 0;        // the search runs: the key line belongs to it (Esc cancels)

    // ---- text area: the text cursor and the next line step (sL0y)
    double x = 0.0;
    double y = 0.0;
    double lineStep = 1.0;

    // ---- window measures taken at start-up
    int baseFontSize = 8;   // 8, 10 or 12
    int windowWidthPx = 0;  // client width of the window

    // ---- start-up
    int startupMarker = 0;  // set while the start-up deletes the files of an earlier run
    int splash = 0;         // the 4-second splash is on screen: input waits

    // K1 of ISO 6336-1 (method C, spur gears) by accuracy grade 3..12; [0..2] unused.
    std::array<double, 13> K1{};

    // ---- the calculation: gear pair, duty, factor set, options, tools, result arrays
    RatingState rating;
    CaseDepth caseDepth;
    RunLabel runLabel;  // "Elaborazione n. 12", taken through sCodici

    // Convenience views of the model records.
    GearPair& pair() { return rating.pair; }
    Duty& duty() { return rating.duty; }
    FactorSet& factors() { return rating.factors; }
    Options& options() { return rating.options; }
    Tools& tools() { return rating.tools; }
    Results& results() { return rating.results; }
    int methodCode() const { return rating.options.methodCode; }
    bool allStepsDone() const { return geometryFlag && dutyFlag && factorFlag; }
};

}  // namespace tkz::workstation
