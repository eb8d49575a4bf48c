// EquipmentData: the imbue line: the gate, the state (absent until first stored), the table
// lookups (thin calls onto the table's own), the effects and the counts.
#include "config/core/table_list.h"
#include "config/server/yu_ling_equip_table.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/role_data.h"

namespace {

int EffectAt(const std::vector<int32_t>& list, int level) {
  const int32_t* id = Nth(list, level);
  return id ? *id : 0;
}

}  // namespace

bool EquipmentData::IsShowYuLing() {
  if (!YuLingEquipConfig || !RoleData::Instance) return false;
  return YuLingTabShown(*YuLingEquipConfig, static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)),
                        static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
}

// Returns a copy. A slot without a record, or a state not yet stored, gives a record with that
// slot and zero experience and level, so a caller cannot tell it from a stored level 0.
EQUIP_STRENGTHEN_INFO EquipmentData::GetOneYuLingList(int slot) const {
  if (yuling_list_) {
    auto it = yuling_list_->find(slot);
    if (it != yuling_list_->end()) return it->second;
  }
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

// The change is dropped while no list is stored. Once there is one, the record replaces the slot's
// old one or adds a new slot.
void EquipmentData::YuLingChange(const EQUIP_STRENGTHEN_INFO& record) {
  if (yuling_list_) (*yuling_list_)[record.slot] = record;
}

const AttrList* EquipmentData::GetYuLingAttrCfg(int slot, int level) {
  if (slot < 0 || slot > MAX_STRENGTHEN_SLOT || !YuLingEquipConfig) return nullptr;
  return YuLingAttrs(*YuLingEquipConfig, slot, level);
}

std::pair<int, int> EquipmentData::GetYuLingConsume(int slot, int level) {
  if (!YuLingEquipConfig) return {0, 0};
  return YuLingCost(*YuLingEquipConfig, slot, level);
}

// No value means the state was never stored, while 0 means it is stored with nothing imbued.
std::optional<int> EquipmentData::GetAllYuLingLevel() const {
  if (!yuling_list_) return std::nullopt;
  int sum = 0;
  for (const auto& [slot, r] : *yuling_list_) sum += r.strengthen_level;
  return sum;
}

// Works on the list passed in, not on the model's own. A missing list, a missing slot and level 0
// all answer inactive; an active slot can still carry effect 0 when the table has no entry for its
// level.
std::pair<bool, int> EquipmentData::IsActiveYuLing(int slot, const std::optional<std::map<int, EQUIP_STRENGTHEN_INFO>>& list) {
  int level = 0;
  if (list)
    if (auto it = list->find(slot); it != list->end()) level = it->second.strengthen_level;
  if (level <= 0) return {false, 0};
  return {true, GetYuLingCellEffect(level)};
}

int EquipmentData::GetYuLingEffect(int level) { return YuLingEquipConfig ? EffectAt(YuLingEquipConfig->WhiteTigerEffectId, level) : 0; }
int EquipmentData::GetYuLingCellEffect(int level) { return YuLingEquipConfig ? EffectAt(YuLingEquipConfig->CellEffectId, level) : 0; }
int EquipmentData::GetYuLingEquipEffect(int level) {
  return YuLingEquipConfig ? EffectAt(YuLingEquipConfig->EquipTipEffectId, level) : 0;
}
// The length of the cell effect list serves as the highest level, and GetYuLingRemindNum stops at
// it.
int EquipmentData::GetYuLingLevelCount() {
  return YuLingEquipConfig ? static_cast<int>(YuLingEquipConfig->CellEffectId.size()) : 0;
}

int EquipmentData::GetYuLingActCount() const {
  int n = 0;
  if (yuling_list_)
    for (const auto& [slot, r] : *yuling_list_) n += r.strengthen_level > 0 ? 1 : 0;
  // Counts positions, not levels: levels 0, 3 and 5 give 2.
  return n;
}

int EquipmentData::GetYuLingRemindNum() const {
  // An absent or empty list answers 0 before GetHuaShenRemindNum is asked.
  if (!yuling_list_ || yuling_list_->empty()) return 0;
  const int top = GetYuLingLevelCount();
  int count = 0;
  for (const auto& [slot, r] : *yuling_list_) {
    if (slot < 0 || slot > MAX_STRENGTHEN_SLOT || IsCancelEquipIndex(slot) || r.strengthen_level >= top) continue;
    // The cost is that of the next level, so a slot at 4 asks for level 5. Item 0 must be ruled
    // out, because the cost {0, 0} returned without a table needs nothing and any bag count would
    // meet it.
    const auto [item, need] = GetYuLingConsume(slot, r.strengthen_level + 1);
    if (item != 0 && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(item) >= need) {
      // One affordable slot settles it, so this line adds at most 1 to the other count.
      count = 1;
      break;
    }
  }
  return count + GetHuaShenRemindNum();
}
