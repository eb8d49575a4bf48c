// EquipmentData: the transformation line of the imbue tab: the state the server reports, the
// table lookups, the appearance of a suit level, totals, suit counts and the reminder count.
#include <algorithm>

#include "config/core/table_list.h"
#include "config/server/yu_ling_hua_shen_table.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/other_data.h"

// Each report replaces the whole state, so a position absent from the new list loses its old
// record.
void EquipmentData::SetHuaShenLv(const HuaShenInfo& info) {
  hua_shen_list_ = info.tLevelList;
  hua_shen_suit_level = info.level;
  hua_shen_mode_flag = info.flag;
}

// A position the server has not reported gives a default record with the position filled in, so
// callers can read it like any other.
EQUIP_STRENGTHEN_INFO EquipmentData::GetHuaShenLv(int position) const {
  auto it = hua_shen_list_.find(position);
  if (it != hua_shen_list_.end()) return it->second;
  EQUIP_STRENGTHEN_INFO r;
  r.slot = position;
  return r;
}

const AttrList* EquipmentData::GetHuaShenAttrCfg(int position, int level) {
  // Level 0 means not yet raised and has no attributes. Positions and levels both start at 1 here,
  // so they index the table without an offset.
  if (position <= 0 || level <= 0 || level > MAX_HUASHEN_LEVEL || !YuLingHuaShenConfig) return nullptr;
  const std::vector<AttrList>* levels = Nth(YuLingHuaShenConfig->levelConfig, position);
  return levels ? Nth(*levels, level) : nullptr;
}

// The level is the one being bought, not the current one: GetHuaShenRemindNum passes the current
// level plus 1. A null result means the table has no such step.
const HuaShenUpgradeRow* EquipmentData::GetHuaShenEqConsume(int position, int level) {
  if (!YuLingHuaShenConfig) return nullptr;
  const std::vector<HuaShenUpgradeRow>* levels = Nth(YuLingHuaShenConfig->upgradeConfig, position);
  return levels ? Nth(*levels, level) : nullptr;
}

// With a number word, the pair is decoded from it, so it can describe a piece other than the
// role's own. Without one, it is the mode flag and suit level from the last server report.
std::pair<int, int> EquipmentData::GetCarryIndex(std::optional<int64_t> word) const {
  if (!word) return {hua_shen_mode_flag, hua_shen_suit_level};
  const AppraisalWord w = GetAppraisalAttrByNumberVal(*word);
  return {w.type, static_cast<int>(w.value)};
}

int EquipmentData::GetShenHuaEffId(int suit_level) {
  if (suit_level <= 0) return 0;
  // Levels beyond the list reuse its last appearance: with a list of 5, suit level 9 reads as 5
  // and takes index 4.
  const int level = std::min(suit_level, static_cast<int>(SHEN_HUA_EFF_ID.size()));
  return SHEN_HUA_EFF_ID[static_cast<size_t>(level - 1)];
}

// Positions at level 0 or without a table row add nothing. The integer attributes are converted to
// the float list first, since the job selection and the addition work on that form.
AttrListF EquipmentData::GetHuaShenTotalAttr() const {
  AttrListF total;
  for (const auto& [position, r] : hua_shen_list_) {
    if (r.strengthen_level <= 0) continue;
    const AttrList* attrs = GetHuaShenAttrCfg(position, r.strengthen_level);
    if (attrs) total = CommonDataManager::AddAttr(CommonDataManager::GetAttrByJob(RoleAttrFormat::ToAttrListF(*attrs)), total);
  }
  return total;
}

int EquipmentData::GetHuaShenSuitLevel() const {
  // The minimum below starts from the highest level, so without this check an empty list would
  // read as a complete suit.
  if (hua_shen_list_.empty()) return 0;
  int lowest = MAX_HUASHEN_LEVEL;
  for (const auto& [position, r] : hua_shen_list_) lowest = std::min(lowest, r.strengthen_level);
  return lowest;
}

// Counts positions at or above the level: with levels 3, 5 and 5, asking for 5 gives 2 and asking
// for 3 gives 3.
int EquipmentData::GetSuitNumByLevel(int level) const {
  int n = 0;
  for (const auto& [position, r] : hua_shen_list_) n += r.strengthen_level >= level ? 1 : 0;
  return n;
}

const HuaShenSuitRow* EquipmentData::GetSuitConfigAttr(int suit_level) {
  return YuLingHuaShenConfig ? Nth(YuLingHuaShenConfig->suitConfig, suit_level) : nullptr;
}

// Two conditions must hold: the bag has the amount of the first consume entry, and the active
// imbue count reaches the row's cond. Exact equality passes both. A null row, as for a level past
// the table, is not met.
bool EquipmentData::HuaShenCostMet(const HuaShenUpgradeRow* cost, int active_imbue) {
  if (!cost || cost->consumes.empty() || !ItemData::Instance) return false;
  const HuaShenConsume& first = cost->consumes.front();
  return ItemData::Instance->GetItemNumInBagById(first.id) >= first.count && cost->cond <= active_imbue;
}

bool EquipmentData::IsHuaShenOpen() {
  if (!YuLingHuaShenConfig) return false;
  // Without OtherData the day reads as 0, so a table with a positive openDay stays closed until
  // the server day is known.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return YuLingHuaShenConfig->openDay <= day;
}

int EquipmentData::GetHuaShenRemindNum() const {
  if (!IsHuaShenOpen() || hua_shen_list_.empty()) return 0;
  // The active count does not change between positions, so it is taken once before the loop.
  const int act = GetYuLingActCount();
  for (const auto& [position, r] : hua_shen_list_) {
    // A position at the top has no next level to pay for. The first affordable position settles
    // the answer, so the result is 0 or 1 and not a number of positions.
    if (r.strengthen_level >= MAX_HUASHEN_LEVEL) continue;
    if (HuaShenCostMet(GetHuaShenEqConsume(position, r.strengthen_level + 1), act)) return 1;
  }
  return 0;
}
