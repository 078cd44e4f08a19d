#include "cli/inline_factors.h"

#include <cmath>

#include "archive/incompatibility_page.h"
#include "cli/factor_items.h"
#include "cli/toml_input.h"
#include "formats/factor_set_file.h"

namespace tkz::cli {

FactorSet readInlineFactors(const toml::table& table, const std::string& path) {
    TomlFields t(table, path);
    FactorSet set;
    // The set the workstation rates with is always its working set.
    set.setName = kWorkingSetFileName;
    set.caption = t.textOr("caption", "");
    for (const FactorItem& item : factorItems()) {
        const double v = t.number(item.name);
        if (item.whole) {
            if (v != std::floor(v) || std::fabs(v) > 32767.0) {
                t.fail(item.name, "a whole number (up to 32767) expected");
            }
            if (item.name == std::string_view("material1") ||
                item.name == std::string_view("material2")) {
                if (*materialText(static_cast<int>(v)) == '\0') {
                    t.fail(item.name,
                           "a material code expected: 10 grey cast iron, 15 nodular cast iron, "
                           "20 steel not surface-hardened, 26 and 28 induction-hardened (28 "
                           "down to the root), 30 case-carburised, 40 gas-nitrided, 50 other "
                           "surface treatment");
                }
            }
        }
        item.set(set, v);
    }
    t.finish();
    return set;
}

std::vector<std::string> incompatibilityTexts(const FactorSet& set) {
    // The editor reads a set with the hardness rule applied; so are its conditions tested.
    FactorSet asRead = set;
    normalizeHardness(asRead);
    std::vector<std::string> texts;
    for (const int n : archive::incompatibilities(asRead)) {
        texts.emplace_back(archive::incompatibilityMessage(n));
    }
    return texts;
}

toml::table inlineFactorsTable(const FactorSet& set) {
    toml::table t;
    if (!set.caption.empty()) t.insert("caption", set.caption);
    for (const FactorItem& item : factorItems()) insertNumber(t, item.name, item.get(set));
    return t;
}

void addFactorsKeyOrder(KeyOrder& order, const std::string& path) {
    std::vector<std::string>& keys = order[path];
    keys = {"caption"};
    for (const FactorItem& item : factorItems()) keys.emplace_back(item.name);
}

}  // namespace tkz::cli
