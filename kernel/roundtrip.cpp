// roundTripText: the shortest text that reads back to the same double, shaped to the file
// convention (".5", "-.25", "14", "1E-05", "1.5E+15").
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kernel/checked.h"
#include "kernel/numtext.h"

namespace tkz {

namespace {

// Same limits as the display form: exponent form below 1E-4 and from 1E15 on.
constexpr double kSmallLimit = 1e-4;
constexpr double kLargeLimit = 1e15;

void appendInt(std::string& out, int v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

}  // namespace

std::string roundTripText(double x) {
    if (!std::isfinite(x)) throw CalcError("valore non finito in un file");
    if (x == 0.0) return "0";  // also -0.0: a file never carries a negative zero

    // The shortest scientific form gives the significant digits and the decimal exponent;
    // the shape around them is ours.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string digits(1, sci[0]);
    if (ePos > 1) digits.append(sci.substr(2, ePos - 2));  // skip "d."
    const std::string_view expText = sci.substr(ePos + 1);
    int exp10 = 0;
    std::from_chars(expText.data() + 1, expText.data() + expText.size(), exp10);
    if (expText[0] == '-') exp10 = -exp10;

    std::string out;
    if (x < 0) out += '-';
    const double mag = std::fabs(x);
    if (mag < kSmallLimit || mag >= kLargeLimit) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exp10 < 0 ? '-' : '+';
        const int absExp = std::abs(exp10);
        if (absExp < 10) out += '0';
        appendInt(out, absExp);
        return out;
    }

    // Fixed form: the point goes after (exp10 + 1) digits; no "0" before it.
    const int pointPos = exp10 + 1;
    const int nDigits = static_cast<int>(digits.size());
    if (pointPos <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-pointPos), '0');
        out += digits;
    } else if (pointPos >= nDigits) {
        out += digits;
        out.append(static_cast<std::size_t>(pointPos - nDigits), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(pointPos));
        out += '.';
        out.append(digits, static_cast<std::size_t>(pointPos));
    }
    return out;
}

}  // namespace tkz
