#pragma once
// Another folder of the same layer, used one way only.
#include "platform/Beta/Beta.h"
