// Where the fiscal-date calculator reads the business settings from: the data set in the
// program, anything holding a KANYOSAKI in a test. Kept in core so that the calculator
// need not know the data set that lies layers above it.
#pragma once

#include "model/KANYOSAKI.h"

namespace wq {

class IWqSettingsSource {
public:
    // The current settings record, or null while there is none.
    virtual const KANYOSAKI* GetSettings() const = 0;

protected:
    ~IWqSettingsSource() = default;
};

}  // namespace wq
