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
//
// Who is to act decides how the box frames the message (docs/MESSAGES.md): a fault of the
// program itself gets the internal-error frame with its trace and the call to support;
// a mistake in the person's data or input, and a cause outside the program (the disk, a
// file, a permission), get frames of their own that say what to mend and show no trace.
// An exception is internal unless its raiser says otherwise: DataError and
// EnvironmentError below, or CComObject::CreateDataException in a model class.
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

    enum class Kind {
        Internal,     // a fault of the program itself
        Data,         // a mistake in the person's data or input: table, column, asset or code
        Environment,  // the disk, a file, a folder or a permission outside the program
    };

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
    Kind GetKind() const { return kind_; }
    void SetKind(Kind kind) { kind_ = kind; }

    // Appends one entry; with 21 entries held it shows the error box and ends the
    // process instead.
    void AddTrace(const std::string& className, const std::string& function);
    // An index at or past the end gives an empty entry; a negative one throws
    // std::invalid_argument.
    CWQTraceEntry GetTrace(int32_t index) const;
    int32_t GetTraceCount() const { return static_cast<int32_t>(trace_.size()); }
    void ClearTrace() { trace_.clear(); }

    // The standard error box in the frame of the exception's kind; afterwards message and
    // trace are empty.
    void Show();
    // The text the box shows.
    std::string BuildErrorText() const;
    // The box's icon and buttons.
    uint32_t BoxStyle() const;
    // Clears the trace and ends the process with exit code -1.
    [[noreturn]] void Abort();

private:
    std::vector<CWQTraceEntry> trace_;
    std::string message_;
    int32_t code_ = 1;
    Kind kind_ = Kind::Internal;
};

// An exception about a mistake in the person's data or input. The message says what is
// wrong and where: table and column, and the asset or code of the row.
CWQException DataError(std::string message);
// An exception whose cause lies outside the program: the message names the file or folder,
// the cause and what to do.
CWQException EnvironmentError(std::string message);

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
