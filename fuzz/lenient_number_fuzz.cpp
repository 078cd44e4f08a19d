// The lenient number reader behind every typed number on arbitrary text. It never fails and
// never yields NaN or infinity; on plain decimal text it agrees with std::from_chars (a
// magnitude beyond the double range reads as the largest double, one below it as 0); and the
// file form of any finite double reads back bit for bit.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_support.h"
#include "kernel/numtext.h"

namespace {

using tkz::fuzz::finding;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// [+-] digits [. digits] [E|e|D|d [+-] digits], a digit before or after the point: the text
// from_chars reads in full once the sign is taken off and a D exponent becomes E.
bool plainDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// The decimal exponent of the first significant digit of an unsigned plain decimal.
long long orderOf(std::string_view t) {
    const std::size_t e = t.find_first_of("Ee");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-') ++i;
        for (; i < t.size(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const std::string_view mantissa = t.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const auto position = static_cast<long long>(first);
    const auto pointAt = static_cast<long long>(point);
    return (first < point ? pointAt - position - 1 : pointAt - position) + exponent;
}

void compareWithFromChars(std::string_view s, double got) {
    const bool negative = s[0] == '-';
    std::string t(s.substr(s[0] == '+' || s[0] == '-' ? 1 : 0));
    for (char& c : t) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    double magnitude = 0.0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (res.ptr != t.data() + t.size()) finding("from_chars did not take \"" + t + "\"");
    double expected = magnitude;
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell which by the order of magnitude.
        expected = orderOf(t) > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (res.ec != std::errc()) {
        finding("from_chars failed on \"" + t + "\"");
    }
    if (negative && expected != 0.0) expected = -expected;
    if (got != expected) {
        finding("lenientNumber(\"" + std::string(s) + "\") differs from from_chars");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double v = tkz::lenientNumber(text);
    if (!std::isfinite(v)) finding("lenientNumber gave a non-finite value");
    std::string typed(text);
    const double w = tkz::fp(typed);
    if (!std::isfinite(w)) finding("fp gave a non-finite value");
    if (plainDecimal(text)) compareWithFromChars(text, v);

    // The first eight bytes as a double: its file form reads back as the same value.
    if (size >= sizeof(double)) {
        double x = 0.0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) {
            const double back = tkz::lenientNumber(tkz::roundTripText(x));
            const double expected = x == 0.0 ? 0.0 : x;
            if (std::memcmp(&back, &expected, sizeof back) != 0) {
                finding("the file form of a double does not read back: " +
                        tkz::roundTripText(x));
            }
        }
    }
    return 0;
}
