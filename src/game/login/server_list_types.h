#pragma once
// The server records of the verification reply's server info, the states a server can be in,
// and the channel kit's arguments that shape the server list.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values of LoginView.ServerStatus; TestServer has an image but no record ever gets it.
enum class ServerStatus : int {
  HotServer = 1,
  NewServer = 2,
  NoOpenServer = 3,
  TestServer = 4,
  pauseServer = 5,
};

// One entry of server_info.server_list. Ids below 2000 are ordinary servers, 2000 and above
// test servers; key_id orders the servers and numbers the groups.
struct ServerRecord {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;
  int max_port = 0;  // one past the last port
  int line_id = 0;   // 0: no line
  int key_id = 0;
  std::optional<int> show_server_id;
  int flag = 0;  // 2 new server; 4 hidden from accounts that are not test accounts
  std::optional<int64_t> open_time;
  std::optional<int64_t> pause_time;
  int is_new = 0;
  int is_test = 0;
};

struct ServerInfo {
  std::vector<ServerRecord> server_list;
  int64_t server_time = 0;               // the service's Unix time when it answered
  std::optional<int> server_offset;      // ids not above it are left out; 1500 and more count as 0
  std::optional<int> last_server;        // the service's recommended id
};

// Reads a server info object (JSON text). Numbers may come as numbers or numeric texts; a
// record without a numeric id is dropped (logged). Nothing (logged) when the text is no object.
std::optional<ServerInfo> ReadServerInfo(std::string_view json_text);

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
  bool use_accordion = false;                         // GetIsUseAccordionServerList
  std::optional<AccordionServerArgs> accordion;       // GetAccordionServerArgs
  std::optional<int> login_server_group;              // GetLoginServerGroup
  std::optional<std::map<int, std::string>> group_names;  // GetLoginServerGroupName
};

// The offset subtracted from shown numbers: missing, or 1500 and more, count as 0.
inline int EffectiveServerOffset(std::optional<int> offset) {
  if (!offset || *offset >= 1500) return 0;
  return *offset;
}
