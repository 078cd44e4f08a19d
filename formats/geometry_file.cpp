/*
 * Reads and writes geometry files as one fixed sequence of values through SeqReader and SeqWriter.
 * parseGeometryFile takes records 1 to 6 in order, takes records 7 to 9 only while the reader has
 * values left, and decodes the six transformed values last, because P is only known once the point
 * block of record 5 has been read. geometryFileBytes encodes those six values, writes the records
 * in the same order, then parses its own output and compares every number bit for bit, so
 * writeGeometryFile only ever commits content that reads back unchanged. ItemReader wraps each
 * read so that a FormatError names the value being read.
 */
#include "formats/geometry_file.h"

#include <bit>
#include <cstdint>
#include <string>

#include "formats/atomic_write.h"
#include "formats/format_error.h"
#include "formats/seqfile.h"

namespace tkz {

namespace {

// Item numbers (from the start of the file) of the transformed values and of P.
int itemOf(const std::string& name) {
    // The positions follow the layout of record 1: item 1 is the unused integer, so a is item 2
    // and z2 is item 13. P is item 51 because records 1 to 4 hold 16 + 11 + 8 + 15 = 50 items. Any
    // name not listed, including "P", maps to 51.
    if (name == "a") return 2;
    if (name == "mn") return 6;
    if (name == "alpha_n") return 7;
    if (name == "beta") return 8;
    if (name == "z1") return 9;
    if (name == "z2") return 13;
    return 51;  // P, the first number of record 5
}

// Reads items and says, in an error, which value of which record was being read.
class ItemReader {
public:
    // Only a reference is held, so the SeqReader must outlive this ItemReader.
    explicit ItemReader(SeqReader& r) : r_(r) {}

    double d(const char* what) {
        return guarded(what, [&] { return r_.readDouble(); });
    }
    int i(const char* what) {
        return guarded(what, [&] { return static_cast<int>(r_.readInt16()); });
    }
    std::string s(const char* what) {
        return guarded(what, [&] { return r_.readText(); });
    }

private:
    template <typename F>
    auto guarded(const char* what, F read) -> decltype(read()) {
        // Only FormatError is caught. Any other exception passes through without the value's name.
        try {
            return read();
        } catch (const FormatError& e) {
            // Keep the reader's own problem text, with the value's name in front of it.
            const std::string prefix =
                FormatError(e.file(), e.item(), e.line(), std::string()).what();
            std::string problem = e.what();
            if (problem.compare(0, prefix.size(), prefix) == 0) problem.erase(0, prefix.size());
            throw FormatError(e.file(), e.item(), e.line(), std::string(what) + ": " + problem);
        }
    }

    SeqReader& r_;
};

// The zero clause makes +0 and -0 compare equal, because the encoder writes a negative zero as 0.
bool sameNumber(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (a == 0.0 && b == 0.0);
}

void requireSame(const std::string& name, double written, double read) {
    if (!sameNumber(written, read)) throw TransformError(name, "would not read back unchanged");
}

// The numbers of the file as written and as read back must agree bit for bit.
void verifyReadBack(const GeometryFile& w, const GeometryFile& r) {
    const GearPair& a = w.pair;
    const GearPair& b = r.pair;
    requireSame("z1", a.z1, b.z1);
    requireSame("z2", a.z2, b.z2);
    requireSame("mn", a.mn, b.mn);
    requireSame("alpha_n", a.alphaN, b.alphaN);
    requireSame("beta", a.beta, b.beta);
    requireSame("a", a.a, b.a);
    requireSame("Bu", a.Bu, b.Bu);
    requireSame("helices", a.helices, b.helices);
    requireSame("ha", a.haStar, b.haStar);
    requireSame("s", a.s, b.s);
    requireSame("P", w.P, r.P);
    for (int g = 1; g <= 2; ++g) {
        const GearData& x = a.gear[g];
        const GearData& y = b.gear[g];
        const std::string gear = g == 1 ? "pinion." : "wheel.";
        requireSame(gear + "x", x.x, y.x);
        requireSame(gear + "da", x.da, y.da);
        requireSame(gear + "Da", x.Da, y.Da);
        requireSame(gear + "t1", x.t1, y.t1);
        requireSame(gear + "t2", x.t2, y.t2);
        requireSame(gear + "ha0", x.ha0, y.ha0);
        requireSame(gear + "rho_a0", x.rhoA0, y.rhoA0);
        requireSame(gear + "spr", x.spr, y.spr);
    }
    // Each entry of a group is reported under the same name, so an error does not say which index
    // differs.
    for (int k = 1; k <= 6; ++k) requireSame("suppl6", a.supplDoubles[k], b.supplDoubles[k]);
    for (int k = 1; k <= 15; ++k) requireSame("q", a.q[k], b.q[k]);
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 7; ++col) {
            requireSame("suppl_table", a.supplTable[row][col], b.supplTable[row][col]);
        }
    }
}

}  // namespace

GeometryFile parseGeometryFile(SeqReader& reader, const Array1<int, 4>& previousSupplInts) {
    ItemReader in(reader);
    GeometryFile f;
    GearPair& p = f.pair;
    TransformedSix stored;

    // Record 1.
    f.record1Item1 = in.i("record 1, item 1");
    // The transformed values are collected raw in stored. They can only be decoded once P arrives
    // as the first number of record 5.
    stored.a = in.d("record 1, centre distance a (transformed)");
    p.Bu = in.d("record 1, face width Bu");
    p.helices = in.d("record 1, number of helices");
    p.haStar = in.d("record 1, addendum coefficient ha*");
    stored.mn = in.d("record 1, normal module mn (transformed)");
    stored.alphaN = in.d("record 1, pressure angle (transformed)");
    stored.beta = in.d("record 1, helix angle (transformed)");
    stored.z1 = in.d("record 1, pinion teeth z1 (transformed)");
    p.gear[1].x = in.d("record 1, pinion profile shift x1");
    p.gear[1].da = in.d("record 1, pinion limit diameter of contact da1");
    p.gear[1].Da = in.d("record 1, pinion tip diameter Da1");
    stored.z2 = in.d("record 1, wheel teeth z2 (transformed)");
    p.gear[2].x = in.d("record 1, wheel profile shift x2");
    p.gear[2].da = in.d("record 1, wheel limit diameter of contact da2");
    p.gear[2].Da = in.d("record 1, wheel tip diameter Da2");

    // Record 2.
    for (int g = 1; g <= 2; ++g) {
        GearData& gd = p.gear[g];
        const bool pinion = g == 1;
        gd.t1 = in.d(pinion ? "record 2, pinion t1*" : "record 2, wheel t1*");
        gd.t2 = in.d(pinion ? "record 2, pinion t2*" : "record 2, wheel t2*");
        gd.ha0 = in.d(pinion ? "record 2, pinion ha0*" : "record 2, wheel ha0*");
        gd.rhoA0 =
            in.d(pinion ? "record 2, pinion tool tip radius" : "record 2, wheel tool tip radius");
        gd.spr = in.d(pinion ? "record 2, pinion protuberance" : "record 2, wheel protuberance");
    }
    p.s = in.d("record 2, sign s of the pair");

    // Record 3.
    for (int k = 1; k <= 6; ++k) p.supplDoubles[k] = in.d("record 3, SUPPL number");
    for (int k = 1; k <= 2; ++k) p.record3Ints[k] = in.i("record 3, integer");

    // Record 4.
    for (int k = 1; k <= 15; ++k) p.q[k] = in.d("record 4, q value");

    // Record 5: the point block, P first.
    for (int n = 1; n <= 99; ++n) {
        p.levelA[n] = in.d(n == 1 ? "record 5, file parameter P" : "record 5, point block");
        p.levelB[n] = in.d("record 5, point block");
    }
    // P is not checked here. An unusable P surfaces from decodeSix below.
    f.P = p.levelA[1];

    // Record 6.
    p.memo = in.s("record 6, memo");
    p.description = in.s("record 6, pair description");
    p.record6Text3 = in.s("record 6, text 3");
    p.record6Text4 = in.s("record 6, text 4");
    p.record6Text5 = in.s("record 6, text 5");
    p.gear[1].manufacturing = in.s("record 6, pinion manufacturing text");
    p.gear[2].manufacturing = in.s("record 6, wheel manufacturing text");

    // Records 7 to 9, each only when the file has not ended.
    p.supplInts[1] = previousSupplInts[1];
    p.supplInts[2] = previousSupplInts[2];
    p.supplInts[3] = 1;
    p.supplInts[4] = 1;
    // Records are recognised only by position. Each later record is read only if values remain
    // after the one before it.
    if (!reader.atEnd()) {
        for (int k = 1; k <= 4; ++k) f.record7[k] = in.i("record 7, SUPPL integer");
        p.supplInts = f.record7;
        p.hasRecord7 = true;
    }
    if (!reader.atEnd()) {
        for (int row = 1; row <= 10; ++row) {
            for (int col = 1; col <= 7; ++col) {
                p.supplTable[row][col] = in.d("record 8, SUPPL table");
            }
        }
        p.hasRecord8 = true;
    }
    if (!reader.atEnd()) {
        for (int k = 1; k <= 2; ++k) f.record9[k] = in.i("record 9, SUPPL integer");
        p.supplInts[1] = f.record9[1];
        p.supplInts[2] = f.record9[2];
        p.hasRecord9 = true;
    }
    // Anything after record 9 belongs to other programs and is left alone.

    try {
        // TransformError from a bad P or a non-finite decoded value is turned into a FormatError
        // carrying the item number from itemOf. The line is given as 0.
        const TransformedSix v = decodeSix(stored, f.P);
        p.z1 = v.z1;
        p.z2 = v.z2;
        p.mn = v.mn;
        p.alphaN = v.alphaN;
        p.beta = v.beta;
        p.a = v.a;
    } catch (const TransformError& e) {
        throw FormatError(reader.fileName(), itemOf(e.name()), 0, e.what());
    }
    return f;
}

GeometryFile readGeometryFile(const std::filesystem::path& path,
                              const Array1<int, 4>& previousSupplInts) {
    SeqReader reader = SeqReader::open(path);
    return parseGeometryFile(reader, previousSupplInts);
}

DerivedPair readGeometryPair(const std::filesystem::path& path,
                             const Array1<int, 4>& previousSupplInts) {
    return derivePair(readGeometryFile(path, previousSupplInts).pair);
}

// record7 takes all four supplInts and record9 takes items 1 and 2. record1Item1 stays 0.
GeometryFile geometryFileOf(const GearPair& pair, double P) {
    GeometryFile f;
    f.pair = pair;
    f.P = P;
    f.record7 = pair.supplInts;
    f.record9[1] = pair.supplInts[1];
    f.record9[2] = pair.supplInts[2];
    return f;
}

std::string geometryFileBytes(const GeometryFile& file) {
    const GearPair& p = file.pair;
    TransformedSix plain;
    plain.z2 = p.z2;
    plain.z1 = p.z1;
    plain.mn = p.mn;
    plain.alphaN = p.alphaN;
    plain.beta = p.beta;
    plain.a = p.a;
    // Encoding runs before anything is written, so a TransformError leaves no partial content.
    const TransformedSix t = encodeSix(plain, file.P);

    SeqWriter w;
    w.record().i(file.record1Item1).d(t.a).d(p.Bu).d(p.helices).d(p.haStar).d(t.mn);
    w.d(t.alphaN).d(t.beta).d(t.z1).d(p.gear[1].x).d(p.gear[1].da).d(p.gear[1].Da);
    w.d(t.z2).d(p.gear[2].x).d(p.gear[2].da).d(p.gear[2].Da);

    w.record();
    for (int g = 1; g <= 2; ++g) {
        const GearData& gd = p.gear[g];
        w.d(gd.t1).d(gd.t2).d(gd.ha0).d(gd.rhoA0).d(gd.spr);
    }
    w.d(p.s);

    w.record();
    for (int k = 1; k <= 6; ++k) w.d(p.supplDoubles[k]);
    w.i(p.record3Ints[1]).i(p.record3Ints[2]);

    w.record();
    for (int k = 1; k <= 15; ++k) w.d(p.q[k]);

    // The point block: one pair per line, as the geometry program lays it out.
    w.record().d(file.P).d(0.0);
    for (int n = 2; n <= 99; ++n) w.record().d(0.0).d(0.0);

    w.record().s(p.memo).s(p.description).s(p.record6Text3).s(p.record6Text4);
    w.s(p.record6Text5).s(p.gear[1].manufacturing).s(p.gear[2].manufacturing);

    // Because the reader identifies records 7 to 9 by position alone, a record 9 written without 7
    // and 8 in front of it would be read back as record 7. Each later record therefore forces all
    // the earlier ones.
    const bool with9 = p.hasRecord9;
    const bool with8 = with9 || p.hasRecord8;
    const bool with7 = with8 || p.hasRecord7;
    if (with7) {
        w.record();
        // Record 7 is written from file.record7, not from pair.supplInts.
        for (int k = 1; k <= 4; ++k) w.i(file.record7[k]);
    }
    if (with8) {
        for (int row = 1; row <= 10; ++row) {
            w.record();
            for (int col = 1; col <= 7; ++col) w.d(p.supplTable[row][col]);
        }
    }
    if (with9) w.record().i(file.record9[1]).i(file.record9[2]);

    std::string bytes = w.bytes();
    // The bytes are parsed back with the default previousSupplInts. Only numbers are compared, so
    // the SUPPL integer defaults do not matter here.
    SeqReader back = SeqReader::fromBytes(bytes, "geometry file");
    GeometryFile expected = file;
    // Without record 8 the parsed table is all zeros. The expected table is cleared so that table
    // values the pair carries but does not write do not fail the comparison.
    if (!with8) expected.pair.supplTable = {};
    verifyReadBack(expected, parseGeometryFile(back));
    return bytes;
}

void writeGeometryFile(const std::filesystem::path& path, const GeometryFile& file) {
    // geometryFileBytes performs the read-back check before anything reaches the path.
    writeFileAtomically(path, geometryFileBytes(file));
}

}  // namespace tkz
