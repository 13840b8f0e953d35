// Conversions of five coded attributes of an asset type between their stored codes and
// their display texts: a typed or imported text to its code (mode 0), and a code to its
// text padded with blanks to a fixed CP932 width (mode 1; mode 2 is the short form of the
// depreciable-asset kind). Strict 1 makes unknown values errors; the data errors carry
// exception code 0 to tell them from the program's failures.
#pragma once

#include <cstdint>
#include <string>

#include "core/CComObject.h"
#include "core/CWQUty.h"

namespace wq {

class CWQSisanSyuruiChangeItem : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQSisanSyuruiChangeItem)

    // Asset classification (BunriuKubun), 1 to 4; a text without a key is always an error.
    int32_t ChangeBunriuKubun(const std::string& text, int32_t mode, int32_t strict);
    std::string ChangeBunriuKubun(int32_t code, int32_t mode, int32_t strict);
    // Disposal method (JhokyakuHouhou), 0 to 2; 99 for an unknown text when not strict.
    int32_t ChangeFromStringJhokyakuHouhou(const std::string& text, int32_t mode, int32_t strict);
    std::string ChangeFromStringJhokyakuHouhou(int32_t code, int32_t mode, int32_t strict);
    // Depreciation method (ShoukyakuHouhou), 0 to 6; 99 for an unknown text when not strict.
    int32_t ChangeShoukyakuHouhou(const std::string& text, int32_t mode, int32_t strict);
    std::string ChangeShoukyakuHouhou(int32_t code, int32_t mode, int32_t strict);
    // Kind of depreciable asset (ShoukyakuSisanSyurui), 0 to 6, from the text's first
    // digit; mode 2 gives the name without its number.
    int32_t ChangeItemShoukyakuSisanSyurui(const std::string& text, int32_t mode, int32_t strict);
    std::string ChangeItemShoukyakuSisanSyurui(int32_t code, int32_t mode, int32_t strict);
    // Depreciation class (Shoukyakukubun), 1 or 2; a text without a key is always an error.
    int32_t ChangeShoukyakukubun(const std::string& text, int32_t mode, int32_t strict);
    std::string ChangeShoukyakukubun(int32_t code, int32_t mode, int32_t strict);

private:
    [[noreturn]] void DataError(const std::string& message) const;
    void CheckMode(int32_t mode, int32_t first, int32_t last) const;

    CWQUty m_Uty;
};

}  // namespace wq
