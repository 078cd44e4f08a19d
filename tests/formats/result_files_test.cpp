// The result files: exact round trips through writer and reader, and sFiles writing them
// from the rating state with its markers.
#include "formats/result_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>

#include "formats/geocar_file.h"
#include "formats/indur_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"
#include "result_fixtures.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// Any finite double, any 16-bit integer, texts with commas, blanks and accents: what a
// writer puts in must come back bit for bit.
class Filler {
public:
    // Turns random 64 bits into a double and retries until it is finite, so NaN and infinities are
    // skipped but subnormals and extreme magnitudes all occur.
    double d() {
        for (;;) {
            const double x = std::bit_cast<double>(rng_());
            if (std::isfinite(x)) return x;
        }
    }
    // Maps onto -32768..32767, the full 16-bit range that readInt16 accepts.
    int i() { return static_cast<int>(rng_() % 65536) - 32768; }
    std::string s() {
        // Empty text, embedded commas, leading and trailing blanks, accents and a text that looks
        // like a number; none holds a quote, since the format has no escape for one.
        static const char* pool[] = {"", "a, b", "  blanks  ", "è così", "RUOTA 2", "1,5E+03"};
        return pool[rng_() % 6];
    }
    // Fills any Array1 with values of its element type.
    template <typename T, std::size_t N>
    void fill(Array1<T, N>& a) {
        for (T& x : a) x = one<T>();
    }

private:
    // Chosen at compile time: any element type other than double or int is treated as a text.
    template <typename T>
    T one() {
        if constexpr (std::is_same_v<T, double>) {
            return d();
        } else if constexpr (std::is_same_v<T, int>) {
            return i();
        } else {
            return s();
        }
    }
    // The fixed seed gives the same contents on every run, so a failure can be reproduced.
    std::mt19937_64 rng_{20240611};
};

// Writes the file into a fresh directory and compares what comes back with the whole struct using
// its operator==.
template <typename File, typename Write, typename Read>
void expectRoundTrip(const File& f, const char* name, Write write, Read read) {
    test::TempDir dir;
    write(dir / name, f);
    EXPECT_EQ(read(dir / name), f) << name;
}

// Each of 20 trials fills every file kind with new random contents and round trips it.
TEST(ResultFiles, EveryFileRoundTripsExactly) {
    Filler r;
    for (int trial = 0; trial < 20; ++trial) {
        SupplFile suppl;
        suppl.lead = r.i();
        r.fill(suppl.doubles);
        r.fill(suppl.ints);
        for (auto& row : suppl.table) r.fill(row);
        expectRoundTrip(suppl, "SUPPL", writeSuppl, readSuppl);

        WxyFile wxy;
        wxy.geometryCode = r.i();
        wxy.cutterFlag = r.i();
        r.fill(wxy.rest);
        expectRoundTrip(wxy, "WXY", writeWxy, readWxy);

        GeocarFile geo;
        geo.runNumber = r.i();
        // The pointer list fills each scalar double of the header with one loop.
        for (double* x : {&geo.z2, &geo.z1, &geo.haStar, &geo.mn, &geo.alphaN, &geo.beta,
                          &geo.alphaT, &geo.betaB, &geo.s, &geo.Bu, &geo.helices}) {
            *x = r.d();
        }
        // Both gears get random numbers and a manufacturing text, so a swap between the gears
        // would show.
        for (GeocarGear& g : geo.gear) {
            for (double* x : {&g.x, &g.da, &g.Da, &g.t1, &g.t2, &g.ha0, &g.rhoA0, &g.spr}) {
                *x = r.d();
            }
            g.manufacturing = r.s();
        }
        r.fill(geo.record5);
        r.fill(geo.operating);
        r.fill(geo.materialCode);
        r.fill(geo.q);
        r.fill(geo.levelA);
        r.fill(geo.levelB);
        r.fill(geo.texts);
        expectRoundTrip(geo, "GEOCAR", writeGeocar, readGeocar);

        RhFile rh;
        rh.runLabel = r.s();
        rh.remarkIso = r.s();
        rh.remarkAgma = r.s();
        rh.record1Int = r.i();
        for (double* x : {&rh.XB,   &rh.XD,    &rh.XBp,           &rh.XDp,
                          &rh.Xmin, &rh.zeps2, &rh.zvRuleMarker,  &rh.ni40,
                          &rh.Ra,   &rh.Ra10,  &rh.record2Item11, &rh.Rf,
                          &rh.I,    &rh.Xmin3, &rh.Dm1,           &rh.xiM,
                          &rh.XM,   &rh.Cpsi,  &rh.record3Item8,  &rh.Lr,
                          &rh.mNH}) {
            *x = r.d();
        }
        r.fill(rh.P);
        r.fill(rh.Q);
        r.fill(rh.printCodes);
        r.fill(rh.record22);
        r.fill(rh.L);
        r.fill(rh.remarks);
        expectRoundTrip(rh, "RH", writeRh, readRh);

        RfFile rf;
        rf.runLabel = r.s();
        for (double* x : {&rf.alphaWn, &rf.Dm1, &rf.xiM, &rf.Ybeta}) *x = r.d();
        r.fill(rf.znA);
        r.fill(rf.epsAn);
        r.fill(rf.zn);
        r.fill(rf.epsN);
        rf.record1Int = r.i();
        r.fill(rf.remarks);
        r.fill(rf.printCodes);
        r.fill(rf.zeros);
        r.fill(rf.codes);
        r.fill(rf.A);
        r.fill(rf.B);
        r.fill(rf.C);
        expectRoundTrip(rf, "RF", writeRf, readRf);

        IndurFile indur;
        r.fill(indur.H);
        r.fill(indur.T);
        indur.runLabel = r.s();
        indur.levels = r.i();
        indur.gearSelector = r.i();
        // The INDUR kind is written and read under the name INDUR1.
        expectRoundTrip(indur, "INDUR1", writeIndur, readIndur);
    }
}

// With planetary set and E06 cleared, sFiles writes exactly the five result files and no INDUR
// files.
TEST(ResultFiles, SFilesWritesTheStateWithItsMarkers) {
    test::TempDir dir;
    test::RatingState st = test::sampleState();
    st.duty.planetary = 1;
    st.options.E06 = 0;
    sFiles(dir.path(), {st.pair, st.duty, st.factors, st.options, st.tools, st.results, st.label});
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"GEOCAR", "RF", "RH", "SUPPL", "WXY"}));

    // sFiles changes the pair in st itself: it sets these markers and empties memo and
    // record6Text5, but keeps the description.
    EXPECT_EQ(st.pair.levelB[45], 1.0);
    EXPECT_EQ(st.pair.levelA[90], 11.0);
    EXPECT_EQ(st.pair.levelA[93], 0.0);
    EXPECT_EQ(st.pair.memo, "");
    EXPECT_EQ(st.pair.record6Text5, "");
    EXPECT_EQ(st.pair.description, "RIDUTTORE DI PROVA 17/53");

    const GeocarFile geo = readGeocar(dir / "GEOCAR");
    EXPECT_EQ(geo.runNumber, 12);
    EXPECT_EQ(geo.methodCode(), kIso6336);
    EXPECT_EQ(geo.materialCode, (Array1<int, 2>{{{30, 20}}}));
    // Only the second text carries the description; the other slots are empty, since memo and
    // record6Text5 were cleared before writing.
    EXPECT_EQ(geo.texts, (Array1<std::string, 5>{{{"", "RIDUTTORE DI PROVA 17/53", "", "", ""}}}));
    EXPECT_EQ(geo.levelB[45], 1.0);
    EXPECT_EQ(geo.levelA[90], 11.0);
    EXPECT_EQ(geo.gear[1].manufacturing, "pinion PROFILO A RETTIFICATO");
    EXPECT_EQ(geo.gear[2].x, -.125);

    // The printers compare these labels with the run number of GEOCAR.
    EXPECT_EQ(readRh(dir / "RH").runLabel, "Elaborazione n. 12");
    EXPECT_EQ(readRf(dir / "RF").runLabel, "Elaborazione n. 12");
    // RH carries the sample's Xmin value .96875 as Xmin3.
    EXPECT_EQ(readRh(dir / "RH").Xmin3, .96875);
    EXPECT_EQ(readRf(dir / "RF").C, st.results.rfC);
    EXPECT_EQ(readSuppl(dir / "SUPPL"), supplFromPair(st.pair));
    // Geometry printing is on in the sample, and only the cutter of gear 1 (z0[1] = 25) is given,
    // so the cutter flag is 1.
    EXPECT_EQ(readWxy(dir / "WXY"), (WxyFile{kWxyWithGeometry, 1, {}}));
}

// In these cases levelA[90] is 1 only for ISO 6336 with a KmIso value, 2 for both AGMA codes and
// 11 for the others.
TEST(ResultFiles, LoadFactorModeMarker) {
    struct Case {
        int method;
        double KmIso;
        double mode;
    };
    const Case cases[] = {
        {kIsoHandbook, 0, 11}, {kIso6336, 0, 11},   {kIso6336, 1.4, 1},
        {kAgmaHandbook, 0, 2}, {kAgma2001, 1.4, 2}, {kCaseDepthReport, 0, 11},
    };
    for (const Case& c : cases) {
        test::RatingState st = test::sampleState();
        st.options.methodCode = c.method;
        st.options.KmIso = c.KmIso;
        setResultMarkers(st.pair, st.duty, st.options);
        EXPECT_EQ(st.pair.levelA[90], c.mode) << c.method << " " << c.KmIso;
        // The sample has E06 = 1, and in every case here levelA[93] becomes 1; the test before,
        // with E06 = 0, sees 0.
        EXPECT_EQ(st.pair.levelA[93], 1.0);
        // In every case record5[2] holds the method code plus 10.
        EXPECT_EQ(geocarFromState(st.pair, 1, c.method, {}).record5[2], c.method + 10);
    }
}

// The cutter flag adds 1 for a cutter on gear 1 and 2 for a cutter on gear 2; when neither is
// given, the last value is kept.
TEST(ResultFiles, CutterFlagKeepsItsValueWhenNoCutterIsGiven) {
    test::TempDir dir;
    Options options;
    Results results;
    Tools tools;
    const auto written = [&] {
        sFileWXY(dir.path(), options, tools, results);
        return readWxy(dir / "WXY");
    };
    // A default state gives flag 0 and the layout without geometry.
    EXPECT_EQ(written(), (WxyFile{kWxyWithoutGeometry, 0, {}}));  // 0 after the start
    tools.z0[2] = 40;
    // Only the cutter of gear 2 is given, so the flag is 2.
    EXPECT_EQ(written().cutterFlag, 2);
    tools.clear();
    // Cleared tools give no cutter, so the flag stays 2 from the call before.
    EXPECT_EQ(written().cutterFlag, 2);
    tools.z0[1] = 25;
    tools.z0[2] = 40;
    options.geometryPrint = 1;
    // Both cutters give 1 + 2 = 3, and geometryPrint = 1 selects the layout with geometry.
    EXPECT_EQ(written(), (WxyFile{kWxyWithGeometry, 3, {}}));
    tools.z0[2] = 0;
    EXPECT_EQ(written().cutterFlag, 1);
    // The flag is also kept in results.wxyCutterFlag, where the value for the "no cutter" case
    // comes from.
    EXPECT_EQ(results.wxyCutterFlag, 1);
}

// The run number 12 and method 2 passed here do not affect the pair: pairFromGeocar gives back the
// gear data, the tooth counts and the operating values of the sample.
TEST(ResultFiles, GeocarGivesThePairBack) {
    const test::RatingState st = test::sampleState();
    const GearPair p = pairFromGeocar(geocarFromState(st.pair, 12, 2, {}));
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(p.gear[g].x, st.pair.gear[g].x);
        EXPECT_EQ(p.gear[g].da, st.pair.gear[g].da);
        EXPECT_EQ(p.gear[g].spr, st.pair.gear[g].spr);
        EXPECT_EQ(p.gear[g].manufacturing, st.pair.gear[g].manufacturing);
    }
    EXPECT_EQ(p.z1, 17.0);
    EXPECT_EQ(p.z2, 53.0);
    EXPECT_EQ(p.a, 142.5);
    EXPECT_EQ(p.alphaWt, 21.25);
    EXPECT_EQ(p.dw2, 215.75);
    EXPECT_EQ(p.epsAlpha, 1.625);
    EXPECT_EQ(p.q, st.pair.q);
    EXPECT_EQ(p.levelB, st.pair.levelB);
    EXPECT_EQ(p.description, st.pair.description);
}

// writeIndurFiles writes INDUR1 and INDUR2 with identical bytes, each holding 17 records.
TEST(IndurFiles, BothFilesHoldTheSameSeventeenRecords) {
    test::TempDir dir;
    CaseDepth depth;
    // The values 10.5, 21, ..., 126 are distinct, so a misplaced value would show.
    for (int k = 1; k <= 12; ++k) depth.value[k] = k * 10.5;
    depth.heading[1] = "Calcolo per i livelli da n. 1 a n. 3";
    depth.heading[2] = "Calcolo per il livello di carico unico";
    depth.note = "nota, breve";
    depth.levels = 3;
    depth.gearSelector = 1;
    writeIndurFiles(dir.path(), depth, "Elaborazione n. 7");
    const std::string one = test::readBytes(dir / "INDUR1");
    EXPECT_EQ(one, test::readBytes(dir / "INDUR2"));
    // Seventeen line feeds means seventeen records, each ending in a line break.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 17);

    const IndurFile f = readIndur(dir / "indur2");
    EXPECT_EQ(f.H, depth.value);
    // T holds the two headings and then the note twice; the comma in the note checks that quoted
    // commas survive.
    EXPECT_EQ(f.T, (Array1<std::string, 4>{
                       {{depth.heading[1], depth.heading[2], "nota, breve", "nota, breve"}}}));
    EXPECT_EQ(f.runLabel, "Elaborazione n. 7");
    EXPECT_EQ(f.levels, 3);
    EXPECT_EQ(f.gearSelector, 1);

    // An empty text means success, and the directory is empty afterwards.
    EXPECT_EQ(deleteIndurFiles(dir.path()), "");
    EXPECT_TRUE(dir.names().empty());
    EXPECT_EQ(deleteIndurFiles(dir.path()), "");  // nothing to delete is no error
}

}  // namespace
}  // namespace tkz
