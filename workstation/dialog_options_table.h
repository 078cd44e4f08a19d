#pragma once
// One row of the ISO options page: the dynamic factor KvC and the transverse load factor
// KH_alfa of a load level by the 2006 and the 1996 editions, with the precision grade used.
// The page computes KvC with its own formula (it writes K1/w·0.8932 where the run writes
// 0.8932·K1/w) and KH_alfa through the run's sKHalfa with the run-start Zε².
#include "engine/rating_state.h"

namespace tkz::workstation {

struct OptionsRow {
    double A = 0.0;                // speed parameter
    int grade = 0;                 // precision grade used: Q worsened at speed, capped at 12
    bool gradeBelowTable = false;  // grade below 3: K1 of grade 3 is used, as in the run
    double KvC2006 = 0.0;          // rounded to 0.001
    double KvC1996 = 0.0;
    double KHalfa2006 = 0.0;  // as sKHalfa gives it (or KHα_user)
    double KHalfa1996 = 0.0;
    int offer = 0;  // what this level asks of the precision offer: 0, 1 (A >= 3), 2 (A >= 10)
};

// Level i (1..levelCount) of the state's duty, with the state's options (FPR, the user
// KH_alfa) and the method in force (its run-start Zε²; an AGMA method counts as ISO 6336).
OptionsRow optionsRow(const RatingState& state, int level);

}  // namespace tkz::workstation
