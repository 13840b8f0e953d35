/*
 * A record of one integer that starts at zero.
 */
#pragma once
#include "text/Text.h"
struct PLAIN { int value = 0; };
