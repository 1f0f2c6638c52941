#pragma once
// The timetable's toolkit-free rules: the event windows and the two override lines.
#include <string>

#include "cycle.h"

namespace dawnset {

// A subject is asked to be on (light) or open (curtains) from `start` up to, not
// including, `end`. With start >= end the window is empty.
inline bool InsideEventWindow(TimeValue position, TimeValue start, TimeValue end)
{
    return start <= position && position < end;
}

// An override ends only when a tick sees one of its subject's event times exactly.
inline bool IsEventTime(TimeValue position, TimeValue first, TimeValue second)
{
    return position == first || position == second;
}

struct OverrideLines {
    std::string first;
    std::string second;
};

// What the two override lines say for the two override flags. With no override the
// first line shows `noticeLine`.
OverrideLines OverrideLinesFor(bool lightOverridden, bool curtainsOverridden, const std::string& noticeLine);

} // namespace dawnset
