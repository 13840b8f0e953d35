// Business records for the difference list's tests: one with every compared field set,
// and a guard that sets the view mask for a test and restores it. Test code only.
#pragma once

#include <cstdint>
#include <string>

#include "dataset/BOPDATA.h"
#include "platform/VelkXQManage/XqMaskMode.h"

namespace wq {

class ScopedViewMask {
public:
    explicit ScopedViewMask(int32_t mode) : saved_(TarnBWGetViewMaskMode()) { TarnBWSetViewMaskMode(mode); }
    ~ScopedViewMask() { TarnBWSetViewMaskMode(saved_); }

private:
    int32_t saved_;
};

// A record with every compared field set; tag makes two records differ in each text.
// Readings are full-width katakana, or hiragana, as the layout's normalisation leaves them.
inline BOPDATA ListItemRecord(int32_t kind, const std::string& tag, bool hiragana = false) {
    BOPDATA r;
    // Readings already in the normalised form: full-width, in the layout's kana.
    std::string fullTag = tag == "1" ? "１" : "２";
    auto reading = [&](const char* hira, const char* kata) { return (hiragana ? hira : kata) + fullTag; };
    r.KomonsakiCode = "K00" + tag;
    r.KomonsakiNameFurigana = reading("やまだ", "ヤマダ");
    r.KomonsakiName = "山田商店" + tag;
    r.HojinKojinKubun = kind;
    r.Yuubin1 = "150";
    r.Yuubin2 = "004" + tag;
    r.AddressFurigana = reading("しぶや", "シブヤ");
    r.Address = "渋谷区" + tag;
    r.Tel1 = "03";
    r.Tel2 = "1234";
    r.Tel3 = "567" + tag;
    r.MailAddress = "a" + tag + "@example.jp";
    r.HoujinBangou = "123456789012" + tag;
    r.JigyouNaiyou = "小売業" + tag;
    r.KessanTukiFlag = 1;
    r.KessanTuki = tag == "2" ? 9 : 3;
    r.HoujinUserId = "H" + tag;
    r.DaiSimeiFurigana = reading("たろう", "タロウ");
    r.DaiSimei = "山田太郎" + tag;
    r.DaiYakusyoku = "代表取締役" + tag;
    r.DaiYuubin1 = "151";
    r.DaiYuubin2 = "000" + tag;
    r.DaiAddressFurigana = reading("しんじゅく", "シンジュク");
    r.DaiAddress = "新宿区" + tag;
    r.DaiTel1 = "03";
    r.DaiTel2 = "9999";
    r.DaiTel3 = "000" + tag;
    r.KojinBangou = "12345678901" + tag;
    r.Syokugyou = "農業" + tag;
    r.KojinUserId = "P" + tag;
    r.YagoFurigana = reading("やまだや", "ヤマダヤ");
    r.Yago = "山田屋" + tag;
    r.JigyousyoYuubin1 = "152";
    r.JigyousyoYuubin2 = "000" + tag;
    r.JigyousyoAddressFurigana = reading("めぐろ", "メグロ");
    r.JigyousyoAddress = "目黒区" + tag;
    r.JigyousyoTel1 = "03";
    r.JigyousyoTel2 = "8888";
    r.JigyousyoTel3 = "000" + tag;
    return r;
}

}  // namespace wq
