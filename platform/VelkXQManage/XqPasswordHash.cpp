// Password hashing of the data-management stand-in, on libcrypt.
#include "platform/VelkXQManage/XqPasswordHash.h"

#include <crypt.h>

#include <cstring>
#include <stdexcept>

#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {
namespace {

// Enough rounds to make guessing slow, few enough for a dialog to answer at once.
constexpr unsigned long kRounds = 100000;

}  // namespace

std::string XqHashPassword(const std::string& password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$6$", kRounds, nullptr, 0, setting, sizeof setting))
        throw std::runtime_error("cannot make a salt");
    crypt_data data{};
    const char* hash = crypt_r(password.c_str(), setting, &data);
    if (!hash || hash[0] == '*') throw std::runtime_error("cannot hash the password");
    std::string out = hash;
    std::memset(&data, 0, sizeof data);
    return out;
}

bool XqVerifyPassword(const std::string& password, const std::string& storedHash) {
    if (storedHash.rfind("$6$", 0) != 0) return false;
    crypt_data data{};
    const char* hash = crypt_r(password.c_str(), storedHash.c_str(), &data);
    bool ok = hash && hash[0] != '*' && XqCatalogue::SecretEquals(hash, storedHash);
    std::memset(&data, 0, sizeof data);
    return ok;
}

}  // namespace wq
