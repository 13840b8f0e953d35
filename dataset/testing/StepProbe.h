// A test's view of the named steps of a save or carry-forward: it keeps the steps reached
// while it lives and can make one of them fail, on its first or a later occurrence (the
// carry-forward names the settings twice). Test code only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dataset/CWQData.h"

namespace wq {

class StepProbe {
public:
    // Throws at the occurrence'th step named failAt (1 the first); an empty name fails none.
    explicit StepProbe(std::string failAt = {}, int occurrence = 1)
        : failAt_(std::move(failAt)), occurrence_(occurrence),
          previous_(CWQData::SetSaveStepHook([this](const std::string& step) {
              steps_.push_back(step);
              if (step == failAt_ && --occurrence_ == 0) throw CWQException("injected failure");
          })) {}
    ~StepProbe() { CWQData::SetSaveStepHook(std::move(previous_)); }
    StepProbe(const StepProbe&) = delete;
    StepProbe& operator=(const StepProbe&) = delete;
    const std::vector<std::string>& Steps() const { return steps_; }

private:
    std::string failAt_;
    int occurrence_;
    std::vector<std::string> steps_;
    CWQData::SaveStepHook previous_;
};

}  // namespace wq
