// The shipped factor sets Dhf1..Dhf5 and CODICI: readable, written in the suite's own form,
// consistent with the HB_2 / ZW_2 / CH_2 invariant, and free of the anomalies that the
// editor's incompatibility page lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/codici.h"
#include "formats/factor_set_file.h"
#include "temp_dir.h"

namespace tkz {
namespace {

const std::filesystem::path kData = std::filesystem::path(TKZ_SOURCE_DIR) / "data";

// The conditions of the incompatibility page, in its order (p, w: material codes).
std::vector<int> anomalies(const FactorSet& s) {
    const int p = s.materialCode[1];
    const int w = s.materialCode[2];
    const bool holds[] = {
        p > 29 && w < 26 && s.HB2 == 0,
        s.isoGrade < 7 && s.Ra > 0.9,
        s.isoGrade > 6 && s.Ra<1, s.isoGrade<7 && s.AF[1] + s.AF[2]> 1.9, s.isoGrade> 6 &&
            s.AF[1] +
                s.AF[2]<1.95, p<26 && s.SigmaHlim[1]> 950, w<26 && s.SigmaHlim[2]> 950, p> 25 &&
            s.SigmaHlim[1]<1100, w> 25 &&
            s.SigmaHlim[2]<1100, p<28 && s.SigmaFlimT[1]> 350, w<28 && s.SigmaFlimT[2]> 350,
                           p> 27 &&
            s.SigmaFlimT[1]<350, w> 27 && s.SigmaFlimT[2] < 350,
        s.SigmaFlim[1] >= s.SigmaFlimT[1] || s.SigmaFlim[2] >= s.SigmaFlimT[2],
        p < 26 && s.sac[1] > 950,
        w < 26 && s.sac[2] > 950,
        p > 25 && s.sac[1]<1100, w> 25 &&
            s.sac[2]<1100, p<28 && s.satT[1]> 350, w<28 && s.satT[2]> 350, p> 27 &&
            s.satT[1]<350, w> 27 && s.satT[2] < 350,
        s.sat[1] >= s.satT[1] || s.sat[2] >= s.satT[2],
        p < 27 && s.say[1] > 900,
        w < 27 && s.say[2] > 900,
        p > 27 && s.say[1]<900, w> 27 && s.say[2] < 900,
    };
    std::vector<int> found;
    for (int k = 0; k < 27; ++k) {
        if (holds[k]) found.push_back(k + 1);
    }
    return found;
}

TEST(ShippedData, AnomalyConditionsMatchTheEditorsExample) {
    FactorSet zeros;
    zeros.materialCode = Array1<int, 2>{{{30, 30}}};
    EXPECT_EQ(anomalies(zeros), (std::vector<int>{8, 9, 12, 13, 14, 17, 18, 21, 22, 23, 26, 27}));
}

TEST(ShippedData, FactorSetsAreValidAndConsistent) {
    const int expectedCodes[5][2] = {{30, 30}, {40, 40}, {28, 28}, {30, 20}, {15, 15}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const auto path = kData / archiveFileName(k);
        const FactorSet s = readFactorSetRaw(path);
        EXPECT_EQ(s.setName, archiveFileName(k));
        EXPECT_FALSE(s.caption.empty());
        EXPECT_FALSE(s.hasRecord7);
        EXPECT_EQ(s.materialCode[1], expectedCodes[k - 1][0]);
        EXPECT_EQ(s.materialCode[2], expectedCodes[k - 1][1]);
        // Written exactly as the suite writes a set.
        EXPECT_EQ(factorSetBytes(s), test::readBytes(path));
        // Already normal: the editor's reading changes nothing.
        EXPECT_EQ(factorSetBytes(readFactorSet(path)), factorSetBytes(s));
        EXPECT_EQ(anomalies(s), std::vector<int>{});
        EXPECT_EQ(s.agmaQuality, 16 - s.isoGrade);
        EXPECT_GE(s.KHbeta, 1.0);
        EXPECT_GE(s.Km, 1.0);
        for (int g = 1; g <= 2; ++g) {
            EXPECT_LE(s.AF[g], 1.0);
            EXPECT_GE(s.Cf[g], 1.0);
            EXPECT_LE(s.Ky[g], 1.0);
        }
        // HB_2 only for a carburised/nitrided pinion with a wheel not surface-hardened.
        if (s.HB2 != 0) {
            EXPECT_GE(s.materialCode[1], 30);
            EXPECT_LT(s.materialCode[2], 26);
        }
    }
}

TEST(ShippedData, CodiciStartsAtTheFirstLabel) {
    const CodiciFile c = readCodici(kData / "CODICI");
    EXPECT_EQ(c, CodiciFile{});
    EXPECT_EQ(codiciBytes(c), test::readBytes(kData / "CODICI"));

    test::TempDir dir;
    std::filesystem::copy_file(kData / "CODICI", dir / "CODICI");
    const CodiciOutcome out = sCodici(dir.path());
    EXPECT_FALSE(out.freshCodici);
    EXPECT_EQ(out.label.text, "Elaborazione n. 1");
    EXPECT_EQ(out.series, "AA");
}

}  // namespace
}  // namespace tkz
