// The lock of an open data set: an exclusive flock on the data set's lock file, held until
// Release. The kernel drops it when the process ends, so a killed run never leaves a data
// set locked. It stays valid after the server and access objects are released.
#pragma once

#include <cstdint>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CVelkXQMLock : public CTarnBaseClass {
public:
    // Takes the lock; 0 with the error info set ("EVX010" held by another process,
    // "EVX020" already held in this process).
    static int32_t Acquire(int64_t databaseId, int64_t dataKey, CVelkXQMLock** out);
    // True when this process holds the data set open.
    static bool IsHeldHere(int64_t databaseId, int64_t dataKey);

    ~CVelkXQMLock() override;
    int64_t GetDataKey() const { return dataKey_; }
    int64_t GetDatabaseId() const { return databaseId_; }

private:
    CVelkXQMLock(int64_t databaseId, int64_t dataKey, int fd) : databaseId_(databaseId), dataKey_(dataKey), fd_(fd) {}

    int64_t databaseId_;
    int64_t dataKey_;
    int fd_;
};

}  // namespace wq
