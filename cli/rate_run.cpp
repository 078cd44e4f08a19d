#include "cli/rate_run.h"

#include <system_error>

#include "cli/command.h"
#include "cli/toml_input.h"
#include "engine/calc_failure.h"
#include "engine/run_inputs.h"
#include "formats/factor_set_file.h"
#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/geometry_file.h"
#include "formats/geometry_folder.h"
#include "formats/indur_file.h"
#include "formats/plain_file.h"
#include "formats/result_files.h"
#include "kernel/checked.h"
#include "model/duty_rules.h"
#include "model/factor_checks.h"
#include "model/factor_loading.h"
#include "model/pair_checks.h"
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

void checkRunOutputs(const fs::path& workdir, const std::vector<std::string>& more,
                     const std::vector<fs::path>& extra) {
    std::error_code ec;
    if (!fs::is_directory(workdir, ec)) {
        throw FileError(workdir.string(), "the working folder does not exist");
    }
    std::vector<std::string> names(std::begin(kResultFileNames), std::end(kResultFileNames));
    names.emplace_back(kCodiciFileName);
    names.insert(names.end(), more.begin(), more.end());
    for (const std::string& name : names) checkWritable(resolveFileName(workdir / name));
    for (const fs::path& path : extra) checkWritable(path);
}

namespace {

[[noreturn]] void refuseFileData(const fs::path& file, const Refusal& r) {
    throw FileDataRefused("file \"" + file.string() + "\": " + refusalText(r));
}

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
        throw PairNotDerivable(operationText(e.what()));
    }
    GearPair pair = derived.pair;
    pair.Bf1 = Bf1;
    pair.Bf2 = Bf2;
    return pair;
}

}  // namespace

void takeInlineData(const RateCase& c, CaseFiles& files) {
    // A refusal of inline data names the case file that carries it.
    if (c.inlinePair) {
        files.geometryPath = c.caseFile;
        files.geometry = *c.inlinePair;
    }
    if (c.inlineFactors) {
        files.factorSetPath = c.caseFile;
        files.factorSet = *c.inlineFactors;
    }
}

CaseFiles readCaseFiles(const RateCase& c, const fs::path& workdir) {
    std::error_code ec;
    if (!fs::is_directory(workdir, ec)) {
        throw FileError(workdir.string(), "the working folder does not exist");
    }
    CaseFiles files;
    takeInlineData(c, files);
    if (!c.inlinePair) {
        files.geometryPath = geometryPathOf(c);
        files.geometry = readGeometryFile(files.geometryPath).pair;
    }
    if (files.geometry.z1 == 0.0) {
        throw SingleGearFile(
            "E' stato chiamato un file di ruota singola! Non si può calcolare la resistenza.");
    }
    if (auto r = checkPairData(files.geometry)) refuseFileData(files.geometryPath, *r);
    // The case is checked against the geometry before the factor set is looked for.
    intake(c, files.geometry);
    if (!c.inlineFactors) {
        files.factorSetPath = factorSetPathOf(c, workdir);
        files.factorSet = readFactorSetRaw(files.factorSetPath);
    }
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
    if (auto r = checkFactorSet(set, st.options.methodCode, c.duty)) {
        refuseFileData(files.factorSetPath, *r);
    }

    st.duty = c.duty;
    computeShares(st.duty);
    storeDutyInRecord(st.pair, st.duty);
    // The rim answers are RF vector A [65], [66].
    for (int g = 1; g <= 2; ++g) st.results.rfA[64 + g] = st.duty.rimRatio[g];

    st.tools = c.tools;

    // The last gate of every rating; the case's keys were checked as they were read.
    if (auto r = checkRunInputs(st)) {
        throw FileDataRefused(c.caseFile.string() + ": " + refusalText(r->refusal));
    }
    return run;
}

PreparedRun prepareRun(const RateCase& c, const fs::path& workdir) {
    PreparedRun run = buildRun(c, readCaseFiles(c, workdir));
    // The run number this run will take: CODICI is only read here.
    run.next = nextRun(workdir);
    run.label = run.next.label;
    return run;
}

CaseFailure caseFailure(const std::exception_ptr& error, const std::string& where) {
    try {
        std::rethrow_exception(error);
    } catch (const TomlInputError& e) {
        return {kBadInput, where + e.what()};
    } catch (const SingleGearFile& e) {
        return {kBadInput,
                where + "key \"geometry\": the file describes a single gear\n" + e.what()};
    } catch (const FileDataRefused& e) {
        return {kBadInput, where + e.what()};
    } catch (const PairNotDerivable& e) {
        return {kCalcError, where + "the pair of the geometry file cannot be derived: " + e.what()};
    } catch (const FileError& e) {
        return {kFileError, e.what()};
    } catch (const FormatError& e) {
        return {kFileError, e.what()};
    }
}

std::vector<std::string> commitRun(AtomicFileSet& files, const fs::path& workdir,
                                   const PreparedRun& run, bool deleteCaseDepth) {
    addCodici(files, workdir, run.next);
    files.commit();
    std::vector<std::string> notes;
    if (run.next.freshCodici) {
        notes.push_back("CODICI: " + run.next.problem + "; a fresh one was made");
    }
    if (deleteCaseDepth) {
        const std::string problem = deleteIndurFiles(workdir);
        if (!problem.empty()) notes.push_back("case-depth files not deleted: " + problem);
    }
    return notes;
}

std::string calcFailureLine(const CalcError& error) {
    return "the rating failed at " + calcFailureText(error);
}

std::string toolRefusedLine(int gear, bool userCutter, int methodCode) {
    const std::string where = std::string(gear == 1 ? "pinion" : "wheel") + ", " +
                              methodName(methodCode) + " bending (root fillet): ";
    if (userCutter) {
        return where + "the shaper cutter given in [tools] " + (gear == 1 ? "pinion" : "wheel") +
               " cannot generate the root of the gear";
    }
    return where +
           "the default shaper cutter of the internal wheel cannot generate its root (give "
           "the cutter in [tools] wheel)";
}

}  // namespace tkz::cli
