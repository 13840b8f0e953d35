// Rounding to whole yen through the decimal class.
#include "calc/YenRounding.h"

#include <cstdlib>

namespace wq {

std::optional<short> BcdModeOfKind(int32_t kind) {
    switch (static_cast<RoundingKind>(kind)) {
        case RoundingKind::Cut:
            return BCDMODE_FLOOR;
        case RoundingKind::Up:
            return BCDMODE_ROUNDUP;
        case RoundingKind::HalfUp:
            return BCDMODE_ROUNDHALF;
    }
    return std::nullopt;
}

double RoundYen(double amount, short mode) { return RoundYen(CTarnNumber(amount), mode); }

double RoundYen(const CTarnNumber& amount, short mode) {
    return std::atof(amount.GetString(mode, -1, -1, 0, 0).c_str());
}

}  // namespace wq
