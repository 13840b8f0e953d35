// The exception, its trace limit and the standard error box.
#include "core/CWQException.h"

#include <stdexcept>

#include "core/ProgramTitle.h"
#include "platform/Windows/MessageBox.h"
#include "platform/Windows/ProcessExit.h"

namespace wq {
namespace {

constexpr const char kErrorLead[] = "内部的なエラーにより処理の実行に失敗しました。";
constexpr const char kCauseHeader[] = "原因\n";
constexpr const char kDetailHeader[] = "詳細情報";
constexpr const char kErrorClose[] = "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。";

}  // namespace

CWQException::CWQException(const CWQException& other) : message_(other.message_), code_(other.code_) {
    for (const auto& entry : other.trace_) AddTrace(entry.className, entry.function);
}

CWQException& CWQException::operator=(const CWQException& other) {
    if (this != &other) {
        message_ = other.message_;
        code_ = other.code_;
        trace_.clear();
        for (const auto& entry : other.trace_) AddTrace(entry.className, entry.function);
    }
    return *this;
}

void CWQException::AddTrace(const std::string& className, const std::string& function) {
    if (GetTraceCount() >= kMaxTrace) {
        Show();
        Abort();
    }
    trace_.push_back({className, function});
}

CWQTraceEntry CWQException::GetTrace(int32_t index) const {
    if (index < 0) throw std::invalid_argument("CWQException::GetTrace: negative index");
    if (index >= GetTraceCount()) return {};
    return trace_[static_cast<size_t>(index)];
}

std::string CWQException::BuildErrorText() const {
    std::string text = kErrorLead;
    text += "\n\n";
    text += kCauseHeader;
    text += "    " + message_;
    text += "\n\n";
    text += kDetailHeader;
    text += "\n";
    for (const auto& entry : trace_) text += "    " + entry.className + "::" + entry.function + "\n";
    text += "\n";
    text += kErrorClose;
    return text;
}

void CWQException::Show() {
    std::string caption;
    if (!GetProgramTitle(caption)) caption.clear();
    ShowMessageBox(BuildErrorText(), caption, MB_OK | MB_ICONERROR);
    message_.clear();
    trace_.clear();
}

void CWQException::Abort() {
    trace_.clear();
    EndProcess(-1);
}

}  // namespace wq
