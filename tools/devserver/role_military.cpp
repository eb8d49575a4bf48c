#include "role_military.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/military_msg.h"

namespace {

std::map<int, int> IntMap(const nlohmann::json& j, const char* key) {
  const nlohmann::json& m = j[key];
  if (!m.is_object()) throw std::runtime_error(std::string("military.") + key + " is not an object");
  std::map<int, int> out;
  for (const auto& [k, v] : m.items()) {
    if (!v.is_number_integer()) throw std::runtime_error(std::string("military.") + key + "." + k + " is no whole number");
    try {
      out[std::stoi(k)] = v.get<int>();
    } catch (const std::logic_error&) {
      throw std::runtime_error(std::string("military.") + key + " has a key that is no number: " + k);
    }
  }
  return out;
}

}  // namespace

RoleMilitary RoleMilitary::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleMilitary r;
  if (!scenario) return r;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("military is not an object");
  if (j.contains("worn")) r.worn = IntMap(j, "worn");
  if (j.contains("amplify")) {
    r.amplify.clear();
    for (const auto& [k, v] : IntMap(j, "amplify")) r.amplify[k] = v;
  }
  if (j.contains("shop"))
    for (const auto& [k, v] : IntMap(j, "shop")) r.shop[k] = v;
  if (j.contains("tokens")) {
    if (!j["tokens"].is_array()) throw std::runtime_error("military.tokens is no list");
    r.tokens.clear();
    for (const auto& v : j["tokens"]) {
      if (!v.is_number_integer()) throw std::runtime_error("military.tokens holds a value that is no level");
      r.tokens.push_back(v.get<int32_t>());
    }
  }
  return r;
}

std::string RoleMilitary::ShopFrame() const { return Frame(SCMilitaryShopInfo{shop}); }

std::string RoleMilitary::LevelFrame() const { return Frame(SCMilitaryZzLevelInfo{amplify}); }

std::string RoleMilitary::TokenFrame() const {
  SCJunLingEqInfo msg;
  for (int32_t level : tokens) msg.tJunLingEqList.push_back({level});
  return Frame(msg);
}
