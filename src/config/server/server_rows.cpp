#include "config/server/server_rows.h"

#include <algorithm>
#include <limits>

AwardItemCell ToItemCell(const AwardEntry& e, const VirtualItemIdFn& virtual_item_id) {
  AwardItemCell cell;
  if (e.IsItem()) {
    cell.item_id = e.id;
  } else if (virtual_item_id) {
    cell.item_id = virtual_item_id(e.type);
  }
  cell.num = e.count;
  cell.is_bind = e.bind.value_or(0);
  cell.effect = e.effect.value_or(0);
  cell.superscript = e.superscript.value_or(0);
  return cell;
}

std::vector<AwardItemCell> ToItemCells(const AwardList& list, const VirtualItemIdFn& virtual_item_id) {
  std::vector<AwardItemCell> cells;
  cells.reserve(list.size());
  for (const AwardEntry& e : list) cells.push_back(ToItemCell(e, virtual_item_id));
  return cells;
}

AttrList AttrsForJob(const AttrList& list, int32_t job) {
  AttrList out;
  for (const AttrEntry& e : list)
    if (e.IsForJob(job)) out.push_back(e);
  return out;
}

AttrList AddAttrs(const AttrList& a, const AttrList& b) {
  std::vector<std::pair<int32_t, int64_t>> sums;
  auto add = [&sums](const AttrList& list) {
    for (const AttrEntry& e : list) {
      auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == e.type; });
      if (it == sums.end()) sums.emplace_back(e.type, e.value);
      else it->second += e.value;
    }
  };
  add(a);
  add(b);
  AttrList out;
  out.reserve(sums.size());
  for (const auto& [type, sum] : sums) {
    AttrEntry e;
    e.type = type;
    e.value = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    out.push_back(e);
  }
  return out;
}

bool CostsNothing(const ConsumeList& list) {
  return std::all_of(list.begin(), list.end(), [](const ConsumeEntry& e) { return e.IsEmpty(); });
}

int64_t HeldToward(int32_t type, int32_t id, const HeldAmountFn& held) {
  if (!held) return 0;
  return type == tagAwardType::qatEquipment ? held(id, 0) : held(0, type);
}
