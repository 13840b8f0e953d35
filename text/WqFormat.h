// Type-safe printf-style formatting.
// The system's fixed texts are printf formats ("SELECT * FROM WqBumon WHERE VqDataKey=%ld");
// each argument is widened to what its conversion expects, so "%ld" with an int32_t or
// "%s" with a std::string is safe. A mismatch (text for %d, too few arguments) is a
// programming error and throws std::logic_error instead of reading garbage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wq {

struct FormatArg {
    enum class Kind { Signed, Unsigned, Floating, Text, Pointer };
    Kind kind;
    long long s = 0;
    unsigned long long u = 0;
    double f = 0;
    std::string_view text;
    const void* ptr = nullptr;
};

namespace detail {

template <class T>
FormatArg MakeFormatArg(const T& v) {
    FormatArg a{};
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        a.kind = FormatArg::Kind::Signed;
        a.s = v ? 1 : 0;
    } else if constexpr (std::is_enum_v<D>) {
        a.kind = FormatArg::Kind::Signed;
        a.s = static_cast<long long>(v);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        a.kind = FormatArg::Kind::Signed;
        a.s = v;
    } else if constexpr (std::is_integral_v<D>) {
        a.kind = FormatArg::Kind::Unsigned;
        a.u = v;
    } else if constexpr (std::is_floating_point_v<D>) {
        a.kind = FormatArg::Kind::Floating;
        a.f = static_cast<double>(v);
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        a.kind = FormatArg::Kind::Text;
        a.text = v;
    } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        a.kind = FormatArg::Kind::Text;
        a.text = std::string_view(v);
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        a.kind = FormatArg::Kind::Text;
        a.text = v ? std::string_view(v) : std::string_view("(null)");
    } else if constexpr (std::is_pointer_v<D>) {
        a.kind = FormatArg::Kind::Pointer;
        a.ptr = static_cast<const void*>(v);
    } else {
        static_assert(sizeof(T) == 0, "wq::Format: unsupported argument type");
    }
    return a;
}

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args);

}  // namespace detail

template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    return detail::FormatArgs(fmt, std::vector<FormatArg>{detail::MakeFormatArg(args)...});
}

}  // namespace wq
