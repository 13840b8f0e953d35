// The maintenance of the declaration regions in memory: adding regions (renaming and
// removing them are the code table's), attaching their statements and continuation
// pages, and reading and storing a region's declaration header. Nothing here touches the
// database; Write does.
#include <algorithm>
#include <memory>

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

using S = SINKOKUSHO;

// The entries a region takes over from the business's own data.
constexpr std::string S::*kOwnerEntries[] = {
    &S::CmUDRO_Yuubin1,     &S::CmUDRO_Yuubin2,      &S::CmUDRO_AddressFuri1,   &S::CmUDRO_Address1,
    &S::CmUDRO_AddressFuri2, &S::CmUDRO_Address2,    &S::CmUDRO_SyoyuuTel1,     &S::CmUDRO_SyoyuuTel2,
    &S::CmUDRO_SyoyuuTel3,  &S::CmUDRO_SimeiFuri1,   &S::CmUDRO_Simei1,         &S::CmUDRO_SimeiFuri2,
    &S::CmUDRO_Simei2,      &S::CmUDRO_YagouFuri,    &S::CmUDRO_Yagou,          &S::JigyouSyumoku,
    &S::SihontouKingaku,    &S::CmUDRO_SinkokuKakari1, &S::CmUDRO_SinkokuKakari2, &S::CmUDRO_KakariTel1,
    &S::CmUDRO_KakariTel2,  &S::CmUDRO_KakariTel3,   &S::CmUDRO_ZeirisiName1,   &S::CmUDRO_ZeirisiName2,
    &S::CmUDRO_ZeirisiTel1, &S::CmUDRO_ZeirisiTel2,  &S::CmUDRO_ZeirisiTel3,    &S::TansyukuUmu,
    &S::ZoukaUmu,           &S::HikazeiUmu,          &S::KazeihyoujunnUmu,      &S::TokubetuUmu,
    &S::ZeimuUmu,           &S::AoiroUmu,            &S::CmUDRO_UserId,         &S::CmUDRO_UserIdZeirishi,
    &S::CmUDRO_DaiFuri,     &S::CmUDRO_DaiSimei,     &S::CmUDRO_DaiYuubin1,     &S::CmUDRO_DaiYuubin2,
    &S::CmUDRO_DaiAddress,  &S::CmUDRO_DaiTel1,      &S::CmUDRO_DaiTel2,        &S::CmUDRO_DaiTel3,
    &S::DaiYakusyoku,
};

// The input modes of the entries taken over: "0" says the region shows the business's
// data rather than its own entry.
constexpr std::string S::*kOwnerInputModes[] = {
    &S::AddressInput,        &S::SimeInput,         &S::JigyouSyumokuInput, &S::JigyoukaisiYMDInput,
    &S::SinkokuKakariInput,  &S::ZeirisiNameInput,  &S::UmuInput,           &S::DaiInfoInput,
};

// A new, empty statement on the region's link for that form.
template <class Statement>
void Attach(std::unique_ptr<Statement>& link, CWQDB* db) {
    // Refusing a filled link protects the statement already there, with its entries and pages,
    // from being replaced by an empty one. As a free function this cannot use the table's
    // CreateException and throws the plain exception itself.
    if (link) throw CWQException("EXIST FORM");
    link = std::make_unique<Statement>();
    link->SetDB(db);
}

}  // namespace

// Gives the table's own region, not a copy, so callers write straight into it. The statement, page
// and print option methods go through here and share this error text; the header methods below
// test the code themselves and name it in their message.
TIIKI& CWQTiiki::FindRegion(const std::string& code) const {
    if (!IsExist(code)) throw CreateException("NOT EXIST TIIKI CODE");
    return *GetTiikiData(code);
}

// Returns 1 when the region is added and 0 when the code is taken or its length is refused, so
// neither case is an exception and the table stays as it was. The region is filled completely
// while this method still owns it. Only then does it move to the records, and the map table is
// remade last, when the new record is already among them.
int32_t CWQTiiki::Insert(const std::string& code, const std::string& name) {
    WQ_TRY {
        // A code outside the table's lengths would make the data set fail its next load.
        if (IsExist(code) || !IsCodeInLimits(code)) return 0;
        auto region = std::make_unique<TIIKI>();
        InitStruct(region.get());
        region->NaibuCode = AddNaibuCD();
        region->Code = code;
        region->Name = name;
        region->PrInfo = m_DefaultPrInfo;
        SetSinkokushoDataDEF(region->Sinkokusho);
        AppendRecord(std::move(region));
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Insert()");
}

// Works in two steps: an empty statement is put on the link, then RefreshFormEx fills its shown
// values. The refresh finds the statement through the region, which is why it has to be attached
// first and taken off again on failure.
void CWQTiiki::AddFormEx(const std::string& code, const std::string& formId) {
    WQ_TRY {
        TIIKI& region = FindRegion(code);
        auto detach = [&] {
            // The rollback clears only the link of the requested form. It can run only after
            // Attach succeeded, when that link was empty before, so the reset restores the earlier
            // state. The EXIST FORM refusal is thrown outside the inner try and therefore never
            // removes the existing statement.
            if (formId == kSOZ070) region.ZeimuShoushoN.reset();
            if (formId == kSOZ050) region.ZeiHou3321N.reset();
            if (formId == kSOZ040) region.ZeiHou3322N.reset();
        };
        if (formId == kSOZ070)
            Attach(region.ZeimuShoushoN, GetDB());
        else if (formId == kSOZ050)
            Attach(region.ZeiHou3321N, GetDB());
        else if (formId == kSOZ040)
            Attach(region.ZeiHou3322N, GetDB());
        else
            throw CreateException("NOT EXIST FORMID");
        // A statement whose shown values could not be filled is not left attached.
        try {
            // This fails, for example, for SOZ050 and SOZ040 when no fiscal dates are set on the
            // table.
            RefreshFormEx(region.Code, formId);
        } catch (CWQException&) {
            detach();
            throw;
        }
    }
    WQ_CATCH("AddFormEx()");
}

// Detaching destroys the statement together with its entries, since the link owns it. Pointers
// taken from the link earlier are dead afterwards. An empty link is an error here, whereas
// RefreshFormEx passes over one silently.
void CWQTiiki::DeleteFormEx(const std::string& code, const std::string& formId) {
    WQ_TRY {
        TIIKI& region = FindRegion(code);
        auto remove = [this](auto& link) {
            if (!link) throw CreateException("NOT EXIST FORM");
            link.reset();
        };
        if (formId == kSOZ070)
            remove(region.ZeimuShoushoN);
        else if (formId == kSOZ050)
            remove(region.ZeiHou3321N);
        else if (formId == kSOZ040)
            remove(region.ZeiHou3322N);
        else
            throw CreateException("NOT EXIST FORMID");
    }
    WQ_CATCH("DeleteFormEx()");
}

// Only SOZ050 and SOZ040 have continuation pages; SOZ070 is refused by the last branch even when
// it is attached. The region is looked up first, so an unknown code is reported before an
// unsuitable form. The shown values are refreshed once the page is in.
void CWQTiiki::AddPaper(const std::string& code, const std::string& formId, const std::string& text) {
    WQ_TRY {
        TIIKI& region = FindRegion(code);
        auto add = [&](auto& link) {
            if (!link) throw CreateException("NOT EXIST FORM = " + formId);
            link->AddPaper(text);
        };
        if (formId == kSOZ050)
            add(region.ZeiHou3321N);
        else if (formId == kSOZ040)
            add(region.ZeiHou3322N);
        else
            throw CreateException("FORMID = " + formId);
        RefreshFormEx(region.Code, formId);
    }
    WQ_CATCH("AddPaper()");
}

// The page is counted from 0: with three pages, 1 names the middle one. The index is checked by
// the statement itself, not here. Unlike AddPaper, no refresh follows.
void CWQTiiki::DeletePaper(const std::string& code, const std::string& formId, const std::string& text, int32_t page) {
    WQ_TRY {
        TIIKI& region = FindRegion(code);
        auto remove = [&](auto& link) {
            if (!link) throw CreateException("NOT EXIST FORM = " + formId);
            link->DeletePaper(text, page);
        };
        if (formId == kSOZ050)
            remove(region.ZeiHou3321N);
        else if (formId == kSOZ040)
            remove(region.ZeiHou3322N);
        else
            throw CreateException("FORMID = " + formId);
    }
    WQ_CATCH("DeletePaper()");
}

// The options are copied out by value before the loop, because the loop also writes the source
// region. An unknown code throws before anything is changed. Flags of a region outside PrInfo,
// such as PRFlag3, stay as they are.
void CWQTiiki::CopyAllPrInfo(const std::string& code) {
    WQ_TRY {
        const TIIKI_PRINFO prInfo = FindRegion(code).PrInfo;
        for (const auto& r : Records()) static_cast<TIIKI&>(*r).PrInfo = prInfo;
    }
    WQ_CATCH("CopyAllPrInfo()");
}

// Hands out a copy: edits to it reach the region only through SetSinkokushoData.
SINKOKUSHO CWQTiiki::GetSinkokushoData(const std::string& code) const {
    WQ_TRY {
        if (!IsExist(code)) throw CreateException(Format("NOT EXIST TIIKICODE [%s]", code));
        return GetTiikiData(code)->Sinkokusho;
    }
    WQ_CATCH("GetSinkokushoData()");
}

// Replaces the whole header, so an entry left empty in the argument becomes empty in the region. A
// caller changing a few entries should start from GetSinkokushoData. Even a header read from
// another region leaves this region's municipality code in place.
void CWQTiiki::SetSinkokushoData(const std::string& code, const SINKOKUSHO& sinkokusho) {
    WQ_TRY {
        if (!IsExist(code)) throw CreateException(Format("NOT EXIST TIIKICODE [%s]", code));
        SINKOKUSHO& s = GetTiikiData(code)->Sinkokusho;
        // The municipality's code belongs to the region, not to what the person edited.
        std::string shichousonCode = s.ShichousonCode;
        s = sinkokusho;
        s.ShichousonCode = std::move(shichousonCode);
    }
    WQ_CATCH("SetSinkokushoData()");
}

// Copies only the listed entries and leaves the rest of the header, such as the remarks, alone.
// The opening date is copied separately because it is a WQDATETEXT and does not fit the list of
// string members. A header entry added later stays the region's own until it is put in one of the
// lists.
void CWQTiiki::SetSinkokushoData(const std::string& code, const SINKOKUSHO_OWNER& owner) {
    WQ_TRY {
        if (!IsExist(code)) throw CreateException(Format("NOT EXIST TIIKICODE [%s]", code));
        SINKOKUSHO& s = GetTiikiData(code)->Sinkokusho;
        for (std::string S::*entry : kOwnerEntries) s.*entry = owner.Sinkokusho.*entry;
        s.JigyoukaisiYMD = owner.Sinkokusho.JigyoukaisiYMD;
        for (std::string S::*mode : kOwnerInputModes) s.*mode = "0";
    }
    WQ_CATCH("SetSinkokushoData()");
}

// Clears whatever the header held before setting the single default that is not empty.
void CWQTiiki::SetSinkokushoDataDEF(SINKOKUSHO& sinkokusho) {
    sinkokusho = SINKOKUSHO{};
    sinkokusho.HonKubun = "1";
}

}  // namespace wq
