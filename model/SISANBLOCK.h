// One record of an asset table: the table base's header (the asset's key as Code, its
// internal code, a name), the table's data record and a trailing text no operation uses.
// The engine and the statement lines are handed the data record alone. Blocks come from
// a pool of their own: tables read them by the hundred thousand.
#pragma once

#include <cstddef>
#include <string>

#include "model/CODEHEADER.h"
#include "model/RecordPool.h"

namespace wq {

template <class Data>
struct SISANBLOCK : CODEHEADER {
    Data DataRecord{};
    std::string Trailer;

    // The table frees a block through its header; the virtual destructor brings the
    // block's size and this delete.
    static void* operator new(size_t size) { return Pool().Take(size); }
    static void operator delete(void* p, size_t size) noexcept { Pool().Give(p, size); }

    // Sixty-four blocks a chunk: a few hundred kilobytes, each chunk its own mapping.
    static RecordPool& Pool() {
        // Never destroyed, so a block freed late at exit still finds its pool.
        static RecordPool& pool = *new RecordPool(sizeof(SISANBLOCK), 64);
        return pool;
    }
};

}  // namespace wq
