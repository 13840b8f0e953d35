// How a fuzz target says that the code broke a promise: it prints what was expected and
// aborts, which the fuzzing engine (or the corpus replay) reports as a crash with its
// reproducer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace wq::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace wq::fuzz

#define WQ_FUZZ_CHECK(condition, what)                                                 \
    do {                                                                               \
        if (!(condition)) ::wq::fuzz::Fail(__FILE__, __LINE__, std::string(#condition) + ": " + (what)); \
    } while (0)
