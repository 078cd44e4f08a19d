#pragma once
// The factors common to pinion and wheel at one level: speed, precision used, dynamic
// factor, face and transverse load factors (ISO) and the overall overload factors. They
// are stored in the level vectors A and B and in q as they are computed.
#include "engine/rating_state.h"

namespace tkz {

// Misalignment Fβy (µm) deduced from KHß.
double misalignmentFbetay(double KHbeta, double Ksh, double KA, double Kv, double Ft, double Bu,
                          double cGamma, int E06);

// KFß = KHß^NF with the face width over the larger tooth depth (at least 3).
double bendingFaceFactor(const GearPair& pair, double KHbeta);

LevelDetail levelFactors(RatingState& state, int level, double zeps2);

}  // namespace tkz
