/*
 * Holds the avatar state that the setters store and derives attribute rows, costs, the inherited
 * share and suit figures from it and the config tables. Rows, costs and the share are worked out
 * anew on each call from hua_shen_level, while the suit figures are cached. Neither SetDataList
 * nor ChangeDataInGrid refreshes that cache, so SetSuitEquipCount has to run after them before the
 * suit getters match the worn pieces. Without its table a query answers zero, false or nothing.
 */
#include "game/hua_shen/hua_shen_data.h"

#include "base/log.h"
#include "config/server/suit_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/role/role_rule_tips_view.h"
#include "protocol/hua_shen_msg.h"
#include "runtime/models/role_data.h"

namespace {

// Both columns of AttrRows pass through this one formatter, which is what lets it pair their rows
// by position.
std::vector<AttrShowRow> LevelRows(const AttrListF& list) {
  return RoleAttrFormat::FormatRoleAttrStr(CommonDataManager::GetAttrByJob(list));
}

}  // namespace

HuaShenData::HuaShenData() : Singleton(this, "[HuaShenData] Attemp to create a singleton twice !") {}

int HuaShenData::GetHuaShenMonId() {
  const ElementAvatarTable* t = GetHuanShenCfg();
  return t ? t->avatarMonId : 0;
}

bool HuaShenData::IsMaxHuaShenLv(std::optional<int> level) {
  const ElementAvatarTable* t = GetHuanShenCfg();
  // The top level itself is not past the maximum: with maxAvatarLevel 50, level 50 gives false and
  // 51 gives true.
  return level && t && *level > t->maxAvatarLevel;
}

// At level 0 the rows preview level 1 at value 0; the next column is level L + 1 while the table
// has it.
std::vector<HuaShenAttrRow> HuaShenData::AttrRows(const std::vector<AttrList>& levels) const {
  const int level = hua_shen_level;
  // Levels count from 1 and the vector from 0, so level 3 reads levels[2]. A level outside the
  // table gives an empty list instead of an out-of-range read.
  auto at = [&](int l) -> AttrListF {
    if (l < 1 || static_cast<size_t>(l) > levels.size()) return {};
    return RoleAttrFormat::ToAttrListF(levels[static_cast<size_t>(l - 1)]);
  };
  const AttrListF cur = level == 0 ? RoleAttrFormat::SetZeroAttrList(at(1)) : at(level);
  const std::vector<AttrShowRow> cur_rows = LevelRows(cur);
  std::vector<AttrShowRow> next_rows;
  // With three levels in the table, level 2 takes its next column from levels[2], and level 3
  // leaves next_rows empty.
  if (level >= 0 && static_cast<size_t>(level) < levels.size()) next_rows = LevelRows(at(level + 1));
  std::vector<HuaShenAttrRow> out;
  // The current level sets the number of rows, and a next value is matched by index, not by
  // attribute type. The table therefore has to list the attributes of neighbouring levels in the
  // same order.
  for (size_t i = 0; i < cur_rows.size(); ++i) {
    HuaShenAttrRow row;
    row.attr.push_back(cur_rows[i]);
    if (i < next_rows.size()) row.next_attr.push_back(next_rows[i]);
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<HuaShenAttrRow> HuaShenData::GetHuaShenRoleAttrList() const {
  const ElementAvatarTable* t = GetHuanShenCfg();
  return t ? AttrRows(t->avatarActorAttr) : std::vector<HuaShenAttrRow>{};
}

std::vector<HuaShenAttrRow> HuaShenData::GetHuaShenPetAttrList() const {
  const ElementAvatarTable* t = GetHuanShenCfg();
  return t ? AttrRows(t->avatarSelfAttr) : std::vector<HuaShenAttrRow>{};
}

std::optional<ElementAvatarCost> HuaShenData::GetHuaShenComConsume() const {
  const ElementAvatarTable* t = GetHuanShenCfg();
  const int level = hua_shen_level;
  if (!t || level == 0 || IsMaxHuaShenLv(level)) return std::nullopt;
  // The first row whose max reaches the level wins, so the rows must stand in ascending order of
  // max. With max 10 and then 20, level 10 uses the first row and level 11 the second.
  for (const ElementAvatarUpLevelRow& row : t->upLevelCfg)
    if (level <= row.max) {
      if (row.upConsume.empty()) return std::nullopt;
      return row.upConsume.front();
    }
  return std::nullopt;
}

std::optional<ElementAvatarCost> HuaShenData::GetHuaShenReakthConsume() const {
  const ElementAvatarTable* t = GetHuanShenCfg();
  if (!t) return std::nullopt;
  // The first row of the level decides alone, an empty cost included.
  for (const ElementAvatarBreakRow& row : t->breakthCfg)
    if (row.maxCanUpLv == hua_shen_level) {
      if (row.upConsume.empty()) return std::nullopt;
      return row.upConsume.front();
    }
  return std::nullopt;
}

double HuaShenData::GetInherProp() const {
  const ElementAvatarTable* t = GetHuanShenCfg();
  if (!t) return 0;
  // Rows are ranges tried in table order, and a level beyond the last bigRuneLv inherits nothing.
  // inherVal counts ten-thousandths: 1500 gives 0.15.
  for (const ElementAvatarInherRow& row : t->InherPropInfo)
    if (hua_shen_level <= row.bigRuneLv) return row.inherVal / 10000.0;
  return 0;
}

// The pointer leads into the map, so it must not be kept across a new full list or the removal of
// that slot.
const HuaShenGridRecord* HuaShenData::GetGridData(int slot) const {
  auto it = grid_data_list.find(slot);
  return it == grid_data_list.end() ? nullptr : &it->second;
}

const HuaShenGridRecord* HuaShenData::GetEquipBySeries(int64_t series) const {
  for (const auto& [slot, r] : grid_data_list) {
    (void)slot;
    if (r.item.series == series) return &r;
  }
  return nullptr;
}

int HuaShenData::SlotOf(const ItemRecord& record) {
  // A hand_pos of 2 or more is the slot itself and needs no item config; 0 and 1 are merely passed
  // on to the lookup by type.
  if (record.hand_pos > 1) return record.hand_pos;
  const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
  if (!cfg) return -1;
  return EquipData::GetEquipIndexByType(cfg->type, record.hand_pos, cfg->nGodDemonType);
}

void HuaShenData::SetDataList(const SCHuaShenEquipList& msg) {
  grid_data_list.clear();
  std::vector<ItemRecord> kept;
  for (const MsgItemRecord& m : msg.equip_list) {
    ItemRecord record = ItemRecordFromMsg(m);
    // One unknown item must not hide the whole worn set: it alone stays out of the slots.
    if (!ItemData::Config(record.item_id)) {
      DebugLog("[HuaShenData] SCHuaShenEquipList: item ", record.item_id, " (series ", record.series,
               ") has no item config: not placed");
      kept.push_back(std::move(record));
      continue;
    }
    const int slot = SlotOf(record);
    if (slot < 0) {
      // A piece with a config but no slot is kept as well, though without a log line.
      kept.push_back(std::move(record));
      continue;
    }
    record.index = slot;
    // When two pieces of one list map to the same slot, the later one replaces the earlier.
    grid_data_list[slot] = HuaShenGridRecord{std::move(record), true};
  }
  // From the first full list on, equip_list has a value even if every piece was placed, which
  // tells "none left over" from "no list yet".
  equip_list = std::move(kept);
}

int HuaShenData::ChangeDataInGrid(ItemRecord record) {
  const int slot = SlotOf(record);
  record.index = slot;
  if (slot < 0) return -1;
  if (record.num == 0) {
    // The slot comes from the record alone and the series is not compared, so a removal must carry
    // a hand_pos or item id that leads to the worn piece's slot.
    grid_data_list.erase(slot);
    return slot;
  }
  grid_data_list[slot] = HuaShenGridRecord{std::move(record), true};
  return slot;
}

// Suit level: the highest suit id S of which a piece is worn and for which the worn pieces of
// S and of every higher suit number kSuitPieces or more (0 for none). The suit ids run from 1 to
// the table position of the last EquipSuit row.
void HuaShenData::SetSuitEquipCount() {
  suit_level_t.clear();
  index_t.clear();
  const SuitConfigTable* t = SuitConfig.get();
  int last_pos = 0;
  if (t) {
    for (const auto& [slot, worn] : grid_data_list)
      for (const SuitRow& row : t->Suit) {
        if (row.suitType != RoleRuleTipsView::EquipSuit) continue;
        for (int32_t id : row.items)
          if (id == worn.item.item_id) {
            // An item listed in several suits counts for each of them, while index_t keeps the
            // last match.
            ++suit_level_t[row.suitId];
            index_t[slot] = row.suitId;
          }
      }
    for (size_t i = 0; i < t->Suit.size(); ++i)
      if (t->Suit[i].suitType == RoleRuleTipsView::EquipSuit) last_pos = static_cast<int>(i) + 1;
  }
  level_t = std::map<int, int>{};
  suit_level = 0;
  // Ids are tried in ascending order, so the last one to pass is the highest. With 4 pieces of
  // suit 1 and 6 of suit 2, level_t becomes 1 -> 10 and 2 -> 6, and suit_level is 1.
  for (int s = 1; s <= last_pos; ++s) {
    auto it = suit_level_t.find(s);
    if (it == suit_level_t.end()) continue;
    int count = it->second;
    for (auto higher = std::next(it); higher != suit_level_t.end(); ++higher) count += higher->second;
    (*level_t)[s] = count;
    if (count >= kSuitPieces) suit_level = s;
  }
}

void HuaShenData::SetHuaShenShowPro(std::vector<HuaShenProRecord> list) { show_pro_list = std::move(list); }

void HuaShenData::SetMagicId(const SCHuaShenMagicId& msg) {
  armIndex = msg.armIndex;
  clothIndex = msg.clothIndex;
  footprintIdx = msg.footprintIdx;
}

std::optional<int> HuaShenData::GetMagicId(int type) const {
  switch (type) {
    case WordrobeType::Arms: return armIndex;
    case WordrobeType::Clothes: return clothIndex;
    case WordrobeType::Footprint: return footprintIdx;
    default: return std::nullopt;
  }
}

bool HuaShenData::IsWeartMagic(const std::vector<int>& show_id) const {
  // The sex serves as the index into show_id; without role data index 0 is used.
  const int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  if (sex < 0 || static_cast<size_t>(sex) >= show_id.size()) return false;
  const int id = show_id[static_cast<size_t>(sex)];
  if (id == 0) return false;  // 0 is "nothing worn"
  for (int type : {WordrobeType::Arms, WordrobeType::Clothes, WordrobeType::Footprint})
    if (GetMagicId(type) == id) return true;
  return false;
}

std::pair<bool, std::optional<int>> HuaShenData::IsActivationMagic(int nType, int nLevel) {
  const WordrobeTable* t = WordrobeConfig.get();
  if (t)
    for (const ElAvatarWordrobeRow& row : t->ElAvatarWordrobe)
      if (row.nType == nType) {
        // If the first row of the kind needs level 3, nLevel 3 gives true, and nLevel 2 gives
        // false together with 3.
        if (row.nLevel <= nLevel) return {true, std::nullopt};
        return {false, row.nLevel};
      }
  return {false, std::nullopt};
}
