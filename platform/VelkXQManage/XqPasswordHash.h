// Data-set passwords are kept only as salted, iterated SHA-512 crypt hashes ("$6$rounds=").
#pragma once

#include <string>

namespace wq {

// A fresh salt for every call; throws std::runtime_error when no hash can be made.
std::string XqHashPassword(const std::string& password);
// Compares the hash of the password with the stored one without an early exit.
bool XqVerifyPassword(const std::string& password, const std::string& storedHash);

}  // namespace wq
