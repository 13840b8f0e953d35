#pragma once
// Test helpers may reach any layer.
#include "calc/Calc.h"
