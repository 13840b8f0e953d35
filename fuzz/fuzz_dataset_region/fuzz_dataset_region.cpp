// Fuzz target of the region reader: a declaration region with its certificate and the
// first sheets of its two statements, the input's first byte choosing which of these rows
// takes any values of any storage type in any columns; loaded and turned into statement
// lines (fuzz/FuzzDataSet.h says what is checked).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDataSet.h"

using namespace wq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzBytes in(bytes, size);
    const std::vector<Row> rows = {
        {"WqTiiki", {Int("DataCounter", 0), Text("TiikiNaibuCode", "00000001"), Text("Code", "01"), Text("Name", "千代田区")}},
        {"WqZeimuShoushoN", {Text("TiikiNaibuCode", "00000001"), Int("DataCounter", 0), Text("Code", "01")}},
        {"WqZeiHou33211N", {Text("TiikiNaibuCode", "00000001"), Int("DataCounter", 0), Text("Code", "01")}},
        {"WqZeiHou33212N", {Text("TiikiNaibuCode", "00000001"), Int("DataCounter", 0), Text("Code", "01")}},
        {"WqZeiHou33221N", {Text("TiikiNaibuCode", "00000001"), Int("DataCounter", 0), Text("Code", "01")}},
        {"WqZeiHou33222N", {Text("TiikiNaibuCode", "00000001"), Int("DataCounter", 0), Text("Code", "01")}},
    };
    // The chosen row goes last, where the input fuzzes it.
    const size_t chosen = in.Byte() % rows.size();
    std::vector<Row> ordered;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i != chosen) ordered.push_back(rows[i]);
    ordered.push_back(rows[chosen]);
    FuzzDataSet::Get().Run(in, ordered);
    return 0;
}
