#include "formats/geometry_codec.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace tkz {

namespace {

// E(u) of the previous value, modulo 4.
int mixExponent(double previous) {
    int e = 0;
    std::frexp(previous, &e);  // frexp(0) gives 0
    return ((e % 4) + 4) % 4;
}

double decodeOne(const char* name, double stored, double P, int k) {
    if (!std::isfinite(stored)) throw TransformError(name, "the stored value is not finite");
    const double v = std::ldexp(stored / P, -k);
    if (!std::isfinite(v)) throw TransformError(name, "the decoded value is out of range");
    return v;
}

double encodeOne(const char* name, double plain, double P, int k) {
    if (!std::isfinite(plain)) throw TransformError(name, "not a finite number");
    if (plain == 0.0) plain = 0.0;  // no negative zero in a file
    const double stored = std::ldexp(plain * P, k);
    if (!std::isfinite(stored) || std::bit_cast<std::uint64_t>(decodeOne(name, stored, P, k)) !=
                                      std::bit_cast<std::uint64_t>(plain)) {
        throw TransformError(name, "too large or too small to be stored exactly with this P");
    }
    return stored;
}

void requireParameter(double P) {
    if (!isFileParameter(P)) {
        throw TransformError(
            "P", "the file parameter must be a positive power of two (.5, 1, 2, 16 ...)");
    }
}

}  // namespace

bool isFileParameter(double P) {
    if (!std::isfinite(P) || P <= 0.0) return false;
    int e = 0;
    return std::fabs(std::frexp(P, &e)) == 0.5;
}

TransformedSix decodeSix(const TransformedSix& stored, double P) {
    requireParameter(P);
    TransformedSix v;
    v.z2 = decodeOne("z2", stored.z2, P, 0);
    v.z1 = decodeOne("z1", stored.z1, P, mixExponent(v.z2));
    v.mn = decodeOne("mn", stored.mn, P, mixExponent(v.z1));
    v.alphaN = decodeOne("alpha_n", stored.alphaN, P, mixExponent(v.mn));
    v.beta = decodeOne("beta", stored.beta, P, mixExponent(v.alphaN));
    v.a = decodeOne("a", stored.a, P, mixExponent(v.beta));
    return v;
}

TransformedSix encodeSix(const TransformedSix& plain, double P) {
    requireParameter(P);
    // The exponents come from the values as the reader will have decoded them: the same
    // doubles, since every step is checked to be exact (a negative zero reads back as zero,
    // and E(-0) = E(0)).
    TransformedSix s;
    s.z2 = encodeOne("z2", plain.z2, P, 0);
    s.z1 = encodeOne("z1", plain.z1, P, mixExponent(plain.z2));
    s.mn = encodeOne("mn", plain.mn, P, mixExponent(plain.z1));
    s.alphaN = encodeOne("alpha_n", plain.alphaN, P, mixExponent(plain.mn));
    s.beta = encodeOne("beta", plain.beta, P, mixExponent(plain.alphaN));
    s.a = encodeOne("a", plain.a, P, mixExponent(plain.beta));
    return s;
}

}  // namespace tkz
