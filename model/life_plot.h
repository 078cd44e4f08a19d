#pragma once
// The life curves of a rating as a picture shows them: per gear, the two-branch curve of each
// load level (cycles N against the load factor Q: N = NLV / (Q / knee)^A, A = A1 above the
// knee and A2 below it, A1 joining the start of the curve to the knee) and the level on it, with
// its cycles, its cycles to failure and its damage. Filled by whoever computed the lives (the
// rating run, the report's life block) and drawn by the report's plot pages; nothing here
// computes.
#include <vector>

#include "model/array1.h"

namespace tkz {

enum class LifeMode { Pitting, Bending };

struct LifeCurveShape {
    double NLW = 0.0;     // cycles at the start of the curve
    double NLV = 0.0;     // cycles at the knee (the fatigue limit)
    double knee = 1.0;    // load factor at the knee
    double Qstart = 0.0;  // load factor at NLW
    double A1 = 0.0;      // exponent above the knee
    double A2 = 0.0;      // exponent below the knee (0: the life stays NLV)

    bool operator==(const LifeCurveShape&) const = default;
};

struct LifePlotLevel {
    int level = 0;        // 1..8 (a, b, ...)
    double Q = 0.0;       // load factor of the gear at the level
    double cycles = 0.0;  // load cycles of the level's required hours
    LifeCurveShape curve;
    // Cycles to failure at Q, read from the curve by the rating; 0 when the static limit is
    // exceeded (no life at all).
    double cyclesToFailure = 0.0;
    bool unlimited = false;  // the level does no damage
    double damage = 0.0;     // cycles / cyclesToFailure (0 when unlimited)
    double share = 0.0;      // damage / the gear's cumulative damage, 0..1
};

struct LifePlotGear {
    double staticLimit = 0.0;  // load factor of the static limit Qw (0: none given)
    std::vector<LifePlotLevel> levels;
    double cumulativeDamage = 0.0;  // Σ damage
};

struct LifePlot {
    LifeMode mode = LifeMode::Pitting;
    bool agma = false;
    Array1<LifePlotGear, 2> gear{};
};

}  // namespace tkz
