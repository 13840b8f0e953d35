// The application object: reads the command line, starts the platform's components, runs
// the workflow once and reports the result to the program that launched it. A run is
// started by the user (no launch line) or launched by the income-tax product,
// which passes its window, a message number, a mode and an output path, and waits for
// the message that carries the result.
#pragma once

#include <cstdint>
#include <string>

#include "workflow/WqRunMode.h"
#include "app/WqBuiltRunParts.h"
#include "platform/CallerWindow/ICallerWindowPort.h"

namespace wq {

class CWQ70toPV70App {
public:
    static constexpr int32_t kUserMode = kWqUserMode;
    static constexpr int32_t kReportMode = kWqReportMode;
    static constexpr int32_t kReportWParam = 4;

    explicit CWQ70toPV70App(std::string commandLine, CWqRunParts parts = WqBuiltRunParts());

    // What AnalyzeCommandLine found. A line is a launch line when its first three fields
    // are numbers (window, message, mode); one whose other fields cannot be read still
    // names the caller, who must hear that the run failed.
    static constexpr int kUserLine = 0;               // no launch line: mode 2, started by the user
    static constexpr int kLaunchLine = 1;             // every field of the launch was taken
    static constexpr int kUnreadableLaunchLine = -1;  // window, message and mode only

    int AnalyzeCommandLine();
    // Runs the whole conversion; always 0, as there is no message loop to enter.
    int InitInstance();
    int ExitInstance();
    // For a start-up that failed before InitInstance could run: a caller that waits for
    // the result is told of the failure. Nothing when the result was reported already.
    void ReportFailure();

    // The command line as Windows hands it over: the arguments after the program name,
    // joined with blanks.
    static std::string JoinCommandLine(int argc, const char* const* argv);

    HWND GetCallerWindow() const { return m_hCallerWnd; }
    uint32_t GetMessageNumber() const { return m_Message; }
    int32_t GetMode() const { return m_Mode; }
    const std::string& GetOutputPath() const { return m_OutputPath; }
    int32_t GetLoginNo() const { return m_LoginNo; }
    int32_t GetOEMMode() const { return m_OEMMode; }
    const std::string& GetKomonsakiCode() const { return m_KomonsakiCode; }
    // The window dialogs and boxes belong to: the caller's in a launched run.
    HWND GetMainWindow() const { return m_hMainWnd; }
    // 0 when all three steps ended with OK, 1 otherwise (also when the run ended before
    // its steps).
    int32_t GetResult() const { return m_Result; }

private:
    class CallerWindowHold;

    // A launch line that cannot be read: no step runs, and a waiting caller is told of
    // the failure.
    void EndUnreadableLaunch();
    int32_t RunWorkflow(CallerWindowHold& caller);
    int32_t LoginPartner(CallerWindowHold& caller);
    void UpdateDefaultServer();
    // Shows an error that ended the run with the standard error box.
    static void ShowError(const std::string& message);

    std::string m_CommandLine;
    CWqRunParts m_Parts;
    HWND m_hCallerWnd = 0;
    uint32_t m_Message = 0;
    int32_t m_Mode = 0;
    std::string m_OutputPath;
    int32_t m_LoginNo = 0;
    int32_t m_OEMMode = 1;
    std::string m_KomonsakiCode;
    HWND m_hMainWnd = 0;
    std::string m_LoginServer;
    int32_t m_Result = 1;
    bool m_Reported = false;
};

}  // namespace wq
