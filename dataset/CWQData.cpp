// The data set: creation, links and deletion of the objects it owns.
#include "dataset/CWQData.h"

#include <memory>
#include <utility>

#include "core/CKivoMDB.h"
#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQRireki.h"
#include "data/CWQSisanSyurui.h"
#include "forms/CWQBeppyouForms.h"
#include "forms/CWQHoujinzei.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "records/ReadShareChecks.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

// Stores the new object in its member as soon as it exists, so a failure later in the
// creation still finds it to delete.
template <class T, class... Args>
T* Create(T*& member, Args&&... args) {
    member = new T(std::forward<Args>(args)...);
    return member;
}

template <class T>
void Delete(T*& member) {
    delete member;
    member = nullptr;
}

}  // namespace

CWQData::~CWQData() {
    try {
        DeleteClass();
        m_BopDataUsers.clear();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQData");
        e.Show();
    }
}

int32_t CWQData::LoadBopDataUser(const std::string& key, int32_t number) {
    m_BopDataUsers.clear();
    CKivoMDB client;
    return client.GetBopDataUser(key, number, m_BopDataUsers);
}

int32_t CWQData::IsKeisanSyoriHouhou() const {
    const int32_t mode = CVelkOEMInfo::GetOEMMode();
    return mode == 1 || mode == 2 ? 1 : 0;
}

void CWQData::CreateClass() {
    try {
        CreateObjects();
    } catch (CWQException& e) {
        AddTrace(e, "CreateClass()");
        DeleteClass();
        throw CWQException(e);
    } catch (...) {
        DeleteClass();
        throw;
    }
}

const KANYOSAKI* CWQData::GetSettings() const {
    return m_pKanyosaki != nullptr ? m_pKanyosaki->GetData() : nullptr;
}

// Each object is linked as soon as it exists, in the order the tables depend on each
// other: settings and calculator first, code tables before the tables linking to them.
void CWQData::CreateObjects() {
    Create(m_pDB, kWqProductKey, kWqProgramKey);

    CWQKanyosaki* kanyosaki = Create(m_pKanyosaki);
    kanyosaki->SetDB(m_pDB);

    Create(m_pYMDCalc)->SetWQData(this);
    kanyosaki->SetYMDCalc(m_pYMDCalc);

    Create(m_pHonsiten)->SetDB(m_pDB);
    Create(m_pBumon)->SetDB(m_pDB);
    Create(m_pGensonGroup)->SetDB(m_pDB);

    CWQTiiki* tiiki = Create(m_pTiiki);
    tiiki->SetDB(m_pDB);
    tiiki->SetKanyosaki(m_pKanyosaki);
    tiiki->SetYMDCalc(m_pYMDCalc);

    Create(m_pSisanSyurui)->SetDB(m_pDB);
    // New assets take their type's split of expenses: it is held to the assets' rule.
    m_pSisanSyurui->SetRowCheck(
        [](const CheckedColumnReader& reader, const SISANSYURUI& r) { CheckExpenseSplit(reader, r); });

    CWQIkkatuMeisai* meisai = Create(m_pIkkatuMeisai);
    meisai->SetKanyosaki(m_pKanyosaki);
    meisai->SetYMDCalc(m_pYMDCalc);
    meisai->SetDB(m_pDB);
    meisai->SetHonsiten(m_pHonsiten);
    meisai->SetBumon(m_pBumon);
    meisai->SetDB(m_pDB);

    CWQIkkatuGoukei* goukei = Create(m_pIkkatuGoukei);
    goukei->SetData(this);
    goukei->SetIkkatuMeisai(m_pIkkatuMeisai);
    goukei->SetKanyosaki(m_pKanyosaki);
    goukei->SetYMDCalc(m_pYMDCalc);
    goukei->SetDB(m_pDB);

    CWQSisan* sisan = Create(m_pSisan);
    sisan->SetData(this);
    sisan->SetDB(m_pDB);
    CWQShougakuSisan* shougaku = Create(m_pShougakuSisan);
    shougaku->SetData(this);
    shougaku->SetDB(m_pDB);
    CWQLeaseSisan* lease = Create(m_pLeaseSisan);
    lease->SetData(this);
    lease->SetDB(m_pDB);

    CWQRireki* rireki = Create(m_pRireki);
    rireki->SetSisan(m_pSisan);
    rireki->SetIkkatuMeisai(m_pIkkatuMeisai);
    rireki->SetSisanSyurui(m_pSisanSyurui);
    rireki->SetShougakuSisan(m_pShougakuSisan);
    rireki->SetLeaseSisan(m_pLeaseSisan);

    CWQHoujinzei* houjinzei = Create(m_pHoujinzei);
    houjinzei->SetKanyosaki(m_pKanyosaki);
    houjinzei->SetIkkatuGoukei(m_pIkkatuGoukei);
    houjinzei->SetDB(m_pDB);

    // A record still linked to is never removed: the links would point at freed memory.
    const std::pair<CWQCodeData*, ColumnLink> linked[] = {{m_pHonsiten, ColumnLink::Honsiten},
                                                           {m_pBumon, ColumnLink::Bumon},
                                                           {m_pGensonGroup, ColumnLink::GensonGroup},
                                                           {m_pTiiki, ColumnLink::Tiiki},
                                                           {m_pSisanSyurui, ColumnLink::SisanSyurui}};
    for (const auto& [table, link] : linked) {
        table->SetRecordUser([this, link = link](const CODEHEADER& r) { return CodeRecordUser(r, link); });
    }

#define WQ_CREATE_BEPPYOU(form) Create(m_pBeppyou##form)->SetData(this);
    WQ_BEPPYOU_FORMS(WQ_CREATE_BEPPYOU)
#undef WQ_CREATE_BEPPYOU
}

// Deleted in member order. No destructor follows a link into another table, so the
// order does not depend on the links.
void CWQData::DeleteClass() {
    WQ_TRY {
        Delete(m_pDB);
        Delete(m_pKanyosaki);
        Delete(m_pHonsiten);
        Delete(m_pBumon);
        Delete(m_pGensonGroup);
        Delete(m_pTiiki);
        Delete(m_pSisanSyurui);
        Delete(m_pIkkatuMeisai);
        Delete(m_pIkkatuGoukei);
        Delete(m_pSisan);
        Delete(m_pRireki);
        Delete(m_pYMDCalc);
        Delete(m_pHoujinzei);
#define WQ_DELETE_BEPPYOU(form) Delete(m_pBeppyou##form);
        WQ_BEPPYOU_FORMS(WQ_DELETE_BEPPYOU)
#undef WQ_DELETE_BEPPYOU
        Delete(m_pShougakuSisan);
        Delete(m_pLeaseSisan);
    }
    WQ_CATCH("DeleteClass()");
}

}  // namespace wq
