#include "Base.h"
// A header of another library is not placed in any layer.
#include "sqlite3.h"
