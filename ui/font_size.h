#pragma once
// The base font size of a window program, from the width of its window: the classic
// screens pick their fonts by it.
namespace tkz::ui {

// 8 up to 1000 pixels, 10 from 1001 to 1270, 12 above.
constexpr int baseFontSize(int windowWidthPx) {
    if (windowWidthPx <= 1000) return 8;
    if (windowWidthPx <= 1270) return 10;
    return 12;
}

}  // namespace tkz::ui
