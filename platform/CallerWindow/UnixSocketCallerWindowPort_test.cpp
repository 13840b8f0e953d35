// The caller-window calls over real sockets: delivery in order, silence towards missing or
// dead callers, and the same-user check on the peer.
#include "platform/CallerWindow/UnixSocketCallerWindowPort.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/CallerWindow/CallerSocket.h"
#include "platform/CallerWindow/CallerWindow.h"
#include "platform/CallerWindow/CallerWindowListener.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Points TOLVE_HOME at a fresh folder and puts the earlier value back afterwards.
class CallerSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TOLVE_HOME")) previous_ = old;
        std::string templ = (fs::temp_directory_path() / "callerwin-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        home_ = templ;
        ::setenv("TOLVE_HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) {
            ::setenv("TOLVE_HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("TOLVE_HOME");
        }
        fs::remove_all(home_);
    }

    fs::path home_;
    std::optional<std::string> previous_;
};

TEST_F(CallerSocketTest, TheCallersLinesArriveInTheOrderOfTheCalls) {
    CallerWindowListener caller(123);
    EXPECT_EQ(caller.Path(), home_ / "caller" / "caller-123.sock");
    struct stat folder {};
    ASSERT_EQ(::stat((home_ / "caller").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // The installed port is the socket one unless a test replaced it.
    EXPECT_TRUE(IsWindow(123));
    EXPECT_TRUE(EnableWindow(123, false));
    EXPECT_TRUE(PostMessage(123, 1025, 4, 0));
    EXPECT_TRUE(SetForegroundWindow(123));
    EXPECT_TRUE(EnableWindow(123, true));
    ASSERT_TRUE(caller.WaitForLines(4, 5s));
    // The IsWindow probe leaves no line behind.
    EXPECT_EQ(caller.Lines(), (std::vector<std::string>{"ENABLE 0", "POST 1025 4 0", "FOREGROUND", "ENABLE 1"}));
    EXPECT_EQ(caller.RefusedPeers(), 0);
}

TEST_F(CallerSocketTest, CallsWithoutALiveCallerDoNothing) {
    CallerWindowListener bystander(123);
    // A socket whose caller is gone: bound once, never listened on, so connecting is refused.
    {
        SocketFd dead(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        ASSERT_TRUE(MakeSocketAddress(CallerSocketPath(55), address));
        ASSERT_EQ(::bind(dead.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    struct Case {
        const char* label;
        HWND window;
    } cases[] = {{"no window", 0}, {"no socket", 77}, {"refused connection", 55}};
    UnixSocketCallerWindowPort port;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(port.IsWindow(c.window));
        EXPECT_FALSE(port.Deliver(c.window, "ENABLE 0"));
        EXPECT_FALSE(PostMessage(c.window, 1025, 4, 0));
    }
    EXPECT_FALSE(bystander.WaitForLines(1, 200ms));

    // A new caller takes over the socket the dead one left.
    CallerWindowListener revived(55);
    EXPECT_TRUE(port.Deliver(55, "FOREGROUND"));
    ASSERT_TRUE(revived.WaitForLines(1, 5s));
    EXPECT_EQ(revived.Lines(), std::vector<std::string>{"FOREGROUND"});
}

TEST(CallerSocket, OnlyAPeerOfTheSameUserIsTrusted) {
    struct Case {
        uid_t peer;
        uid_t self;
        bool trusted;
    } cases[] = {{1000, 1000, true}, {0, 0, true}, {1001, 1000, false}, {0, 1000, false}, {1000, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "peer " << c.peer << ", self " << c.self);
        ucred peer{};
        peer.pid = 4242;
        peer.uid = c.peer;
        peer.gid = c.peer;
        EXPECT_EQ(IsSameUserPeer(peer, c.self), c.trusted);
    }
}

// A real listener of another user: the socket is bound here, and a child process that
// has become "nobody" listens on it, so the peer credentials the port reads are nobody's.
// The child counts the connections and the bytes that reach it.
TEST_F(CallerSocketTest, APeerOfAnotherUserIsToldNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run a listener as another user";
    constexpr uid_t kNobody = 65534;
    SocketFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    ASSERT_TRUE(MakeSocketAddress(CallerSocketPath(321), address));
    ASSERT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    int ready[2], report[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(report), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::listen(socket.get(), 4) != 0) ::_exit(3);
        char go = 1;
        if (::write(ready[1], &go, 1) != 1) ::_exit(4);
        int counts[2] = {0, 0};  // connections, bytes
        for (;;) {
            pollfd pfd{socket.get(), POLLIN, 0};
            if (::poll(&pfd, 1, 3000) <= 0) break;
            int connection = ::accept(socket.get(), nullptr, nullptr);
            if (connection < 0) break;
            ++counts[0];
            char buffer[64];
            pollfd in{connection, POLLIN, 0};
            while (::poll(&in, 1, 3000) > 0) {
                ssize_t n = ::read(connection, buffer, sizeof buffer);
                if (n <= 0) break;
                counts[1] += static_cast<int>(n);
            }
            ::close(connection);
            if (counts[0] == 2) break;
        }
        ::_exit(::write(report[1], counts, sizeof counts) == sizeof counts ? 0 : 5);
    }
    ::close(ready[1]);
    ::close(report[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1) << "the child could not become nobody";

    UnixSocketCallerWindowPort port;
    EXPECT_FALSE(port.IsWindow(321));
    EXPECT_FALSE(port.Deliver(321, "POST 1025 4 0"));

    int counts[2] = {-1, -1};
    EXPECT_EQ(::read(report[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(report[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(counts[0], 2) << "both calls reached the socket";
    EXPECT_EQ(counts[1], 0) << "but nothing was sent to it";
}

}  // namespace
}  // namespace wq
