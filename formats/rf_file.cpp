/*
 * Converts a run's results to the RF record layout, then writes or reads it with SeqWriter and
 * SeqReader. rfWriter fixes the order of items and readRf takes them in exactly that order. The
 * reader ignores line breaks, so only the item order has to match, not the split into records.
 */
#include "formats/rf_file.h"

#include "formats/seqfile.h"

namespace tkz {

// remarks, zeros and record1Int are not set here, so they stay empty or 0.
RfFile rfFromState(const Results& res, const std::string& runLabel) {
    RfFile f;
    f.runLabel = runLabel;
    f.alphaWn = res.run.alphaWn;
    f.znA = res.run.znA;
    f.epsAn = res.run.epsAn;
    f.Dm1 = res.run.Dm1;
    f.xiM = res.run.xiM;
    f.zn = res.run.zn;
    f.epsN = res.run.epsN;
    f.Ybeta = res.Ybeta;
    f.printCodes = res.rfPrintCodes;
    f.codes = res.rfCodes;
    f.A = res.rfA;
    f.B = res.rfB;
    f.C = res.rfC;
    return f;
}

namespace {

SeqWriter rfWriter(const RfFile& f) {
    SeqWriter w;
    w.record().s(f.runLabel).d(f.alphaWn).d(f.znA[1]).d(f.znA[2]).d(f.epsAn[1]).d(f.epsAn[2]);
    w.d(f.Dm1).d(f.xiM).d(f.zn[1]).d(f.zn[2]).d(f.epsN[1]).d(f.epsN[2]).d(f.Ybeta);
    w.i(f.record1Int);
    for (int r = 0; r < 4; ++r) {
        w.record();
        // The indices 4r+1..4r+4 cover remarks 1..16, four to a record.
        for (int k = 1; k <= 4; ++k) w.s(f.remarks[4 * r + k]);
    }
    for (int c : f.printCodes) w.record().i(c);
    for (int z : f.zeros) w.record().i(z);
    for (int c : f.codes) w.record().i(c);
    for (double a : f.A) w.record().d(a);
    for (double b : f.B) w.record().d(b);
    for (double c : f.C) w.record().d(c);
    return w;
}

}  // namespace

std::string rfBytes(const RfFile& file) {
    return rfWriter(file).bytes();
}

void writeRf(const std::filesystem::path& path, const RfFile& file) {
    rfWriter(file).commit(path);
}

// Throws FormatError at the first item that is missing or of the wrong kind, so a file out of step
// with this layout is refused.
RfFile readRf(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    RfFile f;
    f.runLabel = r.readText();
    for (double* d : {&f.alphaWn, &f.znA[1], &f.znA[2], &f.epsAn[1], &f.epsAn[2], &f.Dm1, &f.xiM,
                      &f.zn[1], &f.zn[2], &f.epsN[1], &f.epsN[2], &f.Ybeta}) {
        *d = r.readDouble();
    }
    f.record1Int = r.readInt16();
    for (std::string& t : f.remarks) t = r.readText();
    for (int& c : f.printCodes) c = r.readInt16();
    for (int& z : f.zeros) z = r.readInt16();
    for (int& c : f.codes) c = r.readInt16();
    for (double& a : f.A) a = r.readDouble();
    for (double& b : f.B) b = r.readDouble();
    for (double& c : f.C) c = r.readDouble();
    return f;
}

}  // namespace tkz
