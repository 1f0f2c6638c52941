/*
 * A settable time of day for tests. Now returns the stored value, Set replaces it, and Advance
 * moves it on, wrapping at midnight. It starts at noon.
 */
#pragma once
// A wall clock that tests set and advance.
#include "core/wall_clock.h"

class TestClock final : public dawnset::WallClock {
public:
    dawnset::TimeOfDay Now() const override { return now; }

    void Set(int hour, int minute, int second = 0, int millisecond = 0) { now = { hour, minute, second, millisecond }; }

    // Moves the clock on, wrapping at midnight.
    void Advance(long long milliseconds)
    {
        // Flattens to milliseconds since midnight before wrapping: 23:59:59.500 plus 1000 gives
        // 86400500, which the modulo turns into 500, so the clock reads 0:00:00.500.
        long long total = ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 + now.millisecond + milliseconds;
        total %= 24LL * 3600 * 1000;
        now.millisecond = static_cast<int>(total % 1000);
        total /= 1000;
        now.second = static_cast<int>(total % 60);
        total /= 60;
        now.minute = static_cast<int>(total % 60);
        now.hour = static_cast<int>(total / 60);
    }

    dawnset::TimeOfDay now { 12, 0, 0, 0 };
};
