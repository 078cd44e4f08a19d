/*
 * Copies a duty into a gear pair's numbered cells and derives percentage time shares from the
 * level hours; computeTimeShares changes only duty.share, and the other two functions write only
 * the pair.
 */
#include "engine/duty_cells.h"

#include "kernel/checked.h"

namespace tkz {

void computeTimeShares(Duty& duty) {
    double sum = 0.0;
    for (int i = 1; i <= duty.levelCount; ++i) sum += duty.hours[i];
    // Each share is hours over the summed hours of levels 1..N; example: hours 30 and 10 give a
    // sum of 40 and shares 75 and 25.
    for (int i = 1; i <= duty.levelCount; ++i) duty.share[i] = cdiv(duty.hours[i], sum) * 100.0;
}

void fillDutyCells(GearPair& pair, const Duty& duty) {
    for (int i = 1; i <= duty.levelCount; ++i) {
        const int b = levelBaseA(i);
        pair.levelA[b + 1] = duty.T1[i];
        pair.levelA[b + 2] = duty.n1[i];
        pair.levelA[b + 3] = duty.hours[i];
    }
    pair.q[9] = duty.levelCount;
    // Example: N = 3 gives q(8) = 22, and a single level gives 0.
    pair.q[8] = 11.0 * duty.levelCount - 11.0;
}

void setFileMarkers(GearPair& pair, const Duty& duty, int E06, double KmIso, bool agmaRun) {
    pair.levelB[45] = duty.planetary;
    if (agmaRun) {
        pair.levelA[90] = 2.0;
    } else {
        pair.levelA[90] = KmIso != 0.0 ? 1.0 : 11.0;
    }
    pair.levelA[93] = E06;
}

}  // namespace tkz
