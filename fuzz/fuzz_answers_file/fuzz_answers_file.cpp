// Fuzz target of the answers file of unattended runs: any bytes as the file, read, then
// used as a run uses it: message boxes outside any dialog, a small dialog with a date,
// an edit, a combo box, a check box and a list (its values, keys and message-box answers
// from the file) and a save dialog. The run either goes on or stops with the driver's own
// error; nothing else may come out, and an answer is always a button the box offers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/ZVApplication.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVSampleDialog.h"
#include "platform/Windows/MessageBox.h"

namespace {

using namespace wq;

std::filesystem::path g_folder;
std::FILE* g_log = nullptr;

void CheckBoxes(ZVUnattended& driver) {
    static const uint32_t kStyles[] = {MB_OK, MB_OKCANCEL, MB_YESNO | MB_DEFBUTTON2, MB_YESNOCANCEL | MB_DEFBUTTON3,
                                       MB_ABORTRETRYIGNORE, MB_RETRYCANCEL};
    for (uint32_t style : kStyles) {
        try {
            const int answer = driver.AnswerMessageBox("text", "caption", style);
            const std::vector<int> offered = MessageBoxAnswers(style);
            WQ_FUZZ_CHECK(std::find(offered.begin(), offered.end(), answer) != offered.end(),
                          "an answer the box does not offer: " + std::to_string(answer));
        } catch (const ZVUnattendedError&) {
        }
    }
}

void RunDialog() {
    testing::ZVSampleDialog dialog;
    try {
        const int result = dialog.DoModal();
        WQ_FUZZ_CHECK(result == IDOK || result == IDCANCEL, "DoModal gave " + std::to_string(result));
    } catch (const ZVUnattendedError&) {
    }
}

void RunFileDialog() {
    CFileDialog dialog(0, "xml", "out", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "XML (*.xml)|*.xml||");
    dialog.SetInitialDir(g_folder.string());
    try {
        const int result = dialog.DoModal();
        WQ_FUZZ_CHECK(result == IDOK || result == IDCANCEL, "the file dialog gave " + std::to_string(result));
    } catch (const ZVUnattendedError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ZVEnsureApplication();
    const std::string pattern = fuzz::MakeFuzzFolder("answers").string();
    g_folder = pattern;
    g_log = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = g_folder / "answers.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::unique_ptr<ZVUnattended> driver;
    try {
        driver = std::make_unique<ZVUnattended>(ZVAnswers::FromFile(file.string()), g_log);
    } catch (const ZVUnattendedError&) {
        return 0;
    }
    driver->SetWatchdogInterval(200);
    CheckBoxes(*driver);
    RunDialog();
    RunFileDialog();
    return 0;
}
