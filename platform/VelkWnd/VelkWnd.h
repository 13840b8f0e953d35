// Stand-in of the maker's progress-window library. What the program uses of it:
//   CVelkWndProcessingMsg  constructor without parent, StartProcessingMsg, SetWindowCaption,
//                          SetMessageString, EndProcessingMsg, GetProgressControl;
//   its progress control   SendMessage with PBM_SETRANGE, PBM_SETPOS, PBM_SETSTEP, PBM_STEPIT.
// The window is a port: what shows it (a Qt progress dialog, a line on standard error, a
// recording double) is chosen by the backend factory, so the loaders never see Qt.
#pragma once

#include "platform/VelkWnd/CVelkWndProcessingMsg.h"
#include "platform/VelkWnd/CVelkWndProgressCtrl.h"
#include "platform/VelkWnd/ProcessingMsgBackend.h"
