// The table base's part of the database: the row count of its table for the data key.
#include "core/CWQDB.h"
#include "data/CWQCodeData.h"
#include "data/ColumnIO.h"

namespace wq {

int32_t CWQCodeData::GetDataCountDB() const {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        return CountTableRows(*m_pDB, m_TableName);
    }
    WQ_CATCH("GetDataCountDB()");
}

}  // namespace wq
