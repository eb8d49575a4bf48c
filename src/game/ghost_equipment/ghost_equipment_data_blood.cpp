// The blood vessels: the model keeps the server's levels and answers over the blood-vessel
// table's lookups (config/server/blood_boss_tables.h) with the role's values.
#include <algorithm>

#include "config/core/table_list.h"
#include "config/server/blood_boss_tables.h"
#include "game/circles/circles_data.h"
#include "game/common/common_data_manager.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// SetBloodInfo returns one of these two ids for a vessel that rose: this one when its old level
// was 0, kLevelUpEffect when it was already above 0.
inline constexpr int kActivateEffect = 901;
inline constexpr int kLevelUpEffect = 1000;

// Built anew at each call, so the table lookups see the role's current level and circle. Without a
// role model both keep the defaults of BloodVesselPlayer, and without OtherData the open day is 0.
// The circle stage is passed as a function, which lets a lookup convert a circle taken from the
// table and not just the role's own.
BloodVesselPlayer Player() {
  BloodVesselPlayer p;
  if (RoleData::Instance) {
    p.level = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
    p.circle = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
  }
  p.open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  p.circle_stage = [](int32_t circle) { return CirclesData::GetCircleJieShu(circle); };
  return p;
}

int64_t BloodHeld(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

bool GhostEquipmentData::GetIsOpenBlood() const {
  // Without the table both thresholds are 0.
  static const BloodVesselTable kNoTable;
  return BloodVesselOpen(BloodVesselConfig ? *BloodVesselConfig : kNoTable, Player());
}

// Takes the server's levels and returns the effects to play, one per vessel that rose, in vessel
// order. Stored {0, 3, 5} against new {1, 4, 5} gives {901, 1000}. A fall gives no effect, and
// positions present in only one of the two lists are not compared.
std::vector<int> GhostEquipmentData::SetBloodInfo(int trump_level, const std::vector<int32_t>& levels) {
  std::vector<int> effects;
  // The stored list is empty before the first message of a run: nothing to compare.
  for (size_t k = 0; k < levels.size() && k < blood_level_list_.size(); ++k)
    if (levels[k] > blood_level_list_[k])
      effects.push_back(blood_level_list_[k] == 0 ? kActivateEffect : kLevelUpEffect);
  trump_level_ = trump_level;
  // Must stay after the loop: once the old levels are overwritten, a rise can no longer be told
  // from an unchanged level.
  blood_level_list_ = levels;
  has_blood_info_ = true;
  return effects;
}

int GhostEquipmentData::GetMaxTrumpLevel() const {
  return BloodVesselConfig ? BloodSuitMaxLevel(*BloodVesselConfig) : 0;
}

// With no level given it uses the trump level of the last server message. An item id of 0 or less
// from the table gives null, so callers must check the result.
const ItemConfigRecord* GhostEquipmentData::GetTrumpDataByLevel(std::optional<int> level) const {
  if (!BloodVesselConfig) return nullptr;
  const BloodSuitItem item = BloodSuitItemOf(*BloodVesselConfig, level.value_or(trump_level_));
  return item.item_id > 0 ? ItemData::Config(item.item_id) : nullptr;
}

// Vessels count from 1, as in the loops below. A position outside the list reads as 0, the same
// answer as for a vessel not yet activated.
int GhostEquipmentData::GetBloodLevelByIndex(int vessel) const {
  const int32_t* lv = Nth(blood_level_list_, vessel);
  return lv ? *lv : 0;
}

// Pairs the vessel's top level with the cost found for the given level, or for the stored level
// when none is given. The cost is a copy, and it is empty when the lookup finds none.
std::pair<int, std::optional<ConsumeEntry>> GhostEquipmentData::GetBloodConsumeData(int vessel,
                                                                                   std::optional<int> level) const {
  if (!BloodVesselConfig) return {0, std::nullopt};
  const int max = BloodVesselMaxLevel(*BloodVesselConfig, vessel);
  const ConsumeEntry* cost = BloodVesselUpgradeCost(*BloodVesselConfig, vessel, level.value_or(GetBloodLevelByIndex(vessel)));
  return {max, cost ? std::optional<ConsumeEntry>(*cost) : std::nullopt};
}

// Level n sits at rows[n - 1]. With 10 rows, level 10 reads rows[9], level 0 gives {10, empty} and
// level 11 gives {0, empty}. A count of 0 therefore stands for a level past the end as well as for
// a missing vessel.
std::pair<int, std::optional<AttrList>> GhostEquipmentData::GetBloodAttrData(int vessel, int level) const {
  const std::vector<AttrList>* rows = BloodVesselConfig ? Nth(BloodVesselConfig->BloodVesselAttrCfg, vessel) : nullptr;
  if (!rows || level > static_cast<int>(rows->size())) return {0, std::nullopt};
  const int n = static_cast<int>(rows->size());
  if (level <= 0) return {n, std::nullopt};
  return {n, (*rows)[static_cast<size_t>(level - 1)]};
}

std::vector<GhostEquipmentData::BloodAttrRow> GhostEquipmentData::GetBloodAttrListByIndex(int vessel,
                                                                                         std::optional<int> level) const {
  const int lv = level.value_or(GetBloodLevelByIndex(vessel));
  AttrListF list;
  // A vessel at level 0 has no row of its own, so the first level's row is fetched and put through
  // SetZeroAttrList before formatting. A level past the last row leaves the list empty.
  const std::optional<AttrList> row = GetBloodAttrData(vessel, lv <= 0 ? 1 : lv).second;
  if (row) list = lv <= 0 ? RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(*row))
                          : RoleAttrFormat::ToAttrListF(*row);
  std::vector<BloodAttrRow> out;
  int k = 0;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(CommonDataManager::GetAttrByJob(list))) {
    ++k;
    BloodAttrRow line{r.type_str, r.value_str, std::nullopt};
    if (level) line.up_str = k;  // a next-level list marks every row as a gain
    out.push_back(std::move(line));
  }
  return out;
}

GhostEquipmentData::BloodActCmd GhostEquipmentData::GetBloodActCmdByIndex(int vessel) const {
  BloodActCmd out;
  const std::vector<int32_t>* need = BloodVesselConfig ? Nth(BloodVesselConfig->NeedLevelList, vessel) : nullptr;
  // The row is {kind, value}; a shorter one leaves the default command, which keeps the two index
  // reads below in range.
  if (!need || need->size() < 2) return out;
  out.kind = (*need)[0];
  // For a circle-stage condition the table holds a circle, which is turned into its stage here;
  // other kinds pass the value through. The can flag is worked out from the table itself, not from
  // this converted number.
  out.need = out.kind == kBloodNeedCircleStage ? CirclesData::GetCircleJieShu((*need)[1]) : (*need)[1];
  out.can = BloodVesselCanActivate(*BloodVesselConfig, vessel, Player());
  return out;
}

int GhostEquipmentData::GetBloodPosRemindNum(int vessel) const {
  if (!BloodVesselConfig) return 0;
  return BloodVesselRemind(*BloodVesselConfig, vessel, blood_level_list_, Player(),
                           [](int32_t item_id) { return BloodHeld(item_id); })
             ? 1
             : 0;
}

int GhostEquipmentData::GetAllBloodRemindNum() const {
  // Vessels past the table's never count.
  const int vessels = BloodVesselConfig ? static_cast<int>(BloodVesselConfig->NeedLevelList.size()) : 0;
  const int n = std::min(vessels, static_cast<int>(blood_level_list_.size()));
  // Stops at the first vessel that qualifies, so the result is a 0 or 1 flag and not a count. With
  // 8 vessels in the table and 5 levels from the server, only vessels 1 to 5 are asked.
  for (int v = 1; v <= n; ++v)
    if (GetBloodPosRemindNum(v) == 1) return 1;
  return 0;
}

// The suit is as high as its lowest vessel: levels {3, 5, 2} give 2. The empty check comes first
// because min_element would return end(), which must not be dereferenced.
std::optional<int> GhostEquipmentData::GetBloodSuitLevel() const {
  if (blood_level_list_.empty()) return std::nullopt;
  return *std::min_element(blood_level_list_.begin(), blood_level_list_.end());
}

int GhostEquipmentData::GetBloodEffectIDByIndex(int vessel) const {
  const int32_t* id = BloodVesselConfig ? Nth(BloodVesselConfig->bloodEffectIDList, vessel) : nullptr;
  return id ? *id : 0;
}

// Looks only at the first entry of the first cost row of each vessel; an item that appears only in
// later rows or entries does not match. The loop is bounded by the server's list, so the answer is
// false until levels have arrived.
bool GhostEquipmentData::GetIsBloodConsumeItem(int item_id) const {
  if (!BloodVesselConfig) return false;
  for (size_t v = 1; v <= blood_level_list_.size(); ++v) {
    const auto* rows = Nth(BloodVesselConfig->BloodVesselConsumes, static_cast<long long>(v));
    const CostRow* first = rows ? Nth(*rows, 1) : nullptr;
    if (first && !first->consume.empty() && first->consume.front().id == item_id) return true;
  }
  return false;
}

// An unknown key is refused. A needBloodType of 0 sets no condition; otherwise that vessel must be
// above level 0.
bool GhostEquipmentData::IsJoinBloodMap(int key) const {
  if (!BloodVesselConfig) return false;
  auto it = BloodVesselConfig->BloodVesselMap.find(key);
  if (it == BloodVesselConfig->BloodVesselMap.end()) return false;
  return it->second.needBloodType == 0 || GetBloodLevelByIndex(it->second.needBloodType) > 0;
}
