// The parts of a run in this build: the data-set list, the loader, the conditions and
// asset-type dialogs and the export object.
#include "app/WqRunParts.h"

#include "export/CWQDataExport.h"
#include "dataset/CWQData.h"
#include "export/qt/CDPJouken.h"
#include "export/qt/CDPSisanSyurui.h"
#include "export/qt/CDWQ9010.h"

namespace wq {

CWqRunParts WqBuiltRunParts() {
    CWqRunParts parts;
    parts.dataSetList = []() -> std::unique_ptr<IWqDataSetList> { return std::make_unique<CDWQ9010>(); };
    // The list hands over the lock it took, so the loader takes none of its own.
    parts.readData = [](CWQData& data) { data.ReadData(1); };
    parts.joukenDialog = [](CWqPropertyData& controller) -> std::unique_ptr<IWqStepDialog> {
        return std::make_unique<WqDialogStep<CDPJouken>>(controller);
    };
    parts.sisanSyuruiDialog = [](CWqPropertyData& controller) -> std::unique_ptr<IWqStepDialog> {
        return std::make_unique<WqDialogStep<CDPSisanSyurui>>(controller);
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
