// Rounding to whole yen: worked out directly where calc/WholeYen gives the decimal
// class's result exactly, through the decimal class's text otherwise.
#include "calc/YenRounding.h"

#include <cstdlib>

#include "calc/WholeYen.h"
#include "decimal/BcdWork.h"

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

double RoundYen(double amount, short mode) {
    if (const std::optional<double> yen = WholeYen(amount, mode)) return *yen;
    return RoundYenByText(amount, mode);
}

double RoundYenByText(double amount, short mode) { return RoundYenByText(CTarnNumber(amount), mode); }

double RoundYen(const CTarnNumber& amount, short mode) {
    char packed[kBcdPackedSize];
    amount.GetRawData(packed);
    if (const std::optional<double> yen = WholeYenOfPacked(packed, mode)) return *yen;
    return RoundYenByText(amount, mode);
}

double RoundYenByText(const CTarnNumber& amount, short mode) {
    return std::atof(amount.GetString(mode, -1, -1, 0, 0).c_str());
}

}  // namespace wq
