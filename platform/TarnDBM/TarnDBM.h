// Stand-in of the maker's database manager. The program only announces the start and the
// end of its use; the database stand-ins open what they need themselves, so the manager
// keeps no more than the count of open announcements.
//
// Offered: TarnDBMInitialize, TarnDBMUninitialize, TarnDBMIsInitialized.
#pragma once

#include <cstdint>

namespace wq {

// 1; calls nest, each one needs its own TarnDBMUninitialize.
int32_t TarnDBMInitialize();
// Ends one TarnDBMInitialize; an end without a start does nothing.
void TarnDBMUninitialize();
// Whether a start is still open.
bool TarnDBMIsInitialized();

}  // namespace wq
