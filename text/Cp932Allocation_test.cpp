// Conversions while every allocation leaves errno set, as the allocator may when memory
// is tight. Its own program: the global operator new is replaced here, for every test of
// the executable.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

#include "text/Cp932.h"

namespace {

std::atomic<bool> g_leaveErrno{false};

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    if (g_leaveErrno) errno = ENOMEM;
    return p;
}

// GCC takes a free() of what operator new returned for a mismatch, though this operator
// new is malloc underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace wq {
namespace {

// Sets errno after every allocation while it lives.
class AllocationsLeaveErrno {
public:
    AllocationsLeaveErrno() { g_leaveErrno = true; }
    ~AllocationsLeaveErrno() { g_leaveErrno = false; }
    AllocationsLeaveErrno(const AllocationsLeaveErrno&) = delete;
    AllocationsLeaveErrno& operator=(const AllocationsLeaveErrno&) = delete;
};

// Far longer than one pass of the converter, so its output grows several times.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "資産/備品ｶﾞ";
    return text;
}

TEST(Cp932Allocation, AnErrnoLeftByGrowingTheOutputRefusesNothing) {
    const std::string utf8 = LongText();
    std::string cp932;
    std::string back;
    {
        AllocationsLeaveErrno dirty;
        EXPECT_NO_THROW(cp932 = ToCp932(utf8));
        EXPECT_NO_THROW(back = FromCp932(cp932));
    }
    EXPECT_EQ(cp932.size(), Cp932Width(utf8));
    EXPECT_TRUE(back == utf8) << "the text came back changed";
}

TEST(Cp932Allocation, ARealRefusalStillNamesItsByte) {
    std::string cp932 = ToCp932(LongText());
    const size_t end = cp932.size();
    cp932 += '\x81';  // a lead byte with nothing after it
    AllocationsLeaveErrno dirty;
    try {
        FromCp932(cp932);
        ADD_FAILURE() << "a lone lead byte is no CP932 text";
    } catch (const Cp932Error& e) {
        EXPECT_STREQ(e.what(), ("not a CP932 text: byte 81 at offset " + std::to_string(end)).c_str());
    }
}

}  // namespace
}  // namespace wq
