// One record of an asset table: the table base's header (the asset's key as Code, its
// internal code, a name), the table's data record and a trailing text no operation uses.
// The engine and the statement lines are handed the data record alone.
#pragma once

#include <string>

#include "model/CODEHEADER.h"

namespace wq {

template <class Data>
struct SISANBLOCK : CODEHEADER {
    Data DataRecord{};
    std::string Trailer;
};

}  // namespace wq
