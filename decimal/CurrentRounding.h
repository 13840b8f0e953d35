// The last step of cutting an exact binary value to whole units: whether it goes one unit
// further, decided as the current floating-point rounding mode decides it. Both the
// "%16.15f" text and the fast whole-yen path must round exactly as printf does.
#pragma once

#include <cfenv>

namespace wq {

// rest is what the cut dropped, half is half a unit; all means the whole value lay below
// the smallest step, so nothing of it is left to weigh; odd is the last kept unit's parity.
inline bool RoundsOneUnitFurther(unsigned __int128 rest, unsigned __int128 half, bool all, bool odd, bool negative) {
    switch (std::fegetround()) {
        case FE_TOWARDZERO:
            return false;
        case FE_UPWARD:
            return rest != 0 && !negative;
        case FE_DOWNWARD:
            return rest != 0 && negative;
        default:
            return !all && (rest > half || (rest == half && odd));
    }
}

}  // namespace wq
