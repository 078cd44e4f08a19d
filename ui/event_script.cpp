#include "ui/event_script.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/keys.h"
#include "ui/utf8.h"

namespace tkz::ui {

const char* verbName(ScriptVerb verb) {
    switch (verb) {
        case ScriptVerb::Click:
            return "click";
        case ScriptVerb::Key:
            return "key";
        case ScriptVerb::Type:
            return "type";
        case ScriptVerb::Move:
            return "move";
        case ScriptVerb::Wait:
            return "wait";
        case ScriptVerb::Dump:
            return "dump";
        case ScriptVerb::Screenshot:
            return "screenshot";
        case ScriptVerb::Stay:
            return "stay";
    }
    return "";
}

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
      line_(line) {}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts the next blank-separated word off the front of s.
std::string_view nextWord(std::string_view& s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && !isBlank(s[n])) ++n;
    const std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

class LineParser {
public:
    LineParser(std::string_view rest, int line) : rest_(rest), line_(line) {}

    std::string word(const char* what) {
        const std::string_view w = nextWord(rest_);
        if (w.empty()) fail(std::string("missing ") + what);
        return std::string(w);
    }
    void end() {
        if (!trimmed(rest_).empty())
            fail("unexpected text after the event: \"" + std::string(trimmed(rest_)) + '"');
    }
    std::string_view rest() const { return rest_; }
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

private:
    std::string_view rest_;
    int line_;
};

ScriptEvent parseEvent(std::string_view verbWord, std::string_view rest, int line) {
    LineParser p(rest, line);
    ScriptEvent e;
    e.line = line;
    if (verbWord == "click" || verbWord == "move") {
        e.verb = verbWord == "click" ? ScriptVerb::Click : ScriptVerb::Move;
        e.target = p.word("control name");
        p.end();
    } else if (verbWord == "key") {
        e.verb = ScriptVerb::Key;
        e.target = p.word("control name");
        const std::string name = p.word("key");
        const auto key = keyFromName(name);
        if (!key)
            p.fail("unknown key \"" + name +
                   "\" (one character, Enter, Esc, Backspace, Space or Tab)");
        e.key = *key;
        p.end();
    } else if (verbWord == "type") {
        e.verb = ScriptVerb::Type;
        e.target = p.word("control name");
        std::string_view text = p.rest();
        if (text.empty()) p.fail("missing text to type");
        text.remove_prefix(1);  // the one blank after the name
        if (text.empty()) p.fail("missing text to type");
        for (char32_t c : decodeUtf8(text))
            if (!isPrintableKey(static_cast<int>(c)) && c != U'\t')
                p.fail("control character in the text to type");
        e.text = std::string(text);
    } else if (verbWord == "wait") {
        e.verb = ScriptVerb::Wait;
        const std::string ms = p.word("milliseconds");
        const auto [end, ec] = std::from_chars(ms.data(), ms.data() + ms.size(), e.ms);
        if (ec != std::errc() || end != ms.data() + ms.size() || e.ms < 0)
            p.fail("wait needs whole milliseconds, not \"" + ms + '"');
        // The virtual clock fires every timer that falls due: an absurd wait would overflow
        // it or keep a short repeating timer busy for ages.
        if (e.ms > kMaxWaitMs) p.fail("wait takes at most " + std::to_string(kMaxWaitMs) + " ms");
        p.end();
    } else if (verbWord == "dump" || verbWord == "screenshot") {
        e.verb = verbWord == "dump" ? ScriptVerb::Dump : ScriptVerb::Screenshot;
        e.target = std::string(trimmed(p.rest()));
        if (e.target.empty()) p.fail("missing file name");
    } else if (verbWord == "stay") {
        e.verb = ScriptVerb::Stay;
        p.end();
    } else {
        p.fail("unknown event \"" + std::string(verbWord) + '"');
    }
    return e;
}

}  // namespace

std::vector<ScriptEvent> parseScript(std::string_view text) {
    std::vector<ScriptEvent> events;
    int line = 0;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    while (!text.empty()) {
        ++line;
        const std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string_view rest = raw;
        while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
        if (rest.empty() || rest.front() == '#') continue;
        if (!events.empty() && events.back().verb == ScriptVerb::Stay)
            throw ScriptError(events.back().line, "stay must be the last event");
        const std::string_view verbWord = nextWord(rest);
        events.push_back(parseEvent(verbWord, rest, line));
    }
    return events;
}

std::vector<ScriptEvent> readScriptFile(const std::string& path) {
    // Only a plain file: a folder would read as an empty script (nothing run, status 0), a
    // FIFO or a device would block or never end.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) {
        throw ScriptError(0, "the event script " + path + " does not exist");
    }
    if (st.type() == fs::file_type::directory) {
        throw ScriptError(0, "the event script " + path + " is a folder, not a file");
    }
    if (st.type() != fs::file_type::regular) {
        throw ScriptError(0, "the event script " + path + " is not a plain file");
    }
    constexpr std::uintmax_t kMaxScriptSize = std::uintmax_t{16} << 20;
    if (fs::file_size(path, ec) > kMaxScriptSize) {
        throw ScriptError(0, "the event script " + path + " is larger than 16 MiB");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read the event script " + path);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw ScriptError(0, "cannot read the event script " + path);
    return parseScript(content.str());
}

}  // namespace tkz::ui
