#pragma once
// The channel kit's arguments that shape the server list, and the offset rule of shown numbers.
// The server records themselves are GLOBAL_CONFIG.server_info's (global_config.h).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/login/global_config.h"

// SdkManager:GetAccordionServerArgs ().
struct AccordionServerArgs {
  int nStartIndex = 0;
  int smallGroupNum = 10;
  int nIsHideOldBigServer = 0;
  int nIsHideServerId = 0;
  std::map<int, std::string> tGroupName;      // row names by row number
  std::map<int, std::string> tGroupNameHead;  // text before child-row numbers, by row number
};

// What the channel kit manager says about the server list.
struct ServerListSdkArgs {
  bool use_accordion = false;                             // GetIsUseAccordionServerList
  std::optional<AccordionServerArgs> accordion;           // GetAccordionServerArgs
  std::optional<int> login_server_group;                  // GetLoginServerGroup
  std::optional<std::map<int, std::string>> group_names;  // GetLoginServerGroupName
};

// The offset subtracted from shown numbers and used by the filter: 1500 and more count as 0.
inline int EffectiveServerOffset(int64_t offset) {
  if (offset >= 1500 || offset < 0) return 0;
  return static_cast<int>(offset);
}

// The service's recommended server: last_server, else recommond_server, else 1.
inline int RecommendedServerId(const ServerInfo& info) {
  if (info.last_server) return *info.last_server;
  return info.recommond_server > 0 ? info.recommond_server : 1;
}
