// Stand-in of the partner edition's component, the part a program's start-up and load use.
// The standard edition never creates it. Its read-only query and log entries (ids 3 and 5
// of CVelkCOSE) live with the data-management stand-in.
//
// Offered:
//   VelkCOSECreateInstance (id 27: CVelkCOSELogin; id 3: CVelkCOSELoad; id 1: CVelkCOSEBopData);
//   CVelkCOSELogin::Login, LoginByNumber, Logout; COSELOGININFO;
//   CVelkCOSELoad::BeginLoad, EndLoad; VelkCOSEGetLoadState;
//   CVelkCOSEBopData::UpdateBopData; VelkCOSEGetBopDataState;
//   the partner settings: VelkCOSESaveLogin, VelkCOSESetCurrentLogin, VelkCOSEIsLoggedIn.
#pragma once

#include "platform/VelkCOSE/COSELoginStore.h"
#include "platform/VelkCOSE/CVelkCOSEBopData.h"
#include "platform/VelkCOSE/CVelkCOSELoad.h"
#include "platform/VelkCOSE/CVelkCOSELogin.h"
