// The input candidate lists of a business: the texts already entered in the free-text
// fields of its assets (names, structures, details, units), seven kinds, each text once,
// right-trimmed, never empty. Kinds 0, 1, 2, 4 and 6 are kept per asset type as well,
// inside the asset-type records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CComObject.h"
#include "model/SISANSYURUI.h"

namespace wq {

class CWQSisan;
class CWQIkkatuMeisai;
class CWQShougakuSisan;
class CWQLeaseSisan;
class CWQSisanSyurui;

class CWQRireki : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQRireki)

    static constexpr int32_t kKinds = SISANSYURUI::kRirekiKinds;

    CWQRireki() = default;
    ~CWQRireki() override = default;
    CWQRireki(const CWQRireki&) = delete;
    CWQRireki& operator=(const CWQRireki&) = delete;

    void SetSisan(CWQSisan* table) { m_pSisan = table; }
    void SetIkkatuMeisai(CWQIkkatuMeisai* table) { m_pIkkatuMeisai = table; }
    void SetShougakuSisan(CWQShougakuSisan* table) { m_pShougakuSisan = table; }
    void SetLeaseSisan(CWQLeaseSisan* table) { m_pLeaseSisan = table; }
    void SetSisanSyurui(CWQSisanSyurui* table) { m_pSisanSyurui = table; }

    // Rebuilds every list: the fourteen preset units, then the texts of the fixed,
    // lump-sum, small-amount and lease assets in table order, each where it first
    // appears. Lists linked tables do not exist for stay empty.
    void MakeInitData();
    void ClearRireki();
    // Puts a new text at the head of its list (and of the asset type's list). A kind
    // outside 0..6 or an empty text changes nothing.
    void AddRireki(const std::string& text, int32_t kind, const std::string& typeCode);
    // The asset type's list for the per-type kinds with a known type code, else the
    // kind's own; null for a kind outside 0..6.
    const std::vector<std::string>* GetRirekiList(int32_t kind, const std::string& typeCode) const;
    int32_t FindRireki(const std::string& text, int32_t kind, const std::string& typeCode) const;
    int32_t IsExistRireki(const std::string& text, int32_t kind, const std::string& typeCode) const;

private:
    static bool IsKind(int32_t kind) { return kind >= 0 && kind < kKinds; }
    static bool IsPerType(int32_t kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 6; }
    // The loader's adding: at the end of the list, and of the asset's type's list.
    void AppendRireki(const std::string& text, int32_t kind, const SISANSYURUI* type);

    std::array<RIREKILIST, kKinds> m_Lists;
    CWQSisan* m_pSisan = nullptr;
    CWQIkkatuMeisai* m_pIkkatuMeisai = nullptr;
    CWQShougakuSisan* m_pShougakuSisan = nullptr;
    CWQLeaseSisan* m_pLeaseSisan = nullptr;
    CWQSisanSyurui* m_pSisanSyurui = nullptr;
};

}  // namespace wq
