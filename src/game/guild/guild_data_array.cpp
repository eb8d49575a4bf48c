// The formation part of GuildData: the six positions' levels and the contribution the formation
// message reports, each level's attributes and cost, the red dots and the suit rows the lowest
// level unlocks.
#include <algorithm>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/guild/guild_data.h"

namespace {

// The pointer leads into the configuration and is not owned by the caller. Null stands both for a
// missing configuration and for a position without rows. Positions count from 1.
const KeyedRows<int32_t, AttrListF>* AttrRowsOf(int32_t pos) {
  if (!GuildZhenFaSysConfig) return nullptr;
  auto it = GuildZhenFaSysConfig->ZhenFaAttrCfg.find(pos);
  return it == GuildZhenFaSysConfig->ZhenFaAttrCfg.end() ? nullptr : &it->second;
}

}  // namespace

// Element 0 is position 1. A list longer than kArrayPositions is cut, while a shorter one is
// stored as it is, so readers must check the size before indexing.
void GuildData::SetGuildArrayData(std::vector<int32_t> levels, int64_t guild_con) {
  if (levels.size() > static_cast<size_t>(kArrayPositions)) {
    DebugLog("[GuildData] formation message with ", levels.size(), " levels: the first ", kArrayPositions, " kept");
    levels.resize(static_cast<size_t>(kArrayPositions));
  }
  guild_array_level_list_ = std::move(levels);
  guild_con_ = guild_con;
}

// Gives one row per reported level. The selected position also gets the attributes of the level
// after its own; at the top level that entry is still added, but its list is empty.
std::vector<GuildArrayAttrRow> GuildData::GetGuildArrayAttrByPosAll(int32_t select_pos) const {
  std::vector<GuildArrayAttrRow> out;
  for (size_t i = 0; i < guild_array_level_list_.size(); ++i) {
    const int32_t pos = static_cast<int32_t>(i + 1);
    const int32_t level = guild_array_level_list_[i];
    GuildArrayAttrRow row;
    row.attr.push_back(GetGuildArrayAttrByPosLevel(pos, level));
    if (pos == select_pos) row.nex_attr.push_back(GetGuildArrayAttrByPosLevel(pos, level + 1));
    out.push_back(std::move(row));
  }
  return out;
}

AttrListF GuildData::GetGuildArrayAttrByPosLevel(int32_t pos, int32_t level) {
  const auto* rows = AttrRowsOf(pos);
  if (!rows) return {};
  // A position at level 0 has no row of its own, so the level 1 row is looked up and passed
  // through SetZeroAttrList.
  auto it = rows->find(level <= 0 ? 1 : level);
  if (it == rows->end()) return {};
  return level <= 0 ? RoleAttrFormat::SetZeroAttrList(it->second) : it->second;
}

const GuildZhenFaConsumeRow* GuildData::GetGuildArrayConsumeByPosLevel(int32_t pos, int32_t level) {
  if (!GuildZhenFaSysConfig) return nullptr;
  auto p = GuildZhenFaSysConfig->ZhenFaConsumes.find(pos);
  if (p == GuildZhenFaSysConfig->ZhenFaConsumes.end()) return nullptr;
  auto row = p->second.find(level);
  // A level without its own cost row falls back to the cost of level 1, so null means that the
  // position has no usable row at all.
  if (row == p->second.end()) row = p->second.find(1);
  return row == p->second.end() ? nullptr : &row->second;
}

bool GuildData::ShowGuildArrayRedByPos(int32_t pos) const {
  const size_t at = static_cast<size_t>(pos - 1);
  // The test for pos >= 1 matters because pos - 1 was cast to an unsigned type: position 0 would
  // become a huge index. A position without a reported level counts as level 0.
  const int32_t level = pos >= 1 && at < guild_array_level_list_.size() ? guild_array_level_list_[at] : 0;
  const auto* rows = AttrRowsOf(pos);
  // The number of rows serves as the highest level, which relies on the levels running from 1
  // without gaps. With 10 rows, a position at level 10 shows no dot.
  const int32_t max = rows ? static_cast<int32_t>(rows->size()) : 0;
  if (level >= max) return false;
  const GuildZhenFaConsumeRow* cost = GetGuildArrayConsumeByPosLevel(pos, level + 1);
  if (!cost || cost->consume.empty()) return false;
  // The dot depends on the first cost entry alone. Contribution is compared with the amount from
  // the formation message, other costs with what the bag holds.
  const ConsumeEntry& c = cost->consume.front();
  const int64_t held = c.type == kGuildConCostType ? GetGuildCon()
                       : ItemData::Instance         ? ItemData::Instance->GetItemNumInBagById(c.id)
                                                    : 0;
  return c.count <= held;
}

int32_t GuildData::ShowAllGuildArrayRed() const {
  for (int32_t pos = 1; pos <= kArrayPositions; ++pos)
    if (ShowGuildArrayRedByPos(pos)) return 1;
  return 0;
}

int32_t GuildData::GetMinGuildArrayLevel() const {
  // -1 lies below level 0, so a caller can tell that no levels have arrived from a formation that
  // has not been raised.
  if (guild_array_level_list_.empty()) return -1;
  return *std::min_element(guild_array_level_list_.begin(), guild_array_level_list_.end());
}

// Expects the suit rows in ascending level order. With rows at levels 5, 10 and 15 and a lowest
// level of 12, current is the row of 10 and next the row of 15. At level 3 next is the first row,
// and from 15 on next is null. The pointers lead into the configuration.
std::optional<GuildData::SuitRows> GuildData::GetGuildArraySuitConfig(int32_t lowest_level) {
  if (!GuildZhenFaSysConfig) return std::nullopt;
  const auto& rows = GuildZhenFaSysConfig->ZhenFaSuitAttrCfg;
  SuitRows out;
  size_t next = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].level > lowest_level) continue;
    out.current = &rows[i];
    next = i + 1;
  }
  out.next = next < rows.size() ? &rows[next] : nullptr;
  return out;
}
