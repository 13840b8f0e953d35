// The columns of a statutory table, walked by one list per record class: the reader, the
// writer and the tests pass the same list, so a column is named once and both directions
// visit the columns in one order. Byte and long columns are held as int32_t; a date
// column is held as four texts.
#pragma once

#include <cstdint>
#include <string>

#include "statutory/WQDATETEXT.h"

namespace wq {

class IWqColumnVisitor {
public:
    virtual ~IWqColumnVisitor() = default;

    virtual void Text(const std::string& column, std::string& value) = 0;
    // A submission year, month or day: a text column that reads zero-filled to two
    // characters.
    virtual void PaddedText(const std::string& column, std::string& value) = 0;
    virtual void Byte(const std::string& column, int32_t& value) = 0;
    virtual void Long(const std::string& column, int32_t& value) = 0;
    virtual void Date(const std::string& column, WQDATETEXT& value) = 0;
};

}  // namespace wq
