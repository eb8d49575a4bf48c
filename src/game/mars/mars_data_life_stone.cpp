// MarsData: the six life-stone positions. Their levels come whole with each level message; the
// position tables give each level's attributes and cost, the suit rows follow the lowest level.
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/mars/mars_data.h"
#include "runtime/models/role_data.h"

namespace {

// Bounds only the remind loop; the lookups check a position against the size of the config table.
constexpr int kPositions = 6;

const std::vector<LiftStonePosRow>* PositionRows(int position) {
  if (!WarriorSpiritConfig || position < 1 || position > static_cast<int>(WarriorSpiritConfig->LiftStonePosConfig.size()))
    return nullptr;
  return &WarriorSpiritConfig->LiftStonePosConfig[static_cast<size_t>(position - 1)];
}

}  // namespace

// The suit level is the lowest stone level, capped by the last suit row. With a last row of 30,
// stones at 12, 15 and 40 give 12, and stones all at 40 give 30. A single stone at 0 gives 0.
int MarsData::GetMarsLiveStoneBodySuitLevel() const {
  // No levels yet: nothing is strengthened, so no suit holds (the walk alone would report the
  // last suit row's level).
  if (!live_stone_received_ || !WarriorSpiritConfig || WarriorSpiritConfig->LiftStonePosSuitConfig.empty()) return 0;
  int value = WarriorSpiritConfig->LiftStonePosSuitConfig.back().level;
  for (int32_t level : tLiveStoneList) value = std::min(value, static_cast<int>(level));
  return value;
}

// Row n of a position is level n. Level 0 and levels past the last row give null, and the
// functions built on this turn that into empty attributes or no cost.
const LiftStonePosRow* MarsData::GetLifeStoneRow(int position, int level) {
  const std::vector<LiftStonePosRow>* rows = PositionRows(position);
  if (!rows || level < 1 || level > static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[static_cast<size_t>(level - 1)];
}

AttrList MarsData::GetLifeStoneAttr(int position, int level) {
  const LiftStonePosRow* row = GetLifeStoneRow(position, level);
  return row ? row->attr : AttrList{};
}

// The number of rows is the maximum level, so adding a row to the table raises it.
int MarsData::GetLifeStoneMaxLevel(int position) {
  const std::vector<LiftStonePosRow>* rows = PositionRows(position);
  return rows ? static_cast<int>(rows->size()) : 0;
}

// A level's cost is stored in its own row, so the price of the next step is asked with the current
// level + 1, as GetMarsLifeStoneRenmind does. The pointer leads into the config table.
const ConsumeList* MarsData::GetLifeStoneStrongCost(int position, int level) {
  const LiftStonePosRow* row = GetLifeStoneRow(position, level);
  return row ? &row->consumes : nullptr;
}

std::vector<AttrShowNextRow> MarsData::GetLifeStoneAttrShow(int position, int level) {
  const int top = GetLifeStoneMaxLevel(position);
  if (top == 0) return {};
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  // At level 0 the current side is level 1's attributes set to zero, so its rows match those of
  // the next level. A level above the top is clamped to the top row.
  AttrListF cur = level <= 0 ? RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(GetLifeStoneAttr(position, 1)))
                             : RoleAttrFormat::ToAttrListF(GetLifeStoneAttr(position, std::min(level, top)));
  // Stays unset at the top level, which tells PairAttrRows that there is nothing to pair the
  // current values with.
  std::optional<AttrShowList> next;
  if (level + 1 <= top)
    next = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(GetLifeStoneAttr(position, level + 1)), prof);
  return PairAttrRows(RoleAttrFormat::FormatRoleAttrStr(cur, prof), next);
}

// Returns the suit row reached and the one after it. With rows at 10, 20 and 30, level 25 gives 20
// and 30, level 5 gives null and 10, and level 30 gives 30 and null.
std::pair<const LiftStoneSuitRow*, const LiftStoneSuitRow*> MarsData::GetLifeStoneSuitConfig(int level) {
  if (!WarriorSpiritConfig) return {nullptr, nullptr};
  const std::vector<LiftStoneSuitRow>& rows = WarriorSpiritConfig->LiftStonePosSuitConfig;
  const LiftStoneSuitRow* cur = nullptr;
  const LiftStoneSuitRow* next = rows.empty() ? nullptr : &rows.front();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Stopping at the first higher row relies on the rows being sorted by rising level.
    if (rows[i].level > level) break;
    cur = &rows[i];
    next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
  }
  return {cur, next};
}

// An empty result means the item has no config record, which is different from a record whose
// nGodDemonType is 0.
std::optional<int> MarsData::GetLifeStoneBodyIndex(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg) return std::nullopt;
  return cfg->nGodDemonType;
}

std::pair<bool, AttrList> MarsData::GetItemMarsAttrByItemId(int item_id) {
  // Filled on the first call that finds the config loaded, then reused for as long as it is not
  // empty. If two rows share an itemId, the later one stays.
  if (item_attr_cache_.empty() && WarriorSpiritConfig)
    for (const LiftStoneEquipAttrRow& row : WarriorSpiritConfig->LiftStoneEquipAttrConfig) item_attr_cache_[row.itemId] = row.attr;
  auto it = item_attr_cache_.find(item_id);
  if (it == item_attr_cache_.end()) return {false, {}};
  return {true, it->second};
}

int MarsData::GetMarsLifeStoneRenmind() const {
  for (int p = 1; p <= kPositions; ++p) {
    // At the top level the row for level + 1 does not exist, so the cost is null and the position
    // is skipped.
    const ConsumeList* cost = GetLifeStoneStrongCost(p, GetMarsLiveStoneBodyLevel(p) + 1);
    if (!cost || cost->empty()) continue;
    const ConsumeEntry& first = cost->front();
    // One affordable position is enough; only the first cost entry is checked.
    if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(first.id) >= first.count) return 1;
  }
  return 0;
}
