// EquipmentData: the slot strengthening line: the records, the table lookups, the suit and
// lowest levels, the stars and the red dots.
#include <algorithm>

#include "config/core/table_list.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot <= MAX_STRENGTHEN_SLOT; }

// The suit rows of the base set (group 1), in the table's rising order.
std::vector<const EquipStrongSuitRow*> BaseSuitRows() {
  std::vector<const EquipStrongSuitRow*> out;
  if (!EquipPosStrongConfig) return out;
  for (const EquipStrongSuitRow& r : EquipPosStrongConfig->EquiPosStrongSuitAttrCfg)
    if (r.type == 1) out.push_back(&r);
  return out;
}

}  // namespace

void EquipmentData::SetStrengthList(std::map<int, EQUIP_STRENGTHEN_INFO> list) {
  strengthen_list_ = std::move(list);
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::STRENGTH_INFO_CHANGE);
}

// The change event carries no argument: its typed id has none, and nothing listens to the slot.
void EquipmentData::StrengthenChange(const EQUIP_STRENGTHEN_INFO& record) {
  strengthen_list_[record.slot] = record;
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::STRENGTH_INFO_CHANGE);
}

EQUIP_STRENGTHEN_INFO EquipmentData::GetOneStrengthList(int slot) const {
  auto it = strengthen_list_.find(slot);
  if (it != strengthen_list_.end()) return it->second;
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

std::optional<int> EquipmentData::GetOneStrengthLvByEquipIndex(int slot) const {
  auto it = strengthen_list_.find(slot);
  if (it == strengthen_list_.end()) return std::nullopt;
  return it->second.strengthen_level;
}

const AttrList* EquipmentData::GetStrengthenAttrCfg(int slot, int level) {
  if (!IsSlot(slot) || level <= 0 || !EquipPosStrongConfig) return nullptr;
  const std::vector<AttrList>* levels = Nth(EquipPosStrongConfig->EquipPosStrongAttrCfg, slot + 1);
  return levels ? Nth(*levels, level) : nullptr;
}

EquipmentData::StrengthenCost EquipmentData::GetStrengthenConsume(int slot, int level) {
  StrengthenCost c;
  if (!IsSlot(slot) || level <= 0 || !EquipPosStrongConfig) return c;
  const std::vector<EquipStrongCost>* levels = Nth(EquipPosStrongConfig->EquipPosStrongConsumes, slot + 1);
  const EquipStrongCost* entries = levels ? Nth(*levels, level) : nullptr;
  return entries ? CostRecordOf(*entries) : c;
}

EquipmentData::StrengthenCost EquipmentData::CostRecordOf(const EquipStrongCost& entries) {
  StrengthenCost c;
  for (const EquipStrongCostEntry& e : entries) {
    if (e.type == tagAwardType::qatBindMoney) {
      c.bind_coin = e.count;
    } else {
      c.item_id = e.id;
      c.count = e.count;
      c.needYb = e.needYb.value_or(0);
    }
  }
  return c;
}

const EquipSlotUpgradeRow* EquipmentData::GetStrengthenSlotCfg(int slot, int level) {
  if (!IsSlot(slot) || !EquipSlotStrongCfg) return nullptr;
  const EquipSlotStrongRow* row = Nth(EquipSlotStrongCfg->slotList, slot + 1);
  return row ? Nth(row->upgradeCfgs, level) : nullptr;
}

std::pair<int, const EquipStrongSuitRow*> EquipmentData::GetCurCoordinatesStrengthLvConfig() const {
  const int lowest = GetEquipStrengthLevel();
  const EquipStrongSuitRow* kept = nullptr;
  for (const EquipStrongSuitRow* r : BaseSuitRows()) {
    if (r->strengLv > lowest) break;
    kept = r;
  }
  return {lowest, kept};
}

std::pair<int, const EquipStrongSuitRow*> EquipmentData::GetNextCoordinatesStrengthConfigByCurLevel(
    std::optional<int> cur_lv) const {
  const int level = cur_lv.value_or(GetEquipStrengthLevel());
  const std::vector<const EquipStrongSuitRow*> rows = BaseSuitRows();
  for (const EquipStrongSuitRow* r : rows)
    if (r->strengLv > level) return {r->strengLv, r};
  return {0, rows.empty() ? nullptr : rows.back()};
}

int EquipmentData::GetAllStrengthLevel() const {
  int sum = 0;
  for (const auto& [slot, r] : strengthen_list_) sum += r.strengthen_level;
  return sum;
}

std::optional<EquipmentData::StrengthStar> EquipmentData::FormatStrengthStar(std::optional<int> level) {
  if (!level) return std::nullopt;
  StrengthStar s{*level / STRENGTHEN_UP_GRADE, *level % STRENGTHEN_UP_GRADE};
  if (s.grade > 0 && s.star == 0) {
    --s.grade;
    s.star = STRENGTHEN_UP_GRADE;
  }
  return s;
}

// The lowest level and the suit lookups read the same records: those present, the decoration's
// left out (a slot without a record takes no part).
int EquipmentData::GetEquipStrengthLevel() const {
  std::optional<int> lowest;
  for (const auto& [slot, r] : strengthen_list_) {
    if (IsCancelEquipIndex(r.slot)) continue;
    lowest = lowest ? std::min(*lowest, r.strengthen_level) : r.strengthen_level;
  }
  return lowest.value_or(0);
}

int EquipmentData::GetStrengthenRemind() {
  std::map<int, int> flags;
  int count = 0;
  const int64_t bind_coin = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_COIN) : 0;
  for (int slot = 0; slot <= MAX_STRENGTHEN_SLOT; ++slot) {
    const StrengthenCost cost = GetStrengthenConsume(slot, GetOneStrengthList(slot).strengthen_level + 1);
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.item_id) : 0;
    const bool ready = held >= cost.count && held > 0 && cost.bind_coin <= bind_coin;
    flags[slot] = ready ? 1 : 0;
    count += ready ? 1 : 0;
  }
  remind_num_ = std::move(flags);
  return count;
}

int EquipmentData::GetStrengthenOneRemind(int slot) const {
  if (!remind_num_) return 0;
  auto it = remind_num_->find(slot);
  return it == remind_num_->end() ? 0 : it->second;
}
