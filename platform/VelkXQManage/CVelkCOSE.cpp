// Partner component with the standard edition's answers.
#include "platform/VelkXQManage/CVelkCOSE.h"

#include <mutex>

#include "platform/VelkXQManage/VelkXQMErrors.h"

namespace wq {
namespace {

// Answers partner calls locally, using state shared by the whole process: a refusal code for log
// entries and a list of opened data sets. The component's methods read or extend that state, and
// free functions set or reset it for tests. One mutex guards both, so calls may come from several
// threads.
std::mutex g_partnerMutex;
std::string g_logRefusal;
std::vector<std::string> g_opened;

}  // namespace

int32_t CVelkCOSE::GetReadOnly(const std::string&, const std::string&, const std::string&, const std::string&,
                               int32_t& result) {
    // The result carries the answer, while the return value says that the query worked.
    result = 0;
    return 1;
}

int32_t CVelkCOSE::WriteLog(int32_t, const std::string&, const std::string&, const std::string&, int32_t,
                            const std::string&, int32_t) {
    std::string refusal;
    {
        std::lock_guard<std::mutex> guard(g_partnerMutex);
        // Copied under the lock, so the error is set after the lock is released.
        refusal = g_logRefusal;
    }
    if (!refusal.empty()) {
        TarnSetErrorInfo(TarnErrorInfo{"VelkCOSE", "", 0, "the partner platform refused the log entry", refusal});
        return 0;
    }
    return 1;
}

int32_t CVelkCOSE::RegisterOpenData(const std::string&, const std::string& server, const std::string& database,
                                    int32_t dataKey) {
    std::lock_guard<std::mutex> guard(g_partnerMutex);
    // Server "S", database "D" and key 7 give "S/D/7"; opening it twice adds two entries.
    g_opened.push_back(server + "/" + database + "/" + std::to_string(dataKey));
    return 1;
}

std::string VelkCOSESetLogRefusal(const std::string& code) {
    std::lock_guard<std::mutex> guard(g_partnerMutex);
    std::string previous = g_logRefusal;
    g_logRefusal = code;
    return previous;
}

std::vector<std::string> VelkCOSEGetOpenedData() {
    std::lock_guard<std::mutex> guard(g_partnerMutex);
    return g_opened;
}

void VelkCOSEResetOpenedData() {
    std::lock_guard<std::mutex> guard(g_partnerMutex);
    g_opened.clear();
}

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSE** out) {
    *out = nullptr;
    // Both ids give the same class.
    if (id != 3 && id != 5) return VelkXQMFail(kEVX100, "unknown partner object id");
    *out = new CVelkCOSE();
    return 1;
}

}  // namespace wq
