/*
 * Converts a run's pair and results to the RH record layout, then writes or reads it with
 * SeqWriter and SeqReader. rhWriter fixes the order of items and readRh takes them in exactly the
 * same order, whatever the line breaks. A change to one must be made to the other.
 */
#include "formats/rh_file.h"

#include "formats/seqfile.h"

namespace tkz {

// Xmin and Xmin3 both come from pair.Xmin, so the minimum appears in records 2 and 3. The remark
// texts, record1Int, record2Item11, record3Item8 and record22 stay empty or 0.
RhFile rhFromState(const GearPair& pair, const Results& res, const std::string& runLabel) {
    RhFile f;
    f.runLabel = runLabel;
    f.XB = pair.XB;
    f.XD = pair.XD;
    f.XBp = pair.XBp;
    f.XDp = pair.XDp;
    f.Xmin = pair.Xmin;
    f.zeps2 = pair.zeps2;
    f.zvRuleMarker = res.zvRuleMarker;
    f.ni40 = res.ni40;
    f.Ra = res.Ra;
    f.Ra10 = res.Ra10;
    f.Rf = res.Rf;
    f.I = res.I;
    f.Xmin3 = pair.Xmin;
    f.Dm1 = res.run.Dm1;
    f.xiM = res.run.xiM;
    f.XM = res.XM;
    f.Cpsi = res.Cpsi;
    f.Lr = res.Lr;
    f.mNH = res.mNH;
    f.P = res.rhP;
    f.Q = res.rhQ;
    f.printCodes = res.rhPrintCodes;
    f.L = res.rhL;
    return f;
}

namespace {

SeqWriter rhWriter(const RhFile& f) {
    SeqWriter w;
    w.record().s(f.runLabel).s(f.remarkIso).s(f.remarkAgma).i(f.record1Int);
    w.record().d(f.XB).d(f.XD).d(f.XBp).d(f.XDp).d(f.Xmin).d(f.zeps2).d(f.zvRuleMarker);
    // P[11] and P[12] end record 2, while P[1..10] are paired with Q in records 4..13.
    w.d(f.ni40).d(f.Ra).d(f.Ra10).d(f.record2Item11).d(f.P[11]).d(f.P[12]);
    w.record().d(f.Rf).d(f.I).d(f.Xmin3).d(f.Dm1).d(f.xiM).d(f.XM).d(f.Cpsi);
    w.d(f.record3Item8).d(f.Lr).d(f.mNH);
    for (int r = 1; r <= 10; ++r) w.record().d(f.P[r]).d(f.Q[r]);
    for (int c : f.printCodes) w.record().i(c);
    w.record().i(f.record22[1]).i(f.record22[2]);
    for (double l : f.L) w.record().d(l);
    for (int r = 0; r < 4; ++r) {
        // The indices 3r+1..3r+3 cover remarks 1..12, three to a record.
        w.record().s(f.remarks[3 * r + 1]).s(f.remarks[3 * r + 2]).s(f.remarks[3 * r + 3]);
    }
    return w;
}

}  // namespace

std::string rhBytes(const RhFile& file) {
    return rhWriter(file).bytes();
}

void writeRh(const std::filesystem::path& path, const RhFile& file) {
    rhWriter(file).commit(path);
}

RhFile readRh(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    RhFile f;
    f.runLabel = r.readText();
    f.remarkIso = r.readText();
    f.remarkAgma = r.readText();
    f.record1Int = r.readInt16();
    for (double* d :
         {&f.XB,   &f.XD,    &f.XBp,  &f.XDp,           &f.Xmin,  &f.zeps2, &f.zvRuleMarker,
          &f.ni40, &f.Ra,    &f.Ra10, &f.record2Item11, &f.P[11], &f.P[12], &f.Rf,
          &f.I,    &f.Xmin3, &f.Dm1,  &f.xiM,           &f.XM,    &f.Cpsi,  &f.record3Item8,
          &f.Lr,   &f.mNH}) {
        *d = r.readDouble();
    }
    // P[11] and P[12] were already read from record 2; this loop fills P[1..10] and Q.
    for (int k = 1; k <= 10; ++k) {
        f.P[k] = r.readDouble();
        f.Q[k] = r.readDouble();
    }
    for (int& c : f.printCodes) c = r.readInt16();
    f.record22[1] = r.readInt16();
    f.record22[2] = r.readInt16();
    for (double& l : f.L) l = r.readDouble();
    for (std::string& t : f.remarks) t = r.readText();
    return f;
}

}  // namespace tkz
