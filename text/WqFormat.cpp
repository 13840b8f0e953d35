// Formatting engine behind wq::Format: walks the printf format, checks each conversion
// against its argument and hands one rebuilt conversion at a time to snprintf.
#include "text/WqFormat.h"

#include <cstdio>
#include <stdexcept>

namespace wq::detail {
namespace {

// Declared noreturn, so callers need no value or return after it; the whole format is quoted in
// the error, which tells one fixed text from another.
[[noreturn]] void Fail(std::string_view fmt, const char* why) {
    throw std::logic_error(std::string("wq::Format: ") + why + " in \"" + std::string(fmt) + "\"");
}

// Calls snprintf twice: the first call has no buffer and just measures, the second writes into n +
// 1 characters, the extra one being for the terminator that is cut off again. The type of value
// has to match the end of the conversion, such as long long for lld. A failed measurement yields
// an empty text.
std::string Snprintf(const std::string& conversion, auto value) {
    int n = std::snprintf(nullptr, 0, conversion.c_str(), value);
    if (n < 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), conversion.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Unsigned conversions of a negative value show the two's complement at the width the
// length modifier names; Windows' plain and "l" sizes are 32 bits.
unsigned long long AsUnsigned(const FormatArg& a, std::string_view length) {
    if (a.kind == FormatArg::Kind::Unsigned) return a.u;
    if (length == "ll" || length == "j" || length == "z") return static_cast<unsigned long long>(a.s);
    if (length == "hh") return static_cast<unsigned char>(a.s);
    if (length == "h") return static_cast<unsigned short>(a.s);
    // A negative value that fits 32 bits is cut to them, so -1 under %x or %lx gives ffffffff,
    // while -5000000000 falls through to the last line and keeps its 64 bits.
    if (a.s < 0 && a.s >= INT32_MIN) return static_cast<uint32_t>(a.s);
    return static_cast<unsigned long long>(a.s);
}

}  // namespace

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    size_t next = 0;
    // Hands out the arguments strictly in order and counts them in next, which the check after the
    // loop compares with the number given.
    auto take = [&]() -> const FormatArg& {
        if (next >= args.size()) Fail(fmt, "too few arguments");
        return args[next++];
    };
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // The conversion is rebuilt without the length modifier of the format: the switch adds the
        // one that fits the widened argument. "%04ld" with 2019 is collected as "%04" and goes out
        // as "%04lld".
        std::string conversion = "%";
        size_t j = i + 1;
        while (j < fmt.size() && std::string_view("-+ #0").find(fmt[j]) != std::string_view::npos) conversion += fmt[j++];
        // Used for the width and again for the precision. A '*' takes its argument here, before
        // the value itself is taken, as printf orders them: "%*d" with 4 and 7 becomes "%4lld" for
        // the 7.
        auto number = [&]() {
            if (j < fmt.size() && fmt[j] == '*') {
                const FormatArg& w = take();
                if (w.kind != FormatArg::Kind::Signed && w.kind != FormatArg::Kind::Unsigned)
                    Fail(fmt, "'*' needs an integer");
                conversion += std::to_string(w.kind == FormatArg::Kind::Signed ? w.s : static_cast<long long>(w.u));
                ++j;
                return;
            }
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') conversion += fmt[j++];
        };
        number();
        if (j < fmt.size() && fmt[j] == '.') {
            conversion += fmt[j++];
            number();
        }
        size_t lenStart = j;
        while (j < fmt.size() && std::string_view("hlLqjzt").find(fmt[j]) != std::string_view::npos) ++j;
        std::string_view length = fmt.substr(lenStart, j - lenStart);
        if (j >= fmt.size()) Fail(fmt, "unfinished conversion");
        char conv = fmt[j];
        // Leaves the loop on the conversion letter, so that ++i goes on with the character after
        // it.
        i = j;
        switch (conv) {
        case 'd':
        case 'i': {
            const FormatArg& a = take();
            if (a.kind == FormatArg::Kind::Signed) {
                out += Snprintf(conversion + "lld", a.s);
            } else if (a.kind == FormatArg::Kind::Unsigned) {
                // An unsigned value stays unsigned even under %d: 4294967295 is not shown as -1.
                out += Snprintf(conversion + "llu", a.u);
            } else {
                Fail(fmt, "integer conversion needs an integer");
            }
            break;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            const FormatArg& a = take();
            if (a.kind != FormatArg::Kind::Signed && a.kind != FormatArg::Kind::Unsigned)
                Fail(fmt, "integer conversion needs an integer");
            out += Snprintf(conversion + "ll" + conv, AsUnsigned(a, length));
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            const FormatArg& a = take();
            double v = 0;
            if (a.kind == FormatArg::Kind::Floating) v = a.f;
            else if (a.kind == FormatArg::Kind::Signed) v = static_cast<double>(a.s);
            else if (a.kind == FormatArg::Kind::Unsigned) v = static_cast<double>(a.u);
            else Fail(fmt, "floating conversion needs a number");
            out += Snprintf(conversion + conv, v);
            break;
        }
        case 'c': {
            const FormatArg& a = take();
            if (a.kind != FormatArg::Kind::Signed && a.kind != FormatArg::Kind::Unsigned)
                Fail(fmt, "%c needs a character");
            out += Snprintf(conversion + "c", static_cast<int>(a.kind == FormatArg::Kind::Signed ? a.s : a.u));
            break;
        }
        case 's': {
            const FormatArg& a = take();
            if (a.kind != FormatArg::Kind::Text) Fail(fmt, "%s needs a text");
            std::string text(a.text);  // may hold no terminator of its own
            out += Snprintf(conversion + "s", text.c_str());
            break;
        }
        case 'p': {
            const FormatArg& a = take();
            if (a.kind != FormatArg::Kind::Pointer) Fail(fmt, "%p needs a pointer");
            out += Snprintf(conversion + "p", a.ptr);
            break;
        }
        default:
            // %n ends here too, so no format can make snprintf write through an argument.
            Fail(fmt, "unsupported conversion");
        }
    }
    // Checked last, because only the complete walk tells how many arguments the format uses.
    if (next != args.size()) Fail(fmt, "too many arguments");
    return out;
}

}  // namespace wq::detail
