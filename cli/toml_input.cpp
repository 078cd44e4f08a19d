#include "cli/toml_input.h"

#include <charconv>
#include <cmath>

#include "formats/format_error.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"

namespace tkz::cli {

namespace {

std::string whole(long long v) {
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string lineOf(const toml::node& n) {
    const auto line = n.source().begin.line;
    return line > 0 ? " (line " + whole(static_cast<long long>(line)) + ")" : std::string();
}

[[noreturn]] void failAt(const std::string& path, const toml::node* n, const std::string& problem) {
    throw TomlInputError(
        path, "key \"" + path + "\"" + (n ? lineOf(*n) : std::string()) + ": " + problem);
}

double numberOf(const std::string& path, const toml::node& n) {
    if (const auto* i = n.as_integer()) {
        const long long v = i->get();
        const double d = static_cast<double>(v);
        // Beyond 2^53 an integer has no exact double.
        if (std::fabs(d) > 9007199254740992.0) failAt(path, &n, "integer too large");
        return d;
    }
    if (const auto* f = n.as_floating_point()) {
        const double d = f->get();
        if (!std::isfinite(d)) failAt(path, &n, "a finite number expected");
        return d;
    }
    failAt(path, &n, "a number expected");
}

long long integerOf(const std::string& path, const toml::node& n, long long lo, long long hi) {
    const auto* i = n.as_integer();
    if (i == nullptr) failAt(path, &n, "an integer expected");
    const long long v = i->get();
    if (v < lo || v > hi) {
        failAt(path, &n, "an integer from " + whole(lo) + " to " + whole(hi) + " expected");
    }
    return v;
}

const toml::array& arrayOf(const std::string& path, const toml::node& n, std::size_t count,
                           const char* what) {
    const auto* a = n.as_array();
    if (a == nullptr || a->size() != count) {
        failAt(path, &n,
               "an array of " + whole(static_cast<long long>(count)) + " " + what + " expected");
    }
    return *a;
}

}  // namespace

std::string elementPath(const std::string& arrayPath, std::size_t i) {
    return arrayPath + "[" + whole(static_cast<long long>(i + 1)) + "]";
}

toml::table readTomlFile(const std::filesystem::path& path) {
    // The same limit as every file of the suite: the zero device given as a case file must
    // not grow the program without end.
    const std::string text = readPlainFile(path, SeqReader::kMaxFileSize);
    try {
        return toml::parse(text, path.string());
    } catch (const toml::parse_error& e) {
        const auto& pos = e.source().begin;
        throw TomlInputError({}, path.string() + " (line " +
                                     whole(static_cast<long long>(pos.line)) + ", column " +
                                     whole(static_cast<long long>(pos.column)) +
                                     "): " + std::string(e.description()));
    }
}

TomlFields::TomlFields(const toml::table& table, std::string prefix)
    : table_(table), prefix_(std::move(prefix)) {}

std::string TomlFields::path(std::string_view key) const {
    return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key);
}

void TomlFields::fail(std::string_view key, const std::string& problem) const {
    failAt(path(key), table_.get(key), problem);
}

bool TomlFields::has(std::string_view key) const {
    return table_.contains(key);
}

const toml::node* TomlFields::node(std::string_view key) {
    used_.emplace(key);
    return table_.get(key);
}

const toml::node& TomlFields::require(std::string_view key) {
    const toml::node* n = node(key);
    if (n == nullptr) {
        throw TomlInputError(path(key), "key \"" + path(key) + "\" is missing");
    }
    return *n;
}

double TomlFields::number(std::string_view key) {
    return numberOf(path(key), require(key));
}

std::optional<double> TomlFields::optionalNumber(std::string_view key) {
    const toml::node* n = node(key);
    if (n == nullptr) return std::nullopt;
    return numberOf(path(key), *n);
}

double TomlFields::numberOr(std::string_view key, double fallback) {
    return optionalNumber(key).value_or(fallback);
}

std::string TomlFields::text(std::string_view key) {
    const toml::node& n = require(key);
    const auto* s = n.as_string();
    if (s == nullptr) failAt(path(key), &n, "a text in quotes expected");
    return s->get();
}

std::string TomlFields::textOr(std::string_view key, std::string fallback) {
    if (!has(key)) {
        used_.emplace(key);
        return fallback;
    }
    return text(key);
}

bool TomlFields::boolean(std::string_view key, bool fallback) {
    const toml::node* n = node(key);
    if (n == nullptr) return fallback;
    if (const auto* b = n->as_boolean()) return b->get();
    failAt(path(key), n, "true or false expected");
}

const toml::table& TomlFields::table(std::string_view key) {
    const toml::node& n = require(key);
    const auto* t = n.as_table();
    if (t == nullptr) failAt(path(key), &n, "a table expected");
    return *t;
}

const toml::table* TomlFields::optionalTable(std::string_view key) {
    if (!has(key)) {
        used_.emplace(key);
        return nullptr;
    }
    return &table(key);
}

std::vector<double> TomlFields::numbers(std::string_view key, std::size_t count) {
    const std::string p = path(key);
    const toml::array& a = arrayOf(p, require(key), count, "numbers");
    std::vector<double> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(numberOf(elementPath(p, i), a[i]));
    return out;
}

std::vector<long long> TomlFields::integers(std::string_view key, std::size_t count, long long lo,
                                            long long hi) {
    const std::string p = path(key);
    const toml::array& a = arrayOf(p, require(key), count, "integers");
    std::vector<long long> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(integerOf(elementPath(p, i), a[i], lo, hi));
    return out;
}

std::vector<std::vector<double>> TomlFields::numberRows(std::string_view key, std::size_t rows,
                                                        std::size_t cols) {
    const std::string p = path(key);
    const toml::array& a = arrayOf(p, require(key), rows, "rows");
    std::vector<std::vector<double>> out;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string rp = elementPath(p, r);
        const toml::array& row = arrayOf(rp, a[r], cols, "numbers");
        std::vector<double> values;
        for (std::size_t c = 0; c < cols; ++c)
            values.push_back(numberOf(elementPath(rp, c), row[c]));
        out.push_back(std::move(values));
    }
    return out;
}

void TomlFields::finish() const {
    for (auto&& [k, v] : table_) {
        if (used_.find(k.str()) == used_.end()) {
            failAt(path(k.str()), &v, "unknown key");
        }
    }
}

}  // namespace tkz::cli
