// Start-up, command line and end of the program.
#include "app/CWQ70toPV70App.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "workflow/ComputerName.h"
#include "workflow/CWqPropertyData.h"
#include "core/CDLDivString.h"
#include "core/CWQException.h"
#include "core/CWQSettings.h"
#include "core/CommonService.h"
#include "core/ProgramTitle.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/CallerWindow/CallerWindow.h"
#include "platform/Interruption/Interruption.h"
#include "platform/TarnDBM/TarnDBM.h"
#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/VelkCOSE/VelkCOSE.h"
#include "platform/VelkCVirtualization/CVelkCVirtualization.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"

namespace wq {
namespace {

constexpr const char* kProgram = kWqProgramKey;
constexpr const char kLoginFailed[] = "ログインに失敗しました。";
constexpr const char kClassName[] = "CWQ70toPV70App";
constexpr const char kUnreadableLine[] =
    "呼び出し元から渡されたコマンドラインを読み取れないため、処理を中止します。\n%s";
// A command line shown in a message is cut to this many CP932 bytes.
constexpr size_t kShownLineBytes = 200;

bool IsPartnerEdition() { return CVelkOEMInfo::GetOEMMode() == 2; }

// A decimal field read as atoi reads it (leading blanks, a sign, digits up to the first
// other character, 0 for none), held to the int range instead of overflowing.
int32_t FieldNumber(const std::string& text) {
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(value);
}

// A number where atoi would find one: after blanks, an optional sign and a digit.
bool StartsWithNumber(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The caller does not quote the output path, so a path with commas arrives split into
// several fields. The first three fields and, in the seven-field form, the last three have
// fixed meanings; the path is everything between them, joined again with its commas. The
// seven-field form is taken when there are at least seven fields and the last three have
// its shape: an OEM mode that is empty or digits, a login number of digits and a business
// code without a folder separator, which the tail of a path split at a comma has as long
// as a folder name holds the comma. Otherwise the line is the four-field form and the path
// runs to its end. A file name that itself ends in ",digits,digits,name" is read as the
// seven-field form: its "code" matches no business, so the run ends saying so instead of
// writing another business's file.
bool HasSevenFieldTail(const std::vector<std::string>& fields) {
    const size_t n = fields.size();
    if (n < 7) return false;
    const std::string& oem = fields[n - 3];
    const std::string& code = fields[n - 1];
    return (oem.empty() || IsDigits(oem)) && IsDigits(fields[n - 2]) && code.find_first_of("/\\") == std::string::npos;
}

std::string ShownLine(const std::string& line) {
    const std::string head = Cp932Cut(line, kShownLineBytes);
    return head.size() < line.size() ? head + "…" : head;
}

}  // namespace

// The caller's window while a launched run holds it: disabled from the take-over until the
// run ends, whichever way it ends (a signal too), so the income-tax product never stays
// locked. Only a window that names a live caller of this user is touched at all. A caller
// that waits for the result is told of the failure when a signal ends the run; the
// interruption lock keeps that from mixing with the run's own report. Once the file is in
// place the run has succeeded, whatever ends it afterwards: the caller is told so and
// reads the file.
class CWQ70toPV70App::CallerWindowHold {
public:
    // reportMessage: the result message of a caller that waits for one.
    explicit CallerWindowHold(std::optional<uint32_t> reportMessage) : reportMessage_(reportMessage) {}
    ~CallerWindowHold() { Release(); }
    CallerWindowHold(const CallerWindowHold&) = delete;
    CallerWindowHold& operator=(const CallerWindowHold&) = delete;

    void TakeOver(HWND window) {
        if (window == 0 || !IsWindow(window)) return;
        InterruptionLock lock;
        window_ = window;
        held_ = true;
        EnableWindow(window_, false);
        onInterruption_.emplace([this] {
            if (!reportMessage_ || !Report(*reportMessage_, 1)) Release();
        });
    }
    // The result message, then the caller comes to the front and is enabled again.
    bool Report(uint32_t message, int32_t result) {
        InterruptionLock lock;
        if (!held_) return false;
        if (IsRunResultCommitted()) result = 0;
        PostMessage(window_, message, kReportWParam, result);
        SetForegroundWindow(window_);
        Release();
        return true;
    }
    void Release() {
        InterruptionLock lock;
        if (!held_) return;
        held_ = false;
        EnableWindow(window_, true);
        onInterruption_.reset();
    }

private:
    std::optional<uint32_t> reportMessage_;
    HWND window_ = 0;
    bool held_ = false;
    std::optional<InterruptionStep> onInterruption_;
};

CWQ70toPV70App::CWQ70toPV70App(std::string commandLine, CWqRunParts parts)
    : m_CommandLine(std::move(commandLine)), m_Parts(std::move(parts)) {}

std::string CWQ70toPV70App::JoinCommandLine(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

int CWQ70toPV70App::AnalyzeCommandLine() {
    m_hCallerWnd = 0;
    m_Message = 0;
    m_OutputPath.clear();
    m_OEMMode = 1;
    m_LoginNo = 0;
    m_KomonsakiCode.clear();

    CDLDivString divided;
    const bool closed = divided.Divide(m_CommandLine, ",") == 1;
    std::vector<std::string> fields;
    for (int32_t i = 0; i < divided.GetSize(); ++i) fields.push_back(divided.GetAt(i));
    // The splitter drops the empty field after a final comma; in a launch it is an empty
    // business code or a path that ends with a comma.
    if (closed && !m_CommandLine.empty() && m_CommandLine.back() == ',') fields.emplace_back();

    if (fields.size() < 3 || !StartsWithNumber(fields[0]) || !StartsWithNumber(fields[1]) ||
        !StartsWithNumber(fields[2])) {
        m_Mode = kUserMode;
        return kUserLine;
    }
    m_hCallerWnd = static_cast<HWND>(static_cast<uint32_t>(FieldNumber(fields[0])));
    m_Message = static_cast<uint32_t>(FieldNumber(fields[1]));
    m_Mode = FieldNumber(fields[2]);
    if (!closed || fields.size() < 4) return kUnreadableLaunchLine;

    const bool sevenFields = HasSevenFieldTail(fields);
    const size_t pathEnd = sevenFields ? fields.size() - 3 : fields.size();
    std::string path = fields[3];
    for (size_t i = 4; i < pathEnd; ++i) path += "," + fields[i];
    if (path.empty()) return kUnreadableLaunchLine;
    m_OutputPath = path;
    if (sevenFields) {
        const std::string& oem = fields[pathEnd];
        m_OEMMode = oem.empty() ? 1 : FieldNumber(oem);
        m_LoginNo = FieldNumber(fields[pathEnd + 1]);
        m_KomonsakiCode = fields[pathEnd + 2];
    }
    return kLaunchLine;
}

int CWQ70toPV70App::InitInstance() {
    m_Result = 1;
    std::string title;
    if (GetProgramTitle(title) && !title.empty()) AfxSetAppTitle(title);

    const int line = AnalyzeCommandLine();
    if (line == kUnreadableLaunchLine) {
        EndUnreadableLaunch();
        return 0;
    }
    const int initialized = line == kLaunchLine ? CVelkOEMInfo::Initialize(m_OEMMode) : CVelkOEMInfo::Initialize();
    if (initialized == 0) {
        // The installation could not be read: a caller that waits must still hear of it.
        ReportFailure();
        return 0;
    }
    TarnDBMInitialize();
    TarnPtr<CVelkCVirtualization> environment;
    if (VelkCVICreateInstance(CIDVELKCVI_VIRTUALIZATION, environment.out()) && environment)
        environment->Initialize();
    GetLoginStatus();

    CallerWindowHold caller(m_Mode == kReportMode ? std::optional<uint32_t>(m_Message) : std::nullopt);
    try {
        m_Result = RunWorkflow(caller);
    } catch (CWQException& e) {
        e.AddTrace(kClassName, "InitInstance()");
        e.Show();
        m_Result = 1;
    } catch (ZVUnattendedError& e) {
        ShowError(e.what());
        m_Result = 1;
    } catch (std::exception& e) {
        ShowError(e.what());
        m_Result = 1;
    }
    // An error that ended the run still reaches a caller that waits for the result.
    if (m_Mode == kReportMode && caller.Report(m_Message, m_Result)) m_Reported = true;
    return 0;
}

int32_t CWQ70toPV70App::RunWorkflow(CallerWindowHold& caller) {
    // Destroyed before any error is shown, so the data set and its lock are free by then.
    auto controller = std::make_unique<CWqPropertyData>(m_Parts);
    if (m_Mode == kUserMode) {
        if (IsPartnerEdition() && !LoginPartner(caller)) return 1;
        controller->Init(CWqPropertyData::kStandAlone, "", "");
    } else {
        controller->Init(CWqPropertyData::kLaunched, m_OutputPath, m_KomonsakiCode);
        caller.TakeOver(m_hCallerWnd);
        m_hMainWnd = m_hCallerWnd;
        if (IsPartnerEdition() && !LoginPartner(caller)) return 1;
    }
    if (IsPartnerEdition()) UpdateDefaultServer();
    controller->ReadEdition();
    controller->InitDBConnectMode();
    const int32_t result = controller->RunSteps() == 1 ? 0 : 1;
    if (m_Mode == kReportMode && caller.Report(m_Message, result)) m_Reported = true;
    return result;
}

void CWQ70toPV70App::EndUnreadableLaunch() {
    // As after any error that ends a run: the caller stays disabled while the box waits
    // and hears of the failure once it is closed.
    CallerWindowHold caller(m_Mode == kReportMode ? std::optional<uint32_t>(m_Message) : std::nullopt);
    caller.TakeOver(m_hCallerWnd);
    AfxMessageBox(Format(kUnreadableLine, ShownLine(m_CommandLine)), MB_OK | MB_ICONEXCLAMATION);
    if (m_Mode == kReportMode && caller.Report(m_Message, m_Result)) m_Reported = true;
}

int32_t CWQ70toPV70App::LoginPartner(CallerWindowHold& caller) {
    TarnPtr<CVelkCOSELogin> partner;
    if (!VelkCOSECreateInstance(CIDVELKCOSE_LOGIN, partner.out()) || !partner) {
        if (m_Mode != kUserMode) AfxMessageBox(kLoginFailed, MB_OK | MB_ICONEXCLAMATION);
        caller.Release();
        return 0;
    }
    m_LoginServer.clear();
    if (m_Mode == kUserMode) {
        COSELOGININFO info;
        return partner->Login(kProgram, m_hMainWnd, m_LoginServer, info) ? 1 : 0;
    }
    if (partner->LoginByNumber(kProgram, m_LoginNo, m_LoginServer)) return 1;
    // The caller is told nothing but gets its window back before the box waits.
    caller.Release();
    AfxMessageBox(kLoginFailed, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

void CWQ70toPV70App::UpdateDefaultServer() {
    CWQSettings settings;
    const std::string server = m_LoginServer.empty() ? GetComputerNameA() : m_LoginServer;
    // A new server makes the database chosen on the old one meaningless.
    if (settings.GetDefaultServer() == server) return;
    settings.SetDefaultServer(server);
    settings.SetDefaultDatabase("");
}

int CWQ70toPV70App::ExitInstance() {
    TarnDBMUninitialize();
    if (m_Mode == kUserMode && IsPartnerEdition()) {
        TarnPtr<CVelkCOSELogin> partner;
        if (VelkCOSECreateInstance(CIDVELKCOSE_LOGIN, partner.out()) && partner) partner->Logout(kProgram);
    }
    return 0;
}

void CWQ70toPV70App::ReportFailure() {
    m_Result = 1;
    if (m_Reported) return;
    AnalyzeCommandLine();
    if (m_Mode != kReportMode) return;
    CallerWindowHold caller(m_Message);
    caller.TakeOver(m_hCallerWnd);
    m_Reported = caller.Report(m_Message, m_Result);
}

void CWQ70toPV70App::ShowError(const std::string& message) {
    CWQException error(message);
    error.AddTrace(kClassName, "InitInstance()");
    error.Show();
}

}  // namespace wq
