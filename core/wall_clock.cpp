/*
 * Reads the system time, breaks its seconds into local hours, minutes and seconds, and truncates
 * the microseconds to whole milliseconds.
 */
#include "wall_clock.h"

#include <ctime>
#include <sys/time.h>

namespace dawnset {

TimeOfDay SystemClock::Now() const
{
    timeval now {};
    gettimeofday(&now, nullptr);
    std::tm local {};
    const std::time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    return TimeOfDay { local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 1000) };
}

} // namespace dawnset
