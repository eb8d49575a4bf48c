/*
 * Holds the levels sent by the server for swords, awakening and attach soul, and combines them
 * with the config tables and the bag to give costs, attributes and reminder counts. Level maps and
 * table lookups count from 1, and a level not yet received reads as 0. The entry at level + 1 is
 * therefore the next upgrade, and a missing one means the maximum is reached. Awakening and
 * attach-soul reminders start from the worn equipment list, while sword reminders walk the sword
 * table.
 */
#include "game/myth/myth_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"

namespace {

// Without an item model the bag counts as empty, so cost checks fail for any positive amount.
int64_t MythInBag(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

template <class V>
const typename V::value_type* MythAt(const V* list, int n) {
  // Looks up by 1-based number: 1 gives the first element, while 0, a negative number or one past
  // the size gives null. Testing n >= 1 first keeps a negative from turning into a huge size_t. A
  // null list also gives null, which lets calls be nested without checks between them.
  return list && n >= 1 && static_cast<size_t>(n) <= list->size() ? &(*list)[static_cast<size_t>(n) - 1] : nullptr;
}

// Uses find rather than operator[], so a read never adds keys; a table, outer key or inner key
// that is absent reads as level 0.
int MythLevelIn(const std::optional<std::map<int, std::map<int, int>>>& table, int outer, int inner) {
  if (!table) return 0;
  const auto o = table->find(outer);
  if (o == table->end()) return 0;
  const auto i = o->second.find(inner);
  return i == o->second.end() ? 0 : i->second;
}

AttrShowList MythFormat(const AttrList& rows) { return RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(rows)); }

}  // namespace

// The cost map is built here, so the sword costs enter it only if their config table can be read
// at construction.
MythData::MythData() : Singleton(this, "[MythData]:Attempt to create singleton twice!") { BuildConsumeItemMap(); }
MythData::~MythData() = default;

// The cost items: the attach-soul stone, the awakening stones, then each sword level's first cost
// item; an id already in the map keeps its first place.
void MythData::BuildConsumeItemMap() {
  consumeItemids.emplace(3130, MythCostItem{RemindName::MythDuanZao, TabIndex::myth_fuhun});
  for (int id : {3127, 3128, 3129}) consumeItemids.emplace(id, MythCostItem{RemindName::MythDuanZao, TabIndex::myth_juexing});
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  if (!t) return;
  for (const auto& levels : t->ConsumesList)
    for (const ConsumeList& costs : levels)
      if (!costs.empty() && costs.front().id > 0)
        consumeItemids.emplace(costs.front().id, MythCostItem{RemindName::MythXianJian, TabIndex::myth_xianjian});
}

// ---------------------------------------------------------------------------- seasons

int MythData::GetSaiJiStage() {
  const int stage = ZhanLingCtrl::Instance ? ZhanLingCtrl::Instance->data->GetSaiJiCount() : 0;
  // The stage is at least 1, so callers can use it as a season number before any season has been
  // counted.
  return stage <= 0 ? 1 : stage;
}

int MythData::GetActSeason() {
  // Stages cycle through the seasons, and a remainder of 0 stands for the last one. With four
  // seasons, stage 4 gives 4, stage 5 gives 1 and stage 8 gives 4 again.
  const int s = GetSaiJiStage() % GetSeasonNum();
  return s == 0 ? GetSeasonNum() : s;
}

int MythData::GetActSeasonOpen() {
  const int opened = ZhanLingCtrl::Instance ? ZhanLingCtrl::Instance->data->GetCurSession() : 0;
  // The clamp keeps the result a valid upper bound for the season tabs; 0 means no tab at all.
  return std::clamp(opened, 0, GetSeasonNum());
}

// ---------------------------------------------------------------------------- immortal swords

int MythData::GetXianJianLevel(int index, std::optional<int> type) const {
  if (!t_xianjian_list) return 0;
  const auto it = t_xianjian_list->find(SwordNumber(index, type));
  return it == t_xianjian_list->end() ? 0 : it->second;
}

const MythSwordRow* MythData::GetSkillCfgByIndex(int index, int type) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  return t ? MythAt(&t->ModelSkillCfg, SwordNumber(index, type)) : nullptr;
}

const ConsumeList* MythData::GetCostCfgByIndex(int index, std::optional<int> type) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  if (!t) return nullptr;
  const int sword = SwordNumber(index, type);
  // The cost of the next level: at level 2 this reads the third entry. At the maximum level that
  // entry does not exist and the result is null.
  return MythAt(t->Costs(sword), GetXianJianLevel(sword) + 1);
}

AttrList MythData::SwordCurrentAttrs(int sword) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  if (!t) return {};
  const int level = GetXianJianLevel(sword);
  // Level 0 has no row of its own, so it falls through to the first level's rows with their values
  // zeroed. The attribute types can then still be listed, each at 0.
  if (const AttrList* cur = MythAt(t->Attrs(sword), level)) return *cur;
  const AttrList* next = MythAt(t->Attrs(sword), level + 1);
  if (!next) return {};
  AttrList zero = *next;
  for (AttrEntry& row : zero) row.value = 0;
  return zero;
}

std::pair<AttrList, AttrList> MythData::GetAttrShowByIndex(int sword) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  if (!t) return {};
  const AttrList cur = SwordCurrentAttrs(sword);
  AttrList up;
  if (const AttrList* next = MythAt(t->Attrs(sword), GetXianJianLevel(sword) + 1)) {
    up = *next;
    for (AttrEntry& row : up) {
      const auto same = std::find_if(cur.begin(), cur.end(), [&](const AttrEntry& c) { return c.type == row.type; });
      // Turns the next level's totals into gains by matching types: 100 now and 150 next gives 50.
      // A type that is new at the next level keeps its full value, and at the maximum level the
      // gain list stays empty.
      if (same != cur.end()) row.value -= same->value;
    }
  }
  return {cur, up};
}

AttrList MythData::GetAllXianJianAttr() const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  AttrList sum;
  if (!t) return sum;
  for (const MythSwordRow& sword : t->ModelSkillCfg)
    for (const AttrEntry& row : SwordCurrentAttrs(sword.index)) {
      // Rows are merged by attribute type in order of first appearance, so two swords giving 30
      // and 20 of one type yield a single row of 50. Swords at level 0 add zero rows, which keeps
      // their types in the list.
      const auto same = std::find_if(sum.begin(), sum.end(), [&](const AttrEntry& s) { return s.type == row.type; });
      if (same == sum.end()) {
        AttrEntry fresh;
        fresh.type = row.type;
        fresh.value = row.value;
        sum.push_back(fresh);
      } else {
        same->value += row.value;
      }
    }
  return sum;
}

std::vector<MythAttrItem> MythData::GetAttrShow(const AttrList& rows) const {
  std::vector<MythAttrItem> out;
  for (AttrShowRow& row : MythFormat(rows)) out.push_back(MythAttrItem{std::move(row), std::nullopt});
  return out;
}

int MythData::GetXianJianRemind(int sword) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  if (!t) return 0;
  const int level = GetXianJianLevel(sword);
  const std::vector<ConsumeList>* levels = t->Costs(sword);
  // The list has one cost per level, so a level equal to its size is the maximum and needs no
  // reminder.
  if (!levels || static_cast<int>(levels->size()) <= level) return 0;
  if (level == 0) {
    // A sword with an activation condition is judged by that condition alone while at level 0; the
    // bag is not looked at. The equipment score is tested ahead of the tower layer if a row has
    // both. A sword without a condition row goes on to the cost check below.
    if (const MythSwordActiveCond* cond = t->Active(sword)) {
      if (cond->shEquipPoint) return GetFIreEquipScore(cond->season) >= *cond->shEquipPoint ? 1 : 0;
      // The stored floor counts only for a sword of the active season, so a layer reached now
      // cannot mark a sword of another season.
      if (cond->towerLayer) return cond->season == GetActSeason() && curr_floor >= *cond->towerLayer ? 1 : 0;
      return 0;
    }
  }
  // Zero-based access, so index level is the cost of going from level to level + 1; the size check
  // above keeps it in range.
  const ConsumeList& next = (*levels)[static_cast<size_t>(level)];
  if (next.empty()) return 0;
  return MythInBag(next.front().id) >= next.front().count ? 1 : 0;
}

int MythData::GetXianJianTabRemind(int season) const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  int n = 0;
  if (t)
    for (const MythSwordRow& sword : t->ModelSkillCfg)
      if (sword.season == season) n += GetXianJianRemind(sword.index);
  return n;
}

int MythData::GetXianJianRemindNum() const {
  const ShenHuaXianJianTable* t = ShenHuaXianJianConfig.get();
  const int active = GetActSeason();
  int n = 0;
  if (t)
    for (const MythSwordRow& sword : t->ModelSkillCfg)
      if (sword.season <= active) n += GetXianJianRemind(sword.index);
  return n;
}

std::vector<int> MythData::GetXianJianTabList() const {
  std::vector<int> out;
  for (int s = 1; s <= GetActSeasonOpen(); ++s) out.push_back(s);
  return out;
}

// ---------------------------------------------------------------------------- awakening

std::map<int, int> MythData::GetJueXingEquipInfo(int season) const {
  if (!juexing_equip) return {};
  const auto it = juexing_equip->find(season);
  return it == juexing_equip->end() ? std::map<int, int>{} : it->second;
}

// Turns an equipment position into its 1-based place in the season's list, the key used by the
// level map and the cost and attribute tables. With a list of {31, 35}, position 35 gives 2. An
// unknown season or position gives 1, so the result alone does not tell it apart from the first
// place.
int MythData::GetKeyBuyCaoWei(int season, int pos) const {
  const GodStoryEquipAwakeTable* t = GetJueXingCfg();
  if (!t || !t->equipPos) {
    Log("error>>>>>>");
    return 1;
  }
  const std::vector<int32_t>* list = MythAt(&*t->equipPos, season);
  if (!list) return 1;
  const auto it = std::find(list->begin(), list->end(), pos);
  return it == list->end() ? 1 : static_cast<int>(it - list->begin()) + 1;
}

int MythData::GetJueXingLevel(int season, int pos) const { return MythLevelIn(juexing_equip, season, GetKeyBuyCaoWei(season, pos)); }

const std::vector<ConsumeList>* MythData::GetCurSlotConsumes(int season, int pos) const {
  const GodStoryEquipAwakeTable* t = GetJueXingCfg();
  return t ? MythAt(t->Consumes(season), GetKeyBuyCaoWei(season, pos)) : nullptr;
}

const std::vector<MythAwakeAttrRow>* MythData::GetCurBuWeiAttr(int season, int pos) const {
  const GodStoryEquipAwakeTable* t = GetJueXingCfg();
  return t ? MythAt(t->Attrs(season), GetKeyBuyCaoWei(season, pos)) : nullptr;
}

// The flag tells the two cases apart: false comes with the next level's cost, true with the last
// level's cost once the maximum is reached. Callers must test it before treating the cost as
// payable, as GetJueXingRemindNum does.
std::optional<std::pair<ConsumeList, bool>> MythData::GetConsumeseByLevel(int season, int pos) const {
  const std::vector<ConsumeList>* levels = GetCurSlotConsumes(season, pos);
  if (!levels || levels->empty()) return std::nullopt;
  if (const ConsumeList* next = MythAt(levels, GetJueXingLevel(season, pos) + 1)) return std::pair{*next, false};
  return std::pair{levels->back(), true};
}

const MythAwakeAttrRow* MythData::GetJueXingAttr(int season, int pos) const {
  const std::vector<MythAwakeAttrRow>* levels = GetCurBuWeiAttr(season, pos);
  if (!levels || levels->empty()) return nullptr;
  // Shows the row of the next level, or the last row when there is none, whereas GetCurJueXingAttr
  // gives the row already reached and null at level 0.
  if (const MythAwakeAttrRow* next = MythAt(levels, GetJueXingLevel(season, pos) + 1)) return next;
  return &levels->back();
}

const MythAwakeAttrRow* MythData::GetCurJueXingAttr(int season, int pos) const {
  const int level = GetJueXingLevel(season, pos);
  return level <= 0 ? nullptr : MythAt(GetCurBuWeiAttr(season, pos), level);
}

std::vector<AwakenBonus> MythData::FormatcurAttr(const MythAwakeAttrRow& row) {
  std::vector<AwakenBonus> out;
  // A bonus needs both its number and its label; a row with just one of them adds nothing. The
  // base rate comes from the first attribute entry alone.
  if (!row.attr.empty() && row.baseRateZi) {
    AwakenBonus b;
    b.baseRate = row.attr.front().value;
    b.baseRateZi = row.baseRateZi;
    out.push_back(std::move(b));
  }
  if (row.score && row.pointZi) {
    AwakenBonus b;
    b.pointRate = row.score;
    b.pointZi = row.pointZi;
    out.push_back(std::move(b));
  }
  return out;
}

int MythData::GetJueXingPingFen(int season) const {
  int score = 0;
  // Sums over the equipment in the list, so an awakened position that is not in it adds no score.
  for (const MythEquipSlot& s : GetSoulEquipList(1, false, true, season).list)
    if (const MythAwakeAttrRow* row = GetCurJueXingAttr(season, s.slot)) score += row->score.value_or(0);
  return score;
}

int MythData::GetJueXingRemindNum() const {
  // Reads the raw season count because GetActSeason turns 0 into season 1, which would raise
  // reminders before the first season.
  const int raw = ZhanLingCtrl::Instance ? ZhanLingCtrl::Instance->data->GetSaiJiCount() : 0;
  if (raw <= 0) return 0;
  const int season = GetActSeason();
  std::vector<int>& red = jueXingRed[season];
  // The marks are rebuilt on each count, one per listed equipment and in that order, 0 or 1.
  // Clearing first keeps repeated counts from appending to the old marks.
  red.clear();
  int n = 0;
  for (const MythEquipSlot& s : GetSoulEquipList(1, false, true, season).list) {
    const auto costs = GetConsumeseByLevel(season, s.slot);
    bool counts = false;
    // A slot at its maximum still returns a cost, so the flag has to rule it out here; an empty
    // cost does not count either.
    if (costs && !costs->second && !costs->first.empty()) {
      const ConsumeList& c = costs->first;
      // At most the first two cost items are compared with the bag, and both must suffice: needing
      // 5 and 2 while holding 5 and 1 gives no mark.
      const size_t checked = std::min<size_t>(c.size(), 2);
      counts = true;
      for (size_t i = 0; i < checked; ++i) counts = counts && MythInBag(c[i].id) >= c[i].count;
    }
    red.push_back(counts ? 1 : 0);
    n += counts ? 1 : 0;
  }
  return n;
}

// ---------------------------------------------------------------------------- attach soul

void MythData::SetMoHuaInfo(const MythMoHuaInfo& msg) {
  // A full message starts from an empty table. A single update keeps the existing one, or creates
  // it if it arrives before any full message.
  if (!souleList || msg.b_isAll) souleList.emplace();
  if (msg.b_isAll) {
    *souleList = msg.level_list;
    return;
  }
  // A single update writes just its own page and position. If the message's list has no entry for
  // that pair, the stored level becomes 0.
  int level = 0;
  if (const auto page = msg.level_list.find(msg.nPage); page != msg.level_list.end())
    if (const auto pos = page->second.find(msg.nIndex); pos != page->second.end()) level = pos->second;
  (*souleList)[msg.nPage][msg.nIndex] = level;
}

int MythData::GetAttachSoulLevel(int page, int index) const { return MythLevelIn(souleList, page, index); }

const std::vector<ConsumeList>* MythData::SoulCostLevels(int page, int index) const {
  const ShenHuaPosMoHuaTable* t = ShenHuaPosMoHuaConfig.get();
  const RefineCostTable* costs = t ? t->Consumes(page) : nullptr;
  if (!costs || costs->empty()) return nullptr;
  // A position past the end of the table shares the last position's costs: with 3 entries, index 5
  // reads the third. An index below 1 still gives null through MythAt.
  return MythAt(costs, std::min(index, static_cast<int>(costs->size())));
}

int MythData::GetBuWeiMaxSoulLv(int page, int index) const {
  const std::vector<ConsumeList>* levels = SoulCostLevels(page, index);
  return levels ? static_cast<int>(levels->size()) : 0;
}

const ConsumeList* MythData::getAttachSoulNeedConsumes(int page, int index) const {
  const std::vector<ConsumeList>* levels = SoulCostLevels(page, index);
  const int level = GetAttachSoulLevel(page, index);
  if (!levels || static_cast<int>(levels->size()) < level) return nullptr;
  // At the maximum the last cost is returned instead of null, so a non-null result does not prove
  // that another level exists. GetFuHunPageRemindNum therefore compares the level with the maximum
  // first.
  if (static_cast<int>(levels->size()) == level) return levels->empty() ? nullptr : &levels->back();
  return MythAt(levels, level + 1);
}

const AttrList* MythData::getSoulAttrCfg(int page, int index, int level) const {
  const ShenHuaPosMoHuaTable* t = ShenHuaPosMoHuaConfig.get();
  // Level 0 or below reads the first level's attributes, so a caller that must show zeros has to
  // blank them itself, as GetAttachSoulAttrShow does.
  return t ? MythAt(MythAt(t->Attrs(page), index), level <= 0 ? 1 : level) : nullptr;
}

std::vector<MythAttrItem> MythData::GetAttachSoulAttrShow(int page, int index, int level) const {
  AttrShowList cur;
  if (level <= 0) {
    if (const AttrList* first = getSoulAttrCfg(page, index, 1))
      cur = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(*first)));
  } else if (const AttrList* rows = getSoulAttrCfg(page, index, level)) {
    cur = MythFormat(*rows);
  }
  AttrShowList next;
  // The maximum comes from the cost table, so a level without a cost is not offered as the next
  // one even if attributes are listed for it.
  if (level + 1 <= GetBuWeiMaxSoulLv(page, index)) {
    const ShenHuaPosMoHuaTable* t = ShenHuaPosMoHuaConfig.get();
    if (const AttrList* rows = t ? MythAt(MythAt(t->Attrs(page), index), level + 1) : nullptr) next = MythFormat(*rows);
  }
  std::vector<MythAttrItem> out;
  for (size_t i = 0; i < cur.size(); ++i)
    out.push_back(MythAttrItem{cur[i], i < next.size() ? std::optional<AttrShowRow>(next[i]) : std::nullopt});
  return out;
}

int MythData::GetIndexByPos(int /*page*/, int pos) const {
  // Subtracts the start of the special slots and the block of slots of each earlier season. With
  // 10 slots per season and season 2 selected, a position 13 past the start gives 3.
  return pos - EquipGuanWeiTypeIndex::ItMoonElfEquipSpePos - GetEquipNum() * (GetCurSelectSeason() - 1);
}

MythFuHunRemind MythData::GetFuHunPageRemindNum(int page) const {
  MythFuHunRemind out;
  const MythEquipList worn = GetSoulEquipList(1, false, false, page);
  for (size_t place = 0; place < worn.list.size(); ++place) {
    const int index = worn.list[place].slot - EquipGuanWeiTypeIndex::ItMoonElfEquipSpePos - GetEquipNum() * (page - 1);
    // The level check comes before the cost, since a maxed position would otherwise be marked
    // whenever its last cost is in the bag.
    if (GetAttachSoulLevel(page, index) >= GetBuWeiMaxSoulLv(page, index)) continue;
    const ConsumeList* costs = getAttachSoulNeedConsumes(page, index);
    if (!costs || costs->empty()) continue;
    // Unlike awakening, every cost item must be covered here.
    const bool enough = std::all_of(costs->begin(), costs->end(), [](const ConsumeEntry& c) { return MythInBag(c.id) >= c.count; });
    // Stores the 1-based place in the worn list, not the slot index; GetSoulJumpIndex relies on
    // this when it reads the slot back.
    if (enough) out.places.push_back(static_cast<int>(place) + 1);
  }
  // The count is a flag: three ready places still give 1, and the places themselves are in the
  // list.
  out.num = out.places.empty() ? 0 : 1;
  return out;
}

int MythData::GetFuHunRemindNum() const {
  const int season = GetCurSelectSeason();
  // Follows the season selected in the window, so the result can change with the selection alone;
  // with nothing selected, season 1 is used.
  return GetFuHunPageRemindNum(season <= 0 ? 1 : season).num;
}

int MythData::GetSoulJumpIndex(int page) const {
  const MythFuHunRemind remind = GetFuHunPageRemindNum(page);
  // Must be fetched with the same arguments as in GetFuHunPageRemindNum, because the places are
  // positions in that list.
  const MythEquipList worn = GetSoulEquipList(1, false, false, page);
  int best = -1, best_level = 0;
  for (int place : remind.places) {
    const int index =
        worn.list[static_cast<size_t>(place) - 1].slot - EquipGuanWeiTypeIndex::ItMoonElfEquipSpePos - GetEquipNum() * (page - 1);
    const int level = GetAttachSoulLevel(page, index);
    // Picks the ready place with the lowest soul level, and the strict comparison leaves a tie
    // with the earlier one: levels 4, 2, 2 give the second. Without a ready place the result is
    // -1.
    if (best < 0 || level < best_level) {
      best = place;
      best_level = level;
    }
  }
  return best;
}
