/*
 * Turns the server-info JSON text into a ServerInfo. Small readers fetch one field each and accept
 * loosely typed values, so a number may arrive as text and a text as a number. Only text that is
 * not a JSON object fails the whole read; a bad server record is logged and dropped while the rest
 * are kept.
 */
#include "game/login/server_list_types.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace {

using json = nlohmann::json;

// A number given as a number or as a numeric text; nothing otherwise.
std::optional<int64_t> Whole(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) {
    double d = it->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // The cast cuts toward zero: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int64_t>(d);
  }
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be the number: "12" gives 12, while "12a", " 12" and "+12" give nothing.
    if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return v;
  }
  return std::nullopt;
}

std::string Text(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  // A numeric name or ip is kept as its JSON text, so 12 becomes "12".
  if (it->is_number()) return it->dump();
  return {};
}

// A missing or unreadable field becomes 0, so callers that must tell absent from 0 use Whole or
// OptInt.
int Int(const json& obj, const char* key) {
  auto v = Whole(obj, key);
  return v ? static_cast<int>(*v) : 0;
}

std::optional<int> OptInt(const json& obj, const char* key) {
  auto v = Whole(obj, key);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::optional<ServerInfo> ReadServerInfo(std::string_view json_text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the error branch below.
  json j = json::parse(json_text, nullptr, false);
  if (!j.is_object()) {
    ErrorLog("Login::ReadServerInfo server info is not an object");
    return std::nullopt;
  }
  ServerInfo info;
  info.server_time = Whole(j, "server_time").value_or(0);
  info.server_offset = OptInt(j, "server_offset");
  info.last_server = OptInt(j, "last_server");
  auto list = j.find("server_list");
  // A missing or non-array list still returns the other fields, with no servers.
  if (list != j.end() && list->is_array()) {
    for (const json& e : *list) {
      // Whole is asked first because Int would turn a missing id into 0, which is accepted when it
      // is really sent.
      if (!e.is_object() || !Whole(e, "id")) {
        ErrorLog("Login::ReadServerInfo server record without an id dropped");
        continue;
      }
      ServerRecord r;
      r.id = Int(e, "id");
      r.name = Text(e, "name");
      r.ip = Text(e, "ip");
      r.port = Int(e, "port");
      r.max_port = Int(e, "max_port");
      r.line_id = Int(e, "line_id");
      r.key_id = Int(e, "key_id");
      r.show_server_id = OptInt(e, "show_server_id");
      r.flag = Int(e, "flag");
      r.open_time = Whole(e, "open_time");
      r.pause_time = Whole(e, "pause_time");
      r.is_new = Int(e, "is_new");
      r.is_test = Int(e, "is_test");
      info.server_list.push_back(std::move(r));
    }
  }
  return info;
}
