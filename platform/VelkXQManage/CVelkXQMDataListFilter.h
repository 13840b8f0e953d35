// The data-set list's filter: the WHERE text the program builds from its search conditions
// and, optionally, a list of business codes to keep.
#pragma once

#include <string>
#include <vector>

namespace wq {

class CVelkXQMDataListFilter {
public:
    CVelkXQMDataListFilter() = default;
    explicit CVelkXQMDataListFilter(std::string whereText) : where_(std::move(whereText)) {}

    void SetFilterString(const std::string& whereText) { where_ = whereText; }
    const std::string& GetFilterString() const { return where_; }
    // An empty list given here keeps no row at all.
    void SetCodeFilterList(const std::vector<std::string>& codes) {
        codes_ = codes;
        hasCodes_ = true;
    }
    bool HasCodeFilterList() const { return hasCodes_; }
    const std::vector<std::string>& GetCodeFilterList() const { return codes_; }

private:
    std::string where_;
    std::vector<std::string> codes_;
    bool hasCodes_ = false;
};

}  // namespace wq
