#pragma once
// A geometry file and the pair derived from it as plain text, one value a line
// ("key  value"), for `tkz geometry show`. The file values keep the names of the pair data
// keys (z1, alpha_n, pinion x ...) and are written in the round-trip form, so what is
// listed reads back as the very same double; derived values are in the plain number form.
// Texts are in double quotes. Section lines start with "[".
#include <string>

#include "formats/geometry_file.h"
#include "model/pair_derivation.h"

namespace tkz {

// The values of the file: pair, pinion, wheel, the values carried to SUPPL.
std::string geometryFileListing(const GeometryFile& file);

// The derived quantities (dw1, dw2, αt, βb, αwt, k1, k2, ε1, ε2, εα, εβ, Zε², XB, XD ...);
// for a single gear the intake's message instead.
std::string derivedPairListing(const DerivedPair& derived);

}  // namespace tkz
