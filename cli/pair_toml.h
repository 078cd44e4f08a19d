#pragma once
// The pair data of a PAIR.toml, as `tkz geometry write` reads it and as a case carries it
// inline in its [pair] table.
//
//   z1 z2 mn alpha_n beta a Bu helices ha s   [P description memo text5 q5 q7
//   suppl6 suppl_ints suppl_table record9]
//   [pinion] and [wheel]: x da Da t1 t2 ha0 rho_a0 spr [manufacturing]
#include <toml++/toml.h>

#include <string>

#include "formats/geometry_file.h"

namespace tkz::cli {

// The geometry file those keys describe. prefix: the dotted path of the table ("pair" in a
// case, "" for a PAIR.toml), for the messages. Throws TomlInputError.
GeometryFile geometryFromToml(const toml::table& doc, const std::string& prefix = {});

}  // namespace tkz::cli
