/*
 * Chooses the two override status lines from the light and curtain flags. Each override wording is
 * paired with the revert notice; with no override, the caller's notice line sits above a
 * no-override line indented by twenty spaces.
 */
#include "timetable.h"

namespace dawnset {

OverrideLines OverrideLinesFor(bool lightOverridden, bool curtainsOverridden, const std::string& noticeLine)
{
    static const std::string willRevert = "Control will revert to timer at next timer-triggered event.";
    if (lightOverridden && curtainsOverridden)
        return { "Timer control of light and curtains is over-ridden.", willRevert };
    if (lightOverridden)
        return { "Timer control of light is over-ridden.", willRevert };
    if (curtainsOverridden)
        return { "Timer control of curtains is over-ridden.", willRevert };
    return { noticeLine, std::string(20, ' ') + "(No over-rides in effect.)" };
}

} // namespace dawnset
