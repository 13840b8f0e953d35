// Test fixture of the table readers and writers: a private TOLVE_HOME with one database,
// data sets made as the platform makes them, rows written straight into a data set's
// file (values bound, so the fixture does not lean on the code under test) and database
// access objects opened on it as the loader opens them. Test code only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/CWQYMDCalc.h"
#include "platform/VelkWnd/VelkWnd.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {

// A column value of a fixture row: null, an integer, a real or a text (dates as
// "YYYY-MM-DD").
struct FixtureValue {
    enum class Kind { Null, Int, Real, Text };
    FixtureValue(std::nullptr_t) {}
    FixtureValue(int v) : kind(Kind::Int), i(v) {}
    FixtureValue(int64_t v) : kind(Kind::Int), i(v) {}
    FixtureValue(double v) : kind(Kind::Real), d(v) {}
    FixtureValue(const char* v) : kind(Kind::Text), s(v) {}
    FixtureValue(std::string v) : kind(Kind::Text), s(std::move(v)) {}

    Kind kind = Kind::Null;
    int64_t i = 0;
    double d = 0;
    std::string s;
};

struct FixtureColumn {
    std::string name;
    FixtureValue value;
};

template <class F>
CWQException CaughtWQ(F f) {
    try {
        f();
    } catch (CWQException& e) {
        return e;
    }
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

// Keeps the message lines of the progress windows made while it lives.
class ProgressMessages {
public:
    ProgressMessages()
        : log_(std::make_shared<std::vector<std::string>>()),
          guard_([log = log_] { return std::make_unique<Backend>(log); }) {}
    const std::vector<std::string>& Messages() const { return *log_; }

private:
    class Backend : public IProcessingMsgBackend {
    public:
        explicit Backend(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
        void Start(int32_t, int32_t, int32_t) override {}
        void SetCaption(const std::string&) override {}
        void SetMessage(const std::string& message) override { log_->push_back(message); }
        void OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState&) override {}
        void End() override {}

    private:
        std::shared_ptr<std::vector<std::string>> log_;
    };

    std::shared_ptr<std::vector<std::string>> log_;
    ScopedProcessingMsgBackend guard_;
};

class TableTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        database_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
        CWQSettings(0).SetOwnerName("wqowner");
        key_ = AddDataSet();
        db_ = OpenDB(key_);
    }

    void TearDown() override { db_.reset(); }

    // A data set of its own; the master rows matter only to the platform.
    int32_t AddDataSet() {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt cm(m.get(), "INSERT INTO CmDataManage (KomonsakiCode, HojinKojinKubun) VALUES ('0001', 2)");
        cm.Step();
        const int64_t key = m.LastInsertRowId();
        XqSqliteStmt wq(m.get(), "INSERT INTO WqDataManage (VqDataKey) VALUES (?1)");
        wq.BindInt(1, key);
        wq.Step();
        XqCatalogue::CreateDataSetFile(database_.id, key);
        return static_cast<int32_t>(key);
    }

    // A database object with data key, connection and session, as the loader leaves it
    // before the first table is read.
    std::unique_ptr<CWQDB> OpenDB(int32_t key) {
        auto db = std::make_unique<CWQDB>(kWqProductKey, kWqProgramKey);
        db->SetDataKey(key);
        db->SetDBInfo("SERVER1", "Data1", database_.location);
        db->CreateDataSource();
        db->CreateSession();
        return db;
    }

    XqSqliteDb DataSetFile(int32_t key) {
        return XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, key), XqSqliteDb::Mode::ReadWrite);
    }

    // One row of the table for the data key; columns not named stay null.
    void AddRow(const std::string& table, const std::vector<FixtureColumn>& columns) { AddRowTo(key_, table, columns); }

    void AddRowTo(int32_t key, const std::string& table, const std::vector<FixtureColumn>& columns) {
        std::string names = "\"VqDataKey\"";
        std::string marks = "?1";
        for (size_t i = 0; i < columns.size(); ++i) {
            names += ", \"" + columns[i].name + "\"";
            marks += ", ?" + std::to_string(i + 2);
        }
        XqSqliteDb file = DataSetFile(key);
        XqSqliteStmt st(file.get(), "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")");
        st.BindInt(1, key);
        for (size_t i = 0; i < columns.size(); ++i) {
            const FixtureValue& v = columns[i].value;
            const int index = static_cast<int>(i + 2);
            switch (v.kind) {
                case FixtureValue::Kind::Null:
                    st.BindNull(index);
                    break;
                case FixtureValue::Kind::Int:
                    st.BindInt(index, v.i);
                    break;
                case FixtureValue::Kind::Real:
                    st.BindDouble(index, v.d);
                    break;
                case FixtureValue::Kind::Text:
                    st.BindText(index, v.s);
                    break;
            }
        }
        st.Step();
    }

    // The rows of a table as texts ("" for null), one vector per row, in rowid order.
    std::vector<std::vector<std::string>> Rows(const std::string& table, const std::vector<std::string>& columns,
                                               int32_t key = 0) {
        std::string names;
        for (const auto& c : columns) names += (names.empty() ? "" : ", ") + ("CAST(\"" + c + "\" AS TEXT)");
        XqSqliteDb file = DataSetFile(key == 0 ? key_ : key);
        XqSqliteStmt st(file.get(), "SELECT " + names + " FROM \"" + table + "\" ORDER BY rowid");
        std::vector<std::vector<std::string>> rows;
        while (st.Step()) {
            std::vector<std::string> row;
            for (size_t i = 0; i < columns.size(); ++i) row.push_back(st.Text(static_cast<int>(i)));
            rows.push_back(row);
        }
        return rows;
    }

    testing::ScopedRegistryHome home_;
    XqDatabaseInfo database_;
    int32_t key_ = 0;
    std::unique_ptr<CWQDB> db_;
};

namespace fixture {

// A date as the readers fill it: YYYYMMDD with its era fields.
inline YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

}  // namespace fixture

}  // namespace wq
