/*
 * Turns print pages into plain text, one line per drawn item, by visiting each DrawItem of a page
 * with LineWriter. TextPrintSink appends each page's text under a running page number and, when it
 * was given a file, writes the whole text at finish().
 */
#include "ui/printing.h"

#include <cerrno>
#include <charconv>
#include <system_error>

#include "ui/file_write.h"
#include "ui/form_dump.h"

namespace tkz::ui {

namespace {

// Doubling a quote keeps the text readable back, as in a"b becoming "a""b". Control characters
// become spaces so that one item always stays on one line.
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
    return out + '"';
}

// std::to_chars without a precision gives the shortest form that reads back as the same double, so
// 12.0 prints as 12 and 10.5 as 10.5. A conversion error prints ? instead.
std::string shortest(double value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

struct LineWriter {
    std::string& out;
    const std::string& page;
    void operator()(const TextItem& t) const {
        out += page + ' ' + fixed3(t.x) + ' ' + fixed3(t.y) + ' ' + quoted(t.font.family) + ' ' +
               shortest(t.font.size) + ' ' + (t.font.bold ? "1" : "0") + ' ' + quoted(t.text) + '\n';
    }
    void operator()(const LineItem& l) const {
        out += page + " line " + fixed3(l.x1) + ' ' + fixed3(l.y1) + ' ' + fixed3(l.x2) + ' ' +
               fixed3(l.y2) + '\n';
    }
    void operator()(const BoxItem& b) const {
        out += page + " box " + fixed3(b.x1) + ' ' + fixed3(b.y1) + ' ' + fixed3(b.x2) + ' ' +
               fixed3(b.y2) + ' ' + (b.filled ? "1" : "0") + '\n';
    }
};

}  // namespace

PrintError fileNotWritten(const std::filesystem::path& file) {
    const int code = errno;
    return PrintError("cannot write " + file.string() + ": " +
                          std::generic_category().message(code),
                      file, code);
}

std::string printPageText(int pageNumber, const PrintPage& page) {
    std::string out;
    const std::string number = std::to_string(pageNumber);
    for (const DrawItem& item : page.items) std::visit(LineWriter{out, number}, item);
    return out;
}

void TextPrintSink::printPage(const PrintPage& page) {
    // The pre-increment numbers the first page 1, the second 2, and so on.
    text_ += printPageText(++pages_, page);
}

std::string TextPrintSink::finish() {
    // A sink without a file only keeps the text for text(), so there is nothing to report.
    if (file_.empty()) return {};
    if (!writeFileAtomically(file_.string(), text_)) throw fileNotWritten(file_);
    return file_.string();
}

}  // namespace tkz::ui
