// Fuzz target of the data-set reader: one fixed-asset row in which any columns take any
// values of any storage type, loaded, recalculated and turned into statement lines
// (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    const Row asset = PlainSisanRow();
    FuzzDataSet::Get().Run(in, {asset});
    return 0;
}
