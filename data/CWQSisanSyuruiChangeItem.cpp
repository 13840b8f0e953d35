// The asset-type item conversions. Keys are tested in a fixed order: each display text's
// own key comes before any other key it contains, so every display text converts back to
// its code ("リース期間定額法" holds 定額 but finds リース first).
#include "data/CWQSisanSyuruiChangeItem.h"

#include <utility>
#include <vector>

#include "text/Cp932.h"
#include "text/TrimRight.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

struct Key {
    const char* text;
    int32_t code;
};

// The keys are the first two characters of the display texts, so 有形 alone and 有形固定資産 both give 1.
const std::vector<Key> kBunriuKeys = {{"有形", 1}, {"無形", 2}, {"投資", 3}, {"繰延", 4}};
// Both spellings of "none" give 0. 除却日まで償却 holds neither of them nor 期首簿価, and gives 2.
const std::vector<Key> kJhokyakuKeys = {{"なし", 0}, {"無し", 0}, {"期首簿価", 1}, {"除却日", 2}};
const std::vector<Key> kHouhouKeys = {{"償却なし", 0}, {"定率", 1}, {"リース", 5}, {"定額", 2},
                                      {"均等", 3},     {"一時", 4}, {"任意", 6}};
// 非償却 contains 償却, so it has to be tested first; the other way round 非償却資産 would give 1.
const std::vector<Key> kKubunKeys = {{"非償却", 2}, {"償却", 1}};

// In this and the following lists the position is the code, so an entry may not be moved. The
// empty text at 0 holds the place of a code that has no display text.
const std::vector<const char*> kBunriuTexts = {"", "有形固定資産", "無形固定資産", "投資等", "繰延資産"};
const std::vector<const char*> kJhokyakuTexts = {"除却なし", "期首簿価で除却", "除却日まで償却"};
const std::vector<const char*> kHouhouTexts = {"償却なし", "定率法",           "定額法",  "均等償却",
                                               "一時償却", "リース期間定額法", "任意償却"};
// The leading digit is what the conversion back reads.
const std::vector<const char*> kSyuruiTexts = {"0(申告なし)", "1(構築物)",         "2(機械及び装置)",    "3(船舶)",
                                               "4(航空機)",   "5(車両及び運搬具)", "6(工具器具及び備品)"};
const std::vector<const char*> kSyuruiNames = {"申告なし", "構築物",         "機械及び装置",    "船舶",
                                               "航空機",   "車両及び運搬具", "工具器具及び備品"};
const std::vector<const char*> kKubunTexts = {"", "償却資産", "非償却資産"};

const char kFusei[] = "不正";
// Lies outside all the text lists, so it has no display text either.
constexpr int32_t kUnknown = 99;

// The code of the first key the text holds, or -1.
int32_t FindKey(const std::string& text, const std::vector<Key>& keys) {
    // The order of the keys decides, not where they stand in the text.
    for (const Key& k : keys) {
        if (text.find(k.text) != std::string::npos) return k.code;
    }
    return -1;
}

// The display text of a code, or null when the table has none (an empty entry is none).
const char* TextOf(const std::vector<const char*>& texts, int32_t code) {
    // The range is tested before the entry is looked at, and a negative code before the cast that
    // would make it huge. For the classification 4 gives 繰延資産, while 0, 5 and -1 give null.
    if (code < 0 || code >= static_cast<int32_t>(texts.size()) || *texts[static_cast<size_t>(code)] == '\0') {
        return nullptr;
    }
    return texts[static_cast<size_t>(code)];
}

// The width counts CP932 bytes: 投資等 takes 6, so a width of 12 adds 6 blanks.
std::string Pad(const char* text, size_t width) { return Cp932PadRight(text, width); }

}  // namespace

// Does not return, and its callers rely on that: without the throw ChangeBunriuKubun would give
// back -1 as a code. The code 0 is set only here, not on the mode errors of CheckMode.
void CWQSisanSyuruiChangeItem::DataError(const std::string& message) const {
    CWQException e = CreateException(message);
    e.SetCode(0);
    throw e;
}

void CWQSisanSyuruiChangeItem::CheckMode(int32_t mode, int32_t first, int32_t last) const {
    // Both ends are allowed. Text to code takes mode 0 only, code to text starts at 1.
    if (mode < first || mode > last) throw CreateException(Format("DATA CHANGE MODE ERROR [%d]", mode));
}

// ----- Asset classification -----

int32_t CWQSisanSyuruiChangeItem::ChangeBunriuKubun(const std::string& text, int32_t mode, int32_t) {
    // The third parameter has no name and no effect: a text without a key, an empty one included,
    // raises the error whatever is passed.
    WQ_TRY {
        CheckMode(mode, 0, 0);
        const std::string t = TrimRightBlanks(text);
        const int32_t code = FindKey(t, kBunriuKeys);
        if (code < 0) DataError(Format("資産分類区分 [%s]", t));
        return code;
    }
    WQ_CATCH("ChangeBunriuKubun()");
}

std::string CWQSisanSyuruiChangeItem::ChangeBunriuKubun(int32_t code, int32_t mode, int32_t strict) {
    // 12 bytes hold the longest text, the six characters of 有形固定資産.
    WQ_TRY {
        CheckMode(mode, 1, 1);
        if (const char* t = TextOf(kBunriuTexts, code)) return Pad(t, 12);
        if (strict == 1) DataError(Format("ERROR DATA [%d]", code));
        return Pad(kFusei, 12);
    }
    WQ_CATCH("ChangeBunriuKubun()");
}

// ----- Disposal method -----

int32_t CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou(const std::string& text, int32_t mode,
                                                                 int32_t strict) {
    // Only strict 1 raises the error; any other value gives 99, which the caller has to tell from
    // a real code.
    WQ_TRY {
        CheckMode(mode, 0, 0);
        const std::string t = TrimRightBlanks(text);
        const int32_t code = FindKey(t, kJhokyakuKeys);
        if (code >= 0) return code;
        if (strict == 1) DataError(Format("除却方法 [%s]", t));
        return kUnknown;
    }
    WQ_CATCH("ChangeFromStringJhokyakuHouhou()");
}

std::string CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou(int32_t code, int32_t mode, int32_t strict) {
    WQ_TRY {
        CheckMode(mode, 1, 1);
        if (const char* t = TextOf(kJhokyakuTexts, code)) return Pad(t, 14);
        if (strict == 1) DataError(Format("ERROR DATA [%d]", code));
        return Pad(kFusei, 8);
    }
    WQ_CATCH("ChangeFromStringJhokyakuHouhou()");
}

// ----- Depreciation method -----

int32_t CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou(const std::string& text, int32_t mode, int32_t strict) {
    WQ_TRY {
        CheckMode(mode, 0, 0);
        const std::string t = TrimRightBlanks(text);
        const int32_t code = FindKey(t, kHouhouKeys);
        if (code >= 0) return code;
        if (strict == 1) DataError(Format("償却方法が不正です。 [%s]", t));
        return kUnknown;
    }
    WQ_CATCH("ChangeShoukyakuHouhou()");
}

std::string CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou(int32_t code, int32_t mode, int32_t strict) {
    // 16 bytes are exactly the eight characters of リース期間定額法.
    WQ_TRY {
        CheckMode(mode, 1, 1);
        if (const char* t = TextOf(kHouhouTexts, code)) return Pad(t, 16);
        if (strict == 1) DataError(Format("ERROR DATA [%d]", code));
        return Pad(kFusei, 16);
    }
    WQ_CATCH("ChangeShoukyakuHouhou()");
}

// ----- Kind of depreciable asset -----

int32_t CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui(const std::string& text, int32_t mode,
                                                                 int32_t strict) {
    // No key words here: the first character decides. "3(船舶)" gives 3, and a blank text or one
    // that starts with no digit gives 0. The digits 7 to 9 have no kind, so they raise the error
    // or give 99.
    WQ_TRY {
        CheckMode(mode, 0, 0);
        const std::string t = TrimRightBlanks(text);
        if (t.empty()) return 0;
        const int32_t digit = t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
        if (digit <= 6) return digit;
        if (strict == 1) DataError(Format("償却資産用資産種類 [%s]", t));
        return kUnknown;
    }
    WQ_CATCH("ChangeItemShoukyakuSisanSyurui()");
}

std::string CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui(int32_t code, int32_t mode, int32_t strict) {
    // Mode 1 gives the text with its digit, mode 2 the bare name. The longest name has eight
    // characters, 16 bytes; digit and brackets add 3, hence 19.
    WQ_TRY {
        CheckMode(mode, 1, 2);
        const size_t width = mode == 1 ? 19 : 16;
        if (const char* t = TextOf(mode == 1 ? kSyuruiTexts : kSyuruiNames, code)) return Pad(t, width);
        if (strict == 1) DataError(Format("ERROR DATA [%d]", code));
        return Pad(kFusei, width);
    }
    WQ_CATCH("ChangeItemShoukyakuSisanSyurui()");
}

// ----- Depreciation class -----

int32_t CWQSisanSyuruiChangeItem::ChangeShoukyakukubun(const std::string& text, int32_t mode, int32_t) {
    // As with the classification, the last parameter is ignored and a text without a key is an
    // error.
    WQ_TRY {
        CheckMode(mode, 0, 0);
        const std::string t = TrimRightBlanks(text);
        const int32_t code = FindKey(t, kKubunKeys);
        if (code < 0) DataError(Format("償却区分 [%s]", t));
        return code;
    }
    WQ_CATCH("ChangeShoukyakukubun()");
}

std::string CWQSisanSyuruiChangeItem::ChangeShoukyakukubun(int32_t code, int32_t mode, int32_t strict) {
    // Code 0 has an empty entry and counts as unknown. 10 bytes hold 非償却資産; 償却資産 gets two blanks.
    WQ_TRY {
        CheckMode(mode, 1, 1);
        if (const char* t = TextOf(kKubunTexts, code)) return Pad(t, 10);
        if (strict == 1) DataError(Format("ERROR DATA [%d]", code));
        return Pad(kFusei, 10);
    }
    WQ_CATCH("ChangeShoukyakukubun()");
}

}  // namespace wq
