#include "kernel/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "kernel/checked.h"

namespace tkz {

namespace {

// Magnitudes shown in the exponent form: below 1E-4 or from 1E15 (after rounding).
constexpr int kSmallestPlainExponent = -4;
constexpr int kLargestPlainExponent = 14;

// Sign and at least two digits: "-05", "+15", "-300".
std::string exponentText(int exponent) {
    char digits[8];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, exponent < 0 ? -exponent : exponent);
    std::string text(1, exponent < 0 ? '-' : '+');
    if (end.ptr - digits < 2) text += '0';
    return text.append(digits, end.ptr);
}

// A finite magnitude above 0 as significant digits (no trailing zeros) and the decimal
// exponent of the first one, rounded by to_chars (correctly, whatever the locale): to
// `significant` digits, or the shortest that read back to the same double when it is 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude, int significant) {
    char buffer[64];
    const auto written = significant > 0
                             ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific, significant - 1)
                             : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific);
    // "d.ddde[+-]dd", or "de[+-]dd" for a single digit.
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t ePos = scientific.find('e');
    DecimalDigits d;
    d.digits.assign(1, scientific[0]);
    if (ePos > 1) d.digits.append(scientific.substr(2, ePos - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    const char* expSign = scientific.data() + ePos + 1;
    std::from_chars(expSign + 1, scientific.data() + scientific.size(), d.exponent);
    if (*expSign == '-') d.exponent = -d.exponent;
    return d;
}

// The digits laid out without a sign: no "0" before the point (".25"), zeros up to the point
// of a whole value ("1400"), the exponent form outside the plain range ("1.5E+15", "1E-05").
std::string decimalShape(const DecimalDigits& d) {
    const std::string& digits = d.digits;
    if (d.exponent < kSmallestPlainExponent || d.exponent > kLargestPlainExponent) {
        std::string text(1, digits[0]);
        if (digits.size() > 1) text += '.' + digits.substr(1);
        return text + 'E' + exponentText(d.exponent);
    }
    if (d.exponent < 0) {
        return '.' + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= wholeDigits) return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + '.' + digits.substr(wholeDigits);
}

}  // namespace

std::string numberText(double x) {
    checked(x, "numero non finito da scrivere");
    if (x == 0.0) return " 0";
    return (x < 0.0 ? "-" : " ") + decimalShape(decimalDigits(std::fabs(x), 15));
}

std::string roundTripText(double x) {
    if (!std::isfinite(x)) throw CalcError("valore non finito in un file");
    if (x == 0.0) return "0";  // also -0.0: a file never carries a negative zero
    const std::string shape = decimalShape(decimalDigits(std::fabs(x), 0));
    return x < 0.0 ? '-' + shape : shape;
}

std::string fVq(double x, FvqStyle style) {
    if (x == 0.0) return " 0";
    std::string text = numberText(x);
    const bool english = style == FvqStyle::ReportEnglish;
    const std::size_t point = text.find('.');
    // The screen and the Italian report carry the rewrite below 1 only where the text has a
    // point; the English report applies it to every non-zero magnitude below 1, so its
    // exponent forms read " 01E-05".
    const bool belowOne = std::fabs(x) < 1.0;
    if (point != std::string::npos && !english) text[point] = ',';
    if (belowOne && (english || point != std::string::npos)) {
        text[0] = '0';
        text.insert(0, x > 0.0 ? " " : " -");
    }
    if (style == FvqStyle::Workstation && x <= -1.0) text.insert(0, " ");
    return text;
}

double fp(std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    return lenientNumber(text);
}

namespace {

bool isIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A magnitude that a double cannot hold becomes the largest finite double (the sign is
// applied afterwards): the reading never yields infinity, and a huge typed value still
// fails any range check instead of passing as 0. One too small to hold reads 0.
double tooLarge() {
    return std::numeric_limits<double>::max();
}

// Reads one number from the start of the compacted text (ignored characters removed).
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : s_(text) {}

    double read() {
        if (peek() == '&') return readPrefixed();
        bool negative = false;
        if (peek() == '+' || peek() == '-') negative = s_[i_++] == '-';
        const double magnitude = readDecimal();
        // A zero result is always +0: "-0" and "-" read as plain 0.
        if (magnitude == 0.0) return 0.0;
        return negative ? -magnitude : magnitude;
    }

private:
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }

    // "&H" hexadecimal or "&O" octal whole numbers, read as non-negative values.
    double readPrefixed() {
        ++i_;
        const char kind = upper(peek());
        if (kind != 'H' && kind != 'O') return 0.0;
        ++i_;
        std::string hex;
        if (kind == 'H') {
            while (isHexDigit(peek())) hex += s_[i_++];
        } else {
            // Octal digits become bits, then hexadecimal digits, so from_chars does the
            // (correctly rounded) conversion of long values too.
            std::string bits;
            while (peek() >= '0' && peek() <= '7') {
                const int d = s_[i_++] - '0';
                bits += (d & 4) ? '1' : '0';
                bits += (d & 2) ? '1' : '0';
                bits += (d & 1) ? '1' : '0';
            }
            bits.insert(0, (4 - bits.size() % 4) % 4, '0');
            for (std::size_t k = 0; k < bits.size(); k += 4) {
                const int nibble = (bits[k] - '0') * 8 + (bits[k + 1] - '0') * 4 +
                                   (bits[k + 2] - '0') * 2 + (bits[k + 3] - '0');
                hex += "0123456789abcdef"[nibble];
            }
        }
        if (hex.empty()) return 0.0;
        double value = 0.0;
        const auto result =
            std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
        if (result.ec == std::errc::result_out_of_range || std::isinf(value)) {
            return tooLarge();
        }
        return value;
    }

    // Digits, at most one point, an optional exponent "E" or "D" with its own sign.
    double readDecimal() {
        std::string significant;  // digits without leading zeros
        std::int64_t scale = 0;   // decimal exponent to apply to `significant`
        bool anyDigit = false;
        bool seenPoint = false;
        for (;; ++i_) {
            const char c = peek();
            if (isDigit(c)) {
                anyDigit = true;
                if (seenPoint) --scale;
                if (c != '0' || !significant.empty()) significant += c;
            } else if (c == '.' && !seenPoint) {
                seenPoint = true;
            } else {
                break;
            }
        }
        if (!anyDigit) return 0.0;

        const char e = upper(peek());
        if (e == 'E' || e == 'D') {
            ++i_;
            bool negativeExponent = false;
            if (peek() == '+' || peek() == '-') negativeExponent = s_[i_++] == '-';
            // Saturated: any exponent beyond this is far outside the double range anyway.
            constexpr std::int64_t kExponentCap = 1'000'000'000;
            std::int64_t exponent = 0;
            while (isDigit(peek())) {
                exponent = std::min<std::int64_t>(exponent * 10 + (s_[i_++] - '0'), kExponentCap);
            }
            scale += negativeExponent ? -exponent : exponent;
        }
        if (significant.empty()) return 0.0;

        // The value lies in [10^order, 10^(order+1)).
        const std::int64_t order = scale + static_cast<std::int64_t>(significant.size()) - 1;
        if (order > std::numeric_limits<double>::max_exponent10) return tooLarge();
        if (order < std::numeric_limits<double>::min_exponent10 - 20) return 0.0;

        char exponentDigits[24];
        const auto exponentEnd =
            std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, scale);
        const std::string text = significant + 'e' + std::string(exponentDigits, exponentEnd.ptr);
        double value = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range || std::isinf(value)) {
            return order > 0 ? tooLarge() : 0.0;
        }
        return value;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

double lenientNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!isIgnored(c)) compact += c;
    }
    NumberScanner scanner(compact);
    return scanner.read();
}

}  // namespace tkz
