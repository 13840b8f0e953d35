// The parts of a conversion run that the workflow controller drives but other folders
// build: the data-set list of step 1 and the load, the dialogs of steps 2 and 3, the
// export object, and the installation's edition and connection mode. A run gets them as
// one set, so tests hand in doubles and a part that is not in the build yet fails its
// step with a message naming it instead of letting the run pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wq {

class CVelkXQMLock;
class CWQData;
class CWQDataExport;
class CWqPropertyData;

// A modal step: DoModal gives 1 when it ended with OK.
class IWqStepDialog {
public:
    virtual ~IWqStepDialog() = default;
    virtual int DoModal() = 0;
};

// The list of business data sets of step 1, set up and read as the controller does.
class IWqDataSetList {
public:
    virtual ~IWqDataSetList() = default;
    virtual void SetBaseFilter(const std::string& filter) = 0;
    virtual void SetHelpFlag(int32_t flag) = 0;
    virtual void SetKivoInstall(int32_t installed) = 0;
    virtual void SetOpenMode(int32_t mode) = 0;
    virtual void SetSelectKey(int32_t mode, const std::string& key) = 0;
    virtual int DoModal() = 0;
    // Read after DoModal gave 1.
    virtual int32_t GetSelectDataKey() = 0;
    // The lock taken on the opened data set; it passes to the caller, who releases it.
    virtual CVelkXQMLock* GetOpenData() = 0;
    virtual void GetConnect(std::string& server, std::string& database, std::string& location) = 0;
};

struct CWqRunParts {
    std::function<std::unique_ptr<IWqDataSetList>()> dataSetList;
    // Loads the whole data set whose database object is set up (CWQData::ReadData(1)).
    std::function<void(CWQData&)> readData;
    std::function<std::unique_ptr<IWqStepDialog>(CWqPropertyData&)> joukenDialog;
    std::function<std::unique_ptr<IWqStepDialog>(CWqPropertyData&)> sisanSyuruiDialog;
    // A new export object bound to the data set, and its deletion; a null object means
    // the run has none.
    std::function<CWQDataExport*(CWQData*)> newDataExport;
    std::function<void(CWQDataExport*)> deleteDataExport;
    // The installation's edition number.
    std::function<int32_t()> readEdition;
    // The data-management platform's connection mode (stand-alone or not, and its flag).
    std::function<void(int32_t, int32_t)> setStandAloneMode;
};

// The parts of this build that need no window: the loader, the export object, the edition
// and the connection mode. The program adds its dialogs to these.
CWqRunParts WqEngineRunParts();

// Wraps a dialog class of the program as a step: it gets the controller and runs modally.
template <class Dialog>
class WqDialogStep : public IWqStepDialog {
public:
    explicit WqDialogStep(CWqPropertyData& controller) { dialog_.SetPropertyData(&controller); }
    int DoModal() override { return dialog_.DoModal(); }
    Dialog& Get() { return dialog_; }

private:
    Dialog dialog_;
};

}  // namespace wq
