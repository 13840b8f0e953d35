// The texts of the lease and small-amount checks' codes.
#include "data/LeaseCheckReason.h"

#include <map>

namespace wq {

namespace {

// Zero is in neither table, so it would also get this error text; callers must rule out the
// no-error code first.
const char kOther[] = "入力内容に誤りがあります。";

// Looks up with find because the map is const and a missing code must not yield a null pointer,
// which std::string cannot be built from.
std::string ReasonOf(const std::map<int32_t, const char*>& reasons, int32_t code) {
    const auto it = reasons.find(code);
    return it != reasons.end() ? it->second : kOther;
}

}  // namespace

std::string LeaseCheckReason(int32_t code) {
    // Built once, on the first call. Entry order has no effect on the lookup, but a code listed
    // twice would silently keep its first text.
    static const std::map<int32_t, const char*> kReasons = {
        {1, "資産種類が登録されていません。"},
        {2, "本支店が登録されていません。"},
        {3, "部門が登録されていません。"},
        {4, "資産コードが入力されていません。"},
        {28, "リース資産区分に使えない資産種類です。"},
        {11, "契約開始日が正しくありません。"},
        {12, "契約終了日が正しくありません。"},
        {13, "支払開始日が正しくありません。"},
        {26, "支払開始日が契約期間の外です。"},
        {17, "解約日が正しくありません。"},
        {24, "解約日が契約期間の外です。"},
        {18, "支払回数が正しくありません。"},
        {37, "期首の支払回数がマイナスです。"},
        {22, "支払リース料が消費税額より小さくなっています。"},
        {15, "支払リース料総額が消費税額の総額より小さくなっています。"},
        {16, "期首の支払リース料残高が消費税額の残高より小さくなっています。"},
        {30, "支払リース料総額が大きすぎます。"},
        {43, "現在価値が大きすぎます。"},
        {44, "計上価額が大きすぎます。"},
        {29, "資産計上するリースの計上価額が0以下です。"},
        {23, "割引率がマイナスです。"},
        {42, "年利率がマイナスです。"},
        {32, "支払リース料がマイナスです。"},
        {33, "支払リース料の消費税額がマイナスです。"},
        {34, "支払リース料総額がマイナスです。"},
        {35, "支払リース料総額の消費税額がマイナスです。"},
        {36, "残価保証額がマイナスです。"},
        {38, "期首の支払リース料残高がマイナスです。"},
        {39, "期首の支払リース料残高の消費税額がマイナスです。"},
        {40, "期首の元本相当額がマイナスです。"},
        {41, "期首の消費税債務がマイナスです。"},
    };
    return ReasonOf(kReasons, code);
}

// Numbered separately from the lease codes: 33 is a missing or invalid service date here, but a
// negative consumption tax on a lease payment in LeaseCheckReason, so the two tables cannot be
// merged.
std::string ShougakuCheckReason(int32_t code) {
    static const std::map<int32_t, const char*> kReasons = {
        {33, "事業供用年月日が入力されていないか、正しくありません。"},
        {34, "取得年月日が入力されていません。"},
        {35, "事業供用年月日が取得年月日より前です。"},
    };
    return ReasonOf(kReasons, code);
}

}  // namespace wq
