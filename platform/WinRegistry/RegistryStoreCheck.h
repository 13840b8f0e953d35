// What is wrong with the registry store, in words for the person at the screen. The
// registry calls answer a store they cannot use with ERROR_REGISTRY_IO_FAILED alone; a
// caller that got it (or got nothing where a value was expected) asks here why.
#pragma once

#include <string>

namespace wq {

enum class RegistryUse { Read, Write };

// Opens the store of the current home folder as the next call would and reads it through;
// for Write also checks that no other process holds its write lock at this moment. The
// problem found, naming the file (it does not open, it is damaged, another process holds
// it, the disk is full, ...); empty when the store can be used so.
std::string CheckRegistryStore(RegistryUse use);

}  // namespace wq
