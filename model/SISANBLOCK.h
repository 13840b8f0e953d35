// One record of an asset table: the table base's header (the asset's key as Code, its
// internal code, a name), the table's data record and a trailing text no operation uses.
// The engine and the statement lines are handed the data record alone.
#pragma once

#include <cstddef>
#include <string>

#include "model/CODEHEADER.h"
#include "model/RecordArena.h"

namespace wq {

template <class Data>
struct SISANBLOCK : CODEHEADER {
    Data DataRecord{};
    std::string Trailer;

    // A business holds its asset blocks by the hundred thousand.
    static void* operator new(std::size_t size) { return record_arena::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { record_arena::Release(block, size); }
};

}  // namespace wq
