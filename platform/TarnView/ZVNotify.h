// Notification codes a control sends its dialog (CZVDialog::OnControlNotify), with the
// values of the Windows messages the program's message maps were written against.
#pragma once

namespace wq {

constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_MAXTEXT = 0x0501;
constexpr int NM_DBLCLK = -3;
constexpr int LVN_ITEMCHANGED = -101;
constexpr int TCN_SELCHANGE = -551;

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

}  // namespace wq
