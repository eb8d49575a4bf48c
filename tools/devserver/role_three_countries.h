#pragma once
// The three-countries equipment state the devserver tells every role after its main
// information, scripted by a scenario's "three_countries" object and without game rules:
// {"is_open": bool, "open_tabs": [countries], "equip_list": {country: [{"slot", "item_id"}]},
//  "equip_score": {country: score}}.
// A scenario without it sends nothing, so the system stays closed; /dev/send with
// SCThreeCountriesState changes it later.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/equip_set_msg.h"

struct RoleThreeCountries {
  static std::optional<SCThreeCountriesState> Starting(const std::optional<nlohmann::json>& scenario);
  // The frame of the state, or nothing without a scenario section.
  static std::optional<std::string> LoginFrame(const std::optional<nlohmann::json>& scenario);
};
