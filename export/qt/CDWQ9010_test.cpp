/*
 * Runs the data set selection dialog against a test database and checks what it lists, which row
 * it starts on, and when it opens or refuses a data set. Each test prepares the records, sets up
 * the list and calls DoModal, which blocks; callbacks registered beforehand through the driver act
 * on the dialog while it is up. An accepted choice leaves a lock on the data set, which passes to
 * whoever calls GetOpenData and is otherwise released with the dialog. Refusals are read from the
 * recorded message boxes, so tests that loop over cases clear these first.
 */
#include "export/qt/CDWQ9010.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>

#include "export/qt/CDWQ0030.h"
#include "export/qt/CDWQ0100.h"
#include "export/qt/CDWQ0101.h"
#include "export/qt/CDWQ0102.h"
#include "export/qt/testing/WqSelectTesting.h"
#include "platform/TarnView/ZVScreenshot.h"
#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::BopDatabase;
using testing::BopRecord;

class CDWQ9010Test : public testing::WqSelectTest {
protected:
    void SetUp() override {
        WqSelectTest::SetUp();
        // Three individuals, one of them with two fiscal years, and a corporation.
        k1 = AddDataSet("0001", "山田商店", "2023-01-01", "2023-12-31");
        // The older year is added first, so the latest year does not come out on top merely by
        // order of insertion.
        k2old = AddDataSet("0002", "佐藤工務店", "2022-01-01", "2022-12-31");
        k2 = AddDataSet("0002", "佐藤工務店", "2023-01-01", "2023-12-31");
        k3 = AddDataSet("0003", "鈴木農園", "2023-04-01", "2024-03-31");
        kCorp = AddDataSet("0100", "株式会社テスト", "2023-04-01", "2024-03-31", 1);
    }

    // Set up as the workflow controller does for a run.
    void SetUpAsTheRun(CDWQ9010& list, int selectMode = 1, const std::string& code = "") {
        // This filter keeps the corporation out of the list, leaving four rows of the five data
        // sets.
        list.SetBaseFilter("HojinKojinKubun = 2");
        list.SetHelpFlag(0);
        list.SetKivoInstall(1);
        list.SetOpenMode(2);
        list.SetSelectKey(selectMode, code);
    }

    std::vector<std::string> Codes(const CDWQ9010& list) {
        std::vector<std::string> codes;
        for (int r = 0; r < list.GetItemCount(); ++r) codes.push_back(list.GetItemText(r, 0));
        return codes;
    }
    // Gives 0 when no row is selected.
    int32_t Selected(const CDWQ9010& list) {
        int32_t key = 0;
        return list.GetSelectedDataKey(key) ? key : 0;
    }
    // A failed ASSERT leaves only this helper; the calling callback carries on with the old
    // selection.
    void Select(CDWQ9010& list, int64_t key) {
        int row = -1;
        ASSERT_TRUE(list.GetItemByDataKey(static_cast<int32_t>(key), row));
        list.SelectItem(row);
    }

    int64_t k1 = 0, k2old = 0, k2 = 0, k3 = 0, kCorp = 0;
    // Keeps a lock alive after the callback that took it has returned, so the data set is still in
    // use when Enter is pressed.
    TarnPtr<CVelkXQMLock> heldLock;
};

TEST_F(CDWQ9010Test, ListsIndividualsInCodeOrderWithTheLatestYearFirst) {
    CDWQ9010 list;
    SetUpAsTheRun(list);
    std::vector<std::string> row0;
    // The callback must be registered before DoModal, which does not return until the dialog
    // closes.
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        for (int c = 0; c < 7; ++c) row0.push_back(list.GetItemText(0, c));
        list.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_EQ(list.GetWindowTextA(), "開く");
    EXPECT_THAT(Codes(list), ElementsAre("0001", "0002", "0002", "0003"));
    // Dates are shown in the Japanese era: 2023 is the fifth year of Reiwa, hence R05.
    EXPECT_THAT(row0, ElementsAre("0001", "山田商店", "R05.01.01", "R05.12.31", "個人", "未設定", "R06.01.10 09:30:00"));
    EXPECT_EQ(list.GetFilterRecord().HojinKojinKubun, 2);
    EXPECT_FALSE(list.GetFuncBar()->HasKey(VK_F1));
    for (int key : {114, 115, 116, VK_RETURN, VK_ESCAPE}) EXPECT_TRUE(list.GetFuncBar()->HasKey(key)) << key;
}

TEST_F(CDWQ9010Test, ALaunchedRunPreselectsItsBusiness) {
    struct Case {
        int selectMode;
        std::string code;
        int64_t* selected;
    } cases[] = {
        {2, "0002", &k2},  // the latest of its fiscal years
        {2, "0003", &k3},
        {2, "9999", &k1},  // not listed: the list's own first row
        {1, "0003", &k1},  // started by a person: no preselection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " mode " + std::to_string(c.selectMode));
        CDWQ9010 list;
        SetUpAsTheRun(list, c.selectMode, c.code);
        // Neither a key nor the 0 for no selection, so a callback that never ran cannot pass for a
        // result.
        int32_t selected = -1;
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            selected = Selected(list);
            list.PressKey(VK_ESCAPE);
        });
        list.DoModal();
        EXPECT_EQ(selected, *c.selected);
    }
}

TEST_F(CDWQ9010Test, OpensTheChosenDataSetAndHandsOverItsLock) {
    SetState(k3, "決算前に確認", 2, 1, 1);  // the export run opens it all the same
    CDWQ9010 list;
    SetUpAsTheRun(list, 2, "0003");
    EXPECT_EQ(list.DoModal(), IDOK);
    EXPECT_EQ(list.GetSelectDataKey(), k3);
    // From here on the lock belongs to the caller. It stays held until Release, even though the
    // dialog has already closed.
    CVelkXQMLock* lock = list.GetOpenData();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(CVelkXQMLock::IsHeldHere(database.id, k3));
    std::string server, db, location;
    list.GetConnect(server, db, location);
    EXPECT_EQ(server, testing::kServer);
    EXPECT_EQ(db, testing::kDatabase);
    EXPECT_EQ(location, database.location);
    lock->Release();
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k3));
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

TEST_F(CDWQ9010Test, ALockNobodyTookIsReleasedWithTheDialog) {
    {
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, "0001");
        EXPECT_EQ(list.DoModal(), IDOK);
        // The dialog has closed but its object still exists, and with it the lock. Leaving the
        // block destroys the object.
        EXPECT_TRUE(CVelkXQMLock::IsHeldHere(database.id, k1));
    }
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k1));
}

TEST_F(CDWQ9010Test, RefusalsShowThePlatformsReasonAndKeepTheListOpen) {
    // The cases share one database and their changes stay: k1 remains denied and k3 removed. Each
    // case therefore uses a different data set, and a new one must not rely on those two.
    struct Case {
        const char* name;
        std::function<void(CDWQ9010&)> before;  // run with the list up, before Enter
        const char* message;
        uint32_t style;
    } cases[] = {
        {"nothing selected", [&](CDWQ9010& l) { l.SelectItem(-1); }, "データが選択されていません。", MB_ICONEXCLAMATION},
        {"no access right",
         [&](CDWQ9010& l) {
             DenyAccess(k1);
             Select(l, k1);
         },
         "データにアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)", MB_ICONEXCLAMATION},
        {"removed meanwhile",
         [&](CDWQ9010& l) {
             Select(l, k3);
             // The data set is removed while its row is still on screen, so the list offers
             // something that no longer exists.
             RemoveDataSet(k3);
         },
         "データにアクセスできません。(削除された可能性があります。)", MB_ICONEXCLAMATION},
        {"in use here",
         [&](CDWQ9010& l) {
             CVelkXQMLock* held = nullptr;
             ASSERT_TRUE(CVelkXQMLock::Acquire(database.id, k2, &held));
             heldLock.reset(held);
             Select(l, k2);
         },
         "選択したデータは現在使用中です。", MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        CDWQ9010 list;
        SetUpAsTheRun(list);
        bool stayedOpen = false;
        size_t rowsAfter = 0;
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            c.before(list);
            list.PressKey(VK_RETURN);
            // Read between Enter and Esc, because after DoModal the dialog is closed in either
            // case.
            stayedOpen = list.isVisible();
            rowsAfter = static_cast<size_t>(list.GetItemCount());
            list.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(list.DoModal(), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.message);
        EXPECT_EQ(boxes.boxes[0].caption, testing::kTitle);
        EXPECT_EQ(boxes.boxes[0].style, c.style);
        if (std::string(c.name) == "removed meanwhile") {
            // Four individuals' rows less the removed one. The denied k1 still counts, since lack
            // of access does not hide a row.
            EXPECT_EQ(rowsAfter, 3u);  // the list was read again
        }
        heldLock.reset();
    }
}

TEST_F(CDWQ9010Test, AnUnreachableDatabaseIsNoConnection) {
    // Must be written before the dialog opens, as that is when the list is filled.
    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "NOPE", "DefSelectDatabase");
    CDWQ9010 list;
    SetUpAsTheRun(list);
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        EXPECT_EQ(list.GetItemCount(), 0);
        list.PressKey(VK_RETURN);
        list.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    // Exactly one message, the one for Enter: opening with an empty list shows none of its own.
    EXPECT_THAT(boxes.Texts(), ElementsAre("接続先が選択されていません。"));
}

TEST_F(CDWQ9010Test, AProtectedDataSetOpensOnlyWithItsPassword) {
    {
        TarnPtr<CVelkXQMServer> srv;
        TarnPtr<CVelkXQMAccess> access;
        ASSERT_TRUE(VelkXQMCreateInstance(VELKXQM_SERVER, srv.out()));
        srv->Initialize("TOLVE", "Wq70");
        srv->Connect(testing::kServer, 1);
        ASSERT_TRUE(srv->GetXQAccessByName(testing::kDatabase, access.out(), 0));
        ASSERT_TRUE(access->SetPassword(k3, "himitsu"));
        // The password is set over a separate connection, which is closed before the dialog makes
        // its own.
        srv->Disconnect();
    }
    // The wrong password comes first, so the second round also shows that a refused attempt does
    // not block a later one.
    for (const char* typed : {"machigai", "himitsu"}) {
        SCOPED_TRACE(typed);
        boxes.boxes.clear();
        driver.Answers().Set("CVelkXQMPWDConfirmDialog", "password", typed);
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, "0003");
        const int result = list.DoModal();
        if (std::string(typed) == "himitsu") {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(list.GetSelectDataKey(), k3);
            EXPECT_THAT(boxes.boxes, IsEmpty());
        } else {
            // The password dialog refuses, is cancelled, and the list stays until its Esc.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_THAT(boxes.Texts(), ElementsAre("パスワードが正しくありません。"));
            // A refused password must not leave the data set locked.
            EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k3));
        }
    }
}

TEST_F(CDWQ9010Test, OnlyOpenModeZeroAsksAboutANotableState) {
    SetState(k1, "決算前に確認", 0, 0, 0);
    // The three cases separate the two causes: in mode 0 the answer decides the result, while in
    // mode 2 the data set opens although the prepared answer would have declined.
    struct Case {
        int openMode;
        const char* ok;  // the confirmation's OK button: "1" pressed, "0" left alone (Esc)
        int result;
        bool asked;
    } cases[] = {{0, "0", IDCANCEL, true}, {0, "1", IDOK, true}, {2, "0", IDOK, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openMode) + " ok " + c.ok);
        driver.Answers().Set("CDWQ0030", "ok", c.ok);
        bool asked = false;
        std::string comment;
        driver.OnNextDialog("CDWQ0030", [&](CZVDialog& d) { comment = d.GetDlgItemTextA(CDWQ0030::IDC_COMMENT); });
        CDWQ9010 list;
        list.SetOpenMode(c.openMode);
        list.SetSelectKey(1, "");
        // The list is the context object, so Qt drops the connection when it is destroyed. The
        // flag is declared before the list and so outlives it.
        QObject::connect(qApp, &QApplication::focusChanged, &list, [&](QWidget*, QWidget* now) {
            // The confirmation is noticed by the focus moving into its window, whichever of its
            // controls receives it.
            if (now != nullptr && dynamic_cast<CDWQ0030*>(now->window()) != nullptr) asked = true;
        });
        EXPECT_EQ(list.DoModal(), c.result);
        EXPECT_EQ(asked, c.asked);
        if (c.asked && c.result == IDCANCEL) {
            EXPECT_EQ(comment, "決算前に確認");
        }
        EXPECT_EQ(CVelkXQMLock::IsHeldHere(database.id, k1), c.result == IDOK);
        // The lock was handed over, so the list will not release it. Left held, it would make the
        // next case find k1 in use.
        if (c.result == IDOK) list.GetOpenData()->Release();
    }
}

}  // namespace
}  // namespace wq
