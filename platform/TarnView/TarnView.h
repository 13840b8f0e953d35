// Stand-in of the maker's dialog library, on Qt 6 Widgets. What the program uses of it:
//   CZVDialog        DoModal, OnInitDialog, DoDataExchange, SetFuncStyle, SetFuncBtn,
//                    SetFuncAutoArrange, ChangeAttribute, ChangeFuncName,
//                    DisableFullMoveMode, SetEnterTabEmulate, DisableEnterTabEmulate and
//                    the events LocalizeFunc … NotifyHelpPreEvent; controls by id;
//   controls         CZVEdit, CZVLimitEdit, CZVYearEdit, CZVMonthEdit, CZVDayEdit,
//                    CZVEraCombo, CZVDateControl, CZVComboBox, CZVListCtrl, CZVTabCtrl,
//                    CZVButton (with CZVCheckBox, CZVRadioButton), CZVPushIconBtn,
//                    CZVFuncBar;
//   message boxes    KoAfxMessageBox, AfxMessageBox (through the message-box port);
//   Windows dialogs  CFileDialog, CWaitCursor.
// Besides: the unattended driver (ZVUnattended), the run's ports (ZVRunUi) and
// screenshots (ZVSaveScreenshot).
#pragma once

#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/CWaitCursor.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDateControl.h"
#include "platform/TarnView/CZVDayEdit.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVEdit.h"
#include "platform/TarnView/CZVEraCombo.h"
#include "platform/TarnView/CZVFuncBar.h"
#include "platform/TarnView/CZVLimitEdit.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/CZVMonthEdit.h"
#include "platform/TarnView/CZVPushIconBtn.h"
#include "platform/TarnView/CZVTabCtrl.h"
#include "platform/TarnView/CZVYearEdit.h"
#include "platform/TarnView/ZVApplication.h"
#include "platform/TarnView/ZVUnattended.h"
