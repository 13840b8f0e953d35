// Group titles and group totals of the statement grouped by asset type: a title line
// before each group, its total lines after it, the lump-sum rows behind the last group.
// Titles and labels are CP932-byte limited texts; amounts yen.
#include "export/CWQOutPutBaseB30.h"

#include <utility>

#include "text/Cp932.h"
#include "model/KANYOSAKI.h"

namespace wq {

namespace {

const char kBadSyuukei[] = "集計条件に不正です。";
const char kBadJyokyaku[] = "除却区分の取得に失敗しました。";
const char kLookupError[] = "LOOKUP ERROR (_m_GoukeiMap)";
const char kSonotaHeading[] = "【その他（資産種類）】";
const char kSonotaTitle[] = "その他（資産種類）";
const char kMark[] = "○";
const char kKakkoOpen[] = "【";
const char kKakkoClose[] = "】";
// The order matches the indexes of GOUKEIBLOCK's Part: 0 takes each asset of the group, 1 those
// disposed of by the calculation date, 2 the rest.
const char* const kPartLabels[3] = {"合計", "除却合計", "期末合計"};

// Room of a totals part's title and label, in CP932 bytes, with the terminator's byte.
constexpr size_t kTitleRoom = 31;
constexpr size_t kLabelRoom = 35;

// The three setting readers count levels from 1, while SyuukeiKey below counts from 0, so callers
// that hold a key level pass level + 1.
int32_t SyuukeiKubun(const KANYOSAKI& k, int32_t level) {
    return level == 1 ? k.BepSyuukeiKubun1 : level == 2 ? k.BepSyuukeiKubun2 : k.BepSyuukeiKubun3;
}

int32_t SyuukeiUmu(const KANYOSAKI& k, int32_t level) {
    return level == 1 ? k.BepSyuukeiUmu1 : level == 2 ? k.BepSyuukeiUmu2 : k.BepSyuukeiUmu3;
}

int32_t Kaipage(const KANYOSAKI& k, int32_t level) {
    return level == 1 ? k.BepKaipage1 : level == 2 ? k.BepKaipage2 : k.BepKaipage3;
}

const std::string& SyuukeiKey(const SISANLINE* data, int32_t level) {
    return level == 0 ? data->SyuukeiKey1 : level == 1 ? data->SyuukeiKey2 : data->SyuukeiKey3;
}

// Searching backwards from position 0 can match only at the start, so this is a plain starts-with
// test.
bool IsSonota(const std::string& key) { return key.rfind(kMark, 0) == 0; }

// An asset without a type record groups under its mark, titled as the "other" group.
std::string TypeCode(const SISANLINE* data) {
    return data->SisanSyuruiRecord != nullptr ? data->SisanSyuruiRecord->Code : data->SyuukeiKey1;
}

std::string TypeTitle(const SISANLINE* data) {
    if (data->SisanSyuruiRecord == nullptr) return kSonotaTitle;
    return data->SisanSyuruiRecord->Code + " " + data->SisanSyuruiRecord->Name;
}

}  // namespace

// Works in two passes over the asset lines. The first adds the amounts into the group blocks and
// inserts titles; the second inserts the total lines. The blocks must be filled first, because a
// total line copies its block's figures when it is made. The lines must arrive sorted so that
// equal grouping keys stand together: a group that came back later would get a second title and
// its full totals again.
void CWQOutPutBaseB30::AddGoukeiData() {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        // Grouped without group totals there is nothing to insert, but the small-amount
        // summary the user asked for still belongs in the statement.
        if (k.BepSyuukeiKubun1 != 1 || k.BepSyuukeiUmu1 != 1) {
            AddShougakuData();
            return;
        }

        std::vector<std::unique_ptr<PRLINE>> ikkatu;
        std::vector<std::unique_ptr<PRLINE>> rest;
        for (auto& line : _m_LineArray) {
            (line->GyouKubun == GYOU_IKKATUGOUKEI ? ikkatu : rest).push_back(std::move(line));
        }
        _m_LineArray = std::move(rest);

        std::string previous[3];
        for (int32_t j = 0; j < GetLineCount(); ++j) {
            PRLINE* line = _m_LineArray[static_cast<size_t>(j)].get();
            if (line->GyouKubun != GYOU_SISAN) continue;
            _fnGoukeiKasan(line);
            for (int32_t level = 0; level < 3; ++level) {
                if (SyuukeiKey(line->SisanData, level) == previous[level]) continue;
                // The titles push the asset line down by their number. Moving j along keeps it on
                // that same asset; otherwise the loop would meet the asset again and add its
                // amounts twice.
                j += _fnAddtitleMain(j, level);
                // All three keys are renewed together, because a change at one level also reissues
                // the titles of the levels below it, even where their own keys stayed the same.
                for (int32_t l = 0; l < 3; ++l) previous[l] = SyuukeiKey(line->SisanData, l);
                break;
            }
        }

        PRLINE* before = nullptr;
        int32_t beforeIndex = 0;
        for (int32_t c = 0; c < GetLineCount(); ++c) {
            PRLINE* line = _m_LineArray[static_cast<size_t>(c)].get();
            if (line->GyouKubun == GYOU_SISAN) {
                // The first asset is compared with itself, finds no changed key and so closes no
                // group.
                if (before == nullptr) {
                    before = line;
                    beforeIndex = c;
                }
                // Totals go in behind the previous asset, ahead of the titles already standing
                // before this one. With title, T1, T2, title, K1 at 0 to 4 and three totals for
                // the first group, they land at 3 to 5 and c moves from 4 to 7, where K1 now
                // stands. beforeIndex must therefore be taken after this step.
                c += _fnInsertGoukei(c, before, beforeIndex);
                before = line;
                beforeIndex = c;
            }
            // No later asset exists to close the last group, so it is closed here. Adding the
            // count puts c on the new last line, which ends the loop.
            if (c == GetLineCount() - 1) c += _fnAddLastGoukei(_m_LineArray[static_cast<size_t>(c)].get());
        }

        for (auto& line : ikkatu) _m_LineArray.push_back(std::move(line));
        AddShougakuData();
    }
    WQ_CATCH("AddGoukeiData()");
}

// Adds one asset to the block of each active level and notes the block keys on the line, where the
// second pass of AddGoukeiData reads them to find the totals to insert.
void CWQOutPutBaseB30::_fnGoukeiKasan(PRLINE* line) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        const SISANLINE* data = line->SisanData;
        std::string key;
        for (int32_t level = 1; level <= 3; ++level) {
            const int32_t kubun = SyuukeiKubun(k, level);
            if (kubun != 0 && kubun != 1) throw CreateException(kBadSyuukei);
            if (level == 1) {
                // The key is still empty here and comes back unchanged, so slot 0 is not set and
                // the levels use slots 1 to 3.
                key = _fnGoukeiKasanMeisaiSisanBunrui(line, key);
                if (!key.empty()) SetGoukeiKey(line, 0, key);
            }
            if (kubun == 1 && SyuukeiUmu(k, level) == 1) {
                // The key grows from level to level, which gives each level a block of its own:
                // type 01 with levels 1 and 2 totalled yields "01" and then "0101". A level
                // without totals adds nothing and leaves its slot unset.
                key += TypeCode(data);
                _fnGoukeiKasanMeisai(line, key, TypeTitle(data));
                SetGoukeiKey(line, level, key);
            }
        }
    }
    WQ_CATCH("_fnGoukeiKasan()");
}

std::string CWQOutPutBaseB30::_fnGoukeiKasanMeisaiSisanBunrui(PRLINE*, const std::string& key) {
    WQ_TRY { return key; }
    WQ_CATCH("_fnGoukeiKasanMeisaiSisanBunrui()");
}

// Each asset is added to part 0 and to exactly one of parts 1 and 2, so the first total equals the
// sum of the other two: 100 kept and 20 sold give 120, 20 and 100. The block is created by the
// first asset that brings its key.
void CWQOutPutBaseB30::_fnGoukeiKasanMeisai(PRLINE* line, const std::string& key, const std::string& title) {
    WQ_TRY {
        if (key.empty()) return;
        GOUKEIBLOCK* block = FindGoukei(key);
        if (block == nullptr) {
            auto made = std::make_unique<GOUKEIBLOCK>();
            const std::string framed = Cp932Cut(kKakkoOpen + title + kKakkoClose, kTitleRoom);
            for (size_t p = 0; p < 3; ++p) {
                made->Part[p].Title = framed;
                made->Part[p].Label = Cp932Cut(kPartLabels[p], kLabelRoom);
            }
            block = made.get();
            // The map owns the block and the array keeps a plain pointer in order of first
            // appearance. Moving the unique_ptr does not move the block, so the pointer taken just
            // before stays valid.
            _m_GoukeiMap.emplace(key, std::move(made));
            _m_GoukeiArray.push_back(block);
        }
        const SISANLINE* copy = line->SisanData;
        block->Part[0].Flag = 1;
        SisanGoukeiCalc(copy, &block->Part[0].Goukei);
        const int32_t kubun = copy->JyokyakuKubunCalc;
        size_t part = 2;
        if (kubun == 0 || kubun == 1) {
            part = 2;
        } else if (kubun >= 2 && kubun <= 5) {
            // For these kinds the calculation date decides: an asset whose disposal does not yet
            // count by then goes into the year-end part.
            part = IsJyokyakuZumi(Kanyosaki().BepKeisanSiteibi.ymd, copy) == 1 ? 1 : 2;
        } else {
            throw CreateException(kBadJyokyaku);
        }
        SisanGoukeiCalc(copy, &block->Part[part].Goukei);
        block->Part[part].Flag = 1;
    }
    WQ_CATCH("_fnGoukeiKasanMeisai()");
}

// Inserts the titles from the changed level down to the innermost and returns how many were made,
// which can be 0. The line pointer survives the insertions because the array holds pointers to the
// lines, not the lines themselves.
int32_t CWQOutPutBaseB30::_fnAddtitleMain(int32_t index, int32_t level) {
    WQ_TRY {
        PRLINE* line = GetLineDataPtr(index);
        // Each title goes in front of the asset line, below the titles of higher levels.
        int32_t added = 0;
        for (int32_t l = level; l < 3; ++l) added += _fnAddtitle(line, index + added, l);
        return added;
    }
    WQ_CATCH("_fnAddtitleMain()");
}

int32_t CWQOutPutBaseB30::_fnAddtitle(PRLINE* line, int32_t index, int32_t level) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        const std::string& key = SyuukeiKey(line->SisanData, level);
        if (key.empty()) return 0;
        if (SyuukeiKubun(k, level + 1) != 1) return 0;
        const std::string heading =
            IsSonota(key) ? std::string(kSonotaHeading) : kKakkoOpen + TypeTitle(line->SisanData) + kKakkoClose;
        auto title = NewLine(GYOU_TITLE);
        title->TextMap = std::make_unique<PRTEXTMAP>();
        (*title->TextMap)[item::TitleHeading] = heading;
        (*title->TextMap)[item::GoukeiTitle] = "";
        (*title->TextMap)[item::GoukeiLabel] = "";
        title->KaipageFlag = Kaipage(k, level + 1) == 1 ? 1 : 0;
        _m_LineArray.insert(_m_LineArray.begin() + index, std::move(title));
        return 1;
    }
    WQ_CATCH("_fnAddtitle()");
}

// Collects the keys of the groups that end between the previous asset and the one at index,
// innermost first, so that inner totals print before outer ones. A change at level 1 closes levels
// 3, 2 and 1; a change at level 3 closes only level 3. Without a change lowest stays 4 and the
// list stays empty.
void CWQOutPutBaseB30::_fnMakeIndexArray(std::vector<std::string>& keys, int32_t index, PRLINE* previous) {
    WQ_TRY {
        keys.clear();
        if (previous == nullptr || !previous->GoukeiKey) return;
        if (Kanyosaki().BepSyuukeiKubun1 > 4) throw CreateException(kBadSyuukei);
        const SISANLINE* now = GetLineDataPtr(index)->SisanData;
        const SISANLINE* before = previous->SisanData;
        int32_t lowest = 4;
        if (now->SyuukeiKey1 != before->SyuukeiKey1) {
            lowest = 1;
        } else if (now->SyuukeiKey2 != before->SyuukeiKey2) {
            lowest = 2;
        } else if (now->SyuukeiKey3 != before->SyuukeiKey3) {
            lowest = 3;
        }
        for (int32_t e = 3; e >= lowest; --e) {
            // The slots come from the previous line, since it is that line's groups that are
            // ending. Levels without totals have empty slots and are passed over.
            const std::string& key = (*previous->GoukeiKey)[static_cast<size_t>(e)];
            if (!key.empty()) keys.push_back(key);
        }
    }
    WQ_CATCH("_fnMakeIndexArray()");
}

int32_t CWQOutPutBaseB30::_fnInsertGoukei(int32_t index, PRLINE* previous, int32_t previousIndex) {
    WQ_TRY {
        std::vector<std::string> keys;
        _fnMakeIndexArray(keys, index, previous);
        int32_t added = 0;
        for (const std::string& key : keys) {
            GOUKEIBLOCK* block = FindGoukei(key);
            if (block == nullptr) throw CreateException(kLookupError);
            // The running count places each block's lines behind those of the block before it.
            added += _fnMakeGoukeiLines(block, previousIndex + 1 + added);
        }
        return added;
    }
    WQ_CATCH("_fnInsertGoukei()");
}

// Closes every group the last line belongs to, whatever its level, again from the innermost
// outwards.
int32_t CWQOutPutBaseB30::_fnAddLastGoukei(PRLINE* line) {
    WQ_TRY {
        if (line == nullptr || !line->GoukeiKey) return 0;
        const PRGOUKEIKEY keys = *line->GoukeiKey;
        int32_t added = 0;
        for (int32_t e = 3; e >= 0; --e) {
            const std::string& key = keys[static_cast<size_t>(e)];
            if (key.empty()) continue;
            GOUKEIBLOCK* block = FindGoukei(key);
            if (block == nullptr) throw CreateException(kLookupError);
            // The line count is read afresh for each block, so each one is appended behind the
            // totals just added.
            added += _fnMakeGoukeiLines(block, GetLineCount());
        }
        return added;
    }
    WQ_CATCH("_fnAddLastGoukei()");
}

// With disposal totals split, a group that disposed of nothing shows its year-end total
// alone, and that line carries the group's title; a group with disposals shows the title
// on its first total only.
int32_t CWQOutPutBaseB30::_fnMakeGoukeiLines(GOUKEIBLOCK* block, int32_t at) {
    // 0 makes only the overall total and 1 leaves out the parts that took no asset. With 2 all
    // three lines appear even for a group without disposals, and each then carries the title.
    const int32_t split = Kanyosaki().BepSyukeiJyokyakuKubun;
    const bool disposed = block->Part[1].Flag == 1;
    int32_t added = 0;
    for (int32_t p = 0; p <= 2; ++p) {
        if (split == 1) {
            // Without disposals the overall and year-end figures are the same, so the loop jumps
            // straight to the year-end part.
            if (!disposed && p < 2) p = 2;
            if (block->Part[static_cast<size_t>(p)].Flag == 0) continue;
        }
        GOUKEIPART& part = block->Part[static_cast<size_t>(p)];
        auto line = NewLine(GYOU_GOUKEI);
        line->TextMap = std::make_unique<PRTEXTMAP>();
        (*line->TextMap)[item::TitleHeading] = "";
        (*line->TextMap)[item::GoukeiTitle] = disposed && p != 0 ? std::string() : part.Title;
        (*line->TextMap)[item::GoukeiLabel] = part.Label;
        // The line gets its own copy of the totals, and SisanData points into it, so the column
        // builders can read a total line like an asset line.
        line->OwnSisan = std::make_unique<SISANLINE>(part.Goukei);
        line->SisanData = line->OwnSisan.get();
        // The plain pointer is kept because line is empty once it has been moved into the array.
        PRLINE* placed = line.get();
        _m_LineArray.insert(_m_LineArray.begin() + at + added, std::move(line));
        ++added;
        MakeLineData(placed);
        if (split == 0) break;
    }
    return added;
}

}  // namespace wq
