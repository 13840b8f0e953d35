// Test fixture of the statutory tables: a private TOLVE_HOME with one database and one
// data set, the program's database object opened on it as the loader opens it, and
// direct access to the data set's file for inserting and counting fixture rows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQRegist.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"

namespace wq::testing {

class StatutoryTestDataSet {
public:
    using Value = std::variant<int64_t, std::string>;

    StatutoryTestDataSet() {
        database_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
        CWQRegist regist("TOLVE", "Wq70", 0);
        regist.SetValue("Data", "wqowner", "OwnerName");
        key_ = static_cast<int32_t>(XqTestAddDataSet(database_));
        db_.SetDataKey(key_);
        db_.SetDBInfo("SERVER1", "Data1", database_.location);
        db_.CreateDataSource();
        db_.CreateSession();
    }

    CWQDB& DB() { return db_; }
    int32_t Key() const { return key_; }

    // One row of a table of the data set, VqDataKey included when the caller gives it.
    void Insert(const std::string& table, const std::vector<std::pair<std::string, Value>>& columns) {
        std::string names, marks;
        for (const auto& c : columns) {
            names += (names.empty() ? "" : ", ") + c.first;
            marks += marks.empty() ? "?" : ", ?";
        }
        XqSqliteDb file = File();
        XqSqliteStmt st(file.get(), "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
        int index = 1;
        for (const auto& c : columns) {
            if (std::holds_alternative<int64_t>(c.second))
                st.BindInt(index++, std::get<int64_t>(c.second));
            else
                st.BindText(index++, std::get<std::string>(c.second));
        }
        st.Step();
    }

    // A statement of the test's own on the data set's file, such as a trigger that
    // refuses a row.
    void Execute(const std::string& sql) {
        XqSqliteDb file = File();
        XqSqliteStmt st(file.get(), sql);
        st.Step();
    }

    int64_t Count(const std::string& table, const std::string& where = "1=1") {
        XqSqliteDb file = File();
        XqSqliteStmt st(file.get(), "SELECT COUNT(*) FROM " + table + " WHERE " + where);
        return st.Step() ? st.Int(0) : -1;
    }

    // The column texts of a table's rows, in rowid order.
    std::vector<std::string> Column(const std::string& table, const std::string& column, const std::string& where = "1=1") {
        XqSqliteDb file = File();
        XqSqliteStmt st(file.get(), "SELECT " + column + " FROM " + table + " WHERE " + where + " ORDER BY rowid");
        std::vector<std::string> values;
        while (st.Step()) values.push_back(st.Text(0));
        return values;
    }

private:
    XqSqliteDb File() const {
        return XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, key_), XqSqliteDb::Mode::ReadWrite);
    }

    XqTestHome home_;
    XqDatabaseInfo database_;
    int32_t key_ = 0;
    CWQDB db_{"TOLVE", "Wq70"};
};

}  // namespace wq::testing
