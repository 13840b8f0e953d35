// One line of the business-master difference list: a caption and a value for each of the
// two records compared, and what kind of line it is.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

inline constexpr int32_t kListItemDiffer = 0;
inline constexpr int32_t kListItemHeading = 1;  // names the two sides
inline constexpr int32_t kListItemSection = 2;  // a section title

class CWqListItem {
public:
    std::string captionA;
    std::string valueA;
    std::string captionB;
    std::string valueB;
    int32_t kind = kListItemDiffer;
};

}  // namespace wq
