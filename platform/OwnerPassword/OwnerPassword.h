// The database owner's password, which the data source needs in clear at Open. It is
// kept reversibly in $TOLVE_HOME/owner-password, mode 0600, never among the registry
// values; callers hand it only to the data source and never log or show it.
#pragma once

#include <filesystem>
#include <string>

namespace wq {

std::filesystem::path OwnerPasswordPath();

// True with the password (empty when no file exists). False when the file cannot be read,
// is no plain file of this user, others than its owner may read or write it, or it holds
// no password (control characters, bytes that are not UTF-8); problem then says so,
// naming the file, for the person at the screen.
bool ReadOwnerPassword(std::string& password, std::string& problem);
bool ReadOwnerPassword(std::string& password);
// Replaces the file at once (written beside it with mode 0600, then renamed into place).
bool WriteOwnerPassword(const std::string& password);
// The password, the file made first with the fresh one (mode 0600) when there is none, so
// that a database's owner has a password from the start. False with problem as above, or
// saying the file could not be made.
bool ReadOrCreateOwnerPassword(const std::string& fresh, std::string& password, std::string& problem);

}  // namespace wq
