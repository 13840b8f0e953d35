// One code to one row: a table read with two rows of one code would keep whichever its
// lookup finds, and the statement would silently lose or mix the other.
#pragma once

#include <string>
#include <unordered_set>

namespace wq {

class CheckedColumnReader;

class UniqueCodeCheck {
public:
    // Stops the read at a row whose code an earlier row of the table had, naming the table,
    // the column and the row; shown is the code as the person knows it.
    void Check(const CheckedColumnReader& reader, const std::string& column, const std::string& code,
               const std::string& shown);

private:
    std::unordered_set<std::string> seen_;
};

}  // namespace wq
