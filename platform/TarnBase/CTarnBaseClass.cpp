// Component base and the process-wide error-info facility.
#include "platform/TarnBase/CTarnBaseClass.h"

#include <mutex>

namespace wq {
namespace {

// Guards g_lastError, which all threads share: a later failure on any thread replaces the record.
std::mutex g_errorMutex;
TarnErrorInfo g_lastError;

}  // namespace

TarnErrorInfo TarnCreateErrorInfo() {
    std::lock_guard lock(g_errorMutex);
    return g_lastError;
}

void TarnSetErrorInfo(const TarnErrorInfo& info) {
    std::lock_guard lock(g_errorMutex);
    g_lastError = info;
}

void TarnClearErrorInfo() {
    std::lock_guard lock(g_errorMutex);
    g_lastError = TarnErrorInfo{};
}

int32_t CTarnBaseClass::AddRef() { return ++refs_; }

// The count is copied first, since refs_ is gone once the object is deleted.
int32_t CTarnBaseClass::Release() {
    int32_t left = --refs_;
    if (left <= 0) delete this;
    return left;
}

void CTarnBaseClass::SetTarnErrorInfo(const char* module, const char* file, int32_t line, const char* message,
                                      const char* code) {
    // A null pointer becomes an empty text, as a std::string must not be built from null.
    error_ = TarnErrorInfo{module ? module : "", file ? file : "", line, message ? message : "", code ? code : ""};
    TarnSetErrorInfo(error_);
}

// Empties this object's record only; the process-wide one stays.
void CTarnBaseClass::ClearTarnErrorInfo() { error_ = TarnErrorInfo{}; }

}  // namespace wq
