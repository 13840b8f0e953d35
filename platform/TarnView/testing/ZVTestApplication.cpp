// Every dialog test of the binary runs inside one QApplication, on the offscreen
// platform when no other platform was chosen (CTest chooses it too).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/TarnView/ZVApplication.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        }
        wq::ZVEnsureApplication();
    }
    void TearDown() override { wq::ZVDestroyApplication(); }
};

[[maybe_unused]] ::testing::Environment* const g_qt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
