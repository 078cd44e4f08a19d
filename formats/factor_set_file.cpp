/*
 * Reads and writes factor-set files through SeqReader and SeqWriter, record by record.
 * factorSetWriter builds records 1..6: the editor commits them as they are, while workingSetWriter
 * appends record 7 for the workstation. Every reading starts from readFactorSetRaw, which
 * readFactorSet, readSetHeading and loadWorkingSet build on. loadWorkingSet also applies
 * loadFactorSet and rewrites the file before it hands back the changed options and results.
 */
#include "formats/factor_set_file.h"

#include <exception>

#include "formats/file_lookup.h"
#include "formats/seqfile.h"

namespace tkz {

std::string archiveFileName(int number) {
    return "Dhf" + std::to_string(number);
}

std::string setNumberText(const std::string& setName) {
    // "Dhf12" gives "12", and any name of three characters or fewer gives empty text.
    return setName.size() > 3 ? setName.substr(3) : std::string();
}

FactorSet readFactorSetRaw(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    FactorSet s;
    // Record 1.
    s.setName = r.readText();
    s.caption = r.readText();
    // The per-gear values take indices 1 and 2, gear 1 first, both when read here and when written
    // by factorSetWriter.
    s.materialCode[1] = r.readInt16();
    s.materialCode[2] = r.readInt16();
    s.HB2 = r.readDouble();
    s.isoGrade = r.readInt16();
    s.agmaQuality = r.readInt16();
    s.KHbeta = r.readDouble();
    s.Km = r.readDouble();
    // Record 2.
    s.SigmaHlim[1] = r.readDouble();
    s.SigmaHlim[2] = r.readDouble();
    s.ni40 = r.readDouble();
    s.Ra = r.readDouble();
    s.A2H_iso = r.readDouble();
    // Record 3.
    s.SigmaFlimT[1] = r.readDouble();
    s.SigmaFlimT[2] = r.readDouble();
    s.SigmaFlim[1] = r.readDouble();
    s.SigmaFlim[2] = r.readDouble();
    s.AF[1] = r.readDouble();
    s.AF[2] = r.readDouble();
    s.A2F_iso = r.readDouble();
    // Record 4.
    s.sac[1] = r.readDouble();
    s.sac[2] = r.readDouble();
    s.Cf[1] = r.readDouble();
    s.Cf[2] = r.readDouble();
    s.A2H_agma = r.readDouble();
    // Record 5.
    s.satT[1] = r.readDouble();
    s.satT[2] = r.readDouble();
    s.sat[1] = r.readDouble();
    s.sat[2] = r.readDouble();
    s.say[1] = r.readDouble();
    s.say[2] = r.readDouble();
    s.Ky[1] = r.readDouble();
    s.Ky[2] = r.readDouble();
    s.A2F_agma = r.readDouble();
    // Record 6: the reserve is read (so a damaged file is caught) but not kept.
    s.ZW2 = r.readDouble();
    s.CH2 = r.readDouble();
    // The reserve must be consumed so that atEnd afterwards tells whether record 7 follows.
    for (int k = 0; k < 3; ++k) r.readDouble();
    for (int k = 0; k < 5; ++k) r.readText();
    // Record 7, only in a working set rewritten by the workstation.
    if (!r.atEnd()) {
        s.hasRecord7 = true;
        s.runLabel = r.readText();
        s.pairDescription = r.readText();
    }
    return s;
}

FactorSet readFactorSet(const std::filesystem::path& path) {
    FactorSet s = readFactorSetRaw(path);
    normalizeHardness(s);
    return s;
}

namespace {

SeqWriter factorSetWriter(const FactorSet& s) {
    SeqWriter w;
    w.record().s(s.setName).s(s.caption).i(s.materialCode[1]).i(s.materialCode[2]).d(s.HB2);
    w.i(s.isoGrade).i(s.agmaQuality).d(s.KHbeta).d(s.Km);
    w.record().d(s.SigmaHlim[1]).d(s.SigmaHlim[2]).d(s.ni40).d(s.Ra).d(s.A2H_iso);
    w.record().d(s.SigmaFlimT[1]).d(s.SigmaFlimT[2]).d(s.SigmaFlim[1]).d(s.SigmaFlim[2]);
    w.d(s.AF[1]).d(s.AF[2]).d(s.A2F_iso);
    w.record().d(s.sac[1]).d(s.sac[2]).d(s.Cf[1]).d(s.Cf[2]).d(s.A2H_agma);
    w.record().d(s.satT[1]).d(s.satT[2]).d(s.sat[1]).d(s.sat[2]).d(s.say[1]).d(s.say[2]);
    w.d(s.Ky[1]).d(s.Ky[2]).d(s.A2F_agma);
    // The reserve is written as three zeros and five empty texts whatever was read, since
    // readFactorSetRaw keeps none of it.
    w.record().d(s.ZW2).d(s.CH2).d(0).d(0).d(0).s("").s("").s("").s("").s("");
    return w;
}

}  // namespace

std::string factorSetBytes(const FactorSet& set) {
    return factorSetWriter(set).bytes();
}

void writeFactorSet(const std::filesystem::path& path, const FactorSet& set) {
    factorSetWriter(set).commit(path);
}

namespace {

SeqWriter workingSetWriter(const FactorSet& set, const std::string& runLabel,
                           const std::string& pairDescription) {
    SeqWriter w = factorSetWriter(set);
    // Record 7 follows records 1..6 unchanged, so readFactorSetRaw picks it up only because data
    // remains after the reserve.
    w.record().s(runLabel).s(pairDescription);
    return w;
}

}  // namespace

std::string workingSetBytes(const FactorSet& set, const std::string& runLabel,
                            const std::string& pairDescription) {
    return workingSetWriter(set, runLabel, pairDescription).bytes();
}

void writeWorkingSet(const std::filesystem::path& path, const FactorSet& set,
                     const std::string& runLabel, const std::string& pairDescription) {
    workingSetWriter(set, runLabel, pairDescription).commit(path);
}

std::optional<SetHeading> readSetHeading(const std::filesystem::path& path) {
    // Any std::exception, FileError and FormatError included, becomes an empty heading, so one
    // damaged cell does not stop listArchive.
    try {
        const FactorSet s = readFactorSetRaw(path);
        return SetHeading{s.setName, s.caption};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<ArchiveEntry> listArchive(const std::filesystem::path& folder) {
    std::vector<ArchiveEntry> entries;
    // Every cell yields one entry, present or not, so entry k-1 always describes cell k.
    for (int k = 1; k <= kArchiveSize; ++k) {
        entries.push_back({k, readSetHeading(folder / archiveFileName(k))});
    }
    return entries;
}

LoadedWorkingSet loadWorkingSet(const std::filesystem::path& folder, Options& options,
                                Results& results, const std::string& runLabel,
                                const std::string& pairDescription) {
    // The read and the rewrite both use the existing case variant, for instance an existing "dhf"
    // rather than a new "Dhf" beside it.
    const std::filesystem::path path = resolveFileName(folder / kWorkingSetFileName);
    LoadedWorkingSet loaded{readFactorSetRaw(path), {}};
    // Work goes on copies: loadFactorSet or writeWorkingSet may throw, and options and results are
    // assigned only after both have returned.
    Options newOptions = options;
    Results newResults = results;
    // The rewrite below stores loaded.set as loadFactorSet left it, not as it was read.
    loaded.agma = loadFactorSet(loaded.set, newOptions, newResults);
    writeWorkingSet(path, loaded.set, runLabel, pairDescription);
    options = newOptions;
    results = newResults;
    // What this rewrite put in the file, not what the file said before.
    loaded.set.hasRecord7 = true;
    loaded.set.runLabel = runLabel;
    loaded.set.pairDescription = pairDescription;
    return loaded;
}

std::string deleteWorkingSet(const std::filesystem::path& folder) {
    return deleteFileNoCase(folder, kWorkingSetFileName);
}

}  // namespace tkz
