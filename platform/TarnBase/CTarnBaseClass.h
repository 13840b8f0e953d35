// Stand-in of the component base of the maker's libraries: reference counting and an error
// record, plus the process-wide error-info facility that every failing stand-in sets and
// callers read back (TarnCreateErrorInfo) to tell failures apart by their code text.
//
// Used of it: CTarnBaseClass (AddRef, Release, SetTarnErrorInfo, ClearTarnErrorInfo),
// TarnCreateErrorInfo.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

struct TarnErrorInfo {
    std::string module;
    std::string file;
    int32_t line = 0;
    std::string message;  // UTF-8
    std::string code;     // "ETR040", "EVB010", ...
};

// The last error any stand-in reported; an empty record when none has.
TarnErrorInfo TarnCreateErrorInfo();
void TarnSetErrorInfo(const TarnErrorInfo& info);
void TarnClearErrorInfo();

class CTarnBaseClass {
public:
    CTarnBaseClass() = default;
    // Copying copies the error record, never the reference count.
    CTarnBaseClass(const CTarnBaseClass& other) : error_(other.error_) {}
    CTarnBaseClass& operator=(const CTarnBaseClass& other) {
        error_ = other.error_;
        return *this;
    }
    virtual ~CTarnBaseClass() = default;

    // A new object holds one reference; Release of the last one deletes it.
    virtual int32_t AddRef();
    virtual int32_t Release();

    const TarnErrorInfo& GetTarnErrorInfo() const { return error_; }

protected:
    // Keeps the record in the object and hands it to the process-wide facility.
    virtual void SetTarnErrorInfo(const char* module, const char* file, int32_t line, const char* message,
                                  const char* code);
    virtual void ClearTarnErrorInfo();

private:
    int32_t refs_ = 1;
    TarnErrorInfo error_;
};

// Holds a factory-made object and releases it when the holder ends.
template <class T>
class TarnPtr {
public:
    TarnPtr() = default;
    explicit TarnPtr(T* p) : p_(p) {}
    ~TarnPtr() { reset(); }
    TarnPtr(const TarnPtr&) = delete;
    TarnPtr& operator=(const TarnPtr&) = delete;
    TarnPtr(TarnPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    TarnPtr& operator=(TarnPtr&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p_) p_->Release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For factories that fill a CTarnBaseClass** out parameter.
    T** out() {
        reset();
        return &p_;
    }

private:
    T* p_ = nullptr;
};

}  // namespace wq
