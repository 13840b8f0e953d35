#pragma once
#include "core/text/Text.h"
#include "model/PLAIN.h"
#include "platform/Alpha/Alpha.h"
