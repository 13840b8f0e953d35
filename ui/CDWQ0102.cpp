// The search filter's second page.
#include "ui/CDWQ0102.h"

#include "core/CWQSettings.h"
#include "ui/CDWQ0100.h"
#include "platform/TarnView/ZVVirtualKey.h"

namespace wq {
namespace {

// Captions stand in screen order, and entry i labels the button whose mode is kDateModes[i].
// Reordering one array without the other would make a button report another button's mode.
constexpr const char* kDateCaptions[] = {"すべて", "未入力", "指定日以前", "指定日", "指定日以後"};
constexpr const char* kTextCaptions[] = {"すべて", "未入力", "下記から始まる", "下記を含む", "下記を含まない"};
constexpr int VK_F3 = 114;

// Turns the checked button's position into its stored mode. With kDateModes {0, 1, 4, 2, 3}, the
// third button 指定日以前 gives 4 and the fourth, 指定日, gives 2. No checked button counts as mode 0,
// すべて. The mode array needs an entry for each of the five buttons.
template <size_t N>
int ModeOf(const std::array<CZVRadioButton, 5>& radios, const std::array<int, N>& modes) {
    for (size_t i = 0; i < radios.size(); ++i)
        if (radios[i].isChecked()) return modes[i];
    return 0;
}

// The reverse of ModeOf: finds the position whose mode matches and checks that button, so date
// mode 4 checks position 2. A mode that is not in the array leaves the index at 0 and checks すべて.
template <size_t N>
void CheckMode(std::array<CZVRadioButton, 5>& radios, const std::array<int, N>& modes, int mode) {
    size_t index = 0;
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i] == mode) index = i;
    radios[index].setChecked(true);
}

}  // namespace

int CDWQ0102::DateBlock::Mode() const { return ModeOf(radios, kDateModes); }
void CDWQ0102::DateBlock::SetMode(int mode) { CheckMode(radios, kDateModes, mode); }
int CDWQ0102::TextBlock::Mode() const { return ModeOf(radios, kTextModes); }
void CDWQ0102::TextBlock::SetMode(int mode) { CheckMode(radios, kTextModes, mode); }

CDWQ0102::CDWQ0102(CDWQ0100* owner, std::string programKey, QWidget* parent)
    : CWQComDialog(kTemplateId, parent), m_pOwner(owner), m_ProgramKey(std::move(programKey)) {
    AddNote("データ管理のミルテの事業者データベースの事業者情報を元に検索(ﾌｨﾙﾀ)を実施します。");
    AddRow("事業者データベース名：", {Bind(IDC_DBNAME, m_DBName, "BopDatabase")});
    AddRow("", {Bind(IDC_REGISTERED, m_Registered, "RegisteredOnly")});
    BeginGroup("関与情報指定");
    BuildDate(m_Start, IDC_START, "関与開始日：", "KanyoKaisi");
    BuildDate(m_End, IDC_END, "関与終了日：", "KanyoSyuryou");
    EndGroup();
    BuildText(m_Yobi1, IDC_YOBI1, "予備1指定", "Yobi1");
    BuildText(m_Yobi2, IDC_YOBI2, "予備2指定", "Yobi2");
    BuildText(m_Yobi3, IDC_YOBI3, "予備3指定", "Yobi3");
    BuildText(m_Bikou, IDC_BIKOU, "備考指定", "Bikou");
}

// Control ids run on from firstId: the five buttons take +0 to +4, era +5, year +6, month +7 and
// day +8. For IDC_START (1211) the day is 1219, so the block ends before IDC_END (1221).
void CDWQ0102::BuildDate(DateBlock& block, int firstId, const char* caption, const char* name) {
    for (size_t i = 0; i < block.radios.size(); ++i) {
        block.radios[i].setText(QString::fromUtf8(kDateCaptions[i]));
        Bind(firstId + static_cast<int>(i), block.radios[i], std::string(name) + std::to_string(i));
    }
    AddRow(caption, {&block.radios[0], &block.radios[1], &block.radios[2], &block.radios[3], &block.radios[4]});
    AddRow("", {Bind(firstId + 5, block.era, std::string(name) + "Era"), Bind(firstId + 6, block.year, std::string(name) + "Year"),
                Text("年"), Bind(firstId + 7, block.month, std::string(name) + "Month"), Text("月"),
                Bind(firstId + 8, block.day, std::string(name) + "Day"), Text("日")});
    // Both date blocks sit in one group box, so each groups its own five buttons.
    GroupRadios({&block.radios[0], &block.radios[1], &block.radios[2], &block.radios[3], &block.radios[4]});
}

// Ids run as in BuildDate, but with one edit at firstId + 5. LastFieldId relies on that offset for
// the remark's edit, 1261 + 5 = 1266.
void CDWQ0102::BuildText(TextBlock& block, int firstId, const char* caption, const char* name) {
    block.group = BeginGroup(caption);
    for (size_t i = 0; i < block.radios.size(); ++i) {
        block.radios[i].setText(QString::fromUtf8(kTextCaptions[i]));
        Bind(firstId + static_cast<int>(i), block.radios[i], std::string(name) + std::to_string(i));
    }
    AddRow("", {&block.radios[0], &block.radios[1], &block.radios[2], &block.radios[3], &block.radios[4],
                Bind(firstId + 5, block.edit, std::string(name) + "Text")});
    EndGroup();
    GroupRadios({&block.radios[0], &block.radios[1], &block.radios[2], &block.radios[3], &block.radios[4]});
}

// The enabling rules are not applied here. They depend on which buttons are checked, so
// SetInitData has to run once the page has been filled.
int CDWQ0102::OnInitDialog() {
    WQ_TRY {
        CWQComDialog::OnInitDialog();
        SetEditStyle();
        return 1;
    }
    WQ_CATCH("OnInitDialog()")
}

void CDWQ0102::SetEditStyle() {
    WQ_TRY {
        m_DBName.Initialize(kWqProductKey, m_ProgramKey, nullptr, 1);
        m_DBRef.Create("参照", this, IDC_DBREF, 15, &m_DBName, 3, 60);
        m_DBRef.setFont(QFont(QStringLiteral("ＭＳ ゴシック"), m_DBRef.font().pointSize()));
        for (DateBlock* block : {&m_Start, &m_End}) {
            block->year.InitEdit(2, CZVEdit::kDigits, "-", 2);
            block->month.InitEdit(2, CZVEdit::kDigits, "-", 2);
            block->day.InitEdit(2, CZVEdit::kDigits, "-", 2);
            // The date control is handed this block's own four fields, and SetInitData later
            // enables or disables them through it alone.
            block->date.SetDateEdit(&block->era, &block->year, &block->month, &block->day, 1);
        }
        for (TextBlock* block : TextBlocks()) {
            block->edit.InitEdit(100, CZVEdit::kAnyChar, "-", 1);
            block->edit.setMinimumWidth(200);
        }
    }
    WQ_CATCH("SetEditStyle()")
}

void CDWQ0102::SetFunction() {
    WQ_TRY {
        SetFuncStyle(2);
        SetFuncBtn(112, "ヘルプ", 0);
        SetFuncBtn(VK_F3, "参照", 0);
        SetFuncAutoArrange(1);
    }
    WQ_CATCH("SetFunction()")
}

// Modes 0 and 1 (すべて, 未入力) need no value, so the entry fields open only from mode 2 up, for dates
// and texts alike. The registered-only box locks the buttons but not the fields, which follow the
// modes alone; that is why ClearForRegistered has to reset the modes first.
void CDWQ0102::SetInitData() {
    WQ_TRY {
        for (DateBlock* block : {&m_Start, &m_End}) {
            const int mode = block->Mode();
            block->date.EnableWindow(mode >= 2 ? 1 : 0);
        }
        for (TextBlock* block : TextBlocks()) block->edit.setEnabled(block->Mode() >= 2);
        const bool free = !m_Registered.isChecked();
        for (DateBlock* block : {&m_Start, &m_End})
            for (CZVRadioButton& r : block->radios) r.setEnabled(free);
        for (TextBlock* block : TextBlocks())
            for (CZVRadioButton& r : block->radios) r.setEnabled(free);
    }
    WQ_CATCH("SetInitData()")
}

// Resets each criterion to すべて and empties its fields, because registered-only replaces them. The
// old values are not kept, so unticking the box frees the buttons but brings nothing back.
void CDWQ0102::ClearForRegistered() {
    for (DateBlock* block : {&m_Start, &m_End}) {
        block->SetMode(0);
        block->era.SetCurSel(0);
        block->year.SetValueText("");
        block->month.SetValueText("");
        block->day.SetValueText("");
    }
    for (TextBlock* block : TextBlocks()) {
        block->SetMode(0);
        block->edit.SetWindowTextA("");
    }
}

// A mode other than 0 counts as use even if its field is still empty. The chosen database name
// alone does not count.
bool CDWQ0102::IsInUse() const {
    if (m_Registered.isChecked() || m_Start.Mode() != 0 || m_End.Mode() != 0) return true;
    // TextBlocks() is not const, so this const method names the blocks itself. A new text
    // criterion has to be added in both places.
    for (const TextBlock* block : {&m_Yobi1, &m_Yobi2, &m_Yobi3, &m_Bikou})
        if (block->Mode() != 0) return true;
    return false;
}

// The page does not open the database list itself; it asks the owning dialog to. Without an owner
// the click does nothing.
void CDWQ0102::NotifyClickedEvent(int id) {
    WQ_TRY {
        if (id == IDC_DBREF && m_pOwner != nullptr) m_pOwner->SelectBopDatabase();
    }
    WQ_CATCH("NotifyClickedEvent()")
}

void CDWQ0102::OnControlNotify(int id, int code) {
    if (id == IDC_DBNAME && m_pOwner != nullptr) {
        // The dialog's reference key works only while the database name has the focus.
        if (code == EN_SETFOCUS) m_pOwner->EnableFuncKey(VK_F3);
        if (code == EN_KILLFOCUS) m_pOwner->DisableFuncKey(VK_F3);
        return;
    }
    // Clearing comes before SetInitData, which reads the modes that ClearForRegistered has just
    // set to 0 and so disables the fields as well as the buttons.
    if (id == IDC_REGISTERED && code == BN_CLICKED) {
        if (m_Registered.isChecked()) ClearForRegistered();
        SetInitData();
        return;
    }
    // Any other click, a mode button's among them, recomputes the state of the whole page, so no
    // id has to be matched to its block.
    if (code == BN_CLICKED) SetInitData();
}

}  // namespace wq
