/*
 * Stores the server's gem inlay and works out levels, chains, suits, costs and reminders from it
 * on request, looking up tables, bag and worn equipment at each call. A full list or a
 * single-position answer is stored first; AfterChange then recounts the reminders and hands the
 * new total and suit levels to EquipData. Positions and holes count from 1, while a record's
 * location and the trench argument count from 0, so callers must know which one they hold. Set
 * stones live in a separate map keyed by location and are read through the selected slot.
 */
#include "game/wraithstone/wraithstone_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/tower_battle/tower_battle_data.h"
#include "runtime/remind/remind_manager.h"

namespace {

// The kinds in the order the mappings test them, each with its hole.
struct GemKind {
  int attr_type;
  int hole;
};
// No attribute type and no hole appears twice, so the table can be searched from either side: type
// 163 gives hole 3, and hole 3 gives 163.
constexpr GemKind kKinds[] = {
    {GemAttrType::STONE_FANGYU, GameEnum::STONE_FANGYU},   {GemAttrType::STONE_WUFANG, GameEnum::STONE_WUFANG},
    {GemAttrType::STONE_MAFANG, GameEnum::STONE_MAFANG},   {GemAttrType::STONE_BAOJI, GameEnum::STONE_BAOJI},
    {GemAttrType::STONE_RENXING, GameEnum::STONE_RENXING}, {GemAttrType::STONE_SHENGMIN, GameEnum::STONE_SHENGMIN},
    {GemAttrType::STONE_SHENWEI, GameEnum::STONE_SHENWEI}, {GemAttrType::STONE_MONENG, GameEnum::STONE_MONENG},
};

// The requirement of one kind in a use-condition list; 0 without one.
int64_t CondValue(const std::optional<std::vector<ItemUseCond>>& conds, int kind) {
  if (!conds) return 0;
  // The first entry of the kind decides; later entries of the same kind are not read.
  for (const ItemUseCond& c : *conds)
    if (c.cond == kind) return c.value;
  return 0;
}

// Does nothing while no reminder manager exists, so answers can be stored before it is created.
void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

}  // namespace

WraithstoneData::WraithstoneData()
    : BaseData(ViewName::Equipment),
      Singleton(this, "[WraithstoneData] Attemp to create a singleton twice !"),
      set_stone_select_(EquipIndex::FeiShengEquipPosBegin) {}

WraithstoneData::~WraithstoneData() = default;

// ---------------------------------------------------------------------------------- tables

const std::vector<std::vector<DiamondLevelRow>>* WraithstoneData::GetStoneChainConfig() {
  const DiamondTable* t = DiamondConfig.get();
  return t ? &t->NewderiveConfig : nullptr;
}

// Turns the 1-based position into an index into the chain table. An empty row list also answers
// null, so a non-null result has at least one row.
const std::vector<DiamondLevelRow>* WraithstoneData::GetStoneChainConfigByIndex(int position) {
  const auto* chain = GetStoneChainConfig();
  // Position 0 would pass the size test and then index with -1, hence the separate lower bound.
  if (!chain || position < 1 || static_cast<size_t>(position) > chain->size()) return nullptr;
  const auto& rows = (*chain)[static_cast<size_t>(position - 1)];
  return rows.empty() ? nullptr : &rows;
}

// No value means either a missing table or a hole without an opening level; IsStoneHoleLocked
// takes both as not locked.
std::optional<int> WraithstoneData::GetStoneActivateLevel(int hole) {
  const DiamondTable* t = DiamondConfig.get();
  if (!t) return std::nullopt;
  if (hole == GameEnum::STONE_SHENWEI) return t->openShenWeiStone;
  if (hole == GameEnum::STONE_MONENG) return t->openMoNengStone;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------- answers

void WraithstoneData::SetWraithstonList(const SCGetWraithstonList& protocol) {
  wraithstone_list = protocol.wraithston_list;
  // Later lookups rely on at most eleven records. With 13 sent, the log reports the last 2 as
  // dropped; it must come before the resize because it reads the old size.
  if (wraithstone_list.size() > static_cast<size_t>(PositionCount)) {
    ErrorLog("[WraithstoneData] an inlay list of ", wraithstone_list.size(), " positions: the last ",
             wraithstone_list.size() - PositionCount, " are dropped");
    wraithstone_list.resize(PositionCount);
  }
  // Only longer hole lists are cut. A shorter one stays short, which is why GetStoneId checks the
  // hole against the record's own size.
  for (MsgWraithstonPos& r : wraithstone_list) {
    if (r.smith.size() > static_cast<size_t>(HoleCount)) {
      ErrorLog("[WraithstoneData] location ", r.location, " with ", r.smith.size(), " holes: the rest are dropped");
      r.smith.resize(HoleCount);
    }
  }
  AfterChange(true);
}

// Shared by both answers. An out-of-range location skips only the storing; the redraw and the
// recount at the end still run.
void WraithstoneData::StorePosAnswer(const MsgWraithstonPosAnswer& protocol) {
  if (protocol.posIndex < 0 || protocol.posIndex >= PositionCount) {
    ErrorLog("[WraithstoneData] an answer for location ", protocol.posIndex, ": ignored");
  } else {
    if (protocol.stone_solt.size() > static_cast<size_t>(HoleCount))
      ErrorLog("[WraithstoneData] an answer with ", protocol.stone_solt.size(), " holes: the rest are dropped");
    // Records are matched by their location field, not by their place in the list. If no record
    // has that location, nothing is stored.
    for (MsgWraithstonPos& r : wraithstone_list) {
      if (r.location != protocol.posIndex) continue;
      // The record may have arrived with fewer than eight holes, so it is widened before the loop
      // writes all eight. Holes the answer leaves out become 0: with six ids sent, holes 7 and 8
      // are emptied.
      r.smith.resize(HoleCount, 0);
      for (size_t k = 0; k < static_cast<size_t>(HoleCount); ++k)
        r.smith[k] = k < protocol.stone_solt.size() ? protocol.stone_solt[k] : 0;
      r.total_level = protocol.total_level;
    }
  }
  // Comes after the storing so that the redraw finds the new gems.
  if (EquipmentCtrl::Instance) EquipmentCtrl::Instance->FluseEquipView();
  AfterChange(false);
}

void WraithstoneData::WraithstonTake(const MsgWraithstonPosAnswer& protocol) { StorePosAnswer(protocol); }
void WraithstoneData::WraithstonPick(const MsgWraithstonPosAnswer& protocol) { StorePosAnswer(protocol); }

// The gem reminder follows every change of the inlay, not only the list: a dot that only the list
// recounted would stay lit after the gem that lit it went in.
void WraithstoneData::AfterChange(bool with_set_stone) {
  Recount(RemindName::WraithstoneView);
  if (with_set_stone) Recount(RemindName::SetStone);
  // Both levels are computed from the inlay list, so this must run after the list has changed. The
  // total level counts grey gems too, the suit level only active ones.
  if (EquipData::Instance) {
    EquipData::Instance->SetCurrentLevel(GetStoneTotalLevel());
    EquipData::Instance->SetSuitEquipLevel(GetWraithstonCurSuitLevel());
  }
}

// The pointer reaches into the stored list, which SetWraithstonList replaces; don't keep it across
// an answer.
const MsgWraithstonPos* WraithstoneData::GetStoneListByIndex(int position) const {
  if (position < 1 || static_cast<size_t>(position) > wraithstone_list.size()) return nullptr;
  return &wraithstone_list[static_cast<size_t>(position - 1)];
}

int WraithstoneData::GetStoneId(int position, int hole) const {
  const MsgWraithstonPos* r = GetStoneListByIndex(position);
  if (!r || hole < 1 || static_cast<size_t>(hole) > r->smith.size()) return 0;
  return r->smith[static_cast<size_t>(hole - 1)];
}

// ---------------------------------------------------------------------------------- openings

int WraithstoneData::IsOpenNowTower(int position) {
  const DiamondTable* t = DiamondConfig.get();
  if (!t || position < 1 || static_cast<size_t>(position) > t->openHoleConds.size()) return 0;
  return t->openHoleConds[static_cast<size_t>(position - 1)].towerFloor;
}

// A position without a row has floor 0 and so is open even with no floor passed. With a required
// floor of 20, 19 passed floors leave it closed and 20 open it.
bool WraithstoneData::IsPositionOpen(int position) {
  const int passed = TowerBattleData::Instance ? TowerBattleData::Instance->GetMaxTowerFloor() : 0;
  return IsOpenNowTower(position) <= passed;
}

bool WraithstoneData::IsStoneHoleLocked(int position, int hole) const {
  const std::optional<int> level = GetStoneActivateLevel(hole);
  if (!level) return false;
  const MsgWraithstonPos* r = GetStoneListByIndex(position);
  // A missing record counts as total level 0. With an opening level of 40, a total of 39 is locked
  // and 40 is not.
  return (r ? r->total_level : 0) < *level;
}

// ---------------------------------------------------------------------------------- one position

bool WraithstoneData::IsWraithStoneCellGray(int item_id, int location) {
  // The location is first translated to the equipment index under which the worn piece is stored.
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(EquipmentData::GetEquipIndex(location))
                                               : nullptr;
  return IsGrayOn(item_id, worn);
}

// Differs from IsWraithStoneCellGray in more than the first letter: the slot is used as the
// equipment index directly, without translation from a location.
bool WraithstoneData::isWraithstoneCellGray(int item_id, int slot) {
  return IsGrayOn(item_id, EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr);
}

// Compares the gem's conditions with the worn piece's own requirements, not with the role's level.
// One met condition is enough: a gem asking level 80 or circle 1 is active on a piece requiring
// level 70 and circle 2, since 80 <= 70 fails but 1 <= 2 holds.
bool WraithstoneData::IsGrayOn(int item_id, const ItemRecord* worn) {
  if (!worn) return true;
  const ItemConfigRecord* worn_cfg = ItemData::Config(worn->item_id);
  const ItemConfigRecord* gem_cfg = ItemData::Config(item_id);
  if (!worn_cfg || !gem_cfg) return true;
  // A gem without conditions is active on any worn piece that has a config.
  if (!gem_cfg->conds || gem_cfg->conds->empty()) return false;
  const int64_t level = CondValue(worn_cfg->conds, UseCondition::ucLevel);
  const int64_t circle = CondValue(worn_cfg->conds, UseCondition::ucMinCircle);
  const int64_t fly = CondValue(worn_cfg->conds, UseCondition::ucMinFlyHeaven);
  for (const ItemUseCond& c : *gem_cfg->conds) {
    if (c.cond == UseCondition::ucLevel && c.value <= level) return false;
    if (c.cond == UseCondition::ucMinCircle && c.value <= circle) return false;
    if (c.cond == UseCondition::ucMinFlyHeaven && c.value <= fly) return false;
  }
  // Also reached when the gem's conditions are all of kinds other than the three tested above.
  return true;
}

int WraithstoneData::GetStoneLevel(int item_id) {
  const auto* list = DaimondList.get();
  if (!list) return 0;
  auto it = list->find(item_id);
  return it == list->end() ? 0 : it->second.level;
}

bool WraithstoneData::IsTopStone(int item_id) {
  return std::find(std::begin(MaxIdList), std::end(MaxIdList), item_id) != std::end(MaxIdList);
}

std::vector<int> WraithstoneData::GetStoneLevelListByIndex(int position) const {
  std::vector<int> out;
  const MsgWraithstonPos* r = GetStoneListByIndex(position);
  if (!r) return out;
  const auto* list = DaimondList.get();
  for (int id : r->smith) {
    // A gem that is grey or has no row keeps its place as 0, so the index in the result still
    // tells the hole. The row test comes first and spares the equipment lookup for ids without
    // one.
    const bool has_row = list && list->count(id);
    out.push_back(has_row && !IsWraithStoneCellGray(id, r->location) ? GetStoneLevel(id) : 0);
  }
  return out;
}

// Counts holes at or above the level. Level 0 therefore counts every hole of the record, empty
// ones included, while no level at all gives 0.
int WraithstoneData::GetStoneCountByIndex(int position, std::optional<int> level) const {
  if (!level) return 0;
  const std::vector<int> levels = GetStoneLevelListByIndex(position);
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int l) { return l >= *level; }));
}

// The weakest hole decides. With chain rows at levels 3, 6 and 9 and a lowest gem of level 6, the
// result is 2; a single empty or grey hole brings the lowest to 0 and, with those rows, the chain
// to 0.
int WraithstoneData::GetStoneChainLevelByIndex(int position) const {
  const std::vector<DiamondLevelRow>* rows = GetStoneChainConfigByIndex(position);
  if (!rows) return 0;
  const std::vector<int> levels = GetStoneLevelListByIndex(position);
  const int lowest = levels.empty() ? 0 : *std::min_element(levels.begin(), levels.end());
  // The last row that fits wins, so the rows must be in ascending level order for the result to be
  // the highest chain reached.
  int chain = 0;
  for (size_t k = 0; k < rows->size(); ++k)
    if ((*rows)[k].level <= lowest) chain = static_cast<int>(k + 1);
  return chain;
}

// Here level is a row number, not a gem level. With three rows, 0 or no value gives row 1 and 4
// gives null, so asking for the row after the last one is allowed.
const DiamondLevelRow* WraithstoneData::GetStoneChainDataByLevel(int position, std::optional<int> level) {
  const std::vector<DiamondLevelRow>* rows = GetStoneChainConfigByIndex(position);
  if (!rows) return nullptr;
  const int number = level.value_or(0) <= 0 ? 1 : *level;
  return static_cast<size_t>(number) <= rows->size() ? &(*rows)[static_cast<size_t>(number - 1)] : nullptr;
}

bool WraithstoneData::GetIsUpdateWraithStone(int position, int hole) const {
  const int id = GetStoneId(position, hole);
  const auto* upgrades = DiamondUpgradeCfg.get();
  if (!upgrades || IsTopStone(id)) return false;
  auto it = upgrades->find(id);
  // A row without materials counts as no upgrade; otherwise the loop below would be satisfied at
  // once.
  if (it == upgrades->end() || it->second.consume.empty()) return false;
  const ItemData* bag = ItemData::Instance;
  // Gold is not considered here, unlike in GetTotalNumber: every material must be in the bag, and
  // without a bag model the answer is no.
  for (const DiamondUpgradeMaterial& m : it->second.consume)
    if (!bag || bag->GetItemNumInBagById(m.id) < m.count) return false;
  return true;
}

WraithstoneData::UpgradeCost WraithstoneData::GetTotalNumber(int location, int trench) const {
  UpgradeCost out;
  // Both arguments count from 0: location 0 with trench 6 is position 1, hole 7.
  const int id = GetStoneId(location + 1, trench + 1);
  if (id == 0) {
    out.costs = {0};
    return out;
  }
  // Set before the upgrade row is looked up, so a top gem without a row is still reported as top.
  out.is_top = IsTopStone(id);
  const auto* upgrades = DiamondUpgradeCfg.get();
  const DiamondUpgradeRow* found = nullptr;
  if (upgrades)
    if (auto it = upgrades->find(id); it != upgrades->end()) found = &it->second;
  if (!found) {
    out.costs = {0};
    return out;
  }
  const DiamondUpgradeRow& row = *found;
  const ItemData* bag = ItemData::Instance;
  for (const DiamondUpgradeMaterial& m : row.consume) {
    const int64_t have = bag ? bag->GetItemNumInBagById(m.id) : 0;
    // Clamped at 0 so that a surplus doesn't become a negative price. Needing 4 and having 1
    // leaves 3 missing: at needYb 50 that costs 150, but where gold may not stand in, the cost is
    // 0 and is_short is set.
    const int64_t missing = std::max<int64_t>(0, m.count - have);
    if (missing > 0 && !row.canUseYB) out.is_short = true;
    out.costs.push_back(row.canUseYB ? missing * m.needYb : 0);
  }
  // Callers get at least one cost, even for a row without materials.
  if (out.costs.empty()) out.costs = {0};
  return out;
}

// ---------------------------------------------------------------------------------- every position

std::map<int, int> WraithstoneData::CountLevels(bool active_only) const {
  // Each filled hole counts separately, so the same gem id in three holes adds 3 to its level. Ids
  // without a row are skipped.
  std::map<int, int> out;
  const auto* list = DaimondList.get();
  if (!list) return out;
  for (const MsgWraithstonPos& r : wraithstone_list)
    for (int id : r.smith) {
      auto it = list->find(id);
      if (it == list->end()) continue;
      if (active_only && IsWraithStoneCellGray(id, r.location)) continue;
      ++out[it->second.level];
    }
  return out;
}

std::map<int, int> WraithstoneData::GetStoneLevelList() const { return CountLevels(false); }
std::map<int, int> WraithstoneData::GetActiveStoneLevelList() const { return CountLevels(true); }

int WraithstoneData::GetStoneTotalLevel() const {
  int sum = 0;
  // Two gems of level 3 and one of level 5 give 2 × 3 + 1 × 5 = 11.
  for (const auto& [level, count] : GetStoneLevelList()) sum += level * count;
  return sum;
}

// The argument is a row number whose level is the lower bound. If that row's level is 5, active
// gems of levels 4, 5, 5 and 9 give 3.
int WraithstoneData::GetStoneCountByLevel(int suit_level) const {
  const DiamondTable* t = DiamondConfig.get();
  if (!t || suit_level < 1 || static_cast<size_t>(suit_level) > t->deriveConfig.size()) return 0;
  const int from = t->deriveConfig[static_cast<size_t>(suit_level - 1)].level;
  int n = 0;
  for (const auto& [level, count] : GetActiveStoneLevelList())
    if (level >= from && level <= StoneMaxLevel) n += count;
  return n;
}

int WraithstoneData::GetWraithstonCurSuitLevel() const {
  const DiamondTable* t = DiamondConfig.get();
  if (!t) return 0;
  // Searches from the last row down and stops at the first one reached, without asking whether
  // lower rows are reached too. The index is unsigned, so the loop runs on row numbers and ends at
  // 0 before it could wrap.
  for (size_t s = t->deriveConfig.size(); s >= 1; --s)
    if (t->deriveConfig[s - 1].count <= GetStoneCountByLevel(static_cast<int>(s))) return static_cast<int>(s);
  return 0;
}

// ---------------------------------------------------------------------------------- kinds and holes

int WraithstoneData::GetStonePosByStoneType(int attr_type) {
  for (const GemKind& k : kKinds)
    if (k.attr_type == attr_type) return k.hole;
  // Holes start at 1, so 0 can't be mistaken for one.
  return 0;
}

int WraithstoneData::GetGemTypeByPos(int hole) {
  for (const GemKind& k : kKinds)
    if (k.hole == hole) return k.attr_type;
  return 0;
}

int WraithstoneData::WraithstoneIDChangeTrench(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  // Only the first static attribute decides the kind, so the order of attributes in the item
  // config matters.
  if (!cfg || cfg->staitcAttrs.empty()) return 0;
  return GetStonePosByStoneType(cfg->staitcAttrs.front().type);
}

std::map<int, std::map<int, int64_t>> WraithstoneData::GetBagStoneList() {
  std::map<int, std::map<int, int64_t>> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, record] : ItemData::Instance->GetBagItemDataList()) {
    if (!record) continue;
    const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
    if (!cfg || cfg->type != ItemType::itItemDiamond) continue;
    const int hole = WraithstoneIDChangeTrench(record->item_id);
    const int level = GetStoneLevel(record->item_id);
    // Adds up stacks: 5 and 3 gems of hole 4 and level 2 become out[4][2] = 8. Items of no gem
    // kind or without a level row are left out.
    if (hole > 0 && level > 0) out[hole][level] += record->num;
  }
  return out;
}

int WraithstoneData::GetRemindNum(const std::string& remind_name) {
  // Any other reminder name gets 0, SetStone included.
  if (remind_name != RemindName::WraithstoneView || !EquipmentData::Instance) return 0;
  return EquipmentData::Instance->GetWraithStoneRemind();
}

// ---------------------------------------------------------------------------------- set stones

std::vector<ItemRecord> WraithstoneData::GetSetStoneList() {
  std::vector<ItemRecord> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    const ItemConfigRecord* cfg = item ? ItemData::Config(item->item_id) : nullptr;
    // Copies the record, so the returned list doesn't depend on the bag afterwards.
    if (cfg && cfg->type == ItemType::itFairyStone) out.push_back(*item);
  }
  return out;
}

// Finds the slot by comparing the first static attribute with kSetStoneKindAttrs: type 11 gives
// slot 1. Failure is -1 because 0 is a valid slot.
int WraithstoneData::GetSetStonePos(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || cfg->type != ItemType::itFairyStone || cfg->staitcAttrs.empty()) return -1;
  for (int pos = 0; pos < SET_STONE_MAX_COUNT; ++pos)
    if (kSetStoneKindAttrs[pos] == cfg->staitcAttrs.front().type) return pos;
  return -1;
}

void WraithstoneData::SetSetStoneList(const SCGetSetStoneList& protocol) {
  set_stone_list_.clear();
  for (const MsgSetStoneSlot& slot : protocol.set_stone_list) {
    // Creates the location's entry even if all its stones are dropped below; a location sent twice
    // collects the stones of both.
    std::vector<MsgSetStone>& stones = set_stone_list_[slot.location];
    for (const MsgSetStone& stone : slot.stones) {
      if (stone.pos < 0 || stone.pos >= SET_STONE_MAX_COUNT) {
        ErrorLog("[WraithstoneData] set stone ", stone.item_id, " of location ", slot.location, " at stone slot ",
                 stone.pos, ": dropped");
        continue;
      }
      stones.push_back(stone);
    }
  }
  Recount(RemindName::SetStone);
}

// The map is keyed by location, one below the slot number. If two stones share a pos, the later
// one replaces the earlier.
std::map<int, MsgSetStone> WraithstoneData::GetSetStone(int slot) const {
  std::map<int, MsgSetStone> out;
  auto it = set_stone_list_.find(slot - 1);
  if (it == set_stone_list_.end()) return out;
  for (const MsgSetStone& stone : it->second) out[stone.pos + 1] = stone;
  return out;
}

std::vector<WraithstoneData::PropertyRow> WraithstoneData::GetSetStoneCreatePropertyLsit() const {
  AttrListF sum;
  for (const auto& [k, stone] : GetSetStone(set_stone_select_)) {
    const ItemConfigRecord* cfg = ItemData::Config(stone.item_id);
    if (!cfg) continue;
    for (const ItemStaticAttr& a : cfg->staitcAttrs) {
      // Looks for an entry of the same type so that each type yields one sum: 100 and 50 of one
      // type become a single 150. Types keep the order in which they were first met.
      auto at = std::find_if(sum.begin(), sum.end(), [&](const AttrEntryF& e) { return e.type == a.type; });
      if (at == sum.end()) sum.push_back(AttrEntryF{a.type, static_cast<double>(a.value), std::nullopt});
      else at->value += static_cast<double>(a.value);
    }
  }
  std::vector<PropertyRow> rows;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(sum)) rows.push_back({r.type_str, r.value_str});
  return rows;
}
