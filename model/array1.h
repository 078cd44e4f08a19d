#pragma once
// Fixed arrays indexed from 1, so that a position in the code reads like a position in the
// file tables (A[93] is item 93 of level vector A).
#include <array>
#include <cassert>
#include <cstddef>

namespace tkz {

template <typename T, std::size_t N>
struct Array1 {
    std::array<T, N> v{};

    static constexpr int size() { return static_cast<int>(N); }
    T& operator[](int i) {
        assert(i >= 1 && i <= static_cast<int>(N));
        return v[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= static_cast<int>(N));
        return v[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& x) { v.fill(x); }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    bool operator==(const Array1&) const = default;
};

// Gear x level tables: [g][i] with g = 1 pinion, 2 wheel and i = 1..8 the load level.
template <typename T>
using GearLevel = Array1<Array1<T, 8>, 2>;

}  // namespace tkz
