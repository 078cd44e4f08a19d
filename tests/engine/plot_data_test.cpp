// The pictures' data from a run: the life curves hold the lives the run found (each level's
// cycles to failure lie on its two-branch curve, which passes through its start and its knee),
// and the tooth-root pictures hold the section the root search rated, on the generated fillet,
// with its 30° / 60° tangent and the line of the load under αFen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/life_plots.h"
#include "engine/root_picture.h"
#include "engine_fixtures.h"
#include "kernel/angles.h"

namespace tkz {
namespace {

struct Sample {
    const char* name;
    GearPair pair;
    Duty duty;
};

std::vector<Sample> samples() {
    return {
        {"helical", test::helicalPair(),
         test::makeDuty({{1450, 1800, 500}, {1450, 1200, 2000}, {1450, 600, 10000}})},
        {"spur", test::spurPair(),
         test::makeDuty({{1450, 2500, 500}, {1450, 1500, 2000}, {1450, 600, 10000}})},
        {"internal", test::internalPair(),
         test::makeDuty({{1450, 400, 500}, {1450, 200, 2000}, {1450, 100, 10000}})},
    };
}

RatingState rated(const Sample& s, int method) {
    RatingState st = test::makeState(s.pair, s.duty, method);
    st.pair.Bf1 = st.pair.Bu;
    st.pair.Bf2 = st.pair.Bu;
    sCalc(st);
    return st;
}

TEST(LifePlotData, EveryLifeLiesOnItsCurve) {
    int onCurve = 0;
    for (const Sample& s : samples()) {
        for (int method = 1; method <= 4; ++method) {
            const RatingState st = rated(s, method);
            for (const LifeMode mode : {LifeMode::Pitting, LifeMode::Bending}) {
                SCOPED_TRACE(std::string(s.name) + " method " + std::to_string(method) +
                             (mode == LifeMode::Pitting ? " pitting" : " bending"));
                const LifePlot plot = runLifePlot(st, mode);
                EXPECT_EQ(plot.agma, method > 2);
                for (int g = 1; g <= 2; ++g) {
                    const LifePlotGear& gear = plot.gear[g];
                    ASSERT_EQ(gear.levels.size(), 3u);
                    double shares = 0.0;
                    for (const LifePlotLevel& lv : gear.levels) {
                        const LifeCurveShape& c = lv.curve;
                        // The first branch joins the curve's start to the knee.
                        EXPECT_NEAR(std::log(c.NLV / c.NLW), c.A1 * std::log(c.Qstart / c.knee),
                                    1e-9);
                        shares += lv.share;
                        if (lv.unlimited || lv.cyclesToFailure == 0.0) continue;
                        // Straight lines in log-log: the branch of the level's side of the knee.
                        const double A = lv.Q > c.knee ? c.A1 : c.A2;
                        EXPECT_NEAR(std::log(lv.cyclesToFailure / c.NLV),
                                    -A * std::log(lv.Q / c.knee), 1e-9 * (1.0 + A));
                        // The level's own hours over the run's life.
                        EXPECT_NEAR(lv.damage, lv.cycles / lv.cyclesToFailure, 1e-12 * lv.damage);
                        ++onCurve;
                    }
                    EXPECT_NEAR(shares, 1.0, 1e-12);
                    const GearLevelDetail& last = st.detail.gear[g][3];
                    EXPECT_EQ(gear.staticLimit,
                              mode == LifeMode::Pitting ? last.pitting.Qw : last.bending.QwF);
                }
            }
        }
    }
    EXPECT_GT(onCurve, 20);  // the samples do put levels on the curves
}

TEST(LifePlotData, ALevelOverTheStaticLimitHasNoLife) {
    Sample s = samples()[1];
    s.duty = test::makeDuty({{1450, 30000, 500}, {1450, 600, 10000}});
    const RatingState st = rated(s, 2);
    const LifePlot plot = runLifePlot(st, LifeMode::Bending);
    const LifePlotLevel& over = plot.gear[1].levels[0];
    ASSERT_GT(over.Q, plot.gear[1].staticLimit);
    EXPECT_FALSE(over.unlimited);
    EXPECT_EQ(over.cyclesToFailure, 0.0);
    EXPECT_GT(over.share, 0.999);  // it takes all the damage
}

// Distance from p to the polyline.
double distanceTo(const std::vector<PicturePoint>& line, PicturePoint p) {
    double best = 1e300;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PicturePoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

TEST(RootPictureData, TheSectionIsTheRatedOneOnTheGeneratedFillet) {
    for (const Sample& s : samples()) {
        for (int method = 1; method <= 4; ++method) {
            const RatingState st = rated(s, method);
            const std::vector<RootPicture> pics = runRootPictures(st);
            ASSERT_EQ(pics.size(), 2u);
            const double mn = st.pair.mn;
            for (const RootPicture& pic : pics) {
                SCOPED_TRACE(std::string(s.name) + " method " + std::to_string(method) + " gear " +
                             std::to_string(pic.g));
                const int g = pic.g;
                EXPECT_EQ(pic.agma, method > 2);
                // The values the run rated.
                if (pic.agma) {
                    const AgmaRootGeometry& r = st.detail.agmaRoot[g];
                    EXPECT_EQ(pic.sF, r.section.sF * mn);
                    EXPECT_EQ(pic.hF, r.hF * mn);
                    EXPECT_EQ(pic.rhoF, r.rhoF * mn);
                } else {
                    const IsoRootGeometry& r = st.detail.isoRoot[g];
                    EXPECT_EQ(pic.sF, r.section.point.sF * mn);
                    EXPECT_EQ(pic.hF, r.pass[method == 1 ? 2 : 4].hFe * mn);
                    EXPECT_EQ(pic.rhoF, r.section.rhoF * mn);
                }
                EXPECT_NEAR(pic.hF, std::fabs(pic.rF - pic.yF), 1e-9 * mn);

                // The section point lies on the drawn tooth side.
                const PicturePoint section{pic.sF / 2.0, pic.yF};
                const std::vector<PicturePoint>& side = pic.flankSection ? pic.flank : pic.fillet;
                EXPECT_LT(distanceTo(side, section), 2e-3 * mn);

                if (!pic.agma) {
                    // The fillet's tangent there makes the section's angle with the tooth axis.
                    std::size_t k = 1;
                    double best = 1e300;
                    for (std::size_t i = 1; i + 1 < pic.fillet.size(); ++i) {
                        const double d =
                            std::hypot(pic.fillet[i].x - section.x, pic.fillet[i].y - section.y);
                        if (d < best) best = d, k = i;
                    }
                    const PicturePoint a = pic.fillet[k - 1], b = pic.fillet[k + 1];
                    const double angle = std::atan2(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
                    EXPECT_NEAR(angle * kDegPerRad, pic.tangentAngle, 1.0);
                    // The load acts along a line through the axis at rF under αFen.
                    ASSERT_TRUE(pic.loadPointKnown);
                    const double rise = pic.sg * (pic.loadPoint.y - pic.rF);
                    EXPECT_NEAR(std::atan2(rise, pic.loadPoint.x) * kDegPerRad, pic.alphaFen, 1e-6);
                }
                // Root below the section, tip beyond it (along the tooth, either way inward).
                EXPECT_LT(pic.sg * pic.rootRadius, pic.sg * pic.yF);
                EXPECT_GT(pic.sg * pic.tipRadius, pic.sg * pic.yF);
            }
        }
    }
}

}  // namespace
}  // namespace tkz
