#pragma once
// The run label names a calculation in the result files and the case-depth files; the
// printers compare it to find stale data. It comes from the run counter kept in CODICI.
#include <string>

#include "kernel/numtext.h"

namespace tkz {

inline constexpr const char* kRunLabelPrefix = "Elaborazione n.";

// "Elaborazione n." and the counter with its leading blank: "Elaborazione n. 12".
inline std::string runLabelText(int number) {
    return kRunLabelPrefix + numberText(number);
}

struct RunLabel {
    int number = 0;    // the run counter (GEOCAR record 1)
    std::string text;  // runLabelText(number) once a label has been taken; empty before

    static RunLabel of(int number) { return RunLabel{number, runLabelText(number)}; }
    bool operator==(const RunLabel&) const = default;
};

}  // namespace tkz
