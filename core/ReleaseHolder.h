// The release holder: keeps one object of the maker's libraries and calls its Release when
// the holder ends. The component base's TarnPtr does exactly that; this is its name in the
// program's own code.
#pragma once

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

template <class T>
using CReleaseHolder = TarnPtr<T>;

}  // namespace wq
