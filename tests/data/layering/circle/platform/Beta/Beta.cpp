#include "platform/Beta/Beta.h"
// One folder of the layer using another, which uses it back.
#include "platform/Alpha/Alpha.h"
