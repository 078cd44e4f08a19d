/*
 * Converts a CaseDepth into an IndurFile and stores it as a sequential file: one record per H
 * value, one per text, then a record with the run label, levels and gear selector. readIndur reads
 * the values back in exactly this order.
 */
#include "formats/indur_file.h"

#include "formats/atomic_write.h"
#include "formats/file_lookup.h"
#include "formats/seqfile.h"

namespace tkz {

IndurFile indurFromCaseDepth(const CaseDepth& depth, const std::string& runLabel) {
    IndurFile f;
    f.H = depth.value;
    f.T[1] = depth.heading[1];
    f.T[2] = depth.heading[2];
    // The same note fills both T[3] and T[4].
    f.T[3] = depth.note;
    f.T[4] = depth.note;
    f.runLabel = runLabel;
    f.levels = depth.levels;
    f.gearSelector = depth.gearSelector;
    return f;
}

namespace {

SeqWriter indurWriter(const IndurFile& f) {
    SeqWriter w;
    for (double h : f.H) w.record().d(h);
    for (const std::string& t : f.T) w.record().s(t);
    w.record().s(f.runLabel).i(f.levels).i(f.gearSelector);
    return w;
}

}  // namespace

std::string indurBytes(const IndurFile& file) {
    return indurWriter(file).bytes();
}

void writeIndur(const std::filesystem::path& path, const IndurFile& file) {
    indurWriter(file).commit(path);
}

// The same bytes go to both names and are committed as one set.
void writeIndurFiles(const std::filesystem::path& folder, const CaseDepth& depth,
                     const std::string& runLabel) {
    // Both or neither: a report program must never find a new INDUR1 beside an old INDUR2.
    const std::string bytes = indurBytes(indurFromCaseDepth(depth, runLabel));
    AtomicFileSet files;
    files.add(folder / kIndur1FileName, bytes);
    files.add(folder / kIndur2FileName, bytes);
    files.commit();
}

IndurFile readIndur(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    IndurFile f;
    // The number of values read is fixed by the sizes of H and T in IndurFile, matching the
    // writer's loops.
    for (double& h : f.H) h = r.readDouble();
    for (std::string& t : f.T) t = r.readText();
    f.runLabel = r.readText();
    f.levels = r.readInt16();
    f.gearSelector = r.readInt16();
    return f;
}

// Problems are joined with "; ". An empty result means neither deletion reported a problem.
std::string deleteIndurFiles(const std::filesystem::path& folder) {
    // Every case variant goes: a stale "indur1" must not outlive a new run label.
    std::string problems;
    for (const char* name : {kIndur1FileName, kIndur2FileName}) {
        const std::string problem = deleteFileNoCase(folder, name);
        if (problem.empty()) continue;
        if (!problems.empty()) problems += "; ";
        problems += problem;
    }
    return problems;
}

}  // namespace tkz
