// Every part of a run in this build: the engine's parts and the program's dialogs.
#pragma once

#include "workflow/WqRunParts.h"

namespace wq {

CWqRunParts WqBuiltRunParts();

}  // namespace wq
