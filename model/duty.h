#pragma once
// The duty: application factor, load levels (heaviest first) and the drive questions.
#include "model/array1.h"

namespace tkz {

inline constexpr int kMaxLevels = 8;

struct Duty {
    double KA = 0.0;     // KA, application factor (AGMA: overload factor Ko), 8 decimals
    int levelCount = 0;  // number of load levels, 1..8

    // Per level i = 1..levelCount.
    Array1<double, kMaxLevels> n1{};     // n1(i), pinion speed, rpm
    Array1<double, kMaxLevels> T1{};     // T1(i), pinion torque, Nm
    Array1<double, kMaxLevels> P1{};     // P1(i), pinion power, kW (0 for a planetary train)
    Array1<double, kMaxLevels> hours{};  // L(i), required hours
    Array1<double, kMaxLevels> share{};  // p(i) = 100·L(i)/ΣL, percent

    int planetary = 0;  // 1: the pair belongs to a planetary train
    int powerMode = 0;  // during input: 1 the power is typed, 0 the torque
    int direction = 1;  // load direction D: 1 unidirectional, 2 bidirectional

    // Multiple drive.
    int multipleDrive = 0;  // 1: multiple drive chosen
    Array1<int, 2> contacts{
        {{1, 1}}};                 // c_1: wheels meshing the pinion; c_2: pinions meshing the wheel
    Array1<int, 2> alternating{};  // alt_g: 1 when the gear is loaded on both flanks
    double Ksh = 1.0;              // Ksh, power-sharing factor (>= 1)

    // Output questions (ISO).
    int faceWidthQuestion = 0;  // 1 while the bending face-width question is open
    // Rim ratio of pinion [1] and wheel [2]: rim thickness / tooth height (external gear) or
    // / mn (internal wheel); 0 solid, 10000 unknown. The run copies them to RF vector A [64 + g].
    Array1<double, 2> rimRatio{};
    int rimState = 0;  // 0 not asked, 1 asked, 2 answered
};

}  // namespace tkz
