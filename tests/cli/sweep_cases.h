#pragma once
// Random but plausible rating cases for the rating sweep: a gear pair as a geometry file would
// hold it, a factor set as the editor would accept it, and the case file of `tkz rate` with a
// duty and options as a designer would type them. One 64-bit seed makes one case, so a case
// that fails is reproduced from its seed alone.
#include <cstdint>
#include <filesystem>
#include <string>

#include "cli/rate_run.h"

namespace tkz::test {

struct SweepCase {
    std::uint64_t seed = 0;
    std::string caseToml;   // the case file (its geometry and factors keys name nothing real)
    cli::CaseFiles files;   // the geometry as decoded (nothing derived) and the factor set
    std::string summary;    // one line: the kind of pair, teeth, module, materials, method
    // What the sweep's mix is counted by.
    std::string kind;       // "external spur" ... "internal double helical"
    int method = 0;         // 1..4
    int levels = 0;         // 1..8
    bool cutters = false;   // a user shaper cutter for either gear
};

SweepCase makeSweepCase(std::uint64_t seed);

// The seed of case k of a sweep started from `base` (splitmix64, so neighbouring cases are
// unrelated).
std::uint64_t sweepCaseSeed(std::uint64_t base, std::uint64_t k);

// The whole number an environment variable sets (decimal, or hex with 0x), else fallback.
std::uint64_t envNumber(const char* name, std::uint64_t fallback);

// The geometry of a case as the pair data of a PAIR.toml (`tkz geometry write` takes it).
std::string describePair(const GearPair& pair);

// Writes the case into `folder` to be run again outside the sweep: case.toml, its geometry
// file file1 and its factor set dhf for `tkz rate`; pair.toml and crosscheck.toml for
// tests/crosscheck/crosscheck.py.
void writeSweepCase(const SweepCase& c, const std::filesystem::path& folder);

}  // namespace tkz::test
