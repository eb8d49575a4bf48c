#include "role_explore.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/explore_msg.h"
#include "role_items.h"

std::vector<std::pair<int32_t, int64_t>> RoleExplore::Read(const std::optional<nlohmann::json>& section) {
  std::vector<std::pair<int32_t, int64_t>> out;
  if (!section) return out;
  const nlohmann::json& s = *section;
  if (!s.is_object()) throw std::runtime_error("explore is not an object");
  if (!s.contains("warehouse")) return out;
  if (!s["warehouse"].is_array()) throw std::runtime_error("explore.warehouse is not a list");
  for (size_t k = 0; k < s["warehouse"].size(); ++k) {
    const nlohmann::json& e = s["warehouse"][k];
    const std::string at = "explore.warehouse[" + std::to_string(k) + "]";
    if (!e.is_object() || !e.contains("item_id") || !e["item_id"].is_number_integer())
      throw std::runtime_error(at + " names no item_id");
    if (e.contains("num") && (!e["num"].is_number_integer() || e["num"].get<int64_t>() <= 0))
      throw std::runtime_error(at + ".num is not a positive count");
    out.emplace_back(e["item_id"].get<int32_t>(), e.value("num", int64_t{1}));
  }
  return out;
}

RoleExplore RoleExplore::Starting(const std::vector<std::pair<int32_t, int64_t>>& items) {
  RoleExplore r;
  for (const auto& [id, num] : items) r.Add(id, num);
  return r;
}

void RoleExplore::Add(int32_t item_id, int64_t num) {
  MsgItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.series = next_series++;
  r.index = static_cast<int32_t>(warehouse.size());
  warehouse.push_back(r);
}

std::string RoleExplore::WarehouseFrame() const {
  SCWearHouseDataFrom m;
  m.storage_list = warehouse;
  return Frame(m);
}

std::vector<std::string> RoleExplore::MoveToBag(int64_t series, RoleItems& items) {
  SCMoveToBag moved;
  std::vector<MsgItemRecord> kept, gone;
  for (const MsgItemRecord& r : warehouse) (series == 0 || r.series == series ? gone : kept).push_back(r);
  warehouse = std::move(kept);
  std::vector<std::string> out;
  for (const MsgItemRecord& r : gone) moved.item_list.push_back(r.series);
  out.push_back(Frame(moved));
  for (const MsgItemRecord& r : gone)
    for (std::string& f : items.AddItem(r.item_id, r.num, r.is_bind)) out.push_back(std::move(f));
  return out;
}
