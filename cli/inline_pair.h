#pragma once
// The pair of a self-contained case: a [pair] table with the keys of a PAIR.toml
// (cli/pair_toml.h) in place of `geometry = FILE`. The pair is exactly the one that the
// geometry file written from those keys (`tkz geometry write`) gives when read back, so a
// case rates alike whichever way it carries its pair.
#include <toml++/toml.h>

#include <string>

#include "cli/toml_text.h"
#include "formats/geometry_file.h"
#include "model/gear_pair.h"

namespace tkz::cli {

// The decoded pair (nothing derived). path: the table's dotted path ("pair"), for the
// messages. Throws TomlInputError naming the key (a value that the file could not hold too).
GearPair readInlinePair(const toml::table& table, const std::string& path);

// The [pair] table of a geometry file: read back by readInlinePair it gives the same pair.
// q5 is written only where it is not the default that follows from a, z1, z2 and s.
toml::table inlinePairTable(const GeometryFile& file);

// The keys of a [pair] table at `path`, for writing it, in the order of a PAIR.toml.
void addPairKeyOrder(KeyOrder& order, const std::string& path);

}  // namespace tkz::cli
