// Common base of the model classes.
#include "core/CComObject.h"

namespace wq {

CWQException CComObject::CreateException(const std::string& message) const { return CWQException(message); }

CWQException CComObject::CreateDataException(const std::string& message) const { return DataError(message); }

void CComObject::AddTrace(CWQException& e, const char* label) const { e.AddTrace(GetRuntimeClassName(), label); }

}  // namespace wq
