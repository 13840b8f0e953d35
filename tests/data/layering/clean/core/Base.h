#pragma once
#include "text/Text.h"
#include "model/PLAIN.h"
#include "platform/Alpha/Alpha.h"
