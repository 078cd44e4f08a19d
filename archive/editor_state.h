#pragma once
// The editor's state: one record owned by the window (the set on display, where it comes
// from and goes to, the modes that route the events, the text cursor).
#include <string>

#include "model/array1.h"
#include "model/factor_set.h"

namespace tkz::archive {

inline constexpr int kRows = 25;  // cells Text11..Text35, rows 1..25

// Call modes.
inline constexpr int kStartedAlone = 0;  // the list is available
inline constexpr int kSetShown = 1;      // a set has been displayed
inline constexpr int kCalledByTkzaut = 2;

// Page modes (overlaying the edit state).
inline constexpr int kNormalPage = 0;
inline constexpr int kIncompatibilityPage = 3;
inline constexpr int kWriteDialogue = 4;

// Edit states; an input step is 10 plus the row of the clicked cell (11..34).
inline constexpr int kStartState = 0;
inline constexpr int kListState = 1;
inline constexpr int kDataState = 2;
inline constexpr int kPinionMaterial = 12;  // material choice, also row 2's input state
inline constexpr int kWheelMaterial = 13;
inline constexpr int kHardnessState = 14;  // the hardness dialogue (rows 4, 10, 18)

struct EditorState {
    FactorSet set;                     // the set on display, records 1..7
    std::string setFileName;           // "Dhf" or "Dhf" and the set number
    std::string setNumber;             // from the fourth character of the set name read
    Array1<std::string, kRows> cells;  // the texts of the last list or data page
    int callMode = kStartedAlone;
    int pageMode = kNormalPage;
    int editState = kStartState;
    int modified = 0;   // 1 once any item was opened for change; 0 on the list page
    int highlight = 0;  // 1: cells turn yellow under the mouse
    int helpFlag = 0;
    int row = 0;  // the row whose input is open
    // The text cursor, in text-area units, and the next line step.
    double x = 0.0;
    double y = 0.0;
    double lineStep = 1.0;
    int baseFontSize = 8;
    int windowWidthPx = 0;
    // After a printout in call mode 2 whose destination is shown: the next key ends.
    int endAtNextKey = 0;
};

}  // namespace tkz::archive
