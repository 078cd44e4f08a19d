#include "cli/sweep_items.h"

#include <charconv>
#include <cmath>
#include <set>

#include "cli/toml_input.h"
#include "model/duty_rules.h"

namespace tkz::cli {

namespace {

double numberIn(const std::string& text, const std::string& spec) {
    double v = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) {
        throw VaryError("--vary " + spec + ": \"" + text + "\" is not a number");
    }
    return v;
}

// FROM + k·STEP, written with 12 significant digits so that 0.1 steps give 0.3, not
// 0.30000000000000004, in the rating and in the CSV alike.
double stepValue(double from, double step, std::size_t k) {
    char buf[64];
    const double v = from + static_cast<double>(k) * step;
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 12);
    double snapped = v;
    std::from_chars(buf, r.ptr, snapped);
    return snapped;
}

std::vector<double> rangeValues(const std::string& range, const std::string& spec) {
    const std::size_t c1 = range.find(':');
    const std::size_t c2 = c1 == std::string::npos ? c1 : range.find(':', c1 + 1);
    if (c2 == std::string::npos || range.find(':', c2 + 1) != std::string::npos) {
        throw VaryError("--vary " + spec + ": FROM:TO:STEP expected after the name");
    }
    const double from = numberIn(range.substr(0, c1), spec);
    const double to = numberIn(range.substr(c1 + 1, c2 - c1 - 1), spec);
    const double step = numberIn(range.substr(c2 + 1), spec);
    if (step == 0.0 || (to - from) / step < 0.0) {
        throw VaryError("--vary " + spec + ": STEP must lead from FROM to TO");
    }
    // A tolerance so that 1:2:0.1 ends at 2 despite the binary fractions.
    const double count = std::floor((to - from) / step + 1e-9) + 1.0;
    if (!(count <= static_cast<double>(kMaxVariants))) {
        throw VaryError("--vary " + spec + ": more than " + std::to_string(kMaxVariants) +
                        " values");
    }
    std::vector<double> values;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        values.push_back(stepValue(from, step, k));
    }
    return values;
}

// "duty.levels[2].t1" as steps; nothing when it is not a key path.
std::vector<KeyStep> keyPath(const std::string& name) {
    std::vector<KeyStep> steps;
    std::size_t at = 0;
    while (at <= name.size()) {
        const std::size_t dot = std::min(name.find('.', at), name.size());
        std::string part = name.substr(at, dot - at);
        KeyStep s;
        if (const std::size_t open = part.find('['); open != std::string::npos) {
            if (part.back() != ']') return {};
            const std::string index = part.substr(open + 1, part.size() - open - 2);
            const auto [p, ec] =
                std::from_chars(index.data(), index.data() + index.size(), s.element);
            if (ec != std::errc() || p != index.data() + index.size() || s.element == 0) {
                return {};
            }
            part.resize(open);
        }
        if (part.empty()) return {};
        s.key = std::move(part);
        steps.push_back(std::move(s));
        at = dot + 1;
    }
    return steps;
}

// The node a path leads to, or nullptr.
const toml::node* nodeAt(const toml::table& doc, const std::vector<KeyStep>& path) {
    const toml::table* table = &doc;
    const toml::node* n = nullptr;
    for (const KeyStep& s : path) {
        if (table == nullptr) return nullptr;
        n = table->get(s.key);
        if (n != nullptr && s.element != 0) {
            const toml::array* a = n->as_array();
            n = a != nullptr ? a->get(s.element - 1) : nullptr;
        }
        if (n == nullptr) return nullptr;
        table = n->as_table();
    }
    return n;
}

toml::node* nodeAt(toml::table& doc, const std::vector<KeyStep>& path) {
    return const_cast<toml::node*>(nodeAt(static_cast<const toml::table&>(doc), path));
}

double numberOf(const toml::node& n) {
    if (const auto* i = n.as_integer()) return static_cast<double>(i->get());
    return n.as_floating_point()->get();
}

// The number at `path` of the case, for the short names' keys.
KeyEdit caseKey(const toml::table& doc, std::vector<KeyStep> path, bool scaled) {
    const toml::node* n = nodeAt(doc, path);
    KeyEdit e;
    e.base = n != nullptr && n->is_number() ? numberOf(*n) : 0.0;
    e.path = std::move(path);
    e.scaled = scaled;
    return e;
}

// The load (t1 or p1) or the speed of every level of the case.
std::vector<KeyEdit> levelKeys(const toml::table& doc, bool load) {
    std::vector<KeyEdit> keys;
    const toml::node* levels = nodeAt(doc, {{"duty", 0}, {"levels", 0}});
    const toml::array* a = levels != nullptr ? levels->as_array() : nullptr;
    for (std::size_t i = 1; a != nullptr && i <= a->size(); ++i) {
        const toml::table* level = a->get(i - 1)->as_table();
        if (level == nullptr) continue;
        const char* key = !load ? "n1" : level->contains("t1") ? "t1" : "p1";
        keys.push_back(caseKey(doc, {{"duty", 0}, {"levels", i}, {key, 0}}, load));
    }
    return keys;
}

bool resolveShortName(SweepItem& item, const toml::table& doc, const CaseFiles& files) {
    const std::string& n = item.name;
    if (n == "torque_scale" || n == "speed") {
        item.keys = levelKeys(doc, n == "torque_scale");
    } else if (n == "ka") {
        item.keys.push_back(caseKey(doc, {{"duty", 0}, {"ka", 0}}, false));
    } else if (n == "bu") {
        // A geometry file without Bu takes it from the case.
        if (files.geometry.Bu == 0.0) {
            item.keys.push_back(caseKey(doc, {{"bu", 0}}, false));
        } else {
            item.faceWidth = true;
        }
    } else if (n == "grade" || n == "quality") {
        item.factor = findFactorItem(n);
    } else if (n == "x1" || n == "x2" || n == "beta") {
        // Items of the pair: keys of a [pair] table, so only a self-contained case has them.
        if (!doc.contains("pair")) {
            throw VaryError("--vary " + n +
                            ": an item of the pair needs a case that carries its pair in a [pair] "
                            "table (tkz case export writes one)");
        }
        std::vector<KeyStep> path = {{"pair", 0}, {"beta", 0}};
        if (n != "beta") path = {{"pair", 0}, {n == "x1" ? "pinion" : "wheel", 0}, {"x", 0}};
        item.keys.push_back(caseKey(doc, std::move(path), false));
    } else {
        return false;
    }
    return true;
}

std::string knownNames() {
    std::string names =
        "a number of the case by its path (duty.ka, duty.levels[1].t1, pair.beta, ...), "
        "torque_scale, speed, ka, bu, grade, quality, x1, x2, beta (a case with a [pair]), or "
        "factors.NAME with NAME one of";
    for (const std::string& f : factorItemNames()) names += " " + f;
    return names;
}

}  // namespace

SweepItem parseVary(const std::string& spec, const toml::table& doc, const CaseFiles& files) {
    const std::size_t eq = spec.find('=');
    if (eq == std::string::npos || eq == 0) {
        throw VaryError("--vary " + spec + ": NAME=FROM:TO:STEP expected");
    }
    SweepItem item;
    item.name = spec.substr(0, eq);
    item.values = rangeValues(spec.substr(eq + 1), spec);

    const std::vector<KeyStep> path = keyPath(item.name);
    const toml::node* atPath = path.empty() ? nullptr : nodeAt(doc, path);
    // A number under a key (an element of an array of numbers is not an item).
    if (atPath != nullptr && atPath->is_number() && path.back().element == 0) {
        item.keys.push_back(caseKey(doc, path, false));
    } else if (!resolveShortName(item, doc, files)) {
        constexpr std::string_view kFactors = "factors.";
        if (item.name.rfind(kFactors, 0) == 0) {
            item.factor = findFactorItem(std::string_view(item.name).substr(kFactors.size()));
        }
        if (item.factor == nullptr) {
            throw VaryError("--vary " + spec + ": unknown name \"" + item.name + "\"; " +
                            knownNames());
        }
    }
    if (item.factor != nullptr && item.factor->whole) {
        for (const double v : item.values) {
            if (v != std::floor(v) || std::fabs(v) > 32767.0) {
                throw VaryError("--vary " + spec + ": " + item.name +
                                " takes whole numbers (up to 32767)");
            }
        }
    }
    if (item.editsCase() || item.faceWidth || item.factor != nullptr) return item;
    throw VaryError("--vary " + spec + ": the case has no load level to vary");
}

void applyToCase(const SweepItem& item, double v, toml::table& doc) {
    for (const KeyEdit& e : item.keys) {
        const double value = e.scaled ? e.base * v : v;
        toml::node* n = nodeAt(doc, e.path);
        if (n != nullptr && n->is_integer() && value == std::floor(value) &&
            std::fabs(value) < 9007199254740992.0) {
            *n->as_integer() = static_cast<int64_t>(value);
        } else if (n != nullptr && n->is_floating_point()) {
            *n->as_floating_point() = value;
        } else {
            // A key that was an integer takes a fraction; or a short name's key the case
            // leaves out (the reader then sees it as if it had been typed).
            std::vector<KeyStep> parent(e.path.begin(), e.path.end() - 1);
            toml::node* p = parent.empty() ? &doc : nodeAt(doc, parent);
            if (p == nullptr || !p->is_table()) continue;
            p->as_table()->insert_or_assign(e.path.back().key, value);
        }
    }
}

void applyToFiles(const SweepItem& item, double v, CaseFiles& files) {
    if (item.faceWidth) {
        // Typed and checked as the duty dialogue takes a face width.
        files.geometry.Bu = typedFaceWidth(v);
        if (!(files.geometry.Bu > 0.0)) {
            throw TomlInputError("bu", std::string("bu: the face width must be above 0\n") +
                                           kUsefulFaceWidthNotPositiveText);
        }
    }
    if (item.factor != nullptr) item.factor->set(files.factorSet, v);
}

}  // namespace tkz::cli
