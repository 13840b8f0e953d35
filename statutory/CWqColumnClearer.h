// Empties every column a column list names: what a row that is not there reads as.
#pragma once

#include "statutory/IWqColumnVisitor.h"

namespace wq {

class CWqColumnClearer : public IWqColumnVisitor {
public:
    void Text(const std::string&, std::string& value) override { value.clear(); }
    void PaddedText(const std::string&, std::string& value) override { value.clear(); }
    void Byte(const std::string&, int32_t& value) override { value = 0; }
    void Long(const std::string&, int32_t& value) override { value = 0; }
    void Date(const std::string&, WQDATETEXT& value) override { value.Clear(); }
};

}  // namespace wq
