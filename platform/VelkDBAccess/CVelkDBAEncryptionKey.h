// The key object that the platform fills and the data source's Open receives. Accepted and
// ignored: data sets are unencrypted files protected by their private folder.
#pragma once

#include <string>

namespace wq {

class CVelkDBAEncryptionKey {
public:
    CVelkDBAEncryptionKey() = default;
    void SetKey(const std::string& key) { key_ = key; }
    bool IsEmpty() const { return key_.empty(); }

private:
    std::string key_;
};

}  // namespace wq
