#pragma once
// Every result of a rating run as JSON (`tkz rate --json`): the derived pair values, per level
// the common factors, per gear and level the pitting and bending factors and results, the
// root data, the safety arrays, the lives and all result vectors. Numbers are doubles written
// so that they read back exactly.
//
//   runLabel, method
//   pair      dw1 dw2 alphaT betaB alphaWt eps1 eps2 epsAlpha epsBeta zeps2 XB XD
//   derived   the rest of the pair record and the run geometry
//   levels    [ { n1 T1 P1 hours share v A Kv ... VH VF, gears: [pinion, wheel] } ]
//   root      [pinion, wheel]: tool, section and factors of the root, rim factor; YDT
//   vectors   q A B rhP rhQ rhL rhRecord2 rhRecord3 rfRecord1 rfCodes rfA rfB rfC
//   safety    SH2 SH2stat SF SFstat: [[pinion levels], [wheel levels]]
//   lives     LcH LcF DH DF: [pinion, wheel]; texts: pinion pitting, pinion breakage,
//             wheel pitting, wheel breakage
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/rating_state.h"
#include "model/run_label.h"

namespace tkz::cli {

nlohmann::ordered_json ratingJson(const RatingState& state, const RunLabel& label);

// The JSON text (indented), ending with a line feed.
std::string ratingJsonText(const RatingState& state, const RunLabel& label);

// Writes the file whole or not at all. Throws FileError.
void writeRatingJson(const std::filesystem::path& path, const RatingState& state,
                     const RunLabel& label);

}  // namespace tkz::cli
