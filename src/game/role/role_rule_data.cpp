/*
 * Answers suit questions by scanning the suit table in order, and works out which pieces of a suit
 * are worn. The lookups return copies of rows, and give an empty result while the table is not
 * loaded.
 */
#include "game/role/role_rule_data.h"

#include <algorithm>

namespace RoleRuleData {

std::vector<SuitRow> GetSuitAttrConfig(int suit_type) {
  std::vector<SuitRow> out;
  if (!SuitConfig) return out;
  for (const SuitRow& row : SuitConfig->Suit)
    if (row.suitType == suit_type) out.push_back(row);
  return out;
}

std::optional<SuitRow> GetSuitAttr(int suit_type, int32_t item_id) {
  // Ids of 0 or less are rejected first, so they cannot match such an entry in a row's items.
  if (!SuitConfig || item_id <= 0) return std::nullopt;
  for (const SuitRow& row : SuitConfig->Suit)
    if (row.suitType == suit_type && std::find(row.items.begin(), row.items.end(), item_id) != row.items.end())
      return row;
  return std::nullopt;
}

bool IsSuitEquip(int suit_type, int32_t item_id) {
  if (!SuitConfig || item_id <= 0) return false;
  for (const SuitRow& row : SuitConfig->Suit)
    if (row.suitType == suit_type && std::find(row.items.begin(), row.items.end(), item_id) != row.items.end())
      return true;
  return false;
}

// With items {501, 0, 503}, range 1 to 10 and only 503 worn at position 3, the result is {3: 1}.
// An absent key means the piece does not count.
SuitActiveState GetSuitPosCount(int /*suit_type*/, std::pair<int, int> pos_range, int32_t /*item_id*/, bool /*is_body*/,
                                const std::map<int, SiShengEquip>& worn, const SuitRow& suit) {
  SuitActiveState state;
  for (size_t k = 0; k < suit.items.size(); ++k) {
    const int32_t piece = suit.items[k];
    if (piece <= 0) continue;
    // The map is sorted by position, so the walk starts at the range's first position and stops
    // past its last.
    for (auto it = worn.lower_bound(pos_range.first); it != worn.end() && it->first <= pos_range.second; ++it)
      if (it->second.item_id == piece) {
        state[static_cast<int>(k) + 1] = 1;
        break;
      }
  }
  return state;
}

}  // namespace RoleRuleData
