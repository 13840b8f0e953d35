// Stand-in of the maker's environment component, which a program initialises at start-up
// so that the maker's libraries know whether they run on a virtualised desktop. Programs
// here always run on the user's own machine, so it has nothing to prepare.
//
// Offered: VelkCVICreateInstance (id 1), CVelkCVirtualization::Initialize,
// CVelkCVirtualization::IsVirtualized, Release.
#pragma once

#include <cstdint>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

constexpr int32_t CIDVELKCVI_VIRTUALIZATION = 1;

class CVelkCVirtualization : public CTarnBaseClass {
public:
    // 1: ready.
    virtual int32_t Initialize();
    // 0: not a virtualised desktop. Before Initialize also 0.
    virtual int32_t IsVirtualized() const;
    bool IsInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

// 1 and a new component (one reference) for id 1; 0 and nothing for another id.
int32_t VelkCVICreateInstance(int32_t id, CVelkCVirtualization** out);

}  // namespace wq
