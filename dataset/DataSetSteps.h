// The named steps the data set's save and year-end carry-forward go through inside their
// transaction: each step is announced to the test hook before it runs, and a failure is
// reworded to name the step and its table before it passes on, so both operations report
// a failed table alike.
#pragma once

#include <functional>
#include <vector>

#include "dataset/CWQData.h"

namespace wq {

struct DataSetStep {
    const char* name;   // what the person reads, for example "固定資産情報"
    const char* table;  // the table the step writes
    std::function<void()> run;
};

// Runs the steps in order. A CWQException from a step (or from the hook) gets the message
// made from failureFormat with the step's name, its table and the cause, in that order,
// and passes on; the caller rolls back.
void RunDataSetSteps(const std::vector<DataSetStep>& steps, const char* failureFormat);

// The hook CWQData::SetSaveStepHook installs; empty when none is.
CWQData::SaveStepHook& DataSetStepHook();

}  // namespace wq
