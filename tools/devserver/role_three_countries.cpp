/*
 * Turns a scenario's "three_countries" section into the state message and its frame: LoginFrame
 * builds the state through Starting and frames it, and both give nothing when the section is
 * absent or no object.
 */
#include "role_three_countries.h"

#include "frame.h"

#include <cstdlib>

std::optional<SCThreeCountriesState> RoleThreeCountries::Starting(const std::optional<nlohmann::json>& scenario) {
  if (!scenario || !scenario->is_object()) return std::nullopt;
  SCThreeCountriesState s;
  s.is_open = scenario->value("is_open", false);
  for (const auto& c : scenario->value("open_tabs", nlohmann::json::array())) s.open_tabs.push_back(c.get<int32_t>());
  const nlohmann::json lists = scenario->value("equip_list", nlohmann::json::object());
  // Country keys are JSON texts, so atoi makes the map key: "2" with slot 3 fills
  // equip_list[2][3]. A second piece for the same slot replaces the first.
  for (const auto& [country, pieces] : lists.items())
    for (const auto& p : pieces) {
      MsgItemRecord r;
      r.item_id = p.value("item_id", 0);
      r.num = 1;
      r.is_bind = 1;
      s.equip_list[std::atoi(country.c_str())][p.value("slot", 0)] = r;
    }
  const nlohmann::json scores = scenario->value("equip_score", nlohmann::json::object());
  for (const auto& [country, score] : scores.items()) s.equip_score[std::atoi(country.c_str())] = score.get<int32_t>();
  return s;
}

std::optional<std::string> RoleThreeCountries::LoginFrame(const std::optional<nlohmann::json>& scenario) {
  const std::optional<SCThreeCountriesState> s = Starting(scenario);
  if (!s) return std::nullopt;
  return Frame(*s);
}
