// The parts of a run in this build: the program's own conditions dialog and export
// object. The data-set list, the loader and the asset-type dialog come from their folders
// as they are finished, and until then a run stops at them with a message that names what
// is missing.
#include "app/WqRunParts.h"

#include <string>

#include "core/CWQException.h"
#include "export/CWQDataExport.h"
#include "export/qt/CDPJouken.h"

namespace wq {
namespace {

[[noreturn]] void Missing(const std::string& part) {
    throw CWQException(part + "がこのプログラムにまだ組み込まれていないため、処理を継続できません。");
}

}  // namespace

CWqRunParts WqBuiltRunParts() {
    CWqRunParts parts;
    parts.dataSetList = []() -> std::unique_ptr<IWqDataSetList> { Missing("データの選択画面（CDWQ9010）"); };
    parts.readData = [](CWQData&) { Missing("データの読み込み（CWQData::ReadData）"); };
    parts.joukenDialog = [](CWqPropertyData& controller) -> std::unique_ptr<IWqStepDialog> {
        return std::make_unique<WqDialogStep<CDPJouken>>(controller);
    };
    parts.sisanSyuruiDialog = [](CWqPropertyData&) -> std::unique_ptr<IWqStepDialog> {
        Missing("資産種類の選択画面（CDPSisanSyurui）");
    };
    parts.newDataExport = [](CWQData* data) {
        auto* exporter = new CWQDataExport();
        exporter->SetData(data);
        return exporter;
    };
    parts.deleteDataExport = [](CWQDataExport* exporter) { delete exporter; };
    // The installation info has no edition number to give: every installation counts as
    // edition 1, which keeps the data-management platform in its normal connection mode.
    parts.readEdition = [] { return int32_t{1}; };
    // The catalogue stand-in serves this machine's servers in either mode.
    parts.setStandAloneMode = [](int32_t, int32_t) {};
    return parts;
}

}  // namespace wq
