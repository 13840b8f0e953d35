// The text rooms, counted in CP932 bytes.
#include "core/TextRoom.h"

#include "core/CWQDB.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kTooLong[] = "文字列が%dバイトあり、入る%dバイトを超えています。";

}  // namespace

std::string TextFault(std::string_view text, int32_t room) {
    const size_t limit = room > 0 ? static_cast<size_t>(room - 1) : CWQDB::kTextBufferSize - 1;
    // Counted only when the text could be too wide: no character takes more CP932 bytes
    // than UTF-8 bytes.
    if (text.size() <= limit) return std::string();
    const size_t width = Cp932Width(text);
    if (width <= limit) return std::string();
    return Format(kTooLong, static_cast<int32_t>(width), static_cast<int32_t>(limit));
}

}  // namespace wq
