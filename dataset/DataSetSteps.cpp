// The step runner shared by the save and the carry-forward, and the test hook both call.
#include "dataset/DataSetSteps.h"

#include "text/WqFormat.h"

namespace wq {

CWQData::SaveStepHook& DataSetStepHook() {
    static CWQData::SaveStepHook hook;
    return hook;
}

CWQData::SaveStepHook CWQData::SetSaveStepHook(SaveStepHook hook) {
    SaveStepHook previous = std::move(DataSetStepHook());
    DataSetStepHook() = std::move(hook);
    return previous;
}

void RunDataSetSteps(const std::vector<DataSetStep>& steps, const char* failureFormat) {
    for (const DataSetStep& step : steps) {
        try {
            if (DataSetStepHook()) DataSetStepHook()(step.name);
            step.run();
        } catch (CWQException& e) {
            e.SetMessage(Format(failureFormat, step.name, step.table, e.GetMessage().c_str()));
            throw;
        }
    }
}

}  // namespace wq
