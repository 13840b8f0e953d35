// The direct open of a data set by server, database and data key, without the business
// list: the same checks as the list (access right, lock, password, data state), the
// access-log entry, and in the partner edition the partner platform told of the open.
// Every refusal is a box and the result 0, with nothing left held.
#include <string>

#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/ProgramTitle.h"
#include "core/WqOpenChecks.h"
#include "dataset/CWQData.h"
#include "dataset/DirectOpenTexts.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQManage/CVelkCOSE.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

namespace {

const char kLogFailure[] =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。";

// The partner component's objects: the opened data set's registration and the log.
constexpr int32_t kPartnerDataObject = 3;
constexpr int32_t kPartnerLogObject = 5;
// The kind of the partner's log entry for an opened data set.
constexpr int32_t kPartnerOpenLogKind = 6;

const char kOpenDone[] = "選択したデータの読込み処理を完了";

}  // namespace

std::string DirectOpenConnectionText(const std::string& server, const std::string& database, int32_t oemMode,
                                     bool wrongVersion) {
    std::string text = "(エラーメッセージ)\n接続先('" + server + "/" + database + "')への接続ができませんでした。\n(理由)\n";
    if (wrongVersion) return text + "データベースのバージョンが正しくありません。";
    return text + (oemMode == 2 ? "データベースが存在していないか、データベースへの利用権限がありません。"
                                : "データベースが存在していないか、データベースへのアクセス権限がありません。");
}

std::string DirectOpenRefusalText(WqOpenRefusal refusal, int32_t oemMode) {
    switch (refusal) {
        case WqOpenRefusal::NoRight:
            return oemMode == 2 ? "選択されているデータへアクセスできません。\n(利用権限を確認してください。)"
                                : "選択されているデータへアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認"
                                  "してください。)";
        case WqOpenRefusal::NotLoggedIn:
            return "選択されているデータへアクセスできません。\n((ミルテKivoのログイン状況を確認してください。)";
        case WqOpenRefusal::OtherProduct:
            return "選択されているデータにアクセスできません。\n(異なるプロダクトコードでミルテKivoにログインしています。"
                   "データを作成した時のプロダクトコードで、ミルテKivoにログインしているか確認してください。)";
        case WqOpenRefusal::Removed:
            return "選択されているデータは存在していません。\n(削除された可能性があります。)";
        case WqOpenRefusal::InUse:
            return kWqDataInUse;
        case WqOpenRefusal::None:
        case WqOpenRefusal::Other:
            break;
    }
    return {};
}

int32_t CWQData::DirectOpen(const std::string& serverName, const std::string& databaseName, int32_t dataKey,
                            IWqOpenPrompt& prompt) {
    WQ_TRY {
        std::string title;
        GetProgramTitle(title);
        auto box = [&](const std::string& text) { ShowMessageBox(text, title, MB_ICONEXCLAMATION); };
        // A data set opened afresh: whatever this object held before goes.
        DeleteClass();
        CreateClass();
        m_pDB->SetDataKey(dataKey);
        const int32_t oemMode = CVelkOEMInfo::GetOEMMode();

        // Released in this order on every path: the database description, the access
        // object, the server disconnected. The lock is kept here until every check has
        // passed, so a refusal never leaves the data set locked.
        TarnPtr<CVelkXQMServer> server;
        TarnPtr<CVelkXQMAccess> access;
        TarnPtr<CVelkXQMAccess> description;
        TarnPtr<CVelkXQMLock> lock;
        bool connected = false;
        struct Release {
            TarnPtr<CVelkXQMServer>& server;
            TarnPtr<CVelkXQMAccess>& access;
            TarnPtr<CVelkXQMAccess>& description;
            bool& connected;
            ~Release() {
                description.reset();
                access.reset();
                if (connected && server) server->Disconnect();
                server.reset();
            }
        } release{server, access, description, connected};

        if (VelkXQMCreateInstance(VELKXQM_SERVER, server.out()) != 1 || !server ||
            server->Initialize(kWqProductKey, kWqProgramKey) != 1 || server->Connect(serverName, 1) != 1) {
            box(DirectOpenConnectionText(serverName, databaseName, oemMode, false));
            return 0;
        }
        connected = true;
        if (server->GetXQAccessByName(databaseName, access.out(), 0) != 1 || !access) {
            box(DirectOpenConnectionText(serverName, databaseName, oemMode, false));
            return 0;
        }
        if (server->GetDatabaseByName(databaseName, description.out()) != 1 || !description)
            throw CreateException("LPVELKXQM_SERVER [GetDatabaseByName()] ERROR");
        // The stand-in's databases carry no version of their own: one that reports its
        // levels is one this program can read.
        uint8_t level1 = 0, level2 = 0;
        if (description->GetDatabaseLevel(level1, level2) != 1) {
            box(DirectOpenConnectionText(serverName, databaseName, oemMode, true));
            return 0;
        }

        // The data set itself: there, and this user's to open.
        TarnPtr<CVelkXQMData> data;
        if (access->CheckAccess(dataKey, 0) != 1 || access->GetData(dataKey, data.out(), 0) != 1 || !data) {
            const TarnErrorInfo error = TarnCreateErrorInfo();
            const WqOpenRefusal refusal = WqAccessRefusal(error.code);
            if (refusal == WqOpenRefusal::Other)
                MessageBoxInfo(error.message, 0);
            else
                box(DirectOpenRefusalText(refusal, oemMode));
            return 0;
        }
        data.reset();

        std::string location;
        access->GetDataSourceLocation(location);
        m_pDB->SetDBInfo(serverName, databaseName, location);

        const WqOpenRefusal locked = WqTakeDataLock(*access, dataKey, lock);
        if (locked != WqOpenRefusal::None) {
            box(DirectOpenRefusalText(locked, oemMode));
            return 0;
        }

        // A protected data set asks for its password in every edition.
        if (WqCheckDataPassword(*access, serverName, databaseName, dataKey, prompt) != 1) return 0;

        // The open is logged before anything is read; an open that cannot be logged does
        // not go on.
        if (oemMode == 2) {
            TarnPtr<CVelkCOSE> partner;
            int32_t written = 0;
            if (VelkCOSECreateInstance(kPartnerLogObject, partner.out()) == 1 && partner)
                written = partner->WriteLog(kPartnerOpenLogKind, kWqProgramKey, serverName, databaseName, dataKey,
                                            kOpenDone, 0);
            if (written != 1) {
                box(kLogFailure);
                return 0;
            }
        } else if (m_pDB->WriteLog(access.get(), "データ選択", kOpenDone, 0) != 1) {
            return 0;
        }

        if (WqCheckDataState(*access, dataKey, serverName, databaseName, prompt) != 1) return 0;

        if (oemMode == 2) {
            TarnPtr<CVelkCOSE> partner;
            if (VelkCOSECreateInstance(kPartnerDataObject, partner.out()) == 1 && partner)
                partner->RegisterOpenData(kWqProgramKey, serverName, databaseName, dataKey);
        }
        lock->AddRef();
        m_pDB->SetDataLock(lock.get());
        return 1;
    }
    WQ_CATCH("DirectOpen()");
}

}  // namespace wq
