/*
 * Joins three sources into what the card windows draw: the configured slots, the server's info
 * message and the bag. The configuration is indexed first, a message then rebuilds the manual from
 * that index, and a bag scan compares the bag's cards with the manual to fill the filter lists,
 * the group lists and the red dot marks. The scan reads the manual, so it has to run after a
 * rebuild for the marks to match. The level and attribute queries store nothing; they compute from
 * the manual and the configuration at each call.
 */
#include "game/boss_illustrated/boss_illustrated_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "protocol/boss_illustrated_msg.h"
#include "runtime/remind/remind_manager.h"

namespace {

// Turns an item's static attributes into the floating-point entries that AddAttr takes, so they
// can be summed with the attributes of a level row.
AttrListF ToF(const std::vector<ItemStaticAttr>& attrs) {
  AttrListF out;
  for (const ItemStaticAttr& a : attrs) {
    AttrEntryF e;
    e.type = a.type;
    e.value = static_cast<double>(a.value);
    out.push_back(e);
  }
  return out;
}

}  // namespace

// Indexes whatever the configuration holds at this moment. If the table is not there yet, the
// index stays empty and the first info message fills it.
BossIllustratedData::BossIllustratedData() : Singleton(this, "[BossIllustratedData]:Attempt to create singleton twice!") {
  SetIllustratedData();
}

// The empty table stands in while the real one is absent, so callers look things up without a null
// test and simply find no rows. The pointer is read again at each call, so a table that arrives
// later is picked up.
const BossManualTable& BossIllustratedData::GetConfig() {
  static const BossManualTable kEmpty;
  const BossManualTable* t = BossManualCfg.get();
  return t ? *t : kEmpty;
}

int BossIllustratedData::CardQuality(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg ? cfg->show_quality : 0;
}

bool BossIllustratedData::IsCard(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg && cfg->type == ItemType::itIllstrated;
}

// ---- the manual ----

void BossIllustratedData::SetIllustratedData() {
  // A later row claiming a place or an id takes it.
  for (const BossManualSlotRow& row : GetConfig().ManualList) {
    // Both indexes are filled from the same row, slot first, so an id in all_boss_id leads to an
    // existing slot. GetIllustratedPosDataByID relies on this when it calls at().
    all_defalut_boss[row.Group][row.index] = row;
    for (int id : row.ActiveId) all_boss_id[id] = {row.Group, row.index};
  }
}

// Works in two passes: each configured slot is first laid out locked with its own card, then the
// server's cards replace the slots they name. A slot the message leaves out therefore ends up
// locked, even if it was activated before. The red dot marks are not touched here and stay as they
// were until the next bag scan.
void BossIllustratedData::SetActivateIllustratedData(const SCBossIllustratedInfo& msg) {
  // The tables may still be held back while the controllers are made: the slots are then indexed
  // at the first message.
  if (all_defalut_boss.empty()) SetIllustratedData();
  // Frees the old records, so pointers from Record and references from GetEachGroupConfing(group)
  // must not be kept across a message.
  all_boss.clear();
  for (const auto& [group, slots] : all_defalut_boss)
    for (const auto& [index, row] : slots) {
      // nLevel and nExp stay unset, which is what IsActivated reads as locked.
      BossIllustratedCard c;
      c.Group = row.Group;
      c.index = row.index;
      c.itemId = row.itemId;
      c.bossId = row.bossId;
      all_boss[group][index] = c;
    }
  for (const MsgBossIllustratedCard& r : msg.tBossList) {
    if (!r.Group || !r.index) {
      DebugLog("[BossIllustratedData] SCBossIllustratedInfo: a card record without Group or index dropped");
      continue;
    }
    const auto g = all_defalut_boss.find(*r.Group);
    const BossManualSlotRow* row = nullptr;
    if (g != all_defalut_boss.end())
      if (const auto s = g->second.find(*r.index); s != g->second.end()) row = &s->second;
    if (!row) {
      DebugLog("[BossIllustratedData] SCBossIllustratedInfo: the card of slot ", *r.Group, "/", *r.index, " names no slot; dropped");
      continue;
    }
    BossIllustratedCard c;
    c.Group = *r.Group;
    c.index = *r.index;
    c.itemId = r.itemId;
    c.nLevel = r.nLevel;
    c.nExp = r.nExp;
    // The boss comes from the configured slot, while item, level and experience come from the
    // server. If two records name one slot, the later one stays.
    c.bossId = row->bossId;
    all_boss[c.Group][c.index] = c;
  }
}

// Uses find and not operator[], since a lookup that created an entry would add a false slot to the
// group's counts. Gives null for an unknown slot, and for any slot before the first info message.
const BossIllustratedCard* BossIllustratedData::Record(int group, int index) const {
  auto g = all_boss.find(group);
  if (g == all_boss.end()) return nullptr;
  auto s = g->second.find(index);
  return s == g->second.end() ? nullptr : &s->second;
}

std::optional<BossIllustratedCard> BossIllustratedData::GetEachGroupConfing(int group, int index) const {
  const BossIllustratedCard* r = Record(group, index);
  return r ? std::optional<BossIllustratedCard>(*r) : std::nullopt;
}

const BossIllustratedData::Group& BossIllustratedData::GetEachGroupConfing(int group) const {
  static const Group kNone;
  auto g = all_boss.find(group);
  return g == all_boss.end() ? kNone : g->second;
}

// Each record adds to the total and to one of the other two counts, so the total is their sum: 8
// slots with 3 activated give {8, 3, 5}.
std::array<int, 3> BossIllustratedData::GetEachGroupNum(int group) const {
  std::array<int, 3> n{0, 0, 0};
  for (const auto& [index, c] : GetEachGroupConfing(group)) {
    ++n[0];
    ++n[c.IsActivated() ? 1 : 2];
  }
  return n;
}

const BossManualSlotRow* BossIllustratedData::GetIllustratedPosDataByID(int item_id) const {
  auto it = all_boss_id.find(item_id);
  if (it == all_boss_id.end()) return nullptr;
  return &all_defalut_boss.at(it->second.first).at(it->second.second);
}

// ---- the bag ----

void BossIllustratedData::SetIllustratedByBag() {
  remind_show.clear();
  better_remind_id.clear();
  for (auto& list : all_bag_illustrated) list.clear();
  all_bag_id.clear();
  // Without a bag model the lists stay empty, but the reminder below is still recounted, so its
  // number drops to zero.
  if (ItemData::Instance) {
    // The bag by grid index, as the bag model keeps it.
    for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
      if (!item || !IsCard(item->item_id)) continue;
      const int q = CardQuality(item->item_id);
      all_bag_illustrated[QualityType::All].push_back(*item);
      // Starts at 1 because the All list is filled just above. A card of quality 3 goes into
      // filters 3, 4 and 5 as well as All, but not into 1 or 2.
      for (int t = 1; t < kFilters; ++t)
        if (q <= t) all_bag_illustrated[static_cast<size_t>(t)].push_back(*item);
      // A card item that fits no slot stays in the filter lists but is left out of the group
      // lists.
      if (const BossManualSlotRow* slot = GetIllustratedPosDataByID(item->item_id)) all_bag_id[slot->Group].push_back(*item);
      SetIllustratedBetterByGroup(*item);
    }
  }
  // Comes after the loop because GetRemindNum is the size of remind_show, which is complete only
  // once the whole bag has been read.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BossIllustrated);
}

// Decides what one bag card is good for. It either improves its own slot, which marks that slot
// and the item id, or it can be devoured, which marks the group's cards that can still level. With
// an activated quality 3 card on the slot, a bag card of quality 4 takes the first path and one of
// quality 3 the second.
void BossIllustratedData::SetIllustratedBetterByGroup(const ItemRecord& card) {
  const int id = card.item_id;
  show_remind_id.erase(id);
  const int q = CardQuality(id);
  const BossManualSlotRow* slot = GetIllustratedPosDataByID(id);
  if (q <= 0 || !slot) return;
  const Slot s{slot->Group, slot->index};
  const BossIllustratedCard* e = Record(s.first, s.second);
  // Before the first info message the manual shows no slot, so nothing is marked.
  if (!e) return;
  if (!e->IsActivated() || q > CardQuality(e->itemId)) {
    remind_show.insert(s);
    show_remind_id[id] = true;
    auto b = better_remind_id.find(s);
    // The strict comparison keeps the first card found when two have equal quality; only a higher
    // quality replaces it.
    if (b == better_remind_id.end() || b->second.show_quality < q) better_remind_id[s] = Better{card, q};
    return;
  }
  // A card the slot does not need feeds every card of the group that can still level.
  for (const auto& [index, c] : GetEachGroupConfing(s.first)) {
    if (!c.IsActivated()) continue;
    // The level cap follows the quality of the card on the slot, not that of the bag card. A
    // quality without a MaxLevel row gets no mark.
    const auto max = GetConfig().MaxLevel.find(CardQuality(c.itemId));
    if (max != GetConfig().MaxLevel.end() && *c.nLevel < max->second) remind_show.insert({s.first, index});
  }
}

const std::vector<ItemRecord>& BossIllustratedData::GetIllustratedByBag(int filter) const {
  static const std::vector<ItemRecord> kNone;
  return filter >= 0 && filter < kFilters ? all_bag_illustrated[static_cast<size_t>(filter)] : kNone;
}

const std::vector<ItemRecord>& BossIllustratedData::GetIllustratedByGroup(int group) const {
  static const std::vector<ItemRecord> kNone;
  auto it = all_bag_id.find(group);
  return it == all_bag_id.end() ? kNone : it->second;
}

// The slot tested is the bag card's own, not the one that will devour it. If that slot holds
// quality 4, bag cards of quality 3 and 4 are offered; one of quality 5 is held back as an
// improvement, and so is any card whose slot is still locked.
std::vector<ItemRecord> BossIllustratedData::GetIllustratedSameGroup(int group, int /*index*/, int filter) const {
  std::vector<ItemRecord> out;
  for (const ItemRecord& card : GetIllustratedByBag(filter)) {
    const BossManualSlotRow* slot = GetIllustratedPosDataByID(card.item_id);
    if (!slot || slot->Group != group) continue;
    const BossIllustratedCard* e = Record(slot->Group, slot->index);
    if (e && e->IsActivated() && CardQuality(e->itemId) >= CardQuality(card.item_id)) out.push_back(card);
  }
  return out;
}

// Only cards that would improve or unlock the slot are found here. A slot marked merely because it
// can devour something gives null. The pointer lasts until the next bag scan.
const BossIllustratedData::Better* BossIllustratedData::GetMaxBetterBossItem(int group, int index) const {
  auto it = better_remind_id.find({group, index});
  return it == better_remind_id.end() ? nullptr : &it->second;
}

bool BossIllustratedData::GetIsShowRemindCell(int item_id) const {
  auto it = show_remind_id.find(item_id);
  return it != show_remind_id.end() && it->second;
}

bool BossIllustratedData::GetIsRemind(int group, int index) const { return remind_show.count({group, index}) > 0; }

std::set<int> BossIllustratedData::GetIsRemind(int group) const {
  std::set<int> out;
  for (const Slot& s : remind_show)
    if (s.first == group) out.insert(s.second);
  return out;
}

// ---- levels and attributes ----

bool BossIllustratedData::GetIsMaxLevel(int level, int quality) const {
  const auto it = GetConfig().MaxLevel.find(quality);
  return it != GetConfig().MaxLevel.end() && it->second <= level;
}

// Gives the experience needed for the next level, read from the row after the current one: a card
// at level 3 uses needExp of row 4. A locked slot or a missing row gives kNoLimit.
int64_t BossIllustratedData::GetLimitExp(int item_id) const {
  const BossManualSlotRow* slot = GetIllustratedPosDataByID(item_id);
  if (!slot) {
    DebugLog("BossManualCfg error!");
    return kNoLimit;
  }
  const BossIllustratedCard* e = Record(slot->Group, slot->index);
  if (!e || !e->IsActivated()) return kNoLimit;
  const auto g = GetConfig().LevelStarAttr.find(slot->Group);
  if (g == GetConfig().LevelStarAttr.end()) return kNoLimit;
  const auto row = g->second.find(*e->nLevel);
  if (row == g->second.end()) return kNoLimit;
  // The last level row has no next one: the card is measured against its own row.
  const auto next = g->second.find(*e->nLevel + 1);
  return next != g->second.end() ? next->second.needExp : row->second.needExp;
}

// Experience gained by devouring num cards of this item. The value per card is looked up by group
// and quality, so 20 per card and 5 cards give 100; without an entry the result is 0.
int64_t BossIllustratedData::GetChangeExp(int item_id, int64_t num) const {
  const BossManualSlotRow* slot = GetIllustratedPosDataByID(item_id);
  if (!slot) return 0;
  const auto g = GetConfig().ChangeExp.find(slot->Group);
  if (g == GetConfig().ChangeExp.end()) return 0;
  const auto q = g->second.find(CardQuality(item_id));
  return q == g->second.end() ? 0 : q->second * num;
}

AttrListF BossIllustratedData::GetCurAttr(int group, int level, int item_id) const {
  const auto g = GetConfig().LevelStarAttr.find(group);
  if (g == GetConfig().LevelStarAttr.end()) return {};
  const auto row = g->second.find(level);
  if (row == g->second.end()) return {};
  // Copied out of the table first, so the move into AddAttr consumes the copy and not the shared
  // configuration.
  AttrListF attrs = row->second.Attr;
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (cfg && !cfg->staitcAttrs.empty()) attrs = CommonDataManager::AddAttr(ToF(cfg->staitcAttrs), std::move(attrs));
  return attrs;
}

// Compares the summed levels of the group's activated cards with its tiers. With needs of 10, 20
// and 30 and a sum of 25, the second tier is current and the third is next. A sum of 5 leaves the
// current part empty and makes the first tier next; on the last tier the next part stays empty.
BossIllustratedData::LevelSuit BossIllustratedData::GetGroupLevelAttr(int group) const {
  LevelSuit out;
  for (const auto& [index, c] : GetEachGroupConfing(group))
    if (c.IsActivated()) out.level_sum += *c.nLevel;
  const auto tiers = GetConfig().TotalLevelAttr.find(group);
  if (tiers == GetConfig().TotalLevelAttr.end()) return out;
  const std::vector<BossManualLevelTier>& rows = tiers->second;
  int cur = -1;
  // Runs through all rows without stopping, so the last row met in table order wins.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].needLevel <= out.level_sum) cur = static_cast<int>(i);
  if (cur >= 0) {
    out.cur_attr = rows[static_cast<size_t>(cur)].Attr;
    out.cur_need = rows[static_cast<size_t>(cur)].needLevel;
  }
  const size_t next = static_cast<size_t>(cur + 1);
  if (next < rows.size()) {
    out.next_attr = rows[next].Attr;
    out.next_need = rows[next].needLevel;
  }
  return out;
}

BossIllustratedData::QualitySuit BossIllustratedData::GetGroupQualityAttr(int group) const {
  QualitySuit out;
  // Counts are cumulative, since a higher card also satisfies a lower demand: activated qualities
  // 2, 3 and 5 give {3, 3, 3, 2, 1, 1}.
  std::array<int, kFilters> at_least{};
  for (const auto& [index, c] : GetEachGroupConfing(group)) {
    if (!c.IsActivated()) continue;
    const int q = CardQuality(c.itemId);
    for (int t = 0; t < kFilters; ++t)
      if (q >= t) ++at_least[static_cast<size_t>(t)];
  }
  // The range test keeps a configured quality outside 0 to 5 from indexing past the array; it
  // counts as 0 cards.
  const auto count_of = [&](int quality) { return quality >= 0 && quality < kFilters ? at_least[static_cast<size_t>(quality)] : 0; };
  const auto tiers = GetConfig().QualityTotalAttr.find(group);
  if (tiers == GetConfig().QualityTotalAttr.end()) return out;
  const std::vector<BossManualQualityTier>& rows = tiers->second;
  // Only a tier's first condition is read; a tier without one uses a default condition.
  const auto cond = [](const BossManualQualityTier& t) { return t.cond.empty() ? BossManualQualityCond{} : t.cond.front(); };
  int cur = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (count_of(cond(rows[i]).value) >= cond(rows[i]).count) cur = static_cast<int>(i);
  if (cur >= 0) {
    const BossManualQualityTier& t = rows[static_cast<size_t>(cur)];
    out.cur_attr = t.Attr;
    out.cur_quality = cond(t).value;
    out.cur_count = count_of(cond(t).value);
    out.cur_need = cond(t).count;
  }
  const size_t next = static_cast<size_t>(cur + 1);
  if (next < rows.size()) {
    const BossManualQualityTier& t = rows[next];
    out.next_attr = t.Attr;
    out.next_quality = cond(t).value;
    out.next_count = count_of(cond(t).value);
    out.next_need = cond(t).count;
  }
  return out;
}

// Adds up, for each group, the current level tier, the current quality tier and the attributes of
// each activated card. Next tiers and locked cards add nothing.
AttrListF BossIllustratedData::GetToTalAttr() const {
  AttrListF sum;
  for (const auto& [group, slots] : all_boss) {
    sum = CommonDataManager::AddAttr(GetGroupLevelAttr(group).cur_attr, std::move(sum));
    sum = CommonDataManager::AddAttr(GetGroupQualityAttr(group).cur_attr, std::move(sum));
    for (const auto& [index, c] : slots)
      if (c.IsActivated()) sum = CommonDataManager::AddAttr(GetCurAttr(group, *c.nLevel, c.itemId), std::move(sum));
  }
  return sum;
}

// Marks a row as rising when its type is new or its value is larger than now: 100 to 120 is
// marked, 100 to 100 is not. Types found only in cur are left out of the result.
std::vector<BossIllustratedData::ShownAttr> BossIllustratedData::GetAttrIsShow(const AttrShowList& cur, const AttrShowList& next) {
  std::vector<ShownAttr> out;
  for (const AttrShowRow& n : next) {
    const auto c = std::find_if(cur.begin(), cur.end(), [&](const AttrShowRow& r) { return r.type == n.type; });
    out.push_back({n, c == cur.end() || n.value > c->value});
  }
  return out;
}
