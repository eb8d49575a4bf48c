/*
 * Fills GLOBAL_CONFIG from the settings at start-up and turns the login service's JSON into a
 * ServerInfo. LoadGlobalConfig writes the global directly, while ParseServerInfo only returns a
 * result, so the caller decides whether to replace the information in use. VersionLabelText reads
 * the version parts that loading stored.
 */
#include "game/login/global_config.h"

#include "base/log.h"
#include "base/settings.h"
#include "platform/net/json_util.h"

void LoadGlobalConfig() {
  // Starts from a blank record, so a second load drops old parameters and does not add the
  // development server twice.
  GLOBAL_CONFIG = GlobalConfigData();
  for (const char* key : {"verify_url", "verify_url2", "act_url", "notice_url", "loginstatus_url", "event_url", "gm_report_url"}) {
    // Only keys found in the settings are stored, which keeps HasParam able to tell an absent key
    // from one set to "".
    if (auto v = Settings::Find(key)) GLOBAL_CONFIG.param_list[key] = *v;
  }
  GLOBAL_CONFIG.local_config.channel_id = Settings::GetString("channel_id", "dev");
  GLOBAL_CONFIG.package_version = Settings::GetString("package_version");
  GLOBAL_CONFIG.assets_version = Settings::GetString("assets_version");
  ServerRecord dev;
  dev.id = 1;
  dev.name = "开发服";
  dev.ip = Settings::GetString("game_server_ip", "127.0.0.1");
  dev.port = static_cast<int>(Settings::GetInt("game_server_port", 8091));
  dev.line_id = 1;
  dev.flag = 1;
  // This is the id given to the development server above; the two must match for the
  // recommendation to point at a listed server.
  GLOBAL_CONFIG.server_info.recommond_server = 1;
  GLOBAL_CONFIG.server_info.server_list.push_back(dev);
  GLOBAL_CONFIG.loaded = true;
}

// Accepts the object as a whole or refuses it: one bad server record rejects the entire list,
// while an unusable optional field of a good record only falls back to its default.
std::optional<ServerInfo> ParseServerInfo(const std::string& json_text) {
  auto j = JsonDecode(json_text);
  if (!j || !j->is_object()) {
    ErrorLog("[LoginController] server_info is not an object: refused");
    return std::nullopt;
  }
  const JsonFields top(*j, "[LoginController] server_info");
  ServerInfo info;
  info.json_text = json_text;
  info.server_time = top.Whole<int64_t>("server_time").value_or(0);
  info.server_offset = top.Whole<int64_t>("server_offset").value_or(0);
  info.recommond_server = top.Whole<int>("recommond_server").value_or(0);
  // Left without a default so that "no recommendation" stays distinct from an id of 0; the
  // optional fields of a server record follow the same rule.
  info.last_server = top.Whole<int>("last_server");
  auto list = j->find("server_list");
  // A missing or null list is accepted and gives an empty server_list; only a value of another
  // kind is refused.
  if (list == j->end() || list->is_null()) return info;
  // A list that is not one of server records would leave the player with no server and no
  // reason; the whole server information is refused instead, so the one in use stays.
  if (!list->is_array()) {
    ErrorLog("[LoginController] server_info.server_list is not a list (", list->type_name(), "): refused");
    return std::nullopt;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& e = (*list)[i];
    // The index goes into the log text, so a refusal names the record, as in
    // server_info.server_list[2] for the third one.
    const std::string where = "server_info.server_list[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("id")) {
      ErrorLog("[LoginController] ", where, " is not a server record (", e.type_name(), "): refused");
      return std::nullopt;
    }
    const JsonFields f(e, "[LoginController] " + where);
    ServerRecord r;
    // The key being present is not enough: it can still hold a value that does not read as a whole
    // number in int range.
    std::optional<int> id = f.Whole<int>("id");
    if (!id) {
      ErrorLog("[LoginController] ", where, " has no usable id: server_info refused");
      return std::nullopt;
    }
    r.id = *id;
    r.name = f.Text("name").value_or("");
    r.ip = f.Text("ip").value_or("");
    r.port = f.Whole<int>("port").value_or(0);
    r.max_port = f.Whole<int>("max_port");
    r.line_id = f.Whole<int>("line_id").value_or(0);
    r.key_id = f.Whole<int>("key_id").value_or(0);
    r.show_server_id = f.Whole<int>("show_server_id");
    r.is_new = f.Whole<int>("is_new");
    r.is_test = f.Whole<int>("is_test");
    r.open_time = f.Whole<int64_t>("open_time");
    r.ahead_time = f.Whole<int64_t>("ahead_time").value_or(0);
    r.pause_time = f.Whole<int64_t>("pause_time").value_or(0);
    r.flag = f.Whole<int>("flag").value_or(0);
    r.avatar = f.Whole<int>("avatar").value_or(0);
    r.role_name = f.Text("role_name").value_or("");
    r.role_level = f.Whole<int>("role_level").value_or(0);
    info.server_list.push_back(std::move(r));
  }
  return info;
}

std::string VersionLabelText() {
  if (GLOBAL_CONFIG.assets_version.empty()) return {};
  // An empty package version is shown as "0": assets version "57" alone gives "v.1.0.57", and with
  // package "3" it gives "v.1.3.57".
  const std::string package = GLOBAL_CONFIG.package_version.empty() ? "0" : GLOBAL_CONFIG.package_version;
  return "v.1." + package + "." + GLOBAL_CONFIG.assets_version;
}
