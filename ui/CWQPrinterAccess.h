// The system's default printer, as the dialogs' printer check asks for it. A run asks the
// print system (CUPS); a test installs its own answer through the replaceable query. The
// product and program keys say whose printer settings are meant.
#pragma once

#include <functional>
#include <string>

namespace wq {

class CWQPrinterAccess {
public:
    using Query = std::function<std::string(const std::string& productKey, const std::string& programKey)>;

    // The default printer's name; empty when the system names none.
    static std::string GetPrinterDefault(const std::string& productKey, const std::string& programKey);
    // Installs a query and returns the one it replaces; an empty query asks CUPS again.
    static Query SetQuery(Query query);
};

// Installs a query for the lifetime of the guard.
class ScopedPrinterQuery {
public:
    explicit ScopedPrinterQuery(CWQPrinterAccess::Query query) : previous_(CWQPrinterAccess::SetQuery(std::move(query))) {}
    ~ScopedPrinterQuery() { CWQPrinterAccess::SetQuery(std::move(previous_)); }
    ScopedPrinterQuery(const ScopedPrinterQuery&) = delete;
    ScopedPrinterQuery& operator=(const ScopedPrinterQuery&) = delete;

private:
    CWQPrinterAccess::Query previous_;
};

}  // namespace wq
