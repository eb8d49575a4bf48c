/*
 * Keeps the levels the server pushes and answers questions about them by combining them with the
 * configuration tables. Strengthen records are keyed by worn position, while advance and god-cast
 * levels are lists by slot, so kSlots is the bridge between the two numberings. Setters replace a
 * whole list; only the strengthen setter fires an event. Queries cache nothing, so an answer holds
 * just until the next push. Static methods depend on tables, the bag or worn items rather than on
 * the stored levels, and take the level as an argument.
 */
#include "game/god_equip/god_equip_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"

// Rows must stay in slot order without gaps: GetGodEquipIndex reads element slot - 1 directly, and
// StrengthLevelsBySlot takes the row order as the slot order.
const std::array<GodEquipData::SlotRow, 10> GodEquipData::kSlots = {{
    {GOD_EQUIP_STRENGTH_INDEX::GodWeapon, EquipIndex::itGodWeaponPos, ItemType::itGodWeapon},
    {GOD_EQUIP_STRENGTH_INDEX::GodDress, EquipIndex::itGodDressPos, ItemType::itGodDress},
    {GOD_EQUIP_STRENGTH_INDEX::GodShoulder, EquipIndex::itGodShoulderPos, ItemType::itGodShoulder},
    {GOD_EQUIP_STRENGTH_INDEX::GodKneelet, EquipIndex::itGodKneeletPos, ItemType::itGodKneelet},
    {GOD_EQUIP_STRENGTH_INDEX::GodHats, EquipIndex::itGodHatsPos, ItemType::itGodHats},
    {GOD_EQUIP_STRENGTH_INDEX::GodElbowPads, EquipIndex::itGodElbowPadsPos, ItemType::itGodElbowPads},
    {GOD_EQUIP_STRENGTH_INDEX::GodEarring, EquipIndex::itGodEarringPos, ItemType::itGodEarring},
    {GOD_EQUIP_STRENGTH_INDEX::GodHeartMirror, EquipIndex::itGodHeartMirrorPos, ItemType::itGodHeartMirror},
    {GOD_EQUIP_STRENGTH_INDEX::GodCatillaPos, EquipIndex::itGodCatillaPos, ItemType::itGodCatilla},
    {GOD_EQUIP_STRENGTH_INDEX::GodCoatPos, EquipIndex::itGodCoatPos, ItemType::itGodCoat},
}};

namespace {

constexpr int kSlotCount = GOD_EQUIP_STRENGTH_INDEX::StrengthCount;

// Slots count from 1, so 0 and 11 are both refused.
bool IsSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// Item id 0 means the cost names no particular item, and the bag is then counted by award type.
// GodCastPossible receives this function as its way to look into the bag.
int64_t BagHeld(int32_t item_id, int32_t award_type) {
  if (!ItemData::Instance) return 0;
  return item_id != 0 ? ItemData::Instance->GetItemNumInBagById(item_id)
                      : ItemData::Instance->GetItemNumInBagById(0, award_type);
}

GodEquipCost CostOf(const GodEquipCostList& list) {
  const GodEquipCostSummary s = GodEquipCostSummaryOf(list);
  return GodEquipCost{s.item_id, s.count, s.needYb, s.bind_coin};
}

// A per-slot list from the server: at most ten entries are kept.
std::vector<int> FirstTen(std::vector<int> list, const char* what) {
  // A list of 12 is logged and cut to 10. A shorter list is not padded, so its missing slots stay
  // distinguishable from slots at level 0.
  if (list.size() > static_cast<size_t>(kSlotCount)) {
    DebugLog("[GodEquipData] ", what, " of ", list.size(), " slots; the first ", kSlotCount, " are kept");
    list.resize(kSlotCount);
  }
  return list;
}

// The current row is the last one at or below the level; the next is the first above it, or the
// last row when every row is reached.
template <class Row, class Level>
std::pair<int, const Row*> NextSuit(const std::vector<Row>& rows, int cur_lv, Level level_of) {
  // Relies on rows in ascending level order. With levels 10, 20, 30, a current level of 20 gives
  // {30, third row}, and 30 gives {0, third row}: the 0 tells that nothing is left to reach.
  // Without rows the result is {0, null}.
  const Row* row = nullptr;
  for (const Row& r : rows) {
    row = &r;
    if (level_of(r) > cur_lv) return {level_of(r), row};
  }
  return {0, row};
}

}  // namespace

// ---------------------------------------------------------------------------------- strengthen

void GodEquipData::SetStrengthList(const std::vector<GodCastStrengthRecord>& list) {
  strengthen_list_.clear();
  for (const GodCastStrengthRecord& r : list) strengthen_list_[r.pos] = r;
  // Fired after the map is complete, so a listener that queries the model sees the new levels.
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::STRENGTH_INFO_CHANGE);
}

GodCastStrengthRecord GodEquipData::GetOneGoldCastStrength(int position) const {
  auto it = strengthen_list_.find(position);
  return it == strengthen_list_.end() ? GodCastStrengthRecord{position, 0} : it->second;
}

// Unlike GetOneGoldCastStrength, this keeps "no record" apart from a recorded level 0.
std::optional<int> GodEquipData::GetOneStrengthLvByGodEquipIndex(int position) const {
  auto it = strengthen_list_.find(position);
  if (it == strengthen_list_.end()) return std::nullopt;
  return it->second.strengthen_level;
}

// The slot picks a list of levels and the level picks the entry in it; the result points into the
// table and is null if either is missing.
const AttrList* GodEquipData::GetStrengthenAttrCfg(int slot, int level) {
  if (!IsSlot(slot) || !GodEquipConfig) return nullptr;
  const std::vector<AttrList>* levels = Nth(GodEquipConfig->GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg, slot);
  return levels ? Nth(*levels, level) : nullptr;
}

// Level 1 is the lowest with a cost, asked for from level 0; level 5 is asked for from level 4.
// Anything below 1 has no level before it.
std::optional<GodEquipCost> GodEquipData::GetStrengthenConsume(int slot, int level) {
  if (!GodEquipConfig || level < 1) return std::nullopt;
  // The cost of reaching `level` is the next cost seen from level - 1.
  const GodEquipCostList* cost = GodEquipNextStrongCost(*GodEquipConfig, slot, level - 1);
  if (!cost) return std::nullopt;
  return CostOf(*cost);
}

std::vector<int32_t> GodEquipData::StrengthLevelsBySlot() const {
  std::vector<int32_t> levels;
  // Translates slot to position, because the records are keyed by position. A slot without a
  // record counts as 0 and so pulls the suit's lowest level down to 0.
  for (const SlotRow& row : kSlots) levels.push_back(GetOneGoldCastStrength(row.position).strengthen_level);
  return levels;
}

std::pair<int, const GodEquipStrongSuitRow*> GodEquipData::GetCurGodEquipSuitStrengthLvConfig() const {
  const std::vector<int32_t> levels = StrengthLevelsBySlot();
  const int lowest = GodEquipLowestLevel(levels, kSlotCount);
  // The lowest level comes from the records alone, so it is still reported when the table is
  // absent.
  if (!GodEquipConfig) return {lowest, nullptr};
  return {lowest, GodEquipStrongSuit(*GodEquipConfig, levels).current};
}

std::pair<int, const GodEquipStrongSuitRow*> GodEquipData::GetNextGodEquipSuitStrengthLvConfig(
    std::optional<int> cur_lv) const {
  // An omitted level means the lowest strengthen level of the present records; an explicit 0 is
  // taken as it is.
  const int level = cur_lv ? *cur_lv : GodEquipLowestLevel(StrengthLevelsBySlot(), kSlotCount);
  if (!GodEquipConfig) return {0, nullptr};
  return NextSuit(GodEquipConfig->GodEquipPosStrongConfig.GodEquiPosStrongSuitAttrCfg, level,
                  [](const GodEquipStrongSuitRow& r) { return r.strengLv; });
}

// ---------------------------------------------------------------------------------- advance

void GodEquipData::SetAdvancedList(std::vector<int> list) { advanced_list_ = FirstTen(std::move(list), "advance list"); }

// Empty for a number that is no slot and for a slot the pushed list does not reach, which is not
// the same as level 0.
std::optional<int> GodEquipData::AdvanceLevel(int slot) const {
  const int* level = IsSlot(slot) ? Nth(advanced_list_, slot) : nullptr;
  if (!level) return std::nullopt;
  return *level;
}

std::optional<int> GodEquipData::GetGodEquipItemIDByLevel(int slot, int level) {
  if (!GodEquipConfig || !IsSlot(slot)) return std::nullopt;
  const auto* levels = Nth(GodEquipConfig->GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward, slot);
  // The row's presence is tested before the item lookup, so an unknown level gives no value
  // instead of an item number.
  if (!levels || !Nth(*levels, level)) return std::nullopt;
  return GodEquipAdvanceItem(*GodEquipConfig, slot, level);
}

// The attributes belong to the item that this level yields, so they come from the item's
// configuration and are returned as a copy.
std::optional<std::vector<ItemStaticAttr>> GodEquipData::GetAdvancedAttrCfg(int slot, int level) {
  const std::optional<int> item = GetGodEquipItemIDByLevel(slot, level);
  const ItemConfigRecord* cfg = item ? ItemData::Config(*item) : nullptr;
  if (!cfg) return std::nullopt;
  return cfg->staitcAttrs;
}

std::optional<GodEquipCost> GodEquipData::GetGodEquipAdvancedConsume(int slot, int level) {
  if (!GodEquipConfig || !IsSlot(slot)) return std::nullopt;
  const auto* levels = Nth(GodEquipConfig->GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward, slot);
  const GodEquipAdvanceRow* row = levels ? Nth(*levels, level) : nullptr;
  // A row without costs is treated like a missing one; IsCanAdvancedByIndexLevel then answers
  // false rather than treating the level as free.
  if (!row || row->consumes.empty()) return std::nullopt;
  return CostOf(row->consumes);
}

bool GodEquipData::IsCanAdvancedByIndexLevel(int slot, int level) {
  const std::optional<GodEquipCost> cost = GetGodEquipAdvancedConsume(slot, level);
  if (!cost) return false;
  const int64_t items = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->item_id) : 0;
  // Both parts must be covered: for a cost of 3 items and 1000 coin, holding 3 items and 999 coin
  // is not enough.
  return items >= cost->count && CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_COIN) >= cost->bind_money;
}

// Without the table every level counts as the maximum.
bool GodEquipData::GetGodEquipIsMaxLevel(int slot, int level) {
  return !GodEquipConfig || GodEquipFullyAdvanced(*GodEquipConfig, slot, level);
}

std::pair<int, const GodEquipAdvanceSuitRow*> GodEquipData::GetCurGodEquipSuitAdvancedLvConfig() const {
  // min_element on an empty list returns the end iterator, which must not be dereferenced; -1
  // marks this case.
  if (advanced_list_.empty()) return {-1, nullptr};
  const int lowest = *std::min_element(advanced_list_.begin(), advanced_list_.end());
  if (!GodEquipConfig) return {lowest, nullptr};
  const GodEquipAdvanceSuitRow* row = nullptr;
  for (const GodEquipAdvanceSuitRow& r : GodEquipConfig->GodEquipAdvancedConfig.GodEquiPosAdvancedSuitAttrCfg) {
    // Stopping here relies on rows in ascending suitLv order. Advance levels 3, 5, 4 have a lowest
    // of 3, so with rows for 1, 3 and 5 the loop ends at 5 and keeps the row for 3.
    if (r.suitLv > lowest) break;
    row = &r;
  }
  return {lowest, row};
}

std::pair<int, const GodEquipAdvanceSuitRow*> GodEquipData::GetNextGodEquipSuitAdvancedLvConfig(
    std::optional<int> cur_lv) const {
  // With an empty list the level is -1, so even a row with suitLv 0 would count as the next one.
  const int level = cur_lv ? *cur_lv : GetCurGodEquipSuitAdvancedLvConfig().first;
  if (!GodEquipConfig) return {0, nullptr};
  return NextSuit(GodEquipConfig->GodEquipAdvancedConfig.GodEquiPosAdvancedSuitAttrCfg, level,
                  [](const GodEquipAdvanceSuitRow& r) { return r.suitLv; });
}

// ---------------------------------------------------------------------------------- god cast

void GodEquipData::SetShenZhuList(std::vector<int> list) { shen_zhu_list_ = FirstTen(std::move(list), "god-cast list"); }

int GodEquipData::GetShenZhuLevel(int slot) const {
  const int* level = IsSlot(slot) ? Nth(shen_zhu_list_, slot) : nullptr;
  // Missing entries and negative levels both become 0, so callers can use the result without a
  // check.
  return level ? std::max(*level, 0) : 0;
}

bool GodEquipData::GetShenZhuMaxLevel(int slot) const {
  const std::vector<AttrList>* rows =
      GodEquipGodCastConfig ? Nth(GodEquipGodCastConfig->GodEquipPosGodCastAttrCfg, slot) : nullptr;
  // The rows start at level 1, so a slot with 3 rows is at its maximum at level 3. A slot without
  // rows is never at its maximum.
  return rows && !rows->empty() && GetShenZhuLevel(slot) == static_cast<int>(rows->size());
}

// No value means the number is no slot; an empty list means the table is absent.
std::optional<AttrList> GodEquipData::GetGodEquipGurShenZhuAttrCtg(int slot) const {
  if (!IsSlot(slot)) return std::nullopt;
  if (!GodEquipGodCastConfig) return AttrList{};
  return GodCastAttrs(*GodEquipGodCastConfig, slot, GetShenZhuLevel(slot)).current;
}

std::optional<AttrList> GodEquipData::GetGodEquipNextShenZhuAttrCtg(int slot) const {
  if (!IsSlot(slot)) return std::nullopt;
  if (!GodEquipGodCastConfig) return AttrList{};
  // When there is no next level the answer is an empty list, so an empty optional still means a
  // wrong slot only.
  return GodCastAttrs(*GodEquipGodCastConfig, slot, GetShenZhuLevel(slot)).next.value_or(AttrList{});
}

GodCastCostRow GodEquipData::GetShenZhuConsumeMaterial(int slot) const {
  if (!GodEquipGodCastConfig) return {};
  const std::vector<GodCastCostRow>* levels = Nth(GodEquipGodCastConfig->GodEquipPosGodCastConsumes, slot);
  // The price of the next level is stored under that level: at level 0 row 1 is read. The level is
  // widened before the addition so that it cannot overflow an int.
  const GodCastCostRow* row = levels ? Nth(*levels, int64_t{GetShenZhuLevel(slot)} + 1) : nullptr;
  return row ? *row : GodCastCostRow{};
}

int GodEquipData::IsCanUpgradeShenZhu(int slot) const {
  const std::optional<int> advance = AdvanceLevel(slot);
  // A slot whose advance level has not been pushed is not ready, and neither is any slot while one
  // of the two tables is absent.
  if (!advance || !GodEquipConfig || !GodEquipGodCastConfig) return 0;
  return GodCastPossible(*GodEquipGodCastConfig, *GodEquipConfig, slot, *advance, GetShenZhuLevel(slot), BagHeld) ? 1 : 0;
}

// A flag rather than a count: the loop ends at the first ready slot, and three ready slots also
// give 1.
int GodEquipData::GetShenZhuRemindNum() const {
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (IsCanUpgradeShenZhu(slot)) return 1;
  return 0;
}

std::pair<int, int> GodEquipData::GetShenZhuPercentage(int slot) const {
  if (!GodEquipGodCastConfig) return {0, 0};
  const GodCastPercent p = GodCastPercents(*GodEquipGodCastConfig, slot, GetShenZhuLevel(slot));
  return {p.current, p.next};
}

// ---------------------------------------------------------------------------------- slots

std::vector<GodCastStrengthRecord> GodEquipData::GetGodEquipList() const {
  std::vector<GodCastStrengthRecord> list;
  // Walking the slot table instead of the map gives slot order and leaves out records kept for
  // positions that are no god slot.
  for (const SlotRow& row : kSlots) {
    auto it = strengthen_list_.find(row.position);
    if (it != strengthen_list_.end()) list.push_back(it->second);
  }
  return list;
}

// Searches the configured position list, not kSlots. The index is turned into a slot number, so a
// match at element 2 gives slot 3; the first match wins.
std::optional<int> GodEquipData::GetGodEquipIndexByEquipIndex(int position) {
  if (!GodEquipConfig) return std::nullopt;
  const std::vector<int32_t>& positions = GodEquipConfig->GodEquipIndexCorrespondPos;
  for (size_t i = 0; i < positions.size(); ++i)
    if (positions[i] == position) return static_cast<int>(i) + 1;
  return std::nullopt;
}

int GodEquipData::GetGodEquipIndex(int slot) { return IsSlot(slot) ? kSlots[static_cast<size_t>(slot - 1)].position : -1; }

int GodEquipData::GetGodEquipStrengthIndexByEquipPos(int position) {
  for (const SlotRow& row : kSlots)
    if (row.position == position) return row.slot;
  return -1;
}

// Finds the slot by the type of item worn there; -1 when no slot takes that type.
int GodEquipData::GetGodEquipStrengthIndexByEquipType(int item_type) {
  for (const SlotRow& row : kSlots)
    if (row.item_type == item_type) return row.slot;
  return -1;
}

// True means the slot is worn. There is one flag per row of kSlots, in slot order, and an entry
// with item id 0 counts as not worn. Without the worn-equipment model all flags are false.
std::vector<bool> GodEquipData::GetTakeOffGodEquipFlag() const {
  std::vector<bool> flags;
  for (const SlotRow& row : kSlots) {
    bool worn = false;
    if (EquipData::Instance) {
      const auto& list = EquipData::Instance->GetDataList();
      auto it = list.find(row.position);
      worn = it != list.end() && it->second.item_id != 0;
    }
    flags.push_back(worn);
  }
  return flags;
}

// True only when every god slot is worn. The flag list is never empty, so all_of cannot succeed
// for lack of elements.
bool GodEquipData::IsTakeOffAllGodEquip() const {
  const std::vector<bool> flags = GetTakeOffGodEquipFlag();
  return std::all_of(flags.begin(), flags.end(), [](bool worn) { return worn; });
}

std::vector<std::string> GodEquipData::GetNameList() {
  return GodEquipConfig ? GodEquipConfig->GodEquiPosName : std::vector<std::string>{};
}

std::optional<int> GodEquipData::GetGodEquipEffectID(int slot) {
  const int32_t* id = GodEquipEffectID ? Nth(*GodEquipEffectID, slot) : nullptr;
  if (!id) return std::nullopt;
  return *id;
}

// Takes an optional so that the result of GetGodEquipEffectID can be passed straight in. A missing
// id, table or entry gives {0, 0}, which callers cannot tell from a configured position of 0, 0.
std::pair<int, int> GodEquipData::GetGodEquipPos(std::optional<int> effect_id) {
  if (!effect_id || !GodEquipPosConfig) return {0, 0};
  auto it = GodEquipPosConfig->find(*effect_id);
  if (it == GodEquipPosConfig->end()) return {0, 0};
  return {it->second.posX, it->second.posY};
}
