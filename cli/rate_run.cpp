#include "cli/rate_run.h"

#include <system_error>

#include "engine/failure_texts.h"
#include "formats/codici.h"
#include "formats/factor_set_file.h"
#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/geometry_file.h"
#include "formats/geometry_folder.h"
#include "kernel/checked.h"
#include "model/duty_rules.h"
#include "model/factor_loading.h"
#include "model/pair_derivation.h"

namespace tkz::cli {

namespace fs = std::filesystem;

fs::path geometryPathOf(const RateCase& c) {
    return c.geometryNumber != 0 ? geometryFilePath(c.geometryNumber) : c.geometryPath;
}

fs::path factorSetPathOf(const RateCase& c, const fs::path& workdir) {
    if (c.factorSetNumber == 0) return c.factorSetPath;
    const std::string name = archiveFileName(c.factorSetNumber);
    if (auto found = findFileNoCase(workdir, name)) return *found;
    throw FileError((workdir / name).string(),
                    "archive set not found in the working folder (tkz init seeds Dhf1..Dhf5)");
}

namespace {

// The geometry intake: Bu settled, the pair derived. A Bu typed for a file without it
// enters the derivation (εβ and Zε² depend on it), as if the file had held it.
GearPair intake(const RateCase& c, const GearPair& fromFile) {
    GearPair decoded = fromFile;
    double Bf1 = 0.0;
    double Bf2 = 0.0;
    decoded.Bu = settleFaceWidths(c, decoded.Bu, Bf1, Bf2);
    DerivedPair derived;
    try {
        derived = derivePair(decoded);
    } catch (const CalcError& e) {
        throw PairNotDerivable(e.what());
    }
    GearPair pair = derived.pair;
    pair.Bf1 = Bf1;
    pair.Bf2 = Bf2;
    return pair;
}

}  // namespace

void takeInlineData(const RateCase& c, CaseFiles& files) {
    if (c.inlinePair) files.geometry = *c.inlinePair;
    if (c.inlineFactors) files.factorSet = *c.inlineFactors;
}

CaseFiles readCaseFiles(const RateCase& c, const fs::path& workdir) {
    std::error_code ec;
    if (!fs::is_directory(workdir, ec)) {
        throw FileError(workdir.string(), "the working folder does not exist");
    }
    CaseFiles files;
    takeInlineData(c, files);
    if (!c.inlinePair) files.geometry = readGeometryFile(geometryPathOf(c)).pair;
    if (files.geometry.z1 == 0.0) {
        throw SingleGearFile(
            "E' stato chiamato un file di ruota singola! Non si può calcolare la resistenza.");
    }
    // The case is checked against the geometry before the factor set is looked for.
    intake(c, files.geometry);
    if (!c.inlineFactors) files.factorSet = readFactorSetRaw(factorSetPathOf(c, workdir));
    return files;
}

PreparedRun buildRun(const RateCase& c, const CaseFiles& files) {
    PreparedRun run;
    RatingState& st = run.state;
    run.notes = c.notes;

    st.pair = intake(c, files.geometry);

    // The factor set as the workstation loads it: read as it stands, then the loading (HB_2
    // rule, factor vectors). Loading ends a global Km, so the case's Km comes after it.
    st.options = c.options;
    FactorSet set = files.factorSet;
    st.agma = loadFactorSet(set, st.options, st.results);
    st.factors = set;
    st.options.KmIso = c.kmIso;

    st.duty = c.duty;
    computeShares(st.duty);
    storeDutyInRecord(st.pair, st.duty);
    // The rim answers are RF vector A [65], [66].
    for (int g = 1; g <= 2; ++g) st.results.rfA[64 + g] = st.duty.rimRatio[g];

    st.tools = c.tools;
    return run;
}

PreparedRun prepareRun(const RateCase& c, const fs::path& workdir) {
    PreparedRun run = buildRun(c, readCaseFiles(c, workdir));

    // The label last, so that a case refused above does not use up a run number.
    const CodiciOutcome codici = sCodici(workdir);
    run.label = codici.label;
    if (codici.freshCodici) {
        run.notes.push_back("CODICI: " + codici.problem + "; a fresh one was made");
    } else if (!codici.saved) {
        run.notes.push_back("CODICI: " + codici.problem);
    }
    return run;
}

std::string calcErrorText(const GearPair& pair) {
    return pair.s < 0.0 ? failure_text::kCalcErrorInternal : failure_text::kCalcErrorExternal;
}

std::vector<std::string> toolRefusedLines(const char* subject) {
    return {std::string(failure_text::kCannotExamine) + subject, failure_text::kKeepsNoData};
}

}  // namespace tkz::cli
