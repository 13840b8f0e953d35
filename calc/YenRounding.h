// Rounding of the calculators' amounts to whole yen. The business chooses a rounding kind
// per kind of amount (depreciation, residual value, lease, monthly spread); the decimal
// class does the rounding itself, so that a figure comes out exactly as the business's
// books have it. A mode is a set of the decimal class's flags (decimal/BcdMode.h).
#pragma once

#include <cstdint>
#include <optional>

#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

// The rounding kinds of the settings and of a record's own rounding fields.
enum class RoundingKind : int32_t {
    Cut = 1,
    Up = 2,
    HalfUp = 3,
};

// The decimal class's flag of a rounding kind; none for a number that names no kind.
std::optional<short> BcdModeOfKind(int32_t kind);

// The amount as whole yen, rounded by the decimal class in the mode. BCDMODE_FLOOR cuts
// toward zero; BCDMODE_NOSIGN alone cuts and drops the sign as well. The usual modes are
// worked out without the decimal class (calc/WholeYen.h), to the same double.
double RoundYen(double amount, short mode);
// The same of an amount the decimal class has worked out, without passing a double.
double RoundYen(const CTarnNumber& amount, short mode);
// The same through the decimal class's number and text always: the references the
// shortcuts are checked against.
double RoundYenByText(double amount, short mode);
double RoundYenByText(const CTarnNumber& amount, short mode);

}  // namespace wq
