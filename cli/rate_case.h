#pragma once
// The case file of `tkz rate`: the duty, the options and the tools as the workstation's
// dialogues would store them (typed values rounded and checked by model/duty_rules.h), plus
// where the geometry and the factor set come from.
//
//   geometry = "file1"   # a path (relative to the case file), or "1".."3" for the geometry folder
//   factors = 3          # an archive set number in the working folder, or a path to a set file
//   [pair]    the pair inline instead of geometry: the keys of a PAIR.toml (cli/inline_pair.h)
//   [factors] the set inline instead of factors = N: its items by name (cli/inline_factors.h)
//   bu = 40.0            # only when the geometry file has Bu = 0
//   method = "iso"       # "iso" | "agma"
//   version = "standard" # "standard" | "handbook"
//   geometry_print = false
//   [duty]  ka, planetary, direction, levels = [{ n1, t1 | p1, hours }, ...]
//   [drive] c1, c2, alt1, alt2, ksh                       (optional: multiple drive)
//   [iso]   bf1, bf2, rim1, rim2, edition, kh_alpha, fictitious_precision, km  (optional)
//   [tools] pinion = { z0, x0, rho }, wheel = { z0, x0, rho }                  (optional)
//
// Every problem is a TomlInputError naming the key (exit status 2).
#include <toml++/toml.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/array1.h"
#include "model/duty.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/options.h"
#include "model/tools.h"

namespace tkz::cli {

struct RateCase {
    std::filesystem::path caseFile;

    // Where the geometry comes from: a geometry-folder number 1..3, else a path.
    int geometryNumber = 0;
    std::filesystem::path geometryPath;  // relative paths are taken from the case file's folder

    // Where the factor set comes from: an archive set number of the working folder, else a path.
    int factorSetNumber = 0;
    std::filesystem::path factorSetPath;

    // A self-contained case carries them inline: the pair as decoded from a geometry file, the
    // set as a set file holds it.
    std::optional<GearPair> inlinePair;
    std::optional<FactorSet> inlineFactors;

    std::optional<double> bu;  // the typed Bu, for a geometry file without it

    Duty duty;           // levels, shares not yet computed; drive settled
    Options options;     // method, geometry print, ISO options (Km_ISO see kmIso)
    double kmIso = 0.0;  // set after the factor set is loaded (loading clears it)
    Tools tools;

    // Face widths for bending; absent: Bu.
    std::optional<double> bf1;
    std::optional<double> bf2;

    // Remarks on values the dialogues would change on their own (a multiple drive that is
    // single after all).
    std::vector<std::string> notes;
};

// Reads the case document (caseFile only names it and resolves relative paths).
RateCase parseRateCase(const toml::table& doc, const std::filesystem::path& caseFile);

// Reads and parses the case file. Throws FileError when it cannot be read.
RateCase readRateCase(const std::filesystem::path& caseFile);

// The checks that need the geometry's Bu: `bu` only when the file has Bu = 0, and there
// required; Bf1 and Bf2 not below Bu. Returns Bu as the run uses it.
double settleFaceWidths(const RateCase& c, double fileBu, double& Bf1, double& Bf2);

}  // namespace tkz::cli
