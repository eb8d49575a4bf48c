#pragma once
// GLOBAL_CONFIG: the start-up configuration the login road reads: the operator's endpoints
// (param_list), the channel id sent as spid, the version label's parts and the server
// information, which a verification reply replaces. Filled from the settings by
// LoadGlobalConfig before the login road starts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One server of the server list. Optional members are the ones whose absence a rule tests.
struct ServerRecord {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;
  std::optional<int> max_port;  // one past the highest port
  int line_id = 0;
  int key_id = 0;                     // orders the server list and numbers its groups
  std::optional<int> show_server_id;  // the number shown instead of id
  std::optional<int> is_new;
  std::optional<int> is_test;
  std::optional<int64_t> open_time;  // Unix seconds of the server clock
  int64_t ahead_time = 0;
  int64_t pause_time = 0;
  int flag = 0;
  int avatar = 0;
  std::string role_name;
  int role_level = 0;
};

struct ServerInfo {
  int64_t server_time = 0;
  int64_t server_offset = 0;
  int recommond_server = 0;
  std::optional<int> last_server;  // the id the login service recommends
  std::vector<ServerRecord> server_list;
  // The object as the service sent it (what "SERVER_INFO" keeps across a restart).
  std::string json_text;
};

struct GlobalConfigData {
  // verify_url, verify_url2, act_url, notice_url, loginstatus_url, event_url, gm_report_url;
  // a key that is absent from the settings is absent here.
  std::map<std::string, std::string> param_list;
  struct {
    std::string channel_id;
  } local_config;
  std::string package_version;
  std::string assets_version;
  ServerInfo server_info;
  bool loaded = false;  // set by LoadGlobalConfig (tests fill it by hand and set it)

  bool HasParam(const std::string& key) const { return param_list.count(key) != 0; }
  std::string Param(const std::string& key) const {
    auto it = param_list.find(key);
    return it == param_list.end() ? std::string() : it->second;
  }
};

inline GlobalConfigData GLOBAL_CONFIG;

// Fills GLOBAL_CONFIG from the settings; the start-up server list is one server at the
// settings' game_server_ip and game_server_port.
void LoadGlobalConfig();

// Reads a server information object (JSON text). Numbers given as numeric texts are taken as
// numbers; a member of another kind, or a number out of its field's range, keeps its default with
// a log line. Nothing (with a log line) when the text is not an object or its `server_list` is not
// a list of server records (objects with a whole-number `id`).
std::optional<ServerInfo> ParseServerInfo(const std::string& json_text);

// The version label of the login frame (and of the loading screens): "v.1.<package>.<assets>",
// "" when the build names no assets version.
std::string VersionLabelText();
