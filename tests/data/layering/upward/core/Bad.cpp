// The foundation reaching up into the calculator.
#include <cstdint>

#include "calc/CSisanCalc.h"
