/*
 * Holds a role's transformation state and frames it for sending. The start and later scenario
 * replacements go through the same reader, so both accept the same form.
 */
#include "role_huashen.h"

#include "frame.h"

RoleHuaShen RoleHuaShen::Starting(const std::optional<nlohmann::json>& equipment) {
  RoleHuaShen h;
  if (equipment && equipment->is_object()) h.Replace(*equipment);
  return h;
}

// The state is replaced, not merged: once a "huashen" object is present, a missing list becomes
// empty and a missing level or flag becomes 0. Without that object the old state stays and no
// frame is returned.
std::vector<std::string> RoleHuaShen::Replace(const nlohmann::json& lines) {
  if (!lines.is_object() || !lines.contains("huashen") || !lines["huashen"].is_object()) return {};
  const nlohmann::json& j = lines["huashen"];
  tLevelList.clear();
  if (j.contains("tLevelList") && j["tLevelList"].is_array())
    for (const auto& r : j["tLevelList"]) {
      if (!r.is_object()) continue;
      MsgEquipSlotLevel rec;
      rec.slot = r.value("slot", 0);
      rec.strengthen_level = r.value("strengthen_level", 0);
      tLevelList.push_back(rec);
    }
  level = j.value("level", 0);
  flag = j.value("flag", 0);
  return {InfoFrame()};
}

std::string RoleHuaShen::InfoFrame() const {
  SCEquipHuaShenInfo info;
  info.tLevelList = tLevelList;
  info.level = level;
  info.flag = flag;
  return Frame(info);
}
