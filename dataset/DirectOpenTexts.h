// The boxes of the direct open: the connection failure with its reason, and the refusals of
// a data set, worded for the edition the installation runs as.
#pragma once

#include <cstdint>
#include <string>

#include "core/WqOpenChecks.h"

namespace wq {

// "The connection to server/database failed" with its reason: the database missing or
// not to be used (worded as the edition words rights), or its wrong version.
std::string DirectOpenConnectionText(const std::string& server, const std::string& database, int32_t oemMode,
                                     bool wrongVersion);

// The text of a refused data set; the empty text for Other, where the platform's own
// message is shown instead.
std::string DirectOpenRefusalText(WqOpenRefusal refusal, int32_t oemMode);

}  // namespace wq
