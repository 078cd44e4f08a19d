/*
 * Converts between GearPair and GeocarFile, and reads and writes GEOCAR through SeqReader and
 * SeqWriter. geocarFromState adds the run number, method code and material codes to the pair's
 * data; pairFromGeocar takes back only the pair's part. geocarWriter and readGeocar walk the same
 * order item by item, so any change must be made in both.
 */
#include "formats/geocar_file.h"

#include "formats/seqfile.h"

namespace tkz {

GeocarFile geocarFromState(const GearPair& pair, int runNumber, int methodCode,
                           const Array1<int, 2>& materialCodes) {
    GeocarFile f;
    f.runNumber = runNumber;
    f.z2 = pair.z2;
    f.z1 = pair.z1;
    f.haStar = pair.haStar;
    f.mn = pair.mn;
    f.alphaN = pair.alphaN;
    f.beta = pair.beta;
    f.alphaT = pair.alphaT;
    f.betaB = pair.betaB;
    f.s = pair.s;
    f.Bu = pair.Bu;
    f.helices = pair.helices;
    for (int g = 1; g <= 2; ++g) {
        const GearData& d = pair.gear[g];
        // The brace list follows the member order of GeocarGear; reordering either would swap
        // values without any error.
        f.gear[g] = {d.x, d.da, d.Da, d.t1, d.t2, d.ha0, d.rhoA0, d.spr, d.manufacturing};
    }
    // Record 5 holds 1, the method code plus 10, 1, 1: method code 2 gives {1, 12, 1, 1}.
    f.record5 = Array1<int, 4>{{{1, methodCode + 10, 1, 1}}};
    // The second, fourth, fifth and sixth operating values are always written as 0.
    f.operating = Array1<double, 12>{{{pair.a, 0.0, pair.alphaWt, 0.0, 0.0, 0.0, pair.dw1, pair.dw2,
                                       pair.eps1, pair.eps2, pair.epsAlpha, pair.epsBeta}}};
    f.materialCode = materialCodes;
    f.q = pair.q;
    f.levelA = pair.levelA;
    f.levelB = pair.levelB;
    // The third and fourth texts are written empty; record6Text3 and record6Text4 of the pair are
    // not taken here.
    f.texts = Array1<std::string, 5>{{{pair.memo, pair.description, "", "", pair.record6Text5}}};
    return f;
}

GearPair pairFromGeocar(const GeocarFile& f) {
    GearPair p;
    p.z1 = f.z1;
    p.z2 = f.z2;
    p.haStar = f.haStar;
    p.mn = f.mn;
    p.alphaN = f.alphaN;
    p.beta = f.beta;
    p.alphaT = f.alphaT;
    p.betaB = f.betaB;
    p.s = f.s;
    p.Bu = f.Bu;
    p.helices = f.helices;
    for (int g = 1; g <= 2; ++g) {
        const GeocarGear& d = f.gear[g];
        GearData& out = p.gear[g];
        out.x = d.x;
        out.da = d.da;
        out.Da = d.Da;
        out.t1 = d.t1;
        out.t2 = d.t2;
        out.ha0 = d.ha0;
        out.rhoA0 = d.rhoA0;
        out.spr = d.spr;
        out.manufacturing = d.manufacturing;
    }
    // runNumber, record5 and materialCode have no place in GearPair and are left out.
    p.a = f.a();
    p.alphaWt = f.alphaWt();
    p.dw1 = f.dw1();
    p.dw2 = f.dw2();
    p.eps1 = f.eps1();
    p.eps2 = f.eps2();
    p.epsAlpha = f.epsAlpha();
    p.epsBeta = f.epsBeta();
    p.q = f.q;
    p.levelA = f.levelA;
    p.levelB = f.levelB;
    p.memo = f.texts[1];
    p.description = f.texts[2];
    p.record6Text3 = f.texts[3];
    p.record6Text4 = f.texts[4];
    p.record6Text5 = f.texts[5];
    return p;
}

namespace {

void writeGear(SeqWriter& w, const GeocarGear& g) {
    w.record().d(g.x).d(g.da).d(g.Da).d(g.t1).d(g.t2).d(g.ha0).d(g.rhoA0).d(g.spr);
    w.s(g.manufacturing);
}

GeocarGear readGear(SeqReader& r) {
    GeocarGear g;
    g.x = r.readDouble();
    g.da = r.readDouble();
    g.Da = r.readDouble();
    g.t1 = r.readDouble();
    g.t2 = r.readDouble();
    g.ha0 = r.readDouble();
    g.rhoA0 = r.readDouble();
    g.spr = r.readDouble();
    g.manufacturing = r.readText();
    return g;
}

SeqWriter geocarWriter(const GeocarFile& f) {
    SeqWriter w;
    w.record().i(f.runNumber);
    w.record().d(f.z2).d(f.z1).d(f.haStar).d(f.mn).d(f.alphaN).d(f.beta).d(f.alphaT);
    w.d(f.betaB).d(f.s).d(f.Bu).d(f.helices);
    // Gear 2 goes before gear 1, matching z2 before z1 in the general record; readGeocar reads in
    // the same order.
    writeGear(w, f.gear[2]);
    writeGear(w, f.gear[1]);
    // Records that hold arrays are opened empty and then filled by the loops. Each q value gets a
    // record of its own, while each level pair shares one.
    w.record();
    for (int i : f.record5) w.i(i);
    w.record();
    for (double d : f.operating) w.d(d);
    w.record().i(f.materialCode[1]).i(f.materialCode[2]);
    for (double d : f.q) w.record().d(d);
    // Ninety-nine records of two values, level A before level B for each n.
    for (int n = 1; n <= 99; ++n) w.record().d(f.levelA[n]).d(f.levelB[n]);
    w.record();
    for (const std::string& t : f.texts) w.s(t);
    return w;
}

}  // namespace

std::string geocarBytes(const GeocarFile& file) {
    return geocarWriter(file).bytes();
}

void writeGeocar(const std::filesystem::path& path, const GeocarFile& file) {
    geocarWriter(file).commit(path);
}

GeocarFile readGeocar(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    GeocarFile f;
    // Values are taken one by one in the order geocarWriter writes them; a single mismatch would
    // shift every later item.
    f.runNumber = r.readInt16();
    f.z2 = r.readDouble();
    f.z1 = r.readDouble();
    f.haStar = r.readDouble();
    f.mn = r.readDouble();
    f.alphaN = r.readDouble();
    f.beta = r.readDouble();
    f.alphaT = r.readDouble();
    f.betaB = r.readDouble();
    f.s = r.readDouble();
    f.Bu = r.readDouble();
    f.helices = r.readDouble();
    f.gear[2] = readGear(r);
    f.gear[1] = readGear(r);
    for (int& i : f.record5) i = r.readInt16();
    for (double& d : f.operating) d = r.readDouble();
    f.materialCode[1] = r.readInt16();
    f.materialCode[2] = r.readInt16();
    for (double& d : f.q) d = r.readDouble();
    for (int n = 1; n <= 99; ++n) {
        f.levelA[n] = r.readDouble();
        f.levelB[n] = r.readDouble();
    }
    for (std::string& t : f.texts) t = r.readText();
    return f;
}

}  // namespace tkz
