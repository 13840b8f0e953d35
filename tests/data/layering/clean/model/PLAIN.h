#pragma once
#include "core/text/Text.h"
struct PLAIN { int value = 0; };
