// Time texts of any bytes and any length, in each cycle mode (picked by the first byte).
// A valid time always lies below the mode's cycle length, and in the Day cycle within
// 0 to 1439; a valid time written back in its plain form parses to the same value; a
// rejected text leaves InvalidTime.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/time_text.h"

using namespace dawnset;

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "time text check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto mode = static_cast<CycleMode>(data[0] % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::int32_t cycleLength = ModeTable(mode).cycleLength;

    TimeValue parsed = 0;
    std::int32_t error = 0;
    if (!ParseTimeText(text, mode, cycleLength, parsed, error)) {
        Check(parsed == InvalidTime, "a rejected text leaves InvalidTime");
        return 0;
    }
    Check(parsed < cycleLength, "a valid time lies below the cycle length");

    // Day: H:MM; Minute and Hour: the plain decimal number, negative ones included.
    char plain[16];
    if (mode == CycleMode::Day) {
        Check(parsed >= 0 && parsed <= 1439, "a Day time lies within 0 to 1439");
        std::snprintf(plain, sizeof plain, "%d:%02d", parsed / 60, parsed % 60);
    } else {
        std::snprintf(plain, sizeof plain, "%d", parsed);
    }
    TimeValue again = 0;
    Check(ParseTimeText(plain, mode, cycleLength, again, error), "the plain form is valid");
    Check(again == parsed, "the plain form gives the same time");
    return 0;
}
