// Where the label editor is installed, read from the registry entry of its document type.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// The program path of the document type's icon entry; "" when the key does not open.
// stripQuotes 1 removes every double quote.
std::string GetLabelEditorPath(int32_t stripQuotes);

}  // namespace wq
