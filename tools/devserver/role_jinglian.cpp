/*
 * Holds the refine levels and turns them into frames: Starting loads them through Replace, and
 * both Replace and a successful Refine send the whole list again.
 */
#include "role_jinglian.h"

#include "frame.h"
#include "protocol/equipment_msg.h"

RoleJingLian RoleJingLian::Starting(const std::optional<nlohmann::json>& equipment) {
  RoleJingLian r;
  if (equipment && equipment->is_object()) r.Replace(*equipment);
  return r;
}

std::vector<std::string> RoleJingLian::Replace(const nlohmann::json& lines) {
  if (!lines.is_object() || !lines.contains("jinglian") || !lines["jinglian"].is_array()) return {};
  // Starting from zeros, a list of [3, 5] leaves positions 3 to 10 at 0. Entries past the tenth
  // are dropped, and one that is no integer counts as 0.
  levels.assign(kPositions, 0);
  const nlohmann::json& list = lines["jinglian"];
  for (size_t i = 0; i < list.size() && i < levels.size(); ++i)
    if (list[i].is_number_integer()) levels[i] = list[i].get<int>();
  return {DataFrame()};
}

std::string RoleJingLian::DataFrame() const {
  SCLunHuiJingLianData data;
  data.jinglian_list.assign(levels.begin(), levels.end());
  return Frame(data);
}

std::vector<std::string> RoleJingLian::Refine(int index) {
  SCLunHuiJingLianResult result;
  if (index < 1 || index > kPositions) return {Frame(result)};
  ++levels[static_cast<size_t>(index - 1)];
  result.result = 1;
  return {Frame(result), DataFrame()};
}
