// Splits a text into parts at a separator; a double-quoted part keeps its separators and
// a doubled quote inside it stands for one quote. The application splits its command
// line with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wq {

class CDLDivString {
public:
    CDLDivString() = default;
    virtual ~CDLDivString() = default;

    // Appends the parts of text; 0 when a quoted part is not closed (parts found before
    // it stay).
    virtual int Divide(const std::string& text, const std::string& separator);
    virtual int32_t GetSize() const { return static_cast<int32_t>(parts_.size()); }
    // Throws std::invalid_argument outside the list.
    virtual std::string GetAt(int32_t index) const;

private:
    std::vector<std::string> parts_;
};

}  // namespace wq
