// The export object of a run: it builds the statement lines of the business as of the
// calculation date and writes them as the Shift_JIS XML file that the income-tax product
// imports. The file at the output path is written completely or not at all. Widths of the
// line texts count CP932 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/CComObject.h"
#include "export/AmountText.h"
#include "export/CWQOutPutB30S3XXX.h"
#include "export/CWQOutPutBaseB30.h"

namespace wq {

class CWQData;

class CWQDataExport : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQDataExport)

    CWQDataExport();
    // Runs with the given builder in place of the standard one.
    explicit CWQDataExport(std::unique_ptr<CWQOutPutBaseB30> builder);
    ~CWQDataExport() override;
    CWQDataExport(const CWQDataExport&) = delete;
    CWQDataExport& operator=(const CWQDataExport&) = delete;

    void SetData(CWQData* data) { m_pData = data; }
    CWQData* GetData() const { return m_pData; }
    // The output path and the FUNCTIONID written into the file.
    void SetTarget(const std::string& path, const std::string& functionId);
    const std::string& GetOutputPath() const { return m_OutputPath; }
    const std::string& GetFunctionId() const { return m_FunctionId; }

    // What MakeOutPutData gives when the statement could not be built.
    static constexpr int32_t kNotBuilt = -1;
    // Builds every statement line; the number of lines the container holds. An error is
    // shown and gives kNotBuilt: the statement must not be written, nor taken for one
    // without lines.
    int32_t MakeOutPutData();
    // Frees the container.
    void DeleteData();
    CWQOutPutB30S3XXX* GetOutPut() const { return m_pOutPut.get(); }
    CWQOutPutBaseB30* GetOutPutBase() const { return m_pBase.get(); }

    // ----- Texts of a line -----
    // The text of an item of the line; "" when the line has none.
    std::string GetItemString(int32_t id, const PRLINE* line) const;
    // The same text without a copy: a view of the text the line holds, or of buffer for an
    // amount or a number; valid while both are.
    std::string_view GetItemText(int32_t id, const PRLINE* line, AmountTextBuffer& buffer) const;
    // The asset name of an asset line by the name-row choices of the conditions.
    std::string MakeSisanMei(const PRLINE* line);
    // Kind 1 name, 2 structure, 3 detail, 4 code with split code; cut and padded to width.
    std::string MakeNameString(int32_t kind, const PRLINE* line, int32_t width);

    // ----- The file -----
    // 1 when the file was written; 0 after a message naming the cause. A path that leads
    // into the program's home folder is refused before anything is written.
    int32_t MakeTagData();
    // The product version of a program file; "" when it has none.
    std::string GetProductVersion(const std::string& path) const;
    // The system's text of the last error, with what failed when given.
    void ShowLastError(const std::string& what = "");

private:
    struct SisanWriter;

    CWQData* m_pData = nullptr;
    std::string m_OutputPath;
    std::string m_FunctionId;
    std::unique_ptr<CWQOutPutBaseB30> m_pBase;
    std::unique_ptr<CWQOutPutB30S3XXX> m_pOutPut;
};

}  // namespace wq
