// Whether the platform's business master differs from the data set's settings: identical
// records differ in nothing in either direction (readings kept in hiragana in the settings
// and in katakana on the platform included), one differing item is found in both, and the
// platform's direction takes the settings' value into the given record.
#include <gtest/gtest.h>

#include <string>

#include "data/CWQKanyosaki.h"
#include "dataset/BOPDATA.h"
#include "dataset/CWQData.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

class CWQDataBopChangedTest : public ::testing::Test {
protected:
    void SetUp() override { data_.CreateClass(); }

    // The settings of a business of that kind (1 corporation, 2 individual).
    void SetSettings(int32_t kind) {
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.HojinKojinKubun = kind;
        k.KomonsakiCode = "K001";
        k.CmUDRO_KomonsakiNameFurigana = "やまだ";
        k.CmEN16_KomonsakiName = "山田商店";
        k.CmUDRO_Yuubin1 = "150";
        k.CmUDRO_Yuubin2 = "0041";
        k.CmUDRO_AddressFuri1 = "しぶやく";
        k.CmUDRO_AddressFuri2 = "じんなん";
        k.CmUDRO_Address1 = "渋谷区";
        k.CmUDRO_Address2 = "神南一丁目";
        k.CmUDRO_SyoyuuTel1 = "03";
        k.CmUDRO_SyoyuuTel2 = "1234";
        k.CmUDRO_SyoyuuTel3 = "5678";
        k.CmUDRO_HoujinBangou = "1234567890123";
        k.CmUDRO_KojinBangou = "123456789012";
        k.CmUDRO_UserId = "U001";
        k.CmUDRO_SimeiFuri2 = "たろう";
        k.CmUDRO_Simei2 = "山田太郎";
        k.DaiYakusyoku = "代表取締役";
        k.CmUDRO_DaiYuubin1 = "151";
        k.CmUDRO_DaiYuubin2 = "0001";
        k.CmUDRO_DaiAddress = "新宿区";
        k.CmUDRO_DaiTel1 = "03";
        k.CmUDRO_DaiTel2 = "9999";
        k.CmUDRO_DaiTel3 = "0001";
        k.CmUDRO_YagoFurigana = "やまだや";
        k.CmUDRO_Yago = "山田屋";
    }

    // The platform's copy of the same business, written out as the platform holds it.
    static BOPDATA PlatformRecord(int32_t kind) {
        BOPDATA r;
        r.KomonsakiCode = "K001";
        r.KomonsakiNameFurigana = "ヤマダ";
        r.KomonsakiName = "山田商店";
        r.HojinKojinKubun = kind == 2 ? 1 : 0;
        r.Yuubin1 = "150";
        r.Yuubin2 = "0041";
        r.AddressFurigana = "シブヤクジンナン";
        r.Address = "渋谷区神南一丁目";
        r.Tel1 = "03";
        r.Tel2 = "1234";
        r.Tel3 = "5678";
        if (kind == 1)
            r.HoujinBangou = "1234567890123";
        else
            r.KojinBangou = "123456789012";
        r.HoujinUserId = "U001";
        r.KojinUserId = "U001";
        r.DaiSimeiFurigana = "タロウ";
        r.DaiSimei = "山田太郎";
        r.DaiYakusyoku = "代表取締役";
        r.DaiYuubin1 = "151";
        r.DaiYuubin2 = "0001";
        r.DaiAddress = "新宿区";
        r.DaiTel1 = "03";
        r.DaiTel2 = "9999";
        r.DaiTel3 = "0001";
        r.YagoFurigana = "ヤマダヤ";
        r.Yago = "山田屋";
        return r;
    }

    testing::ScopedRegistryHome home_;
    CWQData data_;
};

TEST_F(CWQDataBopChangedTest, IdenticalRecordsDifferInNothingInEitherDirection) {
    for (int32_t kind : {1, 2}) {
        for (int32_t direction : {1, 0}) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(direction));
            SetSettings(kind);
            BOPDATA platform = PlatformRecord(kind);
            EXPECT_EQ(data_.IsBopDataChanged(platform, direction), 0);
        }
    }
}

TEST_F(CWQDataBopChangedTest, OneDifferingItemIsFoundAndThePlatformsDirectionTakesTheSettingsValue) {
    for (int32_t direction : {1, 0}) {
        SCOPED_TRACE(direction);
        SetSettings(2);
        BOPDATA platform = PlatformRecord(2);
        platform.Tel3 = "0000";
        EXPECT_EQ(data_.IsBopDataChanged(platform, direction), 1);
        EXPECT_EQ(platform.Tel3, direction == 1 ? "5678" : "0000");
    }
}

}  // namespace
}  // namespace wq
