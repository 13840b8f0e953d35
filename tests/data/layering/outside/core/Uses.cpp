#include "tests/Helper.h"
