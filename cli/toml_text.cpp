#include "cli/toml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tkz::cli {

namespace {

bool isBareKey(std::string_view k) {
    return !k.empty() && std::all_of(k.begin(), k.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::string keyText(std::string_view k) {
    return isBareKey(k) ? std::string(k) : tomlString(k);
}

const KeyOrder kNoOrder;

std::string subPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// The keys of the table at `path` in the document's order.
std::vector<std::string> orderedKeys(const toml::table& t, const std::string& path,
                                     const KeyOrder& orders) {
    static const std::vector<std::string> none;
    const auto found = orders.find(path);
    const std::vector<std::string>& order = found != orders.end() ? found->second : none;
    std::vector<std::string> keys;
    for (const std::string& k : order) {
        if (t.contains(k)) keys.push_back(k);
    }
    for (const auto& [k, v] : t) {
        if (std::find(order.begin(), order.end(), k.str()) == order.end()) {
            keys.emplace_back(k.str());
        }
    }
    return keys;
}

// A value on one line; path: where it is (the tables of an array share the array's path).
std::string inlineValue(const toml::node& n, const std::string& path, const KeyOrder& order) {
    if (const auto* t = n.as_table()) {
        if (t->empty()) return "{}";
        std::string out = "{ ";
        bool first = true;
        for (const std::string& k : orderedKeys(*t, path, order)) {
            if (!first) out += ", ";
            first = false;
            out += keyText(k) + " = " + inlineValue(*t->get(k), subPath(path, k), order);
        }
        return out + " }";
    }
    if (const auto* a = n.as_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < a->size(); ++i) {
            out += (i ? ", " : "") + inlineValue(*a->get(i), path, order);
        }
        return out + "]";
    }
    return tomlInline(n);
}

// An array of tables or of arrays, one element per line.
bool multiLine(const toml::array& a) {
    return std::any_of(a.begin(), a.end(),
                       [](const toml::node& e) { return e.is_table() || e.is_array(); });
}

// path: the table's dotted path for the order; header: the same as a [section] header.
void writeTable(std::string& out, const toml::table& t, const std::string& path,
                const std::string& header, const KeyOrder& order) {
    const std::vector<std::string> keys = orderedKeys(t, path, order);
    for (const std::string& k : keys) {
        const toml::node& v = *t.get(k);
        if (v.is_table()) continue;
        out += keyText(k) + " = ";
        const toml::array* a = v.as_array();
        if (a != nullptr && multiLine(*a)) {
            out += "[\n";
            for (const toml::node& e : *a) {
                out += "  " + inlineValue(e, subPath(path, k), order) + ",\n";
            }
            out += "]\n";
        } else {
            out += inlineValue(v, subPath(path, k), order) + "\n";
        }
    }
    for (const std::string& k : keys) {
        const toml::table* sub = t.get(k)->as_table();
        if (sub == nullptr) continue;
        const std::string subHeader = header.empty() ? keyText(k) : header + "." + keyText(k);
        out += "\n[" + subHeader + "]\n";
        writeTable(out, *sub, subPath(path, k), subHeader, order);
    }
}

}  // namespace

std::string tomlFloat(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string tomlString(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    static const char* const hex = "0123456789ABCDEF";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string tomlInline(const toml::node& n) {
    if (const auto* i = n.as_integer()) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, i->get()).ptr);
    }
    if (const auto* f = n.as_floating_point()) return tomlFloat(f->get());
    if (const auto* b = n.as_boolean()) return b->get() ? "true" : "false";
    if (const auto* s = n.as_string()) return tomlString(s->get());
    if (n.is_table() || n.is_array()) return inlineValue(n, "", kNoOrder);
    // Dates and times: no key of a case takes one.
    if (const auto* d = n.as_date()) {
        std::ostringstream out;
        out << *d;
        return out.str();
    }
    if (const auto* t = n.as_time()) {
        std::ostringstream out;
        out << *t;
        return out.str();
    }
    std::ostringstream out;
    out << *n.as_date_time();
    return out.str();
}

void insertNumber(toml::table& t, std::string_view key, double v) {
    const bool negativeZero = v == 0.0 && std::signbit(v);
    if (v == std::floor(v) && std::fabs(v) <= 9007199254740992.0 && !negativeZero) {
        t.insert_or_assign(key, static_cast<int64_t>(v));
    } else {
        t.insert_or_assign(key, v);
    }
}

std::string tomlDocument(const toml::table& doc, const KeyOrder& order) {
    std::string out;
    writeTable(out, doc, "", "", order);
    return out;
}

}  // namespace tkz::cli
