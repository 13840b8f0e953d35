// Tests may reach any layer.
#include "core/Base.h"
#include "calc/Calc.h"
