// The exception, its trace limit and the standard error box.
#include "core/CWQException.h"

#include <stdexcept>
#include <utility>

#include "core/ProgramTitle.h"
#include "platform/Windows/MessageBox.h"
#include "platform/Windows/ProcessExit.h"

namespace wq {
namespace {

constexpr const char kErrorLead[] = "内部的なエラーにより処理の実行に失敗しました。";
constexpr const char kCauseHeader[] = "原因\n";
constexpr const char kDetailHeader[] = "詳細情報";
constexpr const char kErrorClose[] = "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。";
// A mistake in the data is the person's to mend, and no trace or support can help with it.
constexpr const char kDataLead[] = "データに誤りがあるため、処理を実行できませんでした。";
constexpr const char kDataClose[] = "上に示した箇所のデータを正しい値に直してから、もう一度実行してください。";
constexpr const char kEnvironmentLead[] = "次の理由により、処理を実行できませんでした。";
constexpr const char kEnvironmentClose[] = "上に示した原因を取り除いてから、もう一度実行してください。";

// The cause indented as in the internal frame; no trace, which tells the person nothing,
// and no call to support, who cannot mend the person's data or disk.
std::string PersonFrame(const char* lead, const std::string& message, const char* close) {
    std::string text = lead;
    text += "\n\n";
    text += kCauseHeader;
    text += "    " + message;
    text += "\n\n";
    text += close;
    return text;
}

}  // namespace

CWQException DataError(std::string message) {
    CWQException e(std::move(message));
    e.SetKind(CWQException::Kind::Data);
    return e;
}

CWQException EnvironmentError(std::string message) {
    CWQException e(std::move(message));
    e.SetKind(CWQException::Kind::Environment);
    return e;
}

CWQException::CWQException(const CWQException& other)
    : message_(other.message_), code_(other.code_), kind_(other.kind_) {
    for (const auto& entry : other.trace_) AddTrace(entry.className, entry.function);
}

CWQException& CWQException::operator=(const CWQException& other) {
    if (this != &other) {
        message_ = other.message_;
        code_ = other.code_;
        kind_ = other.kind_;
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
    // The one place that chooses the frame.
    switch (kind_) {
        case Kind::Data:
            return PersonFrame(kDataLead, message_, kDataClose);
        case Kind::Environment:
            return PersonFrame(kEnvironmentLead, message_, kEnvironmentClose);
        case Kind::Internal:
            break;
    }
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
    ShowMessageBox(BuildErrorText(), caption, BoxStyle());
    message_.clear();
    trace_.clear();
}

uint32_t CWQException::BoxStyle() const {
    return MB_OK | (kind_ == Kind::Internal ? MB_ICONERROR : MB_ICONEXCLAMATION);
}

void CWQException::Abort() {
    trace_.clear();
    EndProcess(-1);
}

}  // namespace wq
