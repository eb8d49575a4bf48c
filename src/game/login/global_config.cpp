#include "game/login/global_config.h"

#include <cstdlib>

#include "base/log.h"
#include "base/settings.h"
#include "platform/net/json_util.h"

namespace {
// A whole number from a number or a numeric text; nothing otherwise.
std::optional<int64_t> Whole(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) return static_cast<int64_t>(it->get<double>());
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (end && *end == '\0') return v;
  }
  return std::nullopt;
}
std::string Text(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return {};
}
}  // namespace

void LoadGlobalConfig() {
  GLOBAL_CONFIG = GlobalConfigData();
  for (const char* key : {"verify_url", "verify_url2", "act_url", "notice_url", "loginstatus_url", "event_url", "gm_report_url"}) {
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
  GLOBAL_CONFIG.server_info.recommond_server = 1;
  GLOBAL_CONFIG.server_info.server_list.push_back(dev);
  GLOBAL_CONFIG.loaded = true;
}

std::optional<ServerInfo> ParseServerInfo(const std::string& json_text) {
  auto j = JsonDecode(json_text);
  if (!j || !j->is_object()) return std::nullopt;
  ServerInfo info;
  info.json_text = json_text;
  info.server_time = Whole(*j, "server_time").value_or(0);
  info.server_offset = Whole(*j, "server_offset").value_or(0);
  info.recommond_server = static_cast<int>(Whole(*j, "recommond_server").value_or(0));
  if (auto v = Whole(*j, "last_server")) info.last_server = static_cast<int>(*v);
  auto list = j->find("server_list");
  if (list != j->end() && list->is_array()) {
    for (const auto& e : *list) {
      if (!e.is_object()) continue;
      ServerRecord r;
      r.id = static_cast<int>(Whole(e, "id").value_or(0));
      r.name = Text(e, "name");
      r.ip = Text(e, "ip");
      r.port = static_cast<int>(Whole(e, "port").value_or(0));
      if (auto v = Whole(e, "max_port")) r.max_port = static_cast<int>(*v);
      r.line_id = static_cast<int>(Whole(e, "line_id").value_or(0));
      r.key_id = static_cast<int>(Whole(e, "key_id").value_or(0));
      if (auto v = Whole(e, "show_server_id")) r.show_server_id = static_cast<int>(*v);
      if (auto v = Whole(e, "is_new")) r.is_new = static_cast<int>(*v);
      if (auto v = Whole(e, "is_test")) r.is_test = static_cast<int>(*v);
      r.open_time = Whole(e, "open_time");
      r.ahead_time = Whole(e, "ahead_time").value_or(0);
      r.pause_time = Whole(e, "pause_time").value_or(0);
      r.flag = static_cast<int>(Whole(e, "flag").value_or(0));
      r.avatar = static_cast<int>(Whole(e, "avatar").value_or(0));
      r.role_name = Text(e, "role_name");
      r.role_level = static_cast<int>(Whole(e, "role_level").value_or(0));
      info.server_list.push_back(std::move(r));
    }
  }
  return info;
}

std::string VersionLabelText() {
  if (GLOBAL_CONFIG.assets_version.empty()) return {};
  const std::string package = GLOBAL_CONFIG.package_version.empty() ? "0" : GLOBAL_CONFIG.package_version;
  return "v.1." + package + "." + GLOBAL_CONFIG.assets_version;
}
