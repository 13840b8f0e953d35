// The registry store's own account of why it cannot be used.
#include "platform/WinRegistry/RegistryStoreCheck.h"

#include <exception>

#include "platform/WinRegistry/RegistryStore.h"

namespace wq {

std::string CheckRegistryStore(RegistryUse use) {
    try {
        auto lock = registry::RegistryStore::Lock();
        registry::RegistryStore::Current().Check(use == RegistryUse::Write);
        return std::string();
    } catch (const registry::StoreError& e) {
        return e.problem;
    } catch (const std::exception& e) {
        // The home folder itself is missing or not a folder.
        return e.what();
    }
}

}  // namespace wq
