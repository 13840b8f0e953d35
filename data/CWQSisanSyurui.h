// The asset-type table (WqSisanSyurui): classification, default methods, expense split
// and accounts of each asset type, the lump-sum type kept apart from the others, the
// default lists of the registry and the per-type input candidate lists. Codes are 2 to
// 4 CP932 bytes, held in upper case by the edits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CWQCodeData.h"
#include "model/SISANSYURUI.h"

namespace wq {

class CheckedColumnReader;

class CVelkDBARecordset;
class CWQRegist;

class CWQSisanSyurui : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQSisanSyurui)

    CWQSisanSyurui();
    ~CWQSisanSyurui() override;

    // Also frees the lump-sum type.
    void ClearData() override;
    int32_t Insert(const std::string& code, const std::string& name) override;
    int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name) override;
    int32_t Delete(const std::string& code) override;
    // Appends the rows of the data key in DataCounter order, keeps a row whose code holds
    // "##" as the lump-sum type (built when there is none) and ends in code order.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Replaces the data key's rows: every type in array order, then the lump-sum type.
    void Write(CVelkWndProcessingMsg* progress) override;
    void ChangeKojinData() override {}
    void CopyData(CVelkWndProcessingMsg* progress) override;

    // ----- Default lists of the registry: kind 1 corporations, any other individuals -----
    // Fills the table from the list and returns its code length ("Digit"). A list that
    // cannot be used is replaced by the built-in one before the error is passed on.
    virtual int32_t RoadDefault(int32_t kind);
    // Stores the table as the list of that kind; an empty table stores nothing.
    virtual void SetDefault(int32_t kind);

    // A check every row read must pass besides its columns' own, given by the data set,
    // which knows the rules the assets are held to: the split of expenses a type gives the
    // assets made from it is one of them.
    using RowCheck = std::function<void(const CheckedColumnReader&, const SISANSYURUI&)>;
    void SetRowCheck(RowCheck check) { m_RowCheck = std::move(check); }

    SISANSYURUI* GetIkkatuSisanSyurui() const { return m_pIkkatuSisanSyurui.get(); }
    SISANSYURUI* GetSisanSyuruiData(const std::string& code) const {
        return static_cast<SISANSYURUI*>(GetDataPtr(code));
    }

    // ----- Per-type candidate lists (kinds 0 to 6) -----
    // Texts are right-trimmed; an empty text, an unknown type code or a kind outside 0..6
    // changes nothing and finds nothing. The type code is taken as given.
    void AddSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode);
    void InsertSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode);
    int32_t IsExistSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) const;
    int32_t FindSyuruiRireki(const std::string& text, int32_t kind, const std::string& typeCode) const;
    const std::vector<std::string>* GetSyuruiRirekiList(int32_t kind, const std::string& typeCode) const;

    // A code as the table keeps it: ASCII letters in upper case, everything else as given.
    static std::string UpperCode(const std::string& code);
    // The built lump-sum type, as a data set without one in its table gets it.
    static std::unique_ptr<SISANSYURUI> MakeIkkatuSisanSyurui();

private:
    void ReadRow(CheckedColumnReader& reader, SISANSYURUI& r);
    void WriteRow(CVelkDBARecordset* rs, const SISANSYURUI& r, int32_t counter);
    void ReadEntry(CWQRegist& regist, const std::string& section, SISANSYURUI& r);
    void WriteEntry(CWQRegist& regist, const std::string& section, const SISANSYURUI& r);
    int32_t RoadDefaultList(int32_t kind);
    RIREKILIST* RirekiList(int32_t kind, const std::string& typeCode) const;

    std::unique_ptr<SISANSYURUI> m_pIkkatuSisanSyurui;
    RowCheck m_RowCheck;
};

}  // namespace wq
