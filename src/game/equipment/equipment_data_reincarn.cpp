// Reincarnation compose: which positions of the compose and advance suits the player could make
// now, as reminder flags by suit and position (both from 1, the suit list being the compose
// suits followed by the advance suits), and each position's costs for the role's profession and
// sex.
#include <algorithm>
#include <set>

#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

namespace {

int RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(key)) : 0; }

// The cost set of a position's sets: by the role's sex + 1 with isSex, else the first.
const ReincarnCostSet* PickSet(const ReincarnCostSets& sets, bool is_sex) {
  const size_t at = is_sex ? static_cast<size_t>(RoleAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  return at < sets.size() ? &sets[at] : nullptr;
}

std::optional<EquipmentData::ReincarnCost> CostOf(const ReincarnCostSet& set, size_t entry, bool with_bind) {
  if (entry >= set.size()) return std::nullopt;
  const ReincarnCostEntry& e = set[entry];
  if (e.id == 0 && e.count == 0 && e.type == 0) return std::nullopt;
  EquipmentData::ReincarnCost c;
  c.item_id = e.id;
  c.type = e.type;
  c.item_count = e.count;
  if (with_bind) c.bind = e.bind.value_or(0);
  return c;
}

EquipmentData::ReincarnCosts CostsOf(const ReincarnCostSet* set) {
  EquipmentData::ReincarnCosts out;
  if (!set) return out;
  out.item = CostOf(*set, 0, false);
  out.equip = CostOf(*set, 1, true);
  return out;
}

bool Held(const std::optional<EquipmentData::ReincarnCost>& cost) {
  return cost && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(cost->item_id) >= cost->item_count;
}

}  // namespace

int EquipmentData::GetItemCircle(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || !cfg->conds) return 0;
  for (const ItemUseCond& c : *cfg->conds)
    if (c.cond == UseCondition::ucMinCircle) return static_cast<int>(c.value);
  return 0;
}

EquipmentData::ReincarnCosts EquipmentData::GetReincarnComposeConsumeData(int operator_type,
                                                                         const ReincarnComposePos* pos) {
  if (!pos) return {};
  // Compose positions hold their cost sets directly; under another operator type they would be
  // read by profession, which they have no map for.
  if (operator_type != ReincarnationEquipOperatorType::Composite) return {};
  return CostsOf(PickSet(pos->consumes, pos->isSex));
}

EquipmentData::ReincarnCosts EquipmentData::GetReincarnComposeConsumeData(int operator_type,
                                                                         const ReincarnAdvancePos* pos) {
  if (!pos || operator_type == ReincarnationEquipOperatorType::Composite) return {};
  auto it = pos->consumes.find(RoleAttr(OBJ_ATTR::ACTOR_PROF));
  if (it == pos->consumes.end()) return {};
  return CostsOf(PickSet(it->second, pos->isSex));
}

int EquipmentData::GetReincarnComposeRemind() {
  reincarn_remind_list.clear();
  const auto table = ReincarnationEquipConfig.shared();
  if (!table || !ItemData::Instance) return 0;
  const std::set<int32_t> excluded(table->NoCanComposeID.begin(), table->NoCanComposeID.end());
  struct Piece {
    int circle = 0;
    int type = 0;
  };
  std::vector<Piece> qualifying;
  for (const ItemPtr& item : ItemData::Instance->GetBagEquipList()) {
    if (!item || excluded.count(item->item_id)) continue;
    const ItemConfigRecord* cfg = ItemData::Config(item->item_id);
    const int circle = GetItemCircle(item->item_id);
    if (!cfg || circle < table->EquipMinCircle) continue;
    qualifying.push_back({circle, cfg->type});
  }
  if (qualifying.empty()) return 0;
  int count = 0;
  int suit_index = 0;
  for (const ReincarnSuitRef& suit : getReincarnationEquipCfg()) {
    ++suit_index;
    const size_t positions = suit.compose ? suit.compose->size() : suit.advance ? suit.advance->size() : 0;
    for (size_t p = 0; p < positions; ++p) {
      bool makeable = false;
      if (suit.compose) {
        const ReincarnComposePos& pos = (*suit.compose)[p];
        const ReincarnCosts costs = GetReincarnComposeConsumeData(suit.operatorType, &pos);
        makeable = Held(costs.item) && std::any_of(qualifying.begin(), qualifying.end(), [&](const Piece& q) {
                     return q.circle == pos.needEquipCircle && q.type == pos.needEquipType;
                   });
      } else {
        const ReincarnCosts costs = GetReincarnComposeConsumeData(suit.operatorType, &(*suit.advance)[p]);
        makeable = Held(costs.item) && Held(costs.equip);
      }
      if (!makeable) continue;
      reincarn_remind_list[suit_index][static_cast<int>(p) + 1] = 1;
      ++count;
    }
  }
  return count;
}

int EquipmentData::GetReincarnSuitRemind(int kind, int suit, int position) const {
  switch (kind) {
    case 1:
      return reincarn_remind_list.empty() ? 0 : 1;
    case 2: {
      auto it = reincarn_remind_list.find(suit);
      return it != reincarn_remind_list.end() && !it->second.empty() ? 1 : 0;
    }
    case 3: {
      auto it = reincarn_remind_list.find(suit);
      return it != reincarn_remind_list.end() && it->second.count(position) ? 1 : 0;
    }
    default:
      return 0;
  }
}
