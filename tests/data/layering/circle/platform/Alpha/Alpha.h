#pragma once
#include "platform/Beta/Beta.h"
