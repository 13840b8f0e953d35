// The program's one exception type: a message, a code and the trace of the methods it
// passed through (class name and function label), at most 21 entries.
//
// Every method of a model class wraps its body so that a passing exception gets the
// method's entry and is thrown on as a copy:
//
//     int32_t CWQData::ReadData() {
//         WQ_TRY {
//             ...
//         }
//         WQ_CATCH("ReadData()");
//     }
//
// Classes that are not CComObjects name themselves: WQ_CATCH_AS("CDLDate", "Set()").
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wq {

struct CWQTraceEntry {
    std::string className;
    std::string function;
};

class CWQException {
public:
    static constexpr int kMaxTrace = 21;

    CWQException() = default;
    explicit CWQException(std::string message) : message_(std::move(message)) {}
    // Copies message and code and appends the other's entries one by one, so the
    // trace limit applies to copies too.
    CWQException(const CWQException& other);
    CWQException& operator=(const CWQException& other);
    virtual ~CWQException() = default;

    void SetMessage(const std::string& message) { message_ = message; }
    std::string GetMessage() const { return message_; }
    int32_t GetCode() const { return code_; }
    int32_t SetCode(int32_t code) { return code_ = code; }

    // Appends one entry; with 21 entries held it shows the error box and ends the
    // process instead.
    void AddTrace(const std::string& className, const std::string& function);
    // An index at or past the end gives an empty entry; a negative one throws
    // std::invalid_argument.
    CWQTraceEntry GetTrace(int32_t index) const;
    int32_t GetTraceCount() const { return static_cast<int32_t>(trace_.size()); }
    void ClearTrace() { trace_.clear(); }

    // The standard error box; afterwards message and trace are empty.
    void Show();
    // The text the box shows.
    std::string BuildErrorText() const;
    // Clears the trace and ends the process with exit code -1.
    [[noreturn]] void Abort();

private:
    std::vector<CWQTraceEntry> trace_;
    std::string message_;
    int32_t code_ = 1;
};

}  // namespace wq

#define WQ_TRY try

#define WQ_CATCH(label)                        \
    catch (::wq::CWQException & wq_exception_) { \
        this->AddTrace(wq_exception_, label);   \
        throw ::wq::CWQException(wq_exception_); \
    }

#define WQ_CATCH_AS(className, label)                   \
    catch (::wq::CWQException & wq_exception_) {          \
        wq_exception_.AddTrace(className, label);        \
        throw ::wq::CWQException(wq_exception_);          \
    }
