/*
 * Finds and parses the reference material of a verify folder: the published examples, whose file
 * names end in .published.toml, and the sample cases under samples/ together with their recorded
 * results. readReferenceExample reads one TOML document through TomlFields, checks each
 * [[quantity]] table with readQuantity, and resolves the case file against the folder of the
 * published file. Both referenceFiles and recordedSamples list through filesOf, which sorts, so
 * their results come in a stable path order.
 */
#include "cli/verify_references.h"

#include <algorithm>
#include <system_error>

#include "cli/toml_input.h"
#include "cli/verify_rating.h"
#include "formats/format_error.h"

namespace tkz::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPublished = ".published.toml";

std::vector<fs::path> filesOf(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    // With an error_code, only the opening of the folder reports into ec and yields an empty range
    // (the loop's increments throw instead), so a folder that cannot be opened is caught here,
    // after the empty loop.
    if (ec) throw FileError(dir.string(), "cannot be listed (" + ec.message() + ")");
    // Directory order is unspecified, so sorting keeps the listing the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

bool endsWith(const std::string& s, std::string_view end) {
    // A name shorter than the suffix is never a match; "x.published.toml" matches,
    // "published.toml" does not.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

PublishedQuantity readQuantity(const toml::table& t, const std::string& path) {
    TomlFields f(t, path);
    PublishedQuantity q;
    q.label = f.text("label");
    q.suite = f.textOr("suite", "");
    // An empty suite means the suite does not compute the value; a named one must be a quantity
    // the suite knows.
    if (!q.suite.empty() && !isVerifiedQuantity(q.suite)) {
        f.fail("suite", "no such quantity of the suite");
    }
    q.published = f.optionalNumber("published");
    q.expected = f.numberOr("expected", 0.0);
    q.why = f.textOr("why", "");
    q.note = f.textOr("note", "");
    q.input = f.boolean("input", false);
    // A quantity without a suite is never compared, even when compared = true is written.
    q.compared = f.boolean("compared", true) && !q.suite.empty();
    q.standard = f.textOr("standard", "");
    if (q.compared) {
        if (!q.published) f.fail("published", "missing: the value the example publishes");
        q.tolerance = f.number("tolerance");
        // The negated test also rejects a NaN tolerance, which a plain "< 0" would let through.
        if (!(q.tolerance >= 0.0)) f.fail("tolerance", "a percentage (0 or more) expected");
        // The deviation is taken relative to the published value, so 0 cannot be compared.
        if (*q.published == 0.0) f.fail("published", "0 has no relative deviation");
    }
    // why is required unless the value is compared with expected 0: compared with expected -0.2306
    // needs it, and so does any value that is not compared.
    if ((!q.compared || q.expected != 0.0) && q.why.empty()) {
        f.fail("why", "missing: the reason of the difference, or why the value is not compared");
    }
    f.finish();
    return q;
}

}  // namespace

std::vector<fs::path> referenceFiles(const fs::path& verifyDir) {
    std::vector<fs::path> out;
    for (const fs::path& p : filesOf(verifyDir)) {
        if (endsWith(p.filename().string(), kPublished)) out.push_back(p);
    }
    return out;
}

ReferenceExample readReferenceExample(const fs::path& publishedFile) {
    const toml::table doc = readTomlFile(publishedFile);
    TomlFields f(doc);
    ReferenceExample e;
    e.file = publishedFile;
    e.id = f.text("example");
    e.title = f.text("title");
    e.standard = f.text("standard");
    // The case is named relative to the published file, so both files stay in one folder.
    e.caseFile = publishedFile.parent_path() / f.text("case");
    const toml::node* list = f.node("quantity");
    const toml::array* a = list != nullptr ? list->as_array() : nullptr;
    // An absent key, a value that is not an array, and an empty array all fail here.
    if (a == nullptr || a->empty()) f.fail("quantity", "an array of [[quantity]] tables expected");
    for (std::size_t i = 0; i < a->size(); ++i) {
        const std::string path = elementPath("quantity", i);
        const toml::table* t = a->get(i)->as_table();
        // A non-table element is reported with its element path as the key.
        if (t == nullptr) throw TomlInputError(path, "key \"" + path + "\": a table expected");
        e.quantities.push_back(readQuantity(*t, path));
    }
    f.finish();
    return e;
}

std::vector<RecordedSample> recordedSamples(const fs::path& verifyDir) {
    const fs::path dir = verifyDir / "samples";
    const std::vector<fs::path> files = filesOf(dir);
    std::vector<RecordedSample> samples;
    for (const fs::path& p : files) {
        // Only .toml files are samples; their json results are found by name below.
        if (p.extension() != ".toml") continue;
        RecordedSample s;
        s.name = p.stem().string();
        s.caseFile = p;
        // Method codes 1 to 4 are tried: gear.toml with gear_m2.json and gear_m4.json on disk
        // gives recorded {(2, …), (4, …)}.
        for (int m = 1; m <= 4; ++m) {
            const fs::path json = dir / (s.name + "_m" + std::to_string(m) + ".json");
            // The json must be among the listed regular files, matched by exact path, so its name
            // must match the case exactly; a sample with no match is still returned, with an empty
            // list.
            if (std::find(files.begin(), files.end(), json) != files.end()) {
                s.recorded.emplace_back(m, json);
            }
        }
        samples.push_back(std::move(s));
    }
    return samples;
}

}  // namespace tkz::cli
