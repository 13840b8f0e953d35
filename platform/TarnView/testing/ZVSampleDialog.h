// A small dialog for the library's tests: a date (era, year, month, day), a code edit,
// a combo box, a check box and a list with check boxes, with the bar keys F5, F9
// (disabled), Enter and Esc. Its month edit completes "7" to "07" when left, its confirm
// key refuses an empty code with a message box, and everything it sees goes into log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDateControl.h"
#include "platform/TarnView/CZVDayEdit.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVEraCombo.h"
#include "platform/TarnView/CZVLimitEdit.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/CZVMonthEdit.h"
#include "platform/TarnView/CZVYearEdit.h"

namespace wq::testing {

// Builds a dialog whose callbacks leave a trace a test can read afterwards. The constructor lays
// out the member controls under their ids, and OnInitDialog then sets up the bar keys and fills
// the controls. While the dialog runs, the Notify overrides append to log and answer from helpId,
// allowCancel and onFunction, which a test can set beforehand. An accepted confirm copies the
// control values into the seen fields.
class ZVSampleDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(ZVSampleDialog)

    static constexpr int kEra = 1012, kYear = 1065, kMonth = 1066, kDay = 1067, kCode = 1100, kOrder = 1339,
                         kLumpSum = 1000, kTypes = 1151;

    ZVSampleDialog() : CZVDialog(900) {
        // The controls are members and so already constructed when the body runs, although they
        // are declared further down.
        BeginGroup("条件設定");
        AddRow("計算指定日", {Bind(kEra, era), Bind(kYear, year), Text("年"), Bind(kMonth, month), Text("月"),
                              Bind(kDay, day), Text("日")});
        AddRow("事業者コード", {Bind(kCode, code, "code")});
        AddRow("明細の表示順", {Bind(kOrder, order)});
        AddRow("", {Bind(kLumpSum, lumpSum)});
        EndGroup();
        AddRow("", {Text("資産種類:")});
        AddWide(Bind(kTypes, types));
    }

    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        SetFuncStyle(1);
        // Bar keys are given as virtual-key codes: 116 is F5, 120 is F9, 13 Enter and 27 Esc.
        SetFuncBtn(116, "検索", 0);
        SetFuncBtn(120, "初期値", 0);
        SetFuncBtn(13, "確定", 0);
        SetFuncBtn(27, "ｷｬﾝｾﾙ", 0);
        SetFuncAutoArrange(1);
        ChangeAttribute(120, 0);
        // The date control gets pointers to the four edits, so GetDate in NotifyOkEvent can answer
        // for all of them.
        date.SetDateEdit(&era, &year, &month, &day, 1);
        code.InitEdit(10, CZVEdit::kLettersDigits, "-", 2);
        order.AddString("資産コード順");
        order.AddString("取得年月日順");
        order.SetCurSel(0);
        // The check-box style belongs to the GetCheck loop in NotifyOkEvent, which collects the
        // ticked rows.
        types.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        types.InsertColumn(0, "コード", LVCFMT_LEFT, 75);
        types.InsertColumn(1, "名称", LVCFMT_LEFT, 200);
        const char* rows[][2] = {{"001", "建物"}, {"002", "車両運搬具"}, {"003", "器具備品"}};
        for (auto& row : rows) {
            // Inserting at the current count appends; the returned row index is needed to fill the
            // second column.
            int r = types.InsertItem(types.GetItemCount(), row[0]);
            types.SetItemText(r, 1, row[1]);
        }
        return 1;
    }

    void OnControlNotify(int id, int code_) override {
        if (id == kMonth && code_ == EN_KILLFOCUS) {
            std::string text = month.GetWindowTextA();
            // A single digit 1 to 9 is padded; "0", "12" and an empty edit stay as typed.
            if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
                month.SetWindowTextA("0" + text);
            }
        }
        // Focus changes are kept out of the log, so tests can compare it without entries for
        // moving between controls.
        if (code_ == BN_CLICKED || code_ == CBN_SELCHANGE) {
            log.push_back("notify " + std::to_string(id) + " " + std::to_string(code_));
        }
    }
    void NotifyClickedEvent(int id) override { log.push_back("clicked " + std::to_string(id)); }
    int NotifyFunctionEvent(int key) override {
        log.push_back("function " + std::to_string(key));
        // The entry is logged before the callback runs, so the callback already finds its own key
        // in log. An empty onFunction is skipped.
        if (onFunction) {
            onFunction(key);
        }
        return 1;
    }
    int NotifyHelpPreEvent(int kind) override {
        log.push_back("help " + std::to_string(kind));
        return helpId;
    }
    int NotifyCancelEvent() override {
        log.push_back("cancel");
        return allowCancel ? 1 : 0;
    }
    int NotifyOkEvent() override {
        log.push_back("ok");
        // The check comes before the copying, so a refused confirm leaves the seen fields as they
        // were.
        if (code.GetWindowTextA().empty()) {
            AfxMessageBox("コードを入力してください。", MB_ICONEXCLAMATION);
            return 0;
        }
        seen = date.GetDate();
        seenCode = code.GetWindowTextA();
        seenMonthText = month.GetWindowTextA();
        seenOrder = order.GetCurSel();
        seenLumpSum = lumpSum.GetCheck();
        // Cleared first, so a second confirm does not add to the rows of the first.
        seenChecked.clear();
        for (int r = 0; r < types.GetItemCount(); ++r) {
            if (types.GetCheck(r)) {
                seenChecked.push_back(r);
            }
        }
        return 1;
    }

    CZVEraCombo era;
    CZVYearEdit year;
    CZVMonthEdit month;
    CZVDayEdit day;
    // Declared after the four edits it points to, and therefore destroyed before them.
    CZVDateControl date;
    CZVLimitEdit code;
    CZVComboBox order;
    CZVCheckBox lumpSum{"一括償却資産を出力する"};
    CZVListCtrl types;

    std::vector<std::string> log;
    std::function<void(int)> onFunction;
    int helpId = 0;
    bool allowCancel = true;
    YMDDATA seen;
    std::string seenCode;
    std::string seenMonthText;
    // -1 means that no confirm has been accepted yet, as 0 is a real selection index.
    int seenOrder = -1;
    int seenLumpSum = -1;
    // Zero-based row indexes, not codes: ticking "002" alone gives {1}.
    std::vector<int> seenChecked;
};

}  // namespace wq::testing
