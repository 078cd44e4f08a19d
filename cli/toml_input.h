#pragma once
// Reading the TOML inputs of the tkz command (pair data, cases to rate). Every problem is a
// TomlInputError whose message names the key as a dotted path ("pinion.x",
// "suppl_table[3][2]") or the line of a syntax error; the commands turn it into exit
// status 2. A key the command does not know is an error too, so a misspelt key is never
// silently ignored.
//
//   toml::table doc = readTomlFile(path);
//   TomlFields pair(doc);
//   double mn = pair.number("mn");
//   double q5 = pair.numberOr("q5", dw1);
//   TomlFields pinion(pair.table("pinion"), "pinion");
//   ...
//   pinion.finish();  // unknown keys
//   pair.finish();
#include <toml++/toml.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tkz::cli {

// Bad input in a TOML file. key() is the dotted path of the key at fault (empty for a
// syntax error, whose message gives the line).
class TomlInputError : public std::runtime_error {
public:
    TomlInputError(std::string key, const std::string& message)
        : std::runtime_error(message), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// The dotted path of the element of 0-based index i of an array: "levels[1]" for i = 0.
std::string elementPath(const std::string& arrayPath, std::size_t i);

// Reads and parses a TOML file. Throws FileError when it cannot be read or is not a plain file
// (a folder, a FIFO, a device), FormatError when it is larger than the files of the suite
// (16 MiB), TomlInputError when it is not valid TOML.
toml::table readTomlFile(const std::filesystem::path& path);

// The keys of one table, taken one by one. Numbers accept TOML integers and floats alike
// (never NaN or infinity); integers must be TOML integers.
class TomlFields {
public:
    // prefix: the dotted path of this table ("" for the document itself).
    explicit TomlFields(const toml::table& table, std::string prefix = {});

    bool has(std::string_view key) const;

    double number(std::string_view key);
    std::optional<double> optionalNumber(std::string_view key);
    double numberOr(std::string_view key, double fallback);

    std::string text(std::string_view key);
    std::string textOr(std::string_view key, std::string fallback);

    // true or false; `fallback` when the key is absent.
    bool boolean(std::string_view key, bool fallback);

    // The value of a key whatever its type, null when absent (for keys that take a number
    // or a word).
    const toml::node* node(std::string_view key);

    const toml::table& table(std::string_view key);
    const toml::table* optionalTable(std::string_view key);

    // Arrays of exactly `count` numbers or integers; rows x cols for an array of arrays.
    std::vector<double> numbers(std::string_view key, std::size_t count);
    std::vector<long long> integers(std::string_view key, std::size_t count, long long lo,
                                    long long hi);
    std::vector<std::vector<double>> numberRows(std::string_view key, std::size_t rows,
                                                std::size_t cols);

    // The dotted path of a key of this table.
    std::string path(std::string_view key) const;

    // Throws TomlInputError naming the first key of the table that was never asked for.
    void finish() const;

    // A TomlInputError for a key of this table (for checks the caller makes on a value).
    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

private:
    const toml::node& require(std::string_view key);

    const toml::table& table_;
    std::string prefix_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace tkz::cli
