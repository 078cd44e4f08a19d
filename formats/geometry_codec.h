#pragma once
// The six values a geometry file stores transformed: z2, z1, mn, αn, β and a.
//
// The transformation. P, the file parameter, is a positive power of two (.25, .5, 1, 2,
// 16 ...). Each value v is stored as
//
//     stored = v · P · 2^k
//
// where k (0..3) comes from the value decoded just before it in the fixed order
// z2, z1, mn, αn, β, a:
//
//     k(z2) = 0,  k(z1) = E(z2),  k(mn) = E(z1),  k(αn) = E(mn),  k(β) = E(αn),  k(a) = E(β)
//
// with E(u) the binary exponent of u as std::frexp gives it (u = m·2^E, .5 <= |m| < 1;
// E(0) = 0), taken modulo 4 into 0..3. Decoding runs the same chain forwards:
// v = stored / (P · 2^k), each step using only P and the values already decoded.
//
// Why this form: multiplying and dividing by a power of two is exact in binary floating
// point, and the exponent of a double is read off its bits without any rounding, so a value
// decodes to the very same double that was encoded (the stored number itself travels
// through the shortest round-trip text, which reads back bit for bit). The only losses
// possible are overflow or underflow at the extremes of the double range, which the encoder
// refuses. A negative zero is encoded as zero: the file convention has no negative zero.
#include <stdexcept>
#include <string>

namespace tkz {

// The default file parameter of files written by the suite.
inline constexpr double kDefaultFileParameter = 16.0;

// The six values, in decoding order.
struct TransformedSix {
    double z2 = 0.0;
    double z1 = 0.0;
    double mn = 0.0;
    double alphaN = 0.0;
    double beta = 0.0;
    double a = 0.0;
};

// A value that cannot be encoded or decoded exactly, or an unusable P. name() is the value's
// short name ("z2", "z1", "mn", "alpha_n", "beta", "a" or "P").
class TransformError : public std::invalid_argument {
public:
    TransformError(std::string name, const std::string& problem)
        : std::invalid_argument(name + ": " + problem), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// True when P is a positive power of two.
bool isFileParameter(double P);

// stored -> plain. Throws TransformError for an unusable P or a stored value that does not
// decode to a finite number.
TransformedSix decodeSix(const TransformedSix& stored, double P);

// plain -> stored. Throws TransformError when P is unusable, a value is not finite, or a
// value would not decode back to the same double.
TransformedSix encodeSix(const TransformedSix& plain, double P);

}  // namespace tkz
