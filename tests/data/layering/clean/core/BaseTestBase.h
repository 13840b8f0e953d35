#pragma once
// A test base beside the code is test code too.
#include <gtest/gtest.h>
#include "calc/Calc.h"
