// wq_caller_listener <window> [seconds]: stands in for the income-tax product waiting for
// a launched run. Prints the socket path, then each line the run sends; ends with 0 after
// "ENABLE 1" (the run's last call), with 1 when the time (default 600 s) runs out first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>

#include "platform/CallerWindow/CallerWindow.h"
#include "platform/CallerWindow/CallerWindowListener.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <window> [seconds]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    unsigned long long window = std::strtoull(argv[1], &end, 10);
    long seconds = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 600;
    if (*end != '\0' || window == 0 || seconds <= 0) {
        std::fprintf(stderr, "%s: the window is a number above 0, the time a number of seconds\n", argv[0]);
        return 2;
    }
    try {
        std::promise<void> finished;
        bool done = false;
        std::string last = wq::CallerEnableLine(true);
        wq::CallerWindowListener listener(static_cast<wq::HWND>(window), [&](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            if (line == last && !done) {
                done = true;
                finished.set_value();
            }
        });
        std::printf("listening %s\n", listener.Path().c_str());
        std::fflush(stdout);
        if (finished.get_future().wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
            std::fprintf(stderr, "%s: no \"%s\" within %ld s\n", argv[0], last.c_str(), seconds);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
}
