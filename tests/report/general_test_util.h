#pragma once
// The composed report of the general and geometry tests as items (page, position, text), and
// result folders changed by hand (a copy of a rated folder with GEOCAR edited).
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/geocar_file.h"
#include "report_fixture.h"

namespace tkz::test {

struct Item {
    int page = 0;
    bool isLine = false;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // a line: (x, y) - (x2, y2)
    std::string font;
    double size = 0;
    std::string text;
};

// One item of the text back-end: `PAGE x y "FONT" SIZE BOLD "TEXT"` or `PAGE line x1 y1 x2 y2`.
inline Item parseItem(const std::string& line) {
    Item it;
    std::istringstream in(line);
    std::string word;
    in >> it.page >> word;
    if (word == "line") {
        it.isLine = true;
        in >> it.x >> it.y >> it.x2 >> it.y2;
        return it;
    }
    it.x = std::stod(word);
    in >> it.y;
    const auto quoted = [&in]() {
        std::string out;
        char c;
        in >> std::ws;
        in.get(c);  // opening quote
        while (in.get(c)) {
            if (c == '"') {
                if (in.peek() == '"') {
                    in.get(c);
                } else {
                    break;
                }
            }
            out += c;
        }
        return out;
    };
    it.font = quoted();
    int bold = 0;
    in >> it.size >> bold;
    it.text = quoted();
    return it;
}

inline std::vector<Item> itemsOf(const Composed& c) {
    std::vector<Item> out;
    for (const std::string& l : c.lines()) out.push_back(parseItem(l));
    return out;
}

inline std::vector<Item> textsOf(const Composed& c) {
    std::vector<Item> out;
    for (const Item& it : itemsOf(c)) {
        if (!it.isLine) out.push_back(it);
    }
    return out;
}

// The first text item that reads t.
inline std::optional<Item> findText(const std::vector<Item>& items, const std::string& t) {
    for (const Item& it : items) {
        if (!it.isLine && it.text == t) return it;
    }
    return std::nullopt;
}

// Every text item that starts with t.
inline std::vector<Item> textsStarting(const std::vector<Item>& items, const std::string& t) {
    std::vector<Item> out;
    for (const Item& it : items) {
        if (!it.isLine && it.text.rfind(t, 0) == 0) out.push_back(it);
    }
    return out;
}

// The text printed on the line of `label` at x (empty when none).
inline std::string valueAt(const std::vector<Item>& items, const std::string& label, double x) {
    const auto l = findText(items, label);
    if (!l) return "<no " + label + ">";
    for (const Item& it : items) {
        if (!it.isLine && it.page == l->page && std::fabs(it.y - l->y) < 1e-6 &&
            std::fabs(it.x - x) < 1e-6) {
            return it.text;
        }
    }
    return {};
}

// A word of a PDF page as pdftotext -bbox finds it (points, top-left origin).
struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// The report of the folder as `tkz report --pdf` writes it (the real fonts, offscreen Qt), as
// the words pdftotext finds on its pages; pageWidth: the width of the pages in points.
inline std::vector<PdfWord> realFontWords(const fs::path& dir, Language lang, double& pageWidth) {
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    const std::string tag = lang == Language::English ? "en" : "it";
    const fs::path pdf = dir / ("real-" + tag + ".pdf");
    const fs::path html = dir / ("real-" + tag + ".html");
    const std::string line = "QT_QPA_PLATFORM=offscreen " + shellWord(tkz) + " report --lang " +
                             tag + " --dir " + shellWord(dir) + " --pdf " + shellWord(pdf) +
                             " >/dev/null 2>&1 && pdftotext -bbox " + shellWord(pdf) + " " +
                             shellWord(html);
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
    std::vector<PdfWord> words;
    const std::string text = fileBytes(html);
    const auto attr = [](const std::string& tag, const std::string& name) {
        const std::size_t at = tag.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 2));
    };
    int page = 0;
    for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos; ++at) {
        if (text.compare(at, 6, "<page ") == 0) {
            ++page;
            pageWidth = attr(text.substr(at, text.find('>', at) - at), "width");
        } else if (text.compare(at, 6, "<word ") == 0) {
            const std::size_t close = text.find('>', at);
            const std::string tag = text.substr(at, close - at);
            PdfWord w{page, attr(tag, "xMin"), attr(tag, "yMin"), attr(tag, "xMax"),
                      attr(tag, "yMax"), text.substr(close + 1, text.find('<', close) - close - 1)};
            words.push_back(w);
        }
    }
    return words;
}

// On pages first..last of the real-font PDF: no word overlaps another word of its line and
// none leaves the frame (x from -3 to 157 printer units).
inline void expectNothingOverlaps(const fs::path& dir, Language lang, int first, int last) {
    double width = 0;
    const std::vector<PdfWord> words = realFontWords(dir, lang, width);
    ASSERT_FALSE(words.empty());
    const double perUnit = width / 203.4;
    const double frameLeft = (-3 + 30) * perUnit;
    const double frameRight = (157 + 30) * perUnit;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        if (a.page < first || a.page > last) continue;
        EXPECT_GT(a.xMin, frameLeft) << a.text;
        EXPECT_LT(a.xMax, frameRight) << a.text;
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            if (b.page != a.page) continue;
            const double high = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double wide = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            if (high > 0.5 * std::min(a.yMax - a.yMin, b.yMax - b.yMin) && wide > 0.5) {
                ADD_FAILURE() << "page " << a.page << ": \"" << a.text << "\" overlaps \""
                              << b.text << "\"";
            }
        }
    }
}

// The text of the item drawn right after the first item that reads `label`.
inline std::string nextText(const std::vector<Item>& items, const std::string& label) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        if (!items[i].isLine && items[i].text == label) return items[i + 1].text;
    }
    return "<no " + label + ">";
}

// A copy of a rated folder with its GEOCAR changed by `edit` (hand-made files); removed with
// the object.
class EditedFolder {
public:
    EditedFolder(const fs::path& from, const std::function<void(GeocarFile&)>& edit) {
        static std::atomic<int> counter{0};
        dir_ = from.parent_path() / (from.filename().string() + "-edited" +
                                     std::to_string(++counter));
        fs::create_directories(dir_);
        for (const auto& e : fs::directory_iterator(from)) {
            if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / e.path().filename());
        }
        GeocarFile g = readGeocar(dir_ / kGeocarFileName);
        edit(g);
        writeGeocar(dir_ / kGeocarFileName, g);
    }
    ~EditedFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    EditedFolder(const EditedFolder&) = delete;
    EditedFolder& operator=(const EditedFolder&) = delete;
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
};

}  // namespace tkz::test
