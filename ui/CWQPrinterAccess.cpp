// The default printer, from CUPS unless a query is installed.
#include "ui/CWQPrinterAccess.h"

#include <cups/cups.h>

#include <utility>

namespace wq {
namespace {

CWQPrinterAccess::Query& Installed() {
    static CWQPrinterAccess::Query query;
    return query;
}

// CUPS takes the user's choice (environment, lpoptions) first, then the server's default;
// the keys do not change what it answers.
std::string AskCups(const std::string&, const std::string&) {
    const char* name = cupsGetDefault();
    return name != nullptr ? name : "";
}

}  // namespace

std::string CWQPrinterAccess::GetPrinterDefault(const std::string& productKey, const std::string& programKey) {
    const Query& query = Installed();
    return query ? query(productKey, programKey) : AskCups(productKey, programKey);
}

CWQPrinterAccess::Query CWQPrinterAccess::SetQuery(Query query) {
    return std::exchange(Installed(), std::move(query));
}

}  // namespace wq
