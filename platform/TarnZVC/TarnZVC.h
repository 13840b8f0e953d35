// Stand-in of the maker's tag-document library, on pugixml. The export writer builds its
// element tree here and saves it as CP932 text, one element per line with CR LF ends and
// no declaration, because the writer puts its own declaration line in front of it.
//
// Offered: TarnZVCCreateInstance; CTarnZVCDocument1 (Initialize, GetRootTag, Save,
// GetRefusedCharacter, GetRefusedTagPath); CTarnZVCTag1 (AddTag, SetAttr); Release and the
// error record of both through CTarnBaseClass.
#pragma once

#include <cstdint>

#include "platform/TarnZVC/CTarnZVCDocument1.h"
#include "platform/TarnZVC/CTarnZVCTag1.h"

namespace wq {

constexpr int32_t TARNZVC_ID_DOCUMENT = 1;

// A new, empty document holding one reference for id 1; nullptr for any other id.
CTarnZVCDocument1* TarnZVCCreateInstance(int32_t id);

}  // namespace wq
