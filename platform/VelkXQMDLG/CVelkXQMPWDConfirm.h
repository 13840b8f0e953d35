// The non-visual part of the platform's data-set password dialog: finds the database, tells
// whether the data set is protected and checks a typed password against the stored hash.
// The typed text is neither kept nor logged.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

class CVelkXQMPWDConfirm {
public:
    CVelkXQMPWDConfirm(std::string product, std::string program, std::string server, std::string database,
                       int64_t dataKey);

    // 1 when the data set has a password; 0 when it has none or cannot be reached.
    int32_t IsProtected();
    // 1 when the password opens the data set (or there is none); 0 with "EVX510" for a wrong
    // one, or the platform's code when the data set cannot be reached.
    int32_t Confirm(const std::string& password);

private:
    std::string product_, program_, server_, database_;
    int64_t dataKey_;
};

}  // namespace wq
