#pragma once
// The clock seam: the local wall-clock time of day. The program reads the system's local
// time; tests set the time themselves.
namespace dawnset {

struct TimeOfDay {
    int hour = 0;        // 0 to 23
    int minute = 0;      // 0 to 59
    int second = 0;      // 0 to 59 (60 during a leap second)
    int millisecond = 0; // 0 to 999
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual TimeOfDay Now() const = 0;
};

class SystemClock final : public WallClock {
public:
    TimeOfDay Now() const override;
};

} // namespace dawnset
