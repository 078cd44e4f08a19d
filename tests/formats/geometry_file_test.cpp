// Geometry files: writer and reader agree to the bit, the optional records behave as the
// intake needs, the shipped samples and fixtures read and derive plausibly, and damaged
// files are reported, never misread.
#include "formats/geometry_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "formats/format_error.h"
#include "formats/geometry_folder.h"
#include "formats/seqfile.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/pair_derivation.h"
#include "model/working_set.h"
#include "temp_dir.h"

namespace tkz {
namespace {

namespace fs = std::filesystem;

// Both roots come from compile definitions. Shipped samples sit under the source tree, and test
// fixtures under the test data folder.
const fs::path kData = fs::path(TKZ_SOURCE_DIR) / "data";
const fs::path kFixtures = fs::path(TKZ_TEST_DATA) / "geometry";

std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// A file with every value set, many of them awkward to write exactly.
GeometryFile awkwardFile() {
    GeometryFile f;
    GearPair& p = f.pair;
    // P is a power of two below 1. It is also checked as the first item of the point block in the
    // record layout test below.
    f.P = .25;
    f.record1Item1 = 7;
    p.z1 = 20.3;
    p.z2 = 61.7;
    p.mn = 1.0 / 3;
    p.alphaN = 17.5;
    p.beta = 0.30000000000000004;
    p.a = 123.45678901234567;
    p.Bu = 1e-5;
    p.helices = 2;
    p.haStar = 1.25;
    p.s = -1;
    for (int g = 1; g <= 2; ++g) {
        GearData& d = p.gear[g];
        d.x = g == 1 ? -.123456789012345 : 2.0 / 3;
        d.da = 88.8 + g;
        d.Da = 89.2 + g;
        d.t1 = .025;
        d.t2 = .04;
        d.ha0 = 1.4;
        d.rhoA0 = g == 1 ? .38 : 1000.2;
        d.spr = g == 1 ? 0 : .02;
        // The first tool text holds non-ASCII characters, and the test below checks it reads back
        // unchanged. The second tool text is empty.
        d.manufacturing = g == 1 ? "Utensile: II  rettifica a mola, 58÷62 HRC" : "";
    }
    for (int k = 1; k <= 6; ++k) p.supplDoubles[k] = k * .1;
    p.record3Ints[1] = -3;
    // 32767 here and -32768 in record 7 are the limits of a 16-bit signed integer.
    p.record3Ints[2] = 32767;
    for (int k = 1; k <= 15; ++k) p.q[k] = k == 3 ? 20 : k == 4 ? 62 : k == 5 ? 81.2 : 0;
    p.q[7] = 1.5e15;
    p.memo = "Promemoria con \"virgolette\", e virgole";
    p.description = "Coppia di prova: è però così";
    p.record6Text3 = "tre";
    p.record6Text4 = "quattro";
    p.record6Text5 = "cinque";
    // Record 9 later replaces items 1 and 2 of these four, which gives {11, 12, 3, -32768}.
    f.record7 = {{{1, -2, 3, -32768}}};
    for (int r = 1; r <= 10; ++r) {
        // Values r/7 - c·1e-7 have no short decimal form, so every cell of the table tests exact
        // number text.
        for (int c = 1; c <= 7; ++c) p.supplTable[r][c] = r / 7.0 - c * 1e-7;
    }
    f.record9 = {{{11, 12}}};
    // All three optional records are on, so each record is written and read back.
    p.hasRecord7 = p.hasRecord8 = p.hasRecord9 = true;
    return f;
}

// Compares every numeric field by bit pattern, including P, the record flags and the integer
// arrays. The texts are checked separately, where their expected changes are spelled out.
void expectSameFile(const GeometryFile& w, const GeometryFile& r) {
    const GearPair& a = w.pair;
    const GearPair& b = r.pair;
    const std::vector<std::pair<const char*, std::pair<double, double>>> numbers = {
        {"z1", {a.z1, b.z1}},
        {"z2", {a.z2, b.z2}},
        {"mn", {a.mn, b.mn}},
        {"alpha_n", {a.alphaN, b.alphaN}},
        {"beta", {a.beta, b.beta}},
        {"a", {a.a, b.a}},
        {"Bu", {a.Bu, b.Bu}},
        {"helices", {a.helices, b.helices}},
        {"ha", {a.haStar, b.haStar}},
        {"s", {a.s, b.s}},
        {"P", {w.P, r.P}},
    };
    for (const auto& [name, v] : numbers) EXPECT_EQ(bits(v.first), bits(v.second)) << name;
    for (int g = 1; g <= 2; ++g) {
        const GearData& x = a.gear[g];
        const GearData& y = b.gear[g];
        EXPECT_EQ(bits(x.x), bits(y.x)) << g;
        EXPECT_EQ(bits(x.da), bits(y.da)) << g;
        EXPECT_EQ(bits(x.Da), bits(y.Da)) << g;
        EXPECT_EQ(bits(x.t1), bits(y.t1)) << g;
        EXPECT_EQ(bits(x.t2), bits(y.t2)) << g;
        EXPECT_EQ(bits(x.ha0), bits(y.ha0)) << g;
        EXPECT_EQ(bits(x.rhoA0), bits(y.rhoA0)) << g;
        EXPECT_EQ(bits(x.spr), bits(y.spr)) << g;
    }
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(bits(a.supplDoubles[k]), bits(b.supplDoubles[k]));
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(bits(a.q[k]), bits(b.q[k])) << "q" << k;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 7; ++c) EXPECT_EQ(bits(a.supplTable[r][c]), bits(b.supplTable[r][c]));
    }
    EXPECT_EQ(a.record3Ints, b.record3Ints);
    EXPECT_EQ(w.record1Item1, r.record1Item1);
    EXPECT_EQ(w.record7, r.record7);
    EXPECT_EQ(w.record9, r.record9);
    EXPECT_EQ(a.hasRecord7, b.hasRecord7);
    EXPECT_EQ(a.hasRecord8, b.hasRecord8);
    EXPECT_EQ(a.hasRecord9, b.hasRecord9);
}

// previous is passed through to the reader. The optional-records test shows that, when record 7 is
// absent, items 1 and 2 of supplInts come from it.
GeometryFile parse(const std::string& bytes, const Array1<int, 4>& previous = {}) {
    SeqReader r = SeqReader::fromBytes(bytes, "file1");
    return parseGeometryFile(r, previous);
}

TEST(GeometryFile, WriteThenReadGivesEveryValueBack) {
    test::TempDir dir;
    const GeometryFile f = awkwardFile();
    writeGeometryFile(dir / "file1", f);
    // The file is written as file1 and read as FILE1, so the reader must find it whatever the
    // letter case.
    const GeometryFile back = readGeometryFile(dir / "FILE1");  // any case
    expectSameFile(f, back);
    // Texts: a double quote becomes ' (the format has no escape); the rest is kept.
    EXPECT_EQ(back.pair.memo, "Promemoria con 'virgolette', e virgole");
    EXPECT_EQ(back.pair.description, f.pair.description);
    EXPECT_EQ(back.pair.record6Text3, "tre");
    EXPECT_EQ(back.pair.record6Text4, "quattro");
    EXPECT_EQ(back.pair.record6Text5, "cinque");
    EXPECT_EQ(back.pair.gear[1].manufacturing, f.pair.gear[1].manufacturing);
    // Record 9's 11 and 12 replace items 1 and 2 of record 7's {1, -2, 3, -32768}.
    EXPECT_EQ(back.pair.supplInts, (Array1<int, 4>{{{11, 12, 3, -32768}}}));
    // And written again, the same bytes.
    EXPECT_EQ(geometryFileBytes(back), test::readBytes(dir / "file1"));
}

TEST(GeometryFile, LayoutOfTheRecords) {
    GeometryFile f = awkwardFile();
    // With no optional records, the file is exactly records 1-4, the 99 lines of the point block,
    // and record 6.
    f.pair.hasRecord7 = f.pair.hasRecord8 = f.pair.hasRecord9 = false;
    const std::string bytes = geometryFileBytes(f);
    std::vector<std::string> lines;
    // Splits on CRLF. A trailing piece without CRLF would not become a line, so the count also
    // checks that every line ends in CRLF.
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 4u + 99u + 1u);  // records 1-4, the point block, record 6
    // Number text drops the leading zero, so 0.25 is written .25.
    EXPECT_EQ(lines[4], ".25,0");            // P opens the point block
    EXPECT_EQ(lines[5], "0,0");
    // The line holds t1, t2, ha0, rhoA0 and spr for gear 1, then the same five for gear 2, then s.
    EXPECT_EQ(lines[1], ".025,.04,1.4,.38,0,.025,.04,1.4,1000.2,.02,-1");
    EXPECT_EQ(lines[103].substr(0, 12), "\"Promemoria ");
}

TEST(GeometryFile, OptionalRecordsAndTheSupplIntegers) {
    const GeometryFile full = awkwardFile();
    // previous differs from every record value, so each item's source shows in the result.
    const Array1<int, 4> previous{{{4, 5, 9, 9}}};
    struct Case {
        bool r7, r8, r9;
        Array1<int, 4> ints;
    };
    const std::vector<Case> cases = {
        {false, false, false, {{{4, 5, 1, 1}}}},  // items 1, 2 kept, 3 and 4 become 1
        {true, false, false, {{{1, -2, 3, -32768}}}},
        {true, true, false, {{{1, -2, 3, -32768}}}},
        {true, true, true, {{{11, 12, 3, -32768}}}},  // record 9 over items 1 and 2
    };
    for (const Case& c : cases) {
        GeometryFile f = full;
        f.pair.hasRecord7 = c.r7;
        f.pair.hasRecord8 = c.r8;
        f.pair.hasRecord9 = c.r9;
        const GeometryFile back = parse(geometryFileBytes(f), previous);
        EXPECT_EQ(back.pair.hasRecord7, c.r7);
        EXPECT_EQ(back.pair.hasRecord8, c.r8);
        EXPECT_EQ(back.pair.hasRecord9, c.r9);
        EXPECT_EQ(back.pair.supplInts, c.ints) << c.r7 << c.r8 << c.r9;
        // The supplementary table is read only from record 8. Without record 8 it stays zero.
        EXPECT_EQ(back.pair.supplTable[10][7], c.r8 ? full.pair.supplTable[10][7] : 0.0);
    }
    // A later record implies the earlier ones.
    GeometryFile only9 = full;
    only9.pair.hasRecord7 = only9.pair.hasRecord8 = false;
    // The default previous is used here. The writer must still emit records 7 and 8 whenever
    // record 9 is present.
    const GeometryFile back = parse(geometryFileBytes(only9));
    EXPECT_TRUE(back.pair.hasRecord7 && back.pair.hasRecord8 && back.pair.hasRecord9);
}

TEST(GeometryFile, RecordWrittenBackReadsAsTheSameRecord) {
    // A record as the intake leaves it (record 9 already over items 1, 2 of record 7).
    const GeometryFile read = parse(geometryFileBytes(awkwardFile()));
    // geometryFileOf rebuilds a file from the derived pair and P. Reading it again must not apply
    // record 9 over items 1 and 2 a second time.
    const GeometryFile back = parse(geometryFileBytes(geometryFileOf(read.pair, read.P)));
    EXPECT_EQ(back.pair.supplInts, read.pair.supplInts);
    EXPECT_EQ(back.pair.z1, read.pair.z1);
    EXPECT_EQ(back.P, .25);
}

TEST(GeometryFile, WriterRefusesWithoutTouchingTheOldFile) {
    test::TempDir dir;
    const GeometryFile good = awkwardFile();
    writeGeometryFile(dir / "file1", good);
    const std::string before = test::readBytes(dir / "file1");

    GeometryFile badP = good;
    // 10 is not a power of two, so the writer refuses it with the error naming P.
    badP.P = 10;
    try {
        writeGeometryFile(dir / "file1", badP);
        ADD_FAILURE() << "P = 10 accepted";
    } catch (const TransformError& e) {
        EXPECT_EQ(e.name(), "P");
    }
    GeometryFile huge = good;
    // 1.7e308 is close to the largest double and cannot be encoded exactly, so the writer refuses
    // it.
    huge.pair.a = 1.7e308;
    EXPECT_THROW(writeGeometryFile(dir / "file1", huge), TransformError);
    // After both refusals the file keeps its old bytes, and the folder holds no other entry. The
    // writer must therefore fail before creating or replacing anything.
    EXPECT_EQ(test::readBytes(dir / "file1"), before);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"file1"});
}

// The shipped samples: realistic and self-consistent.
TEST(GeometryFile, ShippedSamplesAreConsistentPairs) {
    struct Sample {
        const char* name;
        double s;
        bool helical;
        double maxTorqueNm;
    };
    // The three samples cover a spur pair, a helical pair, and a pair with s = -1.
    for (const Sample& smp : {Sample{"file1", 1, false, 5000}, Sample{"file2", 1, true, 50},
                              Sample{"file3", -1, false, 4000}}) {
        SCOPED_TRACE(smp.name);
        const GeometryFile file = readGeometryFile(kData / smp.name);
        const DerivedPair d = derivePair(file.pair);
        ASSERT_EQ(d.kind, PairKind::Pair);
        const GearPair& p = d.pair;
        EXPECT_EQ(p.s, smp.s);
        EXPECT_EQ(p.beta != 0, smp.helical);
        EXPECT_GE(p.epsAlpha, 1.2);
        EXPECT_LE(p.epsAlpha, 2.2);
        // For s = 1 the relation reads a = (dw1 + dw2)/2, and for s = -1 it reads a = (dw2 -
        // dw1)/2. The tolerance is relative to a.
        EXPECT_NEAR(p.dw2 + p.s * p.dw1, 2 * p.a, 1e-9 * p.a);  // a = (dw2 + s dw1)/2
        // After derivation, q(5) holds dw1 exactly. The non-whole fixture below is the exception
        // where the file value is kept.
        EXPECT_EQ(p.q[5], p.dw1);
        EXPECT_GT(p.Bu, 0);
        // Centre distance from the profile shifts (zero backlash), with the wheel's x in this
        // suite's sign: inv αwt = inv αt + 2 tan αn (x2 + s x1)/(z2 + s z1).
        const double x1 = p.gear[1].x;
        const double x2 = p.gear[2].x;
        EXPECT_NEAR(fnv(p.alphaWt),
                    fnv(p.alphaT) + 2 * ftn(p.alphaN) * (x2 + p.s * x1) / (p.z2 + p.s * p.z1),
                    1e-12);
        // Real tips at the nominal tip diameter (fk = 0); contact limits a chamfer inside.
        for (int g = 1; g <= 2; ++g) {
            const CurrentGear cur = selectGear(g, p);
            EXPECT_NEAR(fk(p, cur, cur.Da), 0.0, 1e-12) << "gear " << g;
            const double k = fk(p, cur, cur.da);
            EXPECT_GT(k, 0.0) << "gear " << g;
            EXPECT_LT(k, 0.1) << "gear " << g;
            EXPECT_GT(cur.da, cur.db) << "gear " << g;
        }
        // Tool data of a real hob or shaper.
        for (int g = 1; g <= 2; ++g) {
            EXPECT_NEAR(p.gear[g].ha0, 1.25, 0.01);
            EXPECT_GE(p.gear[g].rhoA0, 0.25);
            EXPECT_LE(p.gear[g].rhoA0, 0.38);
            EXPECT_EQ(p.gear[g].spr, 0.0);
            // The report reads the tool text by position: a profile class at 10, a finishing
            // word among 14..35.
            const std::string& t = p.gear[g].manufacturing;
            // substr(13, 22) covers zero-based characters 13..34, which are positions 14..35
            // counted from 1. Requiring at least 35 characters keeps t[10] and the substring in
            // range.
            ASSERT_GE(t.size(), 35u);
            EXPECT_EQ(t[9], ' ');
            EXPECT_EQ(t[10], 'I');
            const std::string window = t.substr(13, 22);
            EXPECT_TRUE(window.find("rett") != std::string::npos ||
                        window.find("fini") != std::string::npos ||
                        window.find("sbar") != std::string::npos)
                << t;
        }
        // The load hint: the nominal tangential load stays in the range of a hardened pair.
        const double lineLoad = 2000 * smp.maxTorqueNm / p.q[5] / p.Bu;
        EXPECT_GT(lineLoad, 100) << "N/mm";
        EXPECT_LT(lineLoad, 1000) << "N/mm";
    }
}

TEST(GeometryFile, Fixtures) {
    {
        // Read in two steps: the file is read, then its pair is derived.
        const DerivedPair d = derivePair(readGeometryFile(kFixtures / "double_helical").pair);
        EXPECT_TRUE(d.pair.isDoubleHelical());
        EXPECT_GT(d.pair.epsBeta, 1.0);
        // The description is split into two lines, and their lengths are checked.
        EXPECT_EQ(d.pair.descriptionLine1.size(), 74u);
        EXPECT_EQ(d.pair.descriptionLine2.size(), 21u);
        EXPECT_EQ(d.pair.supplInts, (Array1<int, 4>{{{11, 12, 0, 2}}}));
        EXPECT_EQ(d.pair.levelB[1], 13.1);
        EXPECT_EQ(d.pair.levelB[4], 18.7);
    }
    {
        const DerivedPair d = readGeometryPair(kFixtures / "single_gear");
        EXPECT_EQ(d.kind, PairKind::SingleGear);
        EXPECT_EQ(d.pair.z1, 0.0);
        // A single gear reads with z1 = 0, and Bf1 comes out equal to Bu.
        EXPECT_EQ(d.pair.Bf1, d.pair.Bu);
    }
    {
        const DerivedPair d = readGeometryPair(kFixtures / "spur_high_contact");
        EXPECT_GT(d.pair.epsAlpha, 2.0);
        EXPECT_EQ(d.pair.contactClass, 2);
        // In this fixture each primed value equals the other unprimed one.
        EXPECT_EQ(d.pair.XBp, d.pair.XD);
        EXPECT_EQ(d.pair.XDp, d.pair.XB);
        EXPECT_EQ(d.pair.levelB[1], 14.0);
        EXPECT_EQ(d.pair.levelB[4], 20.0);
    }
    {
        const DerivedPair d = readGeometryPair(kFixtures / "bu_zero");
        EXPECT_EQ(d.kind, PairKind::Pair);
        EXPECT_EQ(d.pair.Bu, 0.0);
        // With zero face width the overlap ratio is zero. Record 8 can be present while record 9
        // is not.
        EXPECT_EQ(d.pair.epsBeta, 0.0);
        EXPECT_TRUE(d.pair.hasRecord8);
        EXPECT_FALSE(d.pair.hasRecord9);
    }
    {
        // Not whole: q(5) keeps its file value, q(3) and q(4) are rounded, no records 7-9.
        const GeometryFile f = readGeometryFile(kFixtures / "non_whole_teeth");
        EXPECT_FALSE(f.pair.hasRecord7);
        const DerivedPair d = derivePair(f.pair);
        EXPECT_EQ(d.pair.z1, 20.3);
        EXPECT_EQ(d.pair.q[5], 80.0);
        EXPECT_NE(d.pair.dw1, 80.0);
        EXPECT_EQ(d.pair.q[3], 20.0);
        EXPECT_EQ(d.pair.q[4], 62.0);
        // Without record 7, and with the reader's default previous, items 1 and 2 are 0 and items
        // 3 and 4 become 1.
        EXPECT_EQ(d.pair.supplInts, (Array1<int, 4>{{{0, 0, 1, 1}}}));
    }
}

TEST(GeometryFile, DamagedFilesNameFileAndItem) {
    struct Case {
        const char* fixture;
        int item;
        const char* words;
    };
    for (const Case& c :
         {Case{"truncated", 282, "record 8"}, Case{"text_for_number", 6, "normal module mn"}}) {
        try {
            readGeometryFile(kFixtures / c.fixture);
            ADD_FAILURE() << c.fixture << " was read";
        } catch (const FormatError& e) {
            // The error must carry the file name, the item number and words that describe the
            // item.
            EXPECT_NE(e.file().find(c.fixture), std::string::npos) << e.what();
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
    // A missing file raises a different error type from a damaged one.
    EXPECT_THROW(readGeometryFile(kFixtures / "no_such_file"), FileError);
}

TEST(GeometryFile, FileParameterMustBeAPowerOfTwo) {
    std::string bytes = geometryFileBytes(awkwardFile());
    // The searched text is 9 bytes long: CRLF, .25,0 and CRLF. The replacement is one byte
    // shorter, and the rest of the file stays valid.
    const std::size_t at = bytes.find("\r\n.25,0\r\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 9, "\r\n.3,0\r\n");
    try {
        parse(bytes);
        ADD_FAILURE() << "P = .3 accepted";
    } catch (const FormatError& e) {
        // The error points at item 51, where P is read.
        EXPECT_EQ(e.item(), 51);
    }
}

TEST(GeometryFile, ImpossibleGeometryIsACalculationError) {
    GeometryFile f = readGeometryFile(kData / "file1");
    f.pair.a = 100;  // far below the pitch circles: no working pressure angle
    // The file itself reads without error. Only derivation fails, and it does so with a
    // calculation error rather than a format error.
    EXPECT_THROW(derivePair(parse(geometryFileBytes(f)).pair), CalcError);
}

// Cut anywhere: either a complete file (the cut falls after record 6, at a record boundary
// or inside the last number) or a FormatError; a record boundary inside the required records
// is always an error naming the next item.
TEST(GeometryFile, EveryTruncationIsReportedOrHarmless) {
    const std::string bytes = geometryFileBytes(awkwardFile());
    const std::size_t record6End = [&] {
        std::size_t pos = 0;
        for (int line = 0; line < 4 + 99 + 1; ++line) pos = bytes.find("\r\n", pos) + 2;
        return pos;
    }();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        try {
            const GeometryFile f = parse(bytes.substr(0, cut));
            // record6End - 2 is where record 6's CRLF starts. A shorter prefix that reads as
            // complete would mean a required record was silently cut.
            EXPECT_GE(cut, record6End - 2) << "cut at " << cut << " read as complete";
            (void)f;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "file1");
            EXPECT_GT(e.item(), 0);
        }
        // Stops at the first failing cut, since neighbouring cuts would fail the same way.
        if (HasFailure()) break;
    }
}

// Damaged bytes anywhere: reading and deriving end in a result, a FormatError or a
// CalcError, nothing else (no other exception, no crash, no hang).
TEST(GeometryFile, DamagedBytesEndInAReportedError) {
    const std::string good = test::readBytes(kData / "file2");
    // Replacement bytes are drawn from characters that carry meaning in the format: digits,
    // separators, sign, exponent, quote, CRLF and space. Two letters are added.
    const std::string alphabet = "0123456789.,-+E\"\r\n xA";
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> where(0, good.size() - 1);
    std::uniform_int_distribution<std::size_t> what(0, alphabet.size() - 1);
    int reported = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string bytes = good;
        // n % 3 gives one to three replaced bytes per draw. The fixed seed makes the draws repeat
        // on every run.
        for (int k = 0; k <= n % 3; ++k) bytes[where(gen)] = alphabet[what(gen)];
        try {
            derivePair(parse(bytes).pair);
        } catch (const FormatError&) {
            ++reported;
        } catch (const CalcError&) {
            ++reported;
        }
    }
    // Any other exception escapes the loop and fails the test. This check only requires that some
    // of the damage is reported.
    EXPECT_GT(reported, 0);
}

// The environment a geometry-folder case runs in; restored afterwards.
class GeometryFolderEnv : public testing::Test {
protected:
    // Saves whether each variable was set as well as its value, so an unset variable is restored
    // as unset rather than as empty.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.emplace_back(v != nullptr, v != nullptr ? v : "");
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i].first) {
                setenv(kNames[i], saved_[i].second.c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // An empty string means unset, so an empty field in a case below stands for an absent
    // variable.
    static void set(const char* name, const std::string& value) {
        if (value.empty()) {
            unsetenv(name);
        } else {
            setenv(name, value.c_str(), 1);
        }
    }

    // The order here matches the index into saved_ used by TearDown.
    static constexpr const char* kNames[] = {"TKZ_GEOMETRY_DIR", "HOME", "TKZ_DATA_DIR"};

private:
    std::vector<std::pair<bool, std::string>> saved_;
};

// TKZ_GEOMETRY_DIR wins; else Corvuwd in the home folder when it exists; else the shipped
// samples; else Corvuwd all the same, so the reader names the missing file.
TEST_F(GeometryFolderEnv, EnvironmentThenHomeThenShippedSamples) {
    test::TempDir dir;
    fs::create_directories(dir / "with" / "Corvuwd");
    fs::create_directories(dir / "without");
    fs::create_directories(dir / "shipped");
    fs::create_directories(dir / "empty");
    // dir/shipped holds one file while dir/empty holds none. That is the only difference between
    // the third and fifth cases.
    test::writeBytes(dir / "shipped" / "Dhf1", "x");
    struct Case {
        std::string geometryDir, home, dataDir;
        fs::path expected;
    };
    // TKZ_GEOMETRY_DIR is taken as given even though it does not exist. The home folder counts
    // only when it holds Corvuwd. An empty data folder falls back to the home folder's Corvuwd
    // even though that folder is missing.
    const Case cases[] = {
        {"/data/corvu", (dir / "with").string(), (dir / "shipped").string(), "/data/corvu"},
        {"", (dir / "with").string(), (dir / "shipped").string(), dir / "with" / "Corvuwd"},
        {"", (dir / "without").string(), (dir / "shipped").string(), dir / "shipped"},
        {"", "", (dir / "shipped").string(), dir / "shipped"},
        {"", (dir / "without").string(), (dir / "empty").string(), dir / "without" / "Corvuwd"},
    };
    for (const Case& c : cases) {
        set("TKZ_GEOMETRY_DIR", c.geometryDir);
        set("HOME", c.home);
        set("TKZ_DATA_DIR", c.dataDir);
        EXPECT_EQ(geometryFilePath(2), c.expected / "file2")
            << c.geometryDir << " | " << c.home << " | " << c.dataDir;
    }
    // Index 4 is refused with std::out_of_range rather than being turned into a path.
    EXPECT_THROW(geometryFilePath(4), std::out_of_range);
    set("TKZ_GEOMETRY_DIR", "");
    set("HOME", "");
    set("TKZ_DATA_DIR", (dir / "empty").string());
    // With no geometry folder, no HOME and an empty data folder, there is no fallback left. The
    // folder lookup raises a FileError.
    EXPECT_THROW(geometryFolder(), FileError);
}

}  // namespace
}  // namespace tkz
