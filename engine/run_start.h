#pragma once
// The contact-ratio factor Zε² and the curvature ratios XB, XD and Xmin that a run starts
// from. They are not history: every run starts from the values of the geometry intake, and
// an ISO run of a spur pair with εα > 2 replaces them once, before level 1, by 0.5 and
// fx9(ε1 − 2). The ISO options page and the case-depth check use the same values.
#include "model/gear_pair.h"

namespace tkz {

struct RunStartValues {
    double zeps2 = 0.0;  // Zε²
    double XB = 0.0;
    double XD = 0.0;
    double Xmin = 0.0;
};

// The values of the geometry intake (they depend only on the derived contact ratios).
RunStartValues intakeValues(const GearPair& pair);

// The values a run by method code `method` (1..4) uses.
RunStartValues runStartValues(const GearPair& pair, int method);

// True when the ISO pitting rating changes the intake values (spur pair, εα > 2).
bool isoSpurHighContact(const GearPair& pair);

}  // namespace tkz
