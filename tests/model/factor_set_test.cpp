/*
 * Covers normalizeHardness, which decides whether a factor set supplies the wheel hardness HB_2 or
 * the factors ZW_2 and CH_2, and the material-code lookups for a code's text and hardening class.
 */
#include "model/factor_set.h"

#include <gtest/gtest.h>

#include <string>

namespace tkz {
namespace {

TEST(FactorSet, HardnessNormalisation) {
    struct Case {
        double hb2, zw2, ch2;  // as read
        double wantHb2, wantZw2, wantCh2;
    };
    // A given HB_2 wins and both factors are zeroed. With nothing given, both factors become 1.
    // Otherwise the values are kept as read, a lone zero factor included.
    const Case cases[] = {
        {250, 1, 1, 250, 0, 0},  // HB_2 given: the factors are computed from it
        {0, 0, 0, 0, 1, 1},      // nothing given: factors 1
        {0, 0, 1.1, 0, 0, 1.1},  // one factor 0 stays 0
        {0, 0.95, 1.05, 0, 0.95, 1.05},
    };
    for (const Case& c : cases) {
        FactorSet set;
        set.HB2 = c.hb2;
        set.ZW2 = c.zw2;
        set.CH2 = c.ch2;
        normalizeHardness(set);
        EXPECT_EQ(set.HB2, c.wantHb2);
        EXPECT_EQ(set.ZW2, c.wantZw2);
        EXPECT_EQ(set.CH2, c.wantCh2);
    }
}

// Code 21 has no text and yields an empty string. Code 26 is surface hardened but not hardened to
// the root, while 28 is hardened to the root.
TEST(FactorSet, MaterialCodes) {
    EXPECT_EQ(std::string(materialText(30)), "acciaio cementato");
    EXPECT_EQ(std::string(materialText(28)),
              "acciaio bonificato - tempra a induzione estesa al piede");
    EXPECT_EQ(std::string(materialText(21)), "");
    EXPECT_FALSE(isSurfaceHardened(20));
    EXPECT_TRUE(isSurfaceHardened(26));
    EXPECT_FALSE(isHardenedToRoot(26));
    EXPECT_TRUE(isHardenedToRoot(28));
    EXPECT_TRUE(isCarburisedOrNitrided(50));
}

}  // namespace
}  // namespace tkz
