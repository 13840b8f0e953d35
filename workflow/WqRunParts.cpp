// The window-free parts of a run in this build: the loader and the export object.
#include "workflow/WqRunParts.h"

#include "dataset/CWQData.h"
#include "export/CWQDataExport.h"

namespace wq {

CWqRunParts WqEngineRunParts() {
    CWqRunParts parts;
    // The list hands over the lock it took, so the loader takes none of its own.
    parts.readData = [](CWQData& data) { data.ReadData(1); };
    parts.newDataExport = [](CWQData* data) {
        auto* exporter = new CWQDataExport();
        exporter->SetData(data);
        return exporter;
    };
    parts.deleteDataExport = [](CWQDataExport* exporter) { delete exporter; };
    // The installation info has no edition number to give: every installation counts as
    // edition 1, which keeps the data-management platform in its normal connection mode.
    parts.readEdition = [] { return int32_t{1}; };
    // The catalogue stand-in serves this machine's servers in either mode.
    parts.setStandAloneMode = [](int32_t, int32_t) {};
    return parts;
}

}  // namespace wq
