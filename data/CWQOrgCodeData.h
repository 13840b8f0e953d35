// What the organisation code tables (head and branch offices, departments, impairment
// groups) share: records of the header and sixteen flags, read from and written to
// their database table, and the maintenance edits by code. Code lengths count CP932 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CWQCodeData.h"
#include "model/CodeTableRecords.h"

namespace wq {

class CheckedColumnReader;

class CVelkDBARecordset;

class CWQOrgCodeData : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQOrgCodeData)

    // Appends the rows of the data key; head offices and departments in DataCounter
    // order, impairment groups as the database returns them. The code length becomes the
    // length of the last row's code.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Replaces the data key's rows by the records, DataCounter numbered from 0.
    void Write(CVelkWndProcessingMsg* progress) override;
    int32_t Insert(const std::string& code, const std::string& name) override;
    void CopyData(CVelkWndProcessingMsg* progress) override;
    void ChangeKojinData() override {}

    ORGCODERECORD* GetOrgData(const std::string& code) const { return static_cast<ORGCODERECORD*>(GetDataPtr(code)); }

    // What tells the three tables apart.
    struct Setting {
        const char* table;
        const char* naibuColumn;
        int32_t lengthLimit;
        int32_t minLength;
        int32_t maxLength;
        bool byCounter;
        const char* readMessage;
        const char* writeMessage;
    };

protected:
    explicit CWQOrgCodeData(const Setting& setting);
    // The record type of the concrete table.
    virtual std::unique_ptr<ORGCODERECORD> NewRecord() const = 0;

private:
    void ReadRow(CheckedColumnReader& reader, ORGCODERECORD& r);

    Setting m_Setting;
};

}  // namespace wq
