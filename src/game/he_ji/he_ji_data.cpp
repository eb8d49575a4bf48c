/*
 * Chooses the one joint-skill suit to show from the worn seals and lists those seals by slot. Each
 * suit's active state is worked out first, then the choice is made from the counts, so the
 * selection loops rely on states and suits sharing the same indexes.
 */
#include "game/he_ji/he_ji_data.h"

#include <unordered_set>

#include "base/log.h"
#include "config/tables/item_config.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/role/role_rule_tips_view.h"

namespace {

std::map<int, SiShengEquip> WornList() {
  if (!GuanWeiCtrl::Instance || !GuanWeiCtrl::Instance->data) return {};
  return GuanWeiCtrl::Instance->data->GetSiShengEquipList(ItemType::itHeJiItem);
}

// A suit row without pieces can never be complete; said once per suit id for the run.
void NoteEmptySuit(int32_t suit_id) {
  static std::unordered_set<int32_t> noted;
  if (noted.insert(suit_id).second) DebugLog("[HeJiData] SuitConfig suit ", suit_id, " has no items; never complete");
}

}  // namespace

RoleRuleData::SuitActiveState HeJiData::GetSuitActiveState(int suit_type, const std::map<int, SiShengEquip>& worn,
                                                           const SuitRow& suit) const {
  // The map iterates in ascending position, so the lowest matching piece supplies the item id for
  // the count; empty slots and other types are passed over.
  for (const auto& [position, piece] : worn) {
    if (piece.item_id <= 0 || !RoleRuleData::IsSuitEquip(suit_type, piece.item_id)) continue;
    return RoleRuleData::GetSuitPosCount(suit_type, {1, static_cast<int>(worn.size())}, piece.item_id, true, worn, suit);
  }
  return {};
}

HeJiSuitList HeJiData::GetHeJiSuitList() const {
  HeJiSuitList out;
  const std::vector<SuitRow> suits = RoleRuleData::GetSuitAttrConfig(RoleRuleTipsView::HeJiSuit);
  if (suits.empty()) return out;
  const std::map<int, SiShengEquip> worn = WornList();
  std::vector<RoleRuleData::SuitActiveState> states;
  std::vector<size_t> candidates;
  int32_t best_complete = 0;
  for (size_t i = 0; i < suits.size(); ++i) {
    const SuitRow& suit = suits[i];
    states.push_back(GetSuitActiveState(RoleRuleTipsView::HeJiSuit, worn, suit));
    int active = 0;
    for (const auto& [k, v] : states.back())
      if (v == 1) ++active;
    if (suit.items.empty()) NoteEmptySuit(suit.suitId);
    // The check for items matters: a suit without pieces would otherwise match 0 active with 0
    // needed and count as complete.
    const bool complete = !suit.items.empty() && active == static_cast<int>(suit.items.size());
    if (active >= 1) candidates.push_back(i);
    // Later complete suits overwrite earlier ones, so the last in list order wins.
    if (complete) best_complete = suit.suitId;
    if (i == 0) out.first_complete = complete;
  }
  size_t shown = suits.size();
  // With ids 101 partial, 102 complete and 103 partial, best_complete is 102, so index 1 is shown
  // with grade 2. With no complete suit the bound is 0.
  for (size_t i : candidates)
    if (suits[i].suitId >= best_complete) {
      shown = i;
      break;
    }
  // No candidate was chosen: with nothing worn every state is empty, so the first suit is shown.
  if (shown == suits.size())
    for (size_t i = 0; i < suits.size(); ++i)
      if (states[i].empty()) {
        shown = i;
        break;
      }
  // Not reached while the best complete suit is itself a candidate; kept so that no table can
  // point past the list.
  if (shown == suits.size()) shown = 0;
  out.grade = static_cast<int>(shown) + 1;
  out.list.push_back(HeJiSuitRowData{suits[shown], states[shown], out.grade});
  return out;
}

std::vector<HeJiSlotData> HeJiData::GetHeJiEquipList() const {
  std::vector<HeJiSlotData> out(kPositions);
  // Position 8 fills index 7; positions outside 1 to 8 are skipped.
  for (const auto& [position, piece] : WornList())
    if (position >= 1 && position <= kPositions) out[static_cast<size_t>(position - 1)].item_id = piece.item_id;
  return out;
}
