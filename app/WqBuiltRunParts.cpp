// The parts of a run in this build: the engine's parts, with the data-set list and the
// conditions and asset-type dialogs.
#include "app/WqBuiltRunParts.h"

#include "ui/CDPJouken.h"
#include "ui/CDPSisanSyurui.h"
#include "ui/CDWQ9010.h"

namespace wq {

CWqRunParts WqBuiltRunParts() {
    CWqRunParts parts = WqEngineRunParts();
    parts.dataSetList = []() -> std::unique_ptr<IWqDataSetList> { return std::make_unique<CDWQ9010>(); };
    parts.joukenDialog = [](CWqPropertyData& controller) -> std::unique_ptr<IWqStepDialog> {
        return std::make_unique<WqDialogStep<CDPJouken>>(controller);
    };
    parts.sisanSyuruiDialog = [](CWqPropertyData& controller) -> std::unique_ptr<IWqStepDialog> {
        return std::make_unique<WqDialogStep<CDPSisanSyurui>>(controller);
    };
    return parts;
}

}  // namespace wq
