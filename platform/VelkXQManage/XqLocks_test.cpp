// Data-set locks across processes: a data set open in a second process is refused, and a
// holder that is killed leaves no lock behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"

namespace wq {
namespace {

class XqLocksTest : public testing::Test {
protected:
    void SetUp() override {
        db_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "");
        key_ = XqTestAddDataSet(db_);
        access_.reset(new CVelkXQMAccess(db_));
    }

    // A second process that opens the data set, says so through a pipe and waits to be killed.
    pid_t StartHolder() {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            CVelkXQMAccess access(db_);
            CVelkXQMLock* lock = nullptr;
            char ok = access.OpenData(key_, &lock, 0) ? 'y' : 'n';
            (void)!::write(fds[1], &ok, 1);
            for (;;) ::pause();
        }
        ::close(fds[1]);
        char ok = 0;
        EXPECT_EQ(::read(fds[0], &ok, 1), 1);
        ::close(fds[0]);
        EXPECT_EQ(ok, 'y');
        return pid;
    }

    XqTestHome home_;
    XqDatabaseInfo db_;
    int64_t key_ = 0;
    TarnPtr<CVelkXQMAccess> access_;
};

TEST_F(XqLocksTest, ADataSetOpenInAnotherProcessIsRefusedUntilThatProcessDies) {
    pid_t holder = StartHolder();
    TarnPtr<CVelkXQMLock> lock;
    EXPECT_EQ(access_->OpenData(key_, lock.out(), 0), 0);
    EXPECT_FALSE(lock);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX010");

    // Killed without a chance to clean up: the kernel drops its lock with it.
    ::kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_EQ(access_->OpenData(key_, lock.out(), 0), 1);
    EXPECT_TRUE(lock);
}

TEST_F(XqLocksTest, OpeningTwiceInOneProcessIsRefusedAndReleaseFreesTheDataSet) {
    TarnPtr<CVelkXQMLock> first, second;
    ASSERT_EQ(access_->OpenData(key_, first.out(), 0), 1);
    EXPECT_EQ(access_->OpenData(key_, second.out(), 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX020");
    // The lock outlives the objects that made it.
    access_.reset();
    EXPECT_TRUE(CVelkXQMLock::IsHeldHere(db_.id, key_));
    first.reset();
    CVelkXQMAccess again(db_);
    EXPECT_EQ(again.OpenData(key_, second.out(), 0), 1);
}

}  // namespace
}  // namespace wq
