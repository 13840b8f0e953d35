// Common base of the program's model classes. Its run-time class name is what the
// exception trace records, so every derived class declares its own with
// WQ_DECLARE_RUNTIME_CLASS.
#pragma once

#include <string>

#include "core/CWQException.h"

namespace wq {

class CComObject {
public:
    CComObject() = default;
    virtual ~CComObject() = default;

    virtual const char* GetRuntimeClassName() const { return "CComObject"; }

    // An exception with this message and code 1; the caller throws it.
    CWQException CreateException(const std::string& message) const;
    // The same for a mistake in the person's data or input (CWQException.h, DataError).
    CWQException CreateDataException(const std::string& message) const;
    // Appends {this object's run-time class name, label} to the trace.
    void AddTrace(CWQException& e, const char* label) const;
};

}  // namespace wq

// Inside a class derived from CComObject: names the class for the exception trace.
#define WQ_DECLARE_RUNTIME_CLASS(ClassName) \
    const char* GetRuntimeClassName() const override { return #ClassName; }
