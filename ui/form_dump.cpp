#include "ui/form_dump.h"

#include <charconv>

namespace tkz::ui {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') {
            out += "\"\"";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string shortest(double value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string fontFields(const Font& f) {
    return "font=" + quoted(f.family) + " size=" + shortest(f.size) +
           " bold=" + (f.bold ? "1" : "0");
}

std::string corners(double x1, double y1, double x2, double y2) {
    return "x1=" + fixed3(x1) + " y1=" + fixed3(y1) + " x2=" + fixed3(x2) + " y2=" + fixed3(y2);
}

struct ItemWriter {
    std::string& out;
    void operator()(const TextItem& t) const {
        out += "text x=" + (t.continues ? std::string("+") : fixed3(t.x)) + " y=" + fixed3(t.y) +
               ' ' + fontFields(t.font) + " text=" + quoted(t.text) + '\n';
    }
    void operator()(const LineItem& l) const {
        out += "line " + corners(l.x1, l.y1, l.x2, l.y2) + '\n';
    }
    void operator()(const BoxItem& b) const {
        out += "box " + corners(b.x1, b.y1, b.x2, b.y2) + " fill=" + (b.filled ? "1" : "0") +
               " color=" + hexText(b.color) + '\n';
    }
};

}  // namespace

std::string fixed3(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "?";
    std::string s(buf, end);
    if (s == "-0.000") s.erase(0, 1);
    return s;
}

std::string dumpForm(const Form& form) {
    std::string out;
    const std::string focus = form.focus();
    for (const auto& [id, c] : form.controls()) {
        out += "control name=" + c.name + " visible=" + (c.visible ? "1" : "0") +
               " enabled=" + (c.enabled ? "1" : "0") + " focus=" + (c.name == focus ? "1" : "0") +
               ' ' + fontFields(c.font) + " text=" + quoted(c.text) + '\n';
    }
    out += "focus name=" + (focus.empty() ? std::string(kWindow) : focus) + '\n';
    const Scale& s = form.textArea().scale();
    out += "scale left=" + fixed3(s.left) + " top=" + fixed3(s.top) + " width=" + fixed3(s.width) +
           " height=" + fixed3(s.height) + '\n';
    for (const DrawItem& item : form.textArea().items()) std::visit(ItemWriter{out}, item);
    return out;
}

}  // namespace tkz::ui
