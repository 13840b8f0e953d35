// The annex-16 forms of the corporate-tax return: the id of each form revision (16xxyy,
// xx the form's number, yy its revision), two ids that stand for more than one form, and
// the fixed order in which every loop over the 22 forms visits them.
#pragma once

#include <array>
#include <cstdint>

namespace wq {

using BEPPYOU_KUBUN = int32_t;

inline constexpr BEPPYOU_KUBUN BK_1601 = 160100;
inline constexpr BEPPYOU_KUBUN BK_1602 = 160200;
inline constexpr BEPPYOU_KUBUN BK_1605 = 160500;
inline constexpr BEPPYOU_KUBUN BK_1606 = 160600;
inline constexpr BEPPYOU_KUBUN BK_1601H18 = 160108;
inline constexpr BEPPYOU_KUBUN BK_1602H18 = 160208;
inline constexpr BEPPYOU_KUBUN BK_1605H18 = 160508;
inline constexpr BEPPYOU_KUBUN BK_1606H18 = 160608;
inline constexpr BEPPYOU_KUBUN BK_1607H18 = 160708;
inline constexpr BEPPYOU_KUBUN BK_1601H19 = 160109;
inline constexpr BEPPYOU_KUBUN BK_1602H19 = 160209;
inline constexpr BEPPYOU_KUBUN BK_1604H19 = 160409;
inline constexpr BEPPYOU_KUBUN BK_1606H19 = 160609;
inline constexpr BEPPYOU_KUBUN BK_1607H19 = 160709;
inline constexpr BEPPYOU_KUBUN BK_1608H19 = 160809;
inline constexpr BEPPYOU_KUBUN BK_1606H33 = 160633;
inline constexpr BEPPYOU_KUBUN BK_1601H34 = 160134;
inline constexpr BEPPYOU_KUBUN BK_1602H34 = 160234;
inline constexpr BEPPYOU_KUBUN BK_1604H34 = 160434;
inline constexpr BEPPYOU_KUBUN BK_1608H35 = 160835;
inline constexpr BEPPYOU_KUBUN BK_1604H37 = 160437;
inline constexpr BEPPYOU_KUBUN BK_1606H37 = 160637;
// The common block of all forms, and all forms together.
inline constexpr BEPPYOU_KUBUN BK_COMMON = 900000;
inline constexpr BEPPYOU_KUBUN BK_16XXALL = 160000;

struct BeppyouForm {
    BEPPYOU_KUBUN id;
    // What the form's columns in WqHoujinzei end with ("OutputCase1601H18").
    const char* suffix;
};

inline constexpr int32_t kBeppyouFormCount = 22;

inline constexpr std::array<BeppyouForm, kBeppyouFormCount> kBeppyouForms = {{
    {BK_1601, "1601"},       {BK_1602, "1602"},       {BK_1605, "1605"},       {BK_1606, "1606"},
    {BK_1601H18, "1601H18"}, {BK_1602H18, "1602H18"}, {BK_1605H18, "1605H18"}, {BK_1606H18, "1606H18"},
    {BK_1607H18, "1607H18"}, {BK_1601H19, "1601H19"}, {BK_1602H19, "1602H19"}, {BK_1604H19, "1604H19"},
    {BK_1606H19, "1606H19"}, {BK_1607H19, "1607H19"}, {BK_1608H19, "1608H19"}, {BK_1606H33, "1606H33"},
    {BK_1601H34, "1601H34"}, {BK_1602H34, "1602H34"}, {BK_1604H34, "1604H34"}, {BK_1608H35, "1608H35"},
    {BK_1604H37, "1604H37"}, {BK_1606H37, "1606H37"},
}};

// The form's place in the fixed order, -1 for an id that is none of the 22.
constexpr int32_t BeppyouFormIndex(BEPPYOU_KUBUN id) {
    for (int32_t i = 0; i < kBeppyouFormCount; ++i)
        if (kBeppyouForms[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

}  // namespace wq
