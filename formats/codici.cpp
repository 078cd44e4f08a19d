/*
 * Keeps the run counter file. readCodici and codiciWriter handle the same three records in the
 * same item order. nextRun reads the file, advances counter and series, and names the run. sCodici
 * does the whole step on disk: it saves the advanced file at once and deletes the indur files.
 * addCodici instead queues the bytes in an AtomicFileSet, so the counter changes only together
 * with the set's other files.
 */
#include "formats/codici.h"

#include <exception>

#include "formats/file_lookup.h"
#include "formats/indur_file.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"

namespace tkz {

namespace {

bool isSeries(const std::string& s) {
    // Only two ASCII capital letters pass: "AB" does, while "Ab" and "A" do not.
    return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}

SeqWriter codiciWriter(const CodiciFile& c) {
    SeqWriter w;
    // Record 1 holds the doubles, then the texts, then the integers; records 2 and 3 follow in the
    // order readCodici reads them back.
    w.record();
    for (double d : c.rec1Doubles) w.d(d);
    for (const std::string& t : c.rec1Texts) w.s(t);
    for (int i : c.rec1Ints) w.i(i);
    w.record().i(c.rec2Int1);
    for (double d : c.rec2Doubles) w.d(d);
    w.i(c.rec2Int2).d(c.rec2Double);
    w.record().d(c.rec3Double).s(c.series).i(c.counter);
    return w;
}

}  // namespace

CodiciFile readCodici(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    CodiciFile c;
    for (double& d : c.rec1Doubles) d = r.readDouble();
    for (std::string& t : c.rec1Texts) t = r.readText();
    for (int& i : c.rec1Ints) i = r.readInt16();
    c.rec2Int1 = r.readInt16();
    for (double& d : c.rec2Doubles) d = r.readDouble();
    c.rec2Int2 = r.readInt16();
    c.rec2Double = r.readDouble();
    c.rec3Double = r.readDouble();
    c.series = r.readText();
    // Checked before the counter is read, so the error carries the item count at the series.
    if (!isSeries(c.series)) {
        throw FormatError(r.fileName(), r.itemsRead(), 0,
                          "the series must be two capital letters, found \"" + c.series + "\"");
    }
    c.counter = r.readInt16();
    return c;
}

std::string codiciBytes(const CodiciFile& codici) {
    return codiciWriter(codici).bytes();
}

void writeCodici(const std::filesystem::path& path, const CodiciFile& codici) {
    codiciWriter(codici).commit(path);
}

std::string nextSeries(const std::string& series) {
    // Counts like two base-26 digits: "AB" → "AC", "AZ" → "BA", "ZZ" → "AA". It expects a
    // two-letter series.
    if (series == "ZZ") return "AA";
    std::string next = series;
    if (next[1] == 'Z') {
        next[0] = static_cast<char>(next[0] + 1);
        next[1] = 'A';
    } else {
        next[1] = static_cast<char>(next[1] + 1);
    }
    return next;
}

void advanceRun(CodiciFile& codici) {
    // Counters run 1..99: 98 becomes 99, and 99 or more becomes 1 with the next series, e.g. AZ 99
    // → BA 1.
    if (codici.counter > 98) {
        codici.counter = 1;
        codici.series = nextSeries(codici.series);
    } else {
        codici.counter += 1;
    }
}

NextRun nextRun(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kCodiciFileName;
    // A folder in its place is neither read nor replaced: say so, never "made anew".
    writeTarget(resolveFileName(path));
    NextRun next;
    try {
        next.codici = readCodici(path);
    } catch (const std::exception& e) {
        // The file is part of the installation and its carried items mean nothing here:
        // a fresh one is better than a calculation that cannot be named.
        next.codici = CodiciFile{};
        next.freshCodici = true;
        next.problem = e.what();
    }
    // A fresh file is advanced too, so its first run number is its default counter plus one.
    advanceRun(next.codici);
    next.label = RunLabel::of(next.codici.counter);
    return next;
}

void addCodici(AtomicFileSet& set, const std::filesystem::path& folder, const NextRun& run) {
    set.add(folder / kCodiciFileName, codiciBytes(run.codici));
}

CodiciOutcome sCodici(const std::filesystem::path& folder) {
    CodiciOutcome out;
    NextRun next;
    try {
        next = nextRun(folder);
        out.freshCodici = next.freshCodici;
        out.problem = next.problem;
        try {
            // Nested so a failed save keeps the advanced label. The run still gets its number;
            // only saved turns false, and the write error's code and text are recorded.
            writeCodici(folder / kCodiciFileName, next.codici);
        } catch (const std::exception& e) {
            out.saved = false;
            if (const auto* w = dynamic_cast<const FileWriteError*>(&e)) out.writeCode = w->code();
            if (!out.problem.empty()) out.problem += "; ";
            out.problem += e.what();
        }
    } catch (const FileError& e) {
        // Reached only from the target check in nextRun. The run is then named from a default file
        // advanced once, and nothing is saved.
        next.codici = CodiciFile{};
        advanceRun(next.codici);
        next.label = RunLabel::of(next.codici.counter);
        out.notAFile = true;
        out.saved = false;
        out.problem = e.what();
    }
    out.label = next.label;
    out.series = next.codici.series;
    // The indur files are deleted in every case, and their problem text is appended after any
    // earlier one.
    const std::string indur = deleteIndurFiles(folder);
    if (!indur.empty()) {
        if (!out.problem.empty()) out.problem += "; ";
        out.problem += indur;
    }
    return out;
}

CodiciOutcome sCodici(const std::filesystem::path& folder, CaseDepth& caseDepth) {
    CodiciOutcome out = sCodici(folder);
    // The case-depth results are cleared only after the codici step has returned.
    caseDepth.clearResults();
    return out;
}

}  // namespace tkz
