// What the annex-16 form builders take from the data set they are linked to: the settings
// of the business and of the forms, the asset tables and lump-sum totals they list, and
// the data set as their calculators' context. The data set implements it with the getters
// of the same names, so the builders never reach the data set itself.
#pragma once

namespace wq {

class CWQHoujinzei;
class CWQIkkatuGoukei;
class CWQKanyosaki;
class CWQLeaseSisan;
class CWQShougakuSisan;
class CWQSisan;
class CWQYMDCalc;
class ICalcContext;

class IFormContext {
public:
    virtual CWQKanyosaki* GetKanyosaki() const = 0;
    virtual CWQHoujinzei* GetHoujinzei() const = 0;
    virtual CWQSisan* GetSisan() const = 0;
    virtual CWQLeaseSisan* GetLeaseSisan() const = 0;
    virtual CWQShougakuSisan* GetShougakuSisan() const = 0;
    virtual CWQIkkatuGoukei* GetIkkatuGoukei() const = 0;
    virtual CWQYMDCalc* GetYMDCalc() const = 0;
    // The context a builder's own calculators are bound to.
    virtual ICalcContext* GetCalcContext() = 0;

protected:
    ~IFormContext() = default;
};

}  // namespace wq
