/*
 * Turns table rows into the values callers work with: reward cells, attribute lists filtered or
 * summed, and amounts held toward a cost. ToItemCells runs ToItemCell on each entry, both AddAttrs
 * overloads share one template, and HeldToward is the step that ConsumesCovered repeats per entry.
 * Nothing is kept between calls; lookups arrive as callbacks, which may be empty.
 */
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

namespace {

// Sums by kind in the order kinds first appear; each sum held at the 32-bit limits.
template <class List, class Sum>
List AddAttrsBy(const List& a, const List& b) {
  // A vector with a linear search, since a map would lose the order of first appearance. {1:10,
  // 2:5} and {2:7, 3:1} give {1:10, 2:12, 3:1}.
  std::vector<std::pair<int32_t, Sum>> sums;
  auto add = [&sums](const List& list) {
    for (const auto& e : list) {
      auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == e.type; });
      if (it == sums.end()) sums.emplace_back(e.type, static_cast<Sum>(e.value));
      else it->second += static_cast<Sum>(e.value);
    }
  };
  add(a);
  add(b);
  List out;
  out.reserve(sums.size());
  for (const auto& [type, sum] : sums) {
    // The profession plays no part in the sum and stays unset in the result, so run AttrsForJob
    // first on lists that have entries for single professions.
    typename List::value_type e;
    e.type = type;
    // The clamp comes before the cast: 2000000000 twice sums to 4000000000 and is stored as
    // 2147483647.
    e.value = static_cast<decltype(e.value)>(std::clamp<Sum>(sum, static_cast<Sum>(std::numeric_limits<int32_t>::min()),
                                                             static_cast<Sum>(std::numeric_limits<int32_t>::max())));
    out.push_back(e);
  }
  return out;
}

}  // namespace

AttrList AddAttrs(const AttrList& a, const AttrList& b) { return AddAttrsBy<AttrList, int64_t>(a, b); }

AttrListF AddAttrs(const AttrListF& a, const AttrListF& b) { return AddAttrsBy<AttrListF, double>(a, b); }

bool CostsNothing(const ConsumeList& list) {
  // An entry with an id but count 0 is not empty, so it makes this false although ConsumesCovered
  // passes over it.
  return std::all_of(list.begin(), list.end(), [](const ConsumeEntry& e) { return e.IsEmpty(); });
}

int64_t HeldToward(int32_t type, int32_t id, const HeldAmountFn& held) {
  if (!held) return 0;
  return type == tagAwardType::qatEquipment ? held(id, 0) : held(0, type);
}
