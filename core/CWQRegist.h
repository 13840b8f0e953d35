// The program's settings in the registry, under a settings pair (product key "TOLVE",
// program key "Wq70"): values read and written through the maker's registry component,
// and the asset-type lists kept there as defaults for new data sets, one per business
// kind (1 corporations, 2 individuals), with their built-in defaults.
#pragma once

#include <cstdint>
#include <string>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "core/CComObject.h"
#include "platform/VelkRegKey/VelkRegKey.h"

namespace wq {

class CWQRegist : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQRegist)

    // redirect 0: the component does not follow key redirection.
    CWQRegist(const std::string& productKey, const std::string& programKey, int redirect);
    ~CWQRegist() override;
    CWQRegist(const CWQRegist&) = delete;
    CWQRegist& operator=(const CWQRegist&) = delete;

    // A value that does not exist reads as 0 or "", without an error.
    void GetValue(const std::string& section, uint32_t* value, const std::string& name);
    void GetValue(const std::string& section, std::string* value, const std::string& name);
    void SetValue(const std::string& section, const std::string& value, const std::string& name);
    void SetValue(const std::string& section, uint32_t value, const std::string& name);
    int IsExistValue(const std::string& section, const std::string& name);

    // The database owner's password: only for the data source's Open, never shown or logged.
    int GetPassword(std::string* password);
    // 1 when the data-server platform product is installed.
    int IsKivoInstall();

    void DeleteSisanSyurui(int kind);
    void OriginalDefault(int kind);
    // Append the entry "90" (biological assets) or the lump-sum entry "##".
    void SisanSyuruiAdd(int kind, int state);
    void SisanSyuruiAdd2(int kind, int state);
    // First-run check: creates missing values with their defaults and repairs the lists.
    void InitCheck();
    void InitCheckNoRedirection();
    // "ProgramTitle" of the pair; "" on any failure, never raises.
    std::string GetProgramTitle();

private:
    void _CheckCreateValue(const std::string& section, const std::string& value, const std::string& name);
    void _CheckCreateValue(const std::string& section, uint32_t value, const std::string& name);
    int _IsSisanSyuruiCode(int kind, const std::string& code);

    // Writes one entry of the defaults table into section; create-only or overwriting.
    void WriteEntry(const std::string& section, size_t defaultIndex, int kind, int oemMode, bool overwrite);
    void WriteAccounts(const std::string& section, bool depreciable, int oemMode, bool overwrite);
    void ResetList(int kind);

    std::string productKey_;
    std::string programKey_;
    TarnPtr<CVelkRegKey> regKey_;
    TarnPtr<CTarnRegKey1> key_;
};

}  // namespace wq
