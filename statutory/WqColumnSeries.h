// A numbered series of text columns ("Kubun1" to "Kubun26") held in one array.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/text/WqFormat.h"
#include "statutory/IWqColumnVisitor.h"

namespace wq {

template <size_t N>
void VisitTextSeries(IWqColumnVisitor& visitor, const char* prefix, std::array<std::string, N>& texts) {
    for (size_t n = 1; n <= N; ++n) visitor.Text(Format("%s%d", prefix, n), texts[n - 1]);
}

}  // namespace wq
