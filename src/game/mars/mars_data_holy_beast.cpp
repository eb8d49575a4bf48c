// MarsData: the holy beast, its soul furnaces with their finished counts, divine power and the
// life stones, as the server's messages store them.
#include <charconv>

#include "base/log.h"
#include "game/mars/mars_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"

namespace {

// A field of a furnace text; false (and 0) when it is missing or not a whole number.
bool ReadField(std::string_view field, int64_t& out) {
  out = 0;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  // All three tests are needed: "12a" parses as 12 but stops before the end, an empty field has no
  // digits, and an overflowing number sets ec. The value goes to out only after they pass, so a
  // partial 12 never leaks.
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return false;
  out = v;
  return true;
}

}  // namespace

// Only copies the message. lian_hua_time and the two furnace flags keep their old values until
// they are recomputed, and RebuildLianHuaTime has to run before UpdateHunLunRemind, which reads
// the times and not the texts.
void MarsData::SetHolyBeastData(const SCHolyBeastData& msg) {
  hb_level = msg.hb_level;
  have_exp_val = msg.have_exp_val;
  free_times = msg.free_times;
  total_buy_times = msg.total_buy_times;
  have_buy_times = msg.have_buy_times;
  furnace_list = msg.furnace_list;
  shen_li_level_list = msg.shen_li_level_list;
}

// Positions count from 1. A position outside the list, or any position before the list is filled,
// reads as level 0, so ShowShenLiRedByPos then looks up the cost of level 1.
int MarsData::GetShenLiLevel(int position) const {
  if (position < 1 || position > static_cast<int>(shen_li_level_list.size())) return 0;
  return shen_li_level_list[static_cast<size_t>(position - 1)];
}

// The text holds end time, monster id and posIndex, split by bars: "1700|25|3" gives 1700, 25 and
// 3. An empty text returns early, before occupied is set.
MarsFurnaceRecord MarsData::ParseFurnace(const std::string& text, bool log) {
  MarsFurnaceRecord r;
  if (text.empty()) return r;
  // Set before parsing, so a furnace with a malformed text still counts as occupied.
  r.occupied = true;
  std::string_view rest(text);
  int64_t fields[3] = {0, 0, 0};
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    const size_t bar = rest.find('|');
    const std::string_view field = bar == std::string_view::npos ? rest : rest.substr(0, bar);
    // A bad field does not end the loop, so the fields after it are still read: "1700||3" gives
    // 1700, 0 and 3.
    if (!ReadField(field, fields[i])) ok = false;
    // Once no bar is left the rest becomes empty, which makes each missing field fail in
    // ReadField. Text behind a third bar is ignored.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  if (!ok && log) ErrorLog("[MarsData] SCHolyBeastData.furnace_list: \"", text, "\" lacks a number; those fields read 0");
  r.end_time = fields[0];
  r.monster_id = static_cast<int>(fields[1]);
  r.posIndex = static_cast<int>(fields[2]);
  return r;
}

// Empty texts are skipped, so an index in lian_hua_time is not a furnace position. Logging is off
// here because UpdateHunLunRemind2 parses the same texts with it on.
void MarsData::RebuildLianHuaTime() {
  lian_hua_time.clear();
  for (const std::string& text : furnace_list)
    if (!text.empty()) lian_hua_time.push_back(ParseFurnace(text, false).end_time);
}

// Despite its name lian_hua_count is a flag: 1 as soon as one end time is at or before the server
// time, however many there are. It is set before DoRemind, so whatever that call triggers sees the
// new value.
void MarsData::UpdateHunLunRemind() {
  const double now = TimeCtrl::GetServerMiniTime();
  lian_hua_count = 0;
  for (int64_t end : lian_hua_time)
    if (static_cast<double>(end) <= now) lian_hua_count = 1;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind("HunLu");
}

// Also a 0 or 1 flag, raised by an occupied furnace whose posIndex is not 0. It reads furnace_list
// directly, so it does not depend on RebuildLianHuaTime, and it sends no remind itself.
void MarsData::UpdateHunLunRemind2() {
  lian_hua_count_2 = 0;
  for (const std::string& text : furnace_list)
    if (!text.empty() && ParseFurnace(text, true).posIndex != 0) lian_hua_count_2 = 1;
}

int MarsData::GetLiveStoneLevel(int position) const {
  if (position < 1 || position > static_cast<int>(tLiveStoneList.size())) return 0;
  return tLiveStoneList[static_cast<size_t>(position - 1)];
}

// ---------------------------------------------------------------------------------- holy beast

namespace {

// May be null, so the callers test it and fall back to 0, false, null or an empty result.
const HolyBeastSysTable* Beast() { return HolyBeastSysConfig.get(); }
const DivineForceTable* Force() { return DivineForceCfg.get(); }

// The position's row of a by-position list (from 1), or null.
template <class T>
const T* AtPos(const std::vector<T>& list, int position) {
  // The pointer leads into the table's own list, so it must not outlive that table.
  return position >= 1 && position <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(position - 1)] : nullptr;
}

}  // namespace

int MarsData::GetMaxShengShouLevel() { return Beast() ? Beast()->holyBeastMaxLevel : 0; }

// Level n sits at index n - 1, so level 0 has no row. Callers that accept level 0 have to treat it
// apart, as GetHunLuNumByLevel does.
const HolyBeastBaseRow* MarsData::GetShengShouCfgByLevel(int level) {
  return Beast() ? AtPos(Beast()->HolyBeastBaseInfo, level) : nullptr;
}

// Level 0 has no row either, but yields level 1's attribute types with value 0, so a display can
// set "0 now" against the next level. A level above the maximum yields an empty list.
AttrList MarsData::GetShengShouAttrByLevel(int level) {
  const HolyBeastSysTable* t = Beast();
  // Tested before the row lookup, so rows the table may hold beyond holyBeastMaxLevel are not
  // returned.
  if (!t || level > t->holyBeastMaxLevel) return {};
  if (const AttrList* row = AtPos(t->HolyBeastLevelCfg, level)) return *row;
  AttrList zero;
  if (const AttrList* first = AtPos(t->HolyBeastLevelCfg, 1))
    // Level 1's entries at 0, each keeping its profession, so both levels filter alike.
    for (const AttrEntry& e : *first) zero.push_back({e.type, 0, e.job});
  return zero;
}

int MarsData::GetHunLuNumByLevel(int level) {
  if (!Beast()) return 0;
  if (level == 0) return Beast()->initFurnaceNum;
  const HolyBeastBaseRow* row = GetShengShouCfgByLevel(level);
  return row ? row->furnaceNum : 0;
}

std::vector<ItemPtr> MarsData::GetShengShouItemBag() {
  std::vector<ItemPtr> out;
  if (!Beast() || !ItemData::Instance) return out;
  // Only the presence of the item id counts here, whatever value is mapped to it;
  // IsOneKeyUseJingHua is the one that looks at the value.
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList())
    if (item && Beast()->clientShowItemList.count(item->item_id)) out.push_back(item);
  return out;
}

bool MarsData::IsOneKeyUseJingHua(int item_id) {
  if (!Beast()) return false;
  auto it = Beast()->clientShowItemList.find(item_id);
  return it != Beast()->clientShowItemList.end() && it->second == 2;
}

// The experience needed to reach a level is in that level's own row: at level 3 with row 4 asking
// 500, holding 500 is enough. Without the table the maximum is 0, which ends in 0 as well.
int MarsData::ShowShengShouRed() const {
  if (hb_level >= GetMaxShengShouLevel()) return 0;
  const HolyBeastBaseRow* next = GetShengShouCfgByLevel(hb_level + 1);
  return next && have_exp_val >= next->needExp ? 1 : 0;
}

// ---------------------------------------------------------------------------------- furnaces

int MarsData::GetMaxHunLuCount() {
  // Takes the count at the highest level as the maximum, which holds as long as furnaceNum does
  // not fall from one level to the next.
  const HolyBeastBaseRow* top = GetShengShouCfgByLevel(GetMaxShengShouLevel());
  return top ? top->furnaceNum : 0;
}

// Finds the holy beast level that opens a furnace position; 0 means it is open from the start.
// With initFurnaceNum 2 and counts 2, 2, 3 by level, position 3 needs level 3.
int MarsData::GetHunLuNeedLevel(int position) {
  const HolyBeastSysTable* t = Beast();
  if (!t || position <= t->initFurnaceNum) return 0;
  for (size_t i = 0; i < t->HolyBeastBaseInfo.size(); ++i)
    if (t->HolyBeastBaseInfo[i].furnaceNum == position) return static_cast<int>(i) + 1;
  return 1;
}

// Searches the award libraries in table order and returns a copy of the first row with this
// posIndex, so a posIndex used twice resolves to the earlier row.
std::optional<FurnaceAwardRow> MarsData::GetHunLuReward(int posIndex) {
  if (!Beast()) return std::nullopt;
  for (const FurnaceAwardLib& lib : Beast()->FurnaceCfg.awardsLib)
    for (const FurnaceAwardRow& r : lib.lib)
      if (r.posIndex == posIndex) return r;
  return std::nullopt;
}

// Each started block of onceTime seconds is charged in full. With onceTime 60 and a count of 5, 61
// seconds make (61 + 59) / 60 = 2 blocks and cost 10.
int64_t MarsData::GetQuickLianHuaCfg(int64_t seconds) {
  if (!Beast() || seconds <= 0) return 0;
  const FurnaceQuickCompletion& q = Beast()->FurnaceCfg.quickCompletion;
  // Guards the division below against a zero onceTime.
  if (q.onceTime <= 0) return 0;
  const int64_t steps = (seconds + q.onceTime - 1) / q.onceTime;
  return steps * q.onceConsume.count;
}

int MarsData::GetExtractConsume() { return Beast() ? Beast()->FurnaceCfg.buyConsume.count : 0; }

// ---------------------------------------------------------------------------------- divine power

int MarsData::GetShengLiTypeCount() { return Force() ? Force()->typeCount : 0; }

int MarsData::GetMaxShengLiLevelByPos(int position) {
  const int32_t* top = Force() ? AtPos(Force()->maxLevel, position) : nullptr;
  return top ? *top : 0;
}

// Tries the exact row first, then gives nothing above the maximum, and otherwise builds a zero
// list from level 1, which is the case for level 0.
AttrList MarsData::GetShengLiAttrByPosLevel(int position, int level) {
  const DivineForceTable* t = Force();
  const std::vector<AttrList>* levels = t ? AtPos(t->levelCfg, position) : nullptr;
  if (!levels) return {};
  if (const AttrList* row = AtPos(*levels, level)) return *row;
  if (level > GetMaxShengLiLevelByPos(position)) return {};
  const AttrList* first = AtPos(*levels, 1);
  if (!first) return {};
  int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  // With no role data or no profession yet, profession 1 decides which entries are taken.
  if (prof == 0) prof = 1;
  AttrList zero;
  // Entries without a job are passed over in this step. The copies drop their job, as they have
  // already been filtered by it.
  for (const AttrEntry& e : *first)
    if (e.job && *e.job == prof) zero.push_back({e.type, 0, std::nullopt});
  if (zero.empty())
    // None of the role's: every entry, shown whatever the profession (the text filters by it).
    for (const AttrEntry& e : *first) zero.push_back({e.type, 0, std::nullopt});
  return zero;
}

// Levels at or above the maximum give the maximum level's cost, so a result does not mean that
// another level exists: with a maximum of 10, asking for 11 returns row 10. Level 0 gives null.
const ConsumeList* MarsData::GetShengLiConsumeByPosLevel(int position, int level) {
  const DivineForceTable* t = Force();
  const std::vector<ConsumeList>* levels = t ? AtPos(t->consumesCfg, position) : nullptr;
  if (!levels) return nullptr;
  const int top = GetMaxShengLiLevelByPos(position);
  return AtPos(*levels, level >= top ? top : level);
}

bool MarsData::ShowShenLiRedByPos(int position) const {
  const int level = GetShenLiLevel(position);
  // Has to come before the cost lookup, which would still return the last row's cost at full
  // level.
  if (level >= GetMaxShengLiLevelByPos(position)) return false;
  const ConsumeList* cost = GetShengLiConsumeByPosLevel(position, level + 1);
  if (!cost || cost->empty() || !ItemData::Instance) return false;
  // Only the first cost entry is compared with the bag; further entries do not affect the result.
  const ConsumeEntry& first = cost->front();
  return ItemData::Instance->GetItemNumInBagById(first.id) >= first.count;
}

// Stops at the first position that can be raised, so the result is a flag and not a count.
int MarsData::ShowAllShenLiRed() const {
  for (int p = 1; p <= GetShengLiTypeCount(); ++p)
    if (ShowShenLiRedByPos(p)) return 1;
  return 0;
}
