// Stand-in of the maker's data-management platform.
//
// Used of it: VelkXQMCreateInstance with 2 (server), 11 (data authentication) and 16
// (secure-database property); the server's Initialize, Connect, Disconnect,
// GetXQAccessByName, GetDatabaseByName and environment query; the access object's data
// sets, locks, data objects, states, security, passwords, log writer and data-set list; the
// data states' names; the mask switches; the partner component's standard answers.
// A failing call returns 0 and sets the process-wide error info with an "EVX" code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/VelkXQManage/CVelkCOSE.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/VelkXQManage/CVelkXQMAuthCheck.h"
#include "platform/VelkXQManage/CVelkXQMData.h"
#include "platform/VelkXQManage/CVelkXQMDataListFilter.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/VelkXQManage/CVelkXQMLogWriter.h"
#include "platform/VelkXQManage/CVelkXQMSecureDatabase.h"
#include "platform/VelkXQManage/CVelkXQMSecurity.h"
#include "platform/VelkXQManage/CVelkXQMServer.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqMaskMode.h"

namespace wq {

inline constexpr int32_t VELKXQM_SERVER = 2;
inline constexpr int32_t VELKXQM_AUTHCHECK = 11;
inline constexpr int32_t VELKXQM_SECUREDATABASE = 16;

// Each id makes its own kind of object; a wrong id gives 0 and no object.
int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMServer** out);
int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMAuthCheck** out);
int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMSecureDatabase** out);

// The names of the data states in order; a state's number is its index.
std::vector<std::string> VelkXQMGetDataStatusInfo();

// The owner password that the database library's data source expects; for the program's
// settings, which hand it to Open. Never log or show it.
std::string VelkXQMReadOwnerPassword();

}  // namespace wq
