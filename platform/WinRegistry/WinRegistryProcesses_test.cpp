// Several processes writing one store at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// With 150 values over 5 buckets, each writer puts 30 values into every bucket, and the three
// together 90.
constexpr int kWriters = 3;
constexpr int kValuesEach = 150;
constexpr int kBuckets = 5;

// Spreads the values round the buckets: i = 7 goes to Shared\Bucket2. The writer is no part of the
// name, so all processes compete to create the same keys.
std::string Bucket(int i) { return "Shared\\Bucket" + std::to_string(i % kBuckets); }
std::string ValueName(int writer, int i) { return "w" + std::to_string(writer) + "_" + std::to_string(i); }

// Runs in the child: every writer creates the same keys and writes its own values, so
// key creation and value writes of the processes interleave.
int Write(int writer) {
    // Failures go to stderr and into the return value, which becomes the child's exit status; that
    // status is what the parent checks.
    for (int i = 0; i < kValuesEach; ++i) {
        HKEY key = nullptr;
        LONG rc = RegCreateKeyExA(HKEY_CURRENT_USER, Bucket(i).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr);
        if (rc != ERROR_SUCCESS) {
            std::fprintf(stderr, "writer %d: create %d gave %d\n", writer, i, rc);
            return 1;
        }
        // Tells the writers' values apart as long as kValuesEach stays below 10000: writer 2
        // stores 20007 for i = 7.
        DWORD value = static_cast<DWORD>(writer * 10000 + i);
        rc = RegSetValueExA(key, ValueName(writer, i).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
        RegCloseKey(key);
        if (rc != ERROR_SUCCESS) {
            std::fprintf(stderr, "writer %d: set %d gave %d\n", writer, i, rc);
            return 1;
        }
    }
    return 0;
}

// Forks the writers, waits for them all, then reads every value back through the API. It returns
// void because the ASSERT macros leave the function with a plain return.
void RunWriters(bool parentOpenedFirst) {
    testing::ScopedRegistryHome home;
    if (parentOpenedFirst) {
        // The children inherit an open connection and must not use it.
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // A pipe as starting gate: nothing is ever written to it, and a read ends only when every copy
    // of the write end is closed.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child closes its inherited write end first, or its own copy would keep the read from
        // ever ending. It leaves by _exit, so the destructor of home does not run in the child and
        // the test runner does not continue there.
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            // Every writer starts when the parent closes the gate.
            while (::read(gate[0], &c, 1) > 0) {
            }
            ::_exit(Write(w));
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    // All writers have to be finished before the count below, or values still on their way would
    // look lost.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    int found = 0;
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kValuesEach; ++i) {
            HKEY key = nullptr;
            ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, Bucket(i).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
            // size goes in as the buffer's capacity and comes back as the length of the data.
            DWORD value = 0, size = 4, type = 0;
            LONG rc = RegQueryValueExA(key, ValueName(w, i).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                                       &size);
            RegCloseKey(key);
            EXPECT_EQ(rc, ERROR_SUCCESS) << ValueName(w, i);
            if (rc == ERROR_SUCCESS && type == REG_DWORD && value == static_cast<DWORD>(w * 10000 + i)) ++found;
        }
    }
    // All 3 * 150 = 450 values must be there with the right type and number; one overwritten or
    // rolled back by another process would be missing.
    EXPECT_EQ(found, kWriters * kValuesEach);

    HKEY shared = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &shared), ERROR_SUCCESS);
    DWORD subKeys = 0;
    EXPECT_EQ(RegQueryInfoKeyA(shared, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // Had two processes each created the same bucket, there would be more than 5 sub-keys.
    EXPECT_EQ(subKeys, static_cast<DWORD>(kBuckets));
    RegCloseKey(shared);
}

// The parent makes no registry call before forking, so the children also race to open the new
// store.
TEST(WinRegistryProcesses, WritersStartingOnAFreshStoreLoseNothing) { RunWriters(false); }

// Here the parent has already used the store, so each child must notice the fork and open a
// connection of its own.
TEST(WinRegistryProcesses, WritersForkedFromAProcessUsingTheStoreLoseNothing) { RunWriters(true); }

}  // namespace
}  // namespace wq
