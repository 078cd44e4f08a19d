#include "ui/svg_page.h"

#include <string_view>
#include <variant>

#include "kernel/utf8.h"
#include "ui/color.h"
#include "ui/form_dump.h"

namespace tkz::ui {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kLineWidthMmPerPx = 0.1;  // as on the PDF: a line of width 2 is 0.2 mm

// Text and attribute values: the XML specials escaped, control characters as blanks, bytes
// that are not UTF-8 as "?" (the document must stay well-formed whatever a text holds).
std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(text, i, cp);
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        switch (cp) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (cp < 0x20 || cp == 0x7F || (cp >= 0xFFFE && cp <= 0xFFFF)) {
                    out += ' ';
                } else {
                    out.append(text.substr(i, n));
                }
        }
        i += n;
    }
    return out;
}

std::string colour(Rgb c) {
    return hexText(c);
}

// The families a viewer should try, the requested one first.
std::string fontFamilies(const std::string& family) {
    if (family == "Times New Roman") return "'Times New Roman', 'Liberation Serif', serif";
    if (family == "Arial") return "Arial, 'Liberation Sans', sans-serif";
    return "'" + escaped(family) + "', 'Liberation Sans', sans-serif";
}

// Text items carry the top of their line; SVG places the baseline. The ascent of the
// Liberation faces (and of the faces they stand for), in em.
double ascentEm(const std::string& family) {
    return family == "Times New Roman" ? 0.891 : 0.905;
}

struct ItemWriter {
    std::string& out;
    void operator()(const TextItem& t) const {
        if (t.text.empty()) return;
        const double size = t.font.size * kMmPerPoint;
        out += "<text x=\"" + fixed3(t.x) + "\" y=\"" +
               fixed3(t.y + ascentEm(t.font.family) * size) + "\" font-family=\"" +
               fontFamilies(t.font.family) + "\" font-size=\"" + fixed3(size) + "\"";
        if (t.font.bold) out += " font-weight=\"bold\"";
        if (t.color != kBlack) out += " fill=\"" + colour(t.color) + "\"";
        out += " xml:space=\"preserve\">" + escaped(t.text) + "</text>\n";
    }
    void operator()(const LineItem& l) const {
        out += "<line x1=\"" + fixed3(l.x1) + "\" y1=\"" + fixed3(l.y1) + "\" x2=\"" +
               fixed3(l.x2) + "\" y2=\"" + fixed3(l.y2) + "\" stroke=\"" + colour(l.color) +
               "\" stroke-width=\"" + fixed3(l.widthPx * kLineWidthMmPerPx) + "\"/>\n";
    }
    void operator()(const BoxItem& b) const {
        const double x = b.x1 < b.x2 ? b.x1 : b.x2;
        const double y = b.y1 < b.y2 ? b.y1 : b.y2;
        const double w = b.x1 < b.x2 ? b.x2 - b.x1 : b.x1 - b.x2;
        const double h = b.y1 < b.y2 ? b.y2 - b.y1 : b.y1 - b.y2;
        out += "<rect x=\"" + fixed3(x) + "\" y=\"" + fixed3(y) + "\" width=\"" + fixed3(w) +
               "\" height=\"" + fixed3(h) + "\" fill=\"" + (b.filled ? colour(b.color) : "none") +
               "\" stroke=\"" + colour(b.color) + "\" stroke-width=\"" +
               fixed3(b.widthPx * kLineWidthMmPerPx) + "\"/>\n";
    }
};

}  // namespace

std::string svgPage(const PrintPage& page) {
    const Scale& s = page.scale;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + fixed3(s.width) +
           "mm\" height=\"" + fixed3(s.height) + "mm\" viewBox=\"" + fixed3(s.left) + " " +
           fixed3(s.top) + " " + fixed3(s.width) + " " + fixed3(s.height) + "\">\n";
    out += "<rect x=\"" + fixed3(s.left) + "\" y=\"" + fixed3(s.top) + "\" width=\"" +
           fixed3(s.width) + "\" height=\"" + fixed3(s.height) + "\" fill=\"#FFFFFF\"/>\n";
    out += "<g stroke-linecap=\"round\">\n";
    const ItemWriter write{out};
    for (const DrawItem& item : page.items) std::visit(write, item);
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace tkz::ui
