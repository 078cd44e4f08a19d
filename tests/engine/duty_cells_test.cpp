// The duty's cells in the pair's vectors and the markers written with the result files.
#include "engine/duty_cells.h"

#include <gtest/gtest.h>

#include "kernel/checked.h"

namespace tkz {
namespace {

TEST(DutyCells, SharesCellsAndMarkers) {
    Duty d;
    d.levelCount = 2;
    d.T1[1] = 1000;
    d.n1[1] = 1450;
    d.hours[1] = 1000;
    d.T1[2] = 800;
    d.n1[2] = 1450;
    d.hours[2] = 3000;
    d.planetary = 1;
    computeTimeShares(d);
    EXPECT_EQ(d.share[1], 25.0);
    EXPECT_EQ(d.share[2], 75.0);

    GearPair p;
    fillDutyCells(p, d);
    EXPECT_EQ(p.levelA[1], 1000.0);
    EXPECT_EQ(p.levelA[2], 1450.0);
    EXPECT_EQ(p.levelA[3], 1000.0);
    EXPECT_EQ(p.levelA[12], 800.0);
    EXPECT_EQ(p.levelA[14], 3000.0);
    EXPECT_EQ(p.q[9], 2.0);
    EXPECT_EQ(p.q[8], 11.0);

    setFileMarkers(p, d, 1, 0.0, false);
    EXPECT_EQ(p.levelB[45], 1.0);
    EXPECT_EQ(p.levelA[90], 11.0);
    EXPECT_EQ(p.levelA[93], 1.0);
    setFileMarkers(p, d, 0, 1.4, false);
    EXPECT_EQ(p.levelA[90], 1.0);
    EXPECT_EQ(p.levelA[93], 0.0);
    setFileMarkers(p, d, 1, 1.4, true);
    EXPECT_EQ(p.levelA[90], 2.0);

    d.hours[1] = d.hours[2] = 0.0;
    EXPECT_THROW(computeTimeShares(d), CalcError);
}

}  // namespace
}  // namespace tkz
