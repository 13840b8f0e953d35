// Entry point of WQ70toPV70: sets up the run's windows or the unattended driver, runs the
// application object once and exits with its result (0 when the export ran, 1 otherwise).
// SIGTERM, SIGINT or SIGHUP during the run ends it with 128 + the signal's number after
// its temporary files are removed and a waiting caller is told of the failure, or of the
// success once the file is in place.
#include <exception>
#include <string>

#include "app/CWQ70toPV70App.h"
#include "core/CWQException.h"
#include "platform/Interruption/Interruption.h"
#include "platform/TarnView/ZVApplication.h"

int main(int argc, char** argv) {
    wq::StartInterruptionWatch();
    wq::CWQ70toPV70App app(wq::CWQ70toPV70App::JoinCommandLine(argc, argv));
    try {
        wq::ZVEnsureApplication();
        wq::ZVRunUi ui;
        app.InitInstance();
        app.ExitInstance();
    } catch (wq::CWQException& e) {
        e.Show();
        app.ReportFailure();
    } catch (std::exception& e) {
        wq::CWQException(e.what()).Show();
        app.ReportFailure();
    }
    wq::ZVDestroyApplication();
    wq::EndInterruptionWatch();
    return app.GetResult();
}
