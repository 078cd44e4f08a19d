/*
 * Builds, writes and reads the SUPPL file. supplFromPair copies the pair's supplementary arrays
 * into a SupplFile. A single SeqWriter built by supplWriter serves both supplBytes and writeSuppl,
 * so the bytes and the committed file cannot differ. readSuppl takes the items back in the order
 * the writer emits them.
 */
#include "formats/suppl_file.h"

#include "formats/seqfile.h"

namespace tkz {

SupplFile supplFromPair(const GearPair& pair) {
    // lead keeps its default 1, since the pair has nothing to copy into it.
    SupplFile f;
    f.doubles = pair.supplDoubles;
    f.ints = pair.supplInts;
    f.table = pair.supplTable;
    return f;
}

namespace {

SeqWriter supplWriter(const SupplFile& f) {
    SeqWriter w;
    w.record().i(f.lead);
    for (double d : f.doubles) w.d(d);
    for (int i : f.ints) w.i(i);
    for (const auto& row : f.table) {
        // Each table row opens its own record, so the file holds eleven records: the header record
        // and then ten rows.
        w.record();
        for (double d : row) w.d(d);
    }
    return w;
}

}  // namespace

std::string supplBytes(const SupplFile& file) {
    return supplWriter(file).bytes();
}

void writeSuppl(const std::filesystem::path& path, const SupplFile& file) {
    supplWriter(file).commit(path);
}

SupplFile readSuppl(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    SupplFile f;
    f.lead = r.readInt16();
    for (double& d : f.doubles) d = r.readDouble();
    for (int& i : f.ints) i = r.readInt16();
    for (auto& row : f.table) {
        for (double& d : row) d = r.readDouble();
    }
    return f;
}

}  // namespace tkz
