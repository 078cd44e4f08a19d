#pragma once
// TOML written by tkz itself (`tkz case export`): every number reads back to the very same
// double, texts are TOML basic strings, and a document comes out in a fixed, readable order.
//
//   toml::table doc;  ...
//   std::string text = tomlDocument(doc, {{"", {"method", "version"}}, {"duty", {"ka", ...}}});
#include <toml++/toml.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tkz::cli {

// A double in the shortest form that reads back to it, always as a TOML float ("300.0",
// "0.35", "1e+20", "-0.0").
std::string tomlFloat(double v);
// A text as a TOML basic string, with the escapes TOML needs.
std::string tomlString(std::string_view s);
// A value of a document on one line (arrays and tables inline).
std::string tomlInline(const toml::node& n);

// A number for a table built in code: a TOML integer when the double is whole (and exactly
// representable), else a float; it reads back to the same double either way.
void insertNumber(toml::table& t, std::string_view key, double v);

// The order of the keys of each table, by the table's dotted path ("" the document,
// "duty.levels" the tables of that array); keys not listed come after by name.
using KeyOrder = std::map<std::string, std::vector<std::string>>;

// The document as text: in each table its plain keys first, then its sub-tables as
// [sections]. Arrays stay inline, an array of tables or of arrays one element per line.
std::string tomlDocument(const toml::table& doc, const KeyOrder& order);

}  // namespace tkz::cli
