/*
 * Keeps the state of the collection suit, the dragon souls and the identify treasures, and derives
 * from it the rows, attribute sums, costs and reminder flags that are shown. A setter stores the
 * raw list and rebuilds its derived rows at once, so a getter never has to check whether they are
 * current. Levels come from outside, while attributes and costs come from configuration tables,
 * and a missing table or row gives an empty, zero or null answer. Souls, treasures and positions
 * are numbered from 1 at the interface, and Nth does that lookup; plain vector indexes start at 0.
 */
#include "game/collection/collection_data.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/role/role_rule_data.h"
#include "game/role/role_rule_tips_view.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"

namespace {

// Prefers RoleData and falls back to the main role's record; 0 stands for neither being there.
int64_t RoleAttr(OBJ_ATTR key) {
  if (RoleData::Instance) return RoleData::Instance->GetAttr(key);
  if (GameVoManager::Instance) return GameVoManager::Instance->GetMainRoleVo()[key];
  return 0;
}

int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Turns whole-number values into doubles so that table attributes and treasure attributes can be
// summed in one list type. The job stays with each entry for later filtering.
AttrListF ToF(const AttrList& list) {
  AttrListF out;
  out.reserve(list.size());
  for (const AttrEntry& a : list) out.push_back(AttrEntryF{a.type, static_cast<double>(a.value), a.job});
  return out;
}

AttrListF ToF(const std::vector<IdentyTreasureAttr>& list) {
  AttrListF out;
  out.reserve(list.size());
  for (const IdentyTreasureAttr& a : list) out.push_back(AttrEntryF{a.type, a.value, a.job});
  return out;
}

// Looks up the treasure, then its position. Null covers a missing table and a number out of range
// alike, so callers need a single test.
const std::vector<IdentyTreasureConsumeRow>* TreasureCostRows(int t, int p) {
  if (!IdentyTreasureCfg) return nullptr;
  const auto* positions = Nth(IdentyTreasureCfg->Consume, t);
  return positions ? Nth(*positions, p) : nullptr;
}

}  // namespace

CollectionData::CollectionData() : Singleton(this, "[CollectionData] attempt to create singleton twice!") {}

CollectionData::~CollectionData() { collect_bag.assign(SuitNum, std::nullopt); }

// ---------------------------------------------------------------------------- collection suit

int CollectionData::GetCollectBagCount() const {
  return static_cast<int>(std::count_if(collect_bag.begin(), collect_bag.end(), [](const auto& s) { return s.has_value(); }));
}

// Rereads every suit slot whatever the change was, then decides the show from the counts before
// and after. With eight slots, 7 to 8 gives ACTING and true, 0 to 8 gives ACTED and false, and 8
// to 7 gives NOT_ACT and false.
bool CollectionData::SetEquipData(int /*op_type*/) {
  // Must be taken before the slots are cleared, or a completed suit could not be told from one
  // found complete.
  const int previous = GetCollectBagCount();
  collect_bag.assign(SuitNum, std::nullopt);
  // Slot k is read from the weapon position plus k, which relies on the collection positions being
  // consecutive.
  if (EquipData::Instance)
    for (int k = 0; k < SuitNum; ++k)
      if (const ItemRecord* r = EquipData::Instance->GetGridData(EquipIndex::itCollectionWeaponPos + k))
        collect_bag[static_cast<size_t>(k)] = *r;
  const int count = GetCollectBagCount();
  bool show = false;
  if (count != SuitNum) {
    activate_type = ActStatus::NOT_ACT;
  } else if (previous == 0 || previous == SuitNum) {
    // A suit already complete at the first refresh (or still complete) is not celebrated.
    activate_type = ActStatus::ACTED;
  } else {
    activate_type = ActStatus::ACTING;
    show = true;
  }
  // Runs last, because the piece list and the skill rows are built from the slots just filled.
  SortEquipSuitList();
  return show;
}

// Builds one entry per worn piece that has an item configuration; a piece without a suit row stays
// listed with no suitId. The skill rows are rebuilt here too, from the number of filled slots.
void CollectionData::SortEquipSuitList() {
  collect_suit_list.clear();
  for (const auto& slot : collect_bag) {
    if (!slot || !ItemData::Config(slot->item_id)) continue;
    CollectSuitPiece piece{*slot, std::nullopt};
    if (auto row = RoleRuleData::GetSuitAttr(RoleRuleTipsView::Collection, slot->item_id)) piece.suitId = row->suitId;
    collect_suit_list.push_back(std::move(piece));
  }
  SetAttrList(GetCollectBagCount());
}

// Suit ids run upward from SuitStart, so SuitStart itself is level 1 and SuitStart + 2 is level 3.
// Sorting puts the lowest level first.
std::vector<int> CollectionData::GetActSuitLevel() const {
  std::vector<int> levels;
  for (const CollectSuitPiece& p : collect_suit_list)
    if (p.suitId) levels.push_back(*p.suitId - SuitStart + 1);
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Fills two rows, the current suit level and the one after it. An incomplete suit shows levels 0
// and 1 whatever its pieces are.
void CollectionData::SetAttrList(int count) {
  const int n = static_cast<int>(GetCollectionSuitCfg().size());
  skill_attr_list.clear();
  int cur = 0;
  int next = 1;
  bool cur_max = false;
  bool next_max = false;
  if (count == SuitNum) {
    // The lowest level counts; a piece without a suit row counts as level 0.
    int lowest = std::numeric_limits<int>::max();
    for (const CollectSuitPiece& p : collect_suit_list) lowest = std::min(lowest, p.suitId ? *p.suitId - SuitStart + 1 : 0);
    // The starting maximum survives only if no piece was listed, and that counts as level 0.
    cur = lowest == std::numeric_limits<int>::max() ? 0 : lowest;
    next = cur + 1;
    // The flag marks a level past the last configured one. With n = 5, a lowest level of 5 gives
    // rows 5 and 6, and only the row for 6 is flagged.
    cur_max = cur > n;
    next_max = next > n;
  }
  const std::pair<int, bool> rows[] = {{cur, cur_max}, {next, next_max}};
  for (int i = 0; i < 2; ++i) {
    CollectSuitSkillRow row;
    row.index = i + 1;
    row.level = rows[i].first;
    row.isMaxLevel = rows[i].second;
    std::tie(row.percent, row.value) = GetCollectionSkillParam(row.level);
    skill_attr_list.push_back(row);
  }
}

// Loaded on first use and then kept. While the configuration is empty, each call asks again.
const std::vector<SuitRow>& CollectionData::GetCollectionSuitCfg() {
  if (collect_suit_cfg.empty()) collect_suit_cfg = RoleRuleData::GetSuitAttrConfig(RoleRuleTipsView::Collection);
  return collect_suit_cfg;
}

// Returns the percent and the value for a suit level. Level 0, no level, or a level past the last
// row gives zeros, which is what the row beyond the top level shows.
std::pair<double, double> CollectionData::GetCollectionSkillParam(std::optional<int> level) {
  const std::vector<SuitRow>& rows = GetCollectionSuitCfg();
  if (!level || *level <= 0 || *level > static_cast<int>(rows.size())) return {0, 0};
  const SuitRow& row = rows[static_cast<size_t>(*level - 1)];
  double percent = 0;
  // The tables hold hundredths: a condVal of 1500 becomes 15. A row for another skill leaves the
  // percent at 0.
  if (row.skillInfo && row.skillInfo->skillID == kSuitSkillId) percent = row.skillInfo->condVal / 100.0;
  double value = 0;
  if (const SkillLvCfg* lv = SkillData::GetSkillLvCfg(kSuitSkillId, *level); lv && !lv->actRange.empty()) {
    // Only the last range and its first act are read; if several results have the wanted type, the
    // last one wins.
    const SkillActRange& last = lv->actRange.back();
    if (!last.acts.empty())
      for (const SkillActResult& r : last.acts.front().results)
        if (r.resultType == kSuitSkillValueResult) value = r.value / 100.0;
  }
  return {percent, value};
}

void CollectionData::SetMaxSuitIndex(int suit_id) {
  max_suit_index = suit_id;
  const std::vector<SuitRow>& rows = GetCollectionSuitCfg();
  // The id has to exist in the suit table before a level is derived from it; an unknown id gives
  // level 0.
  const bool known = std::any_of(rows.begin(), rows.end(), [&](const SuitRow& r) { return r.suitId == suit_id; });
  wear_max_level = known ? suit_id - SuitStart + 1 : 0;
}

// Sums the pieces' static attributes from the item table, not from the worn records. The running
// sum is moved into AddAttr and taken back, which avoids copying it for each piece.
AttrListF CollectionData::GetCollectEquipTotalAttr() const {
  AttrListF sum;
  for (const CollectSuitPiece& p : collect_suit_list) {
    const ItemConfigRecord* cfg = ItemData::Config(p.record.item_id);
    if (!cfg) continue;
    AttrListF attrs;
    for (const ItemStaticAttr& a : cfg->staitcAttrs) attrs.push_back(AttrEntryF{a.type, static_cast<double>(a.value), {}});
    sum = CommonDataManager::AddAttr(attrs, std::move(sum));
  }
  return sum;
}

// ---------------------------------------------------------------------------- dragon souls

void CollectionData::SetGragonSoulLevelList(std::vector<int32_t> list) {
  gragon_soul_level_list = std::move(list);
  // Records that a list has arrived, even an empty one; the dragon-soul reminder stays 0 until
  // then.
  has_gragon_soul_list = true;
  RebuildGragonSoulRows();
}

// Derives one row per soul from its level: current attributes, first-level attributes, next cost
// and the maximum flag. Clearing before the table test means a missing table leaves no stale rows.
void CollectionData::RebuildGragonSoulRows() {
  sort_gragon_soul_list.clear();
  if (!DragonSoulEquipCfg) return;
  const DragonSoulEquipTable& t = *DragonSoulEquipCfg;
  // The souls are the table's; entries past them are not read.
  const size_t souls = std::min(gragon_soul_level_list.size(), t.Consume.size());
  for (size_t k = 0; k < souls; ++k) {
    GragonSoulRow row;
    row.index = static_cast<int>(k) + 1;
    row.level = gragon_soul_level_list[k];
    if (const AttrList* a = DragonPositionAttrs(t, row.index, row.level)) row.attr = ToF(*a);
    // Kept beside the current attributes for the views that show a soul at level 1 regardless of
    // progress.
    if (const AttrList* a = DragonPositionAttrs(t, row.index, 1)) row.fristAttr = ToF(*a);
    const std::vector<DragonCostStep>& steps = t.Consume[k];
    // Step 1 is the cost of leaving level 0, so the next step is level + 1. With ten steps, level
    // 9 finds step 10, while level 10 finds none and counts as the maximum.
    const DragonCostStep* next = row.level >= 0 ? Nth(steps, row.level + 1) : nullptr;
    row.isMaxLevel = next == nullptr;
    // A step that lists no cost leaves consume empty without marking the soul as finished, so the
    // two fields must be read separately.
    if (next && !next->consume.empty()) row.consume = next->consume.front();
    sort_gragon_soul_list.push_back(std::move(row));
  }
}

// Shared lookup behind the soul getters. No index means the selected soul; an index of 0 or less,
// or one past the rows, gives null.
const GragonSoulRow* CollectionData::GetSortGragonSoulData(std::optional<int> index) const {
  const int i = index.value_or(gragon_soul_select_index);
  return i > 0 ? Nth(sort_gragon_soul_list, i) : nullptr;
}

int CollectionData::GetGragonSoulLevel(std::optional<int> index) const {
  const GragonSoulRow* row = GetSortGragonSoulData(index);
  return row ? row->level : 0;
}

std::optional<AttrListF> CollectionData::GetGragonSoulAttr(std::optional<int> index, bool isOtherView) const {
  const GragonSoulRow* row = GetSortGragonSoulData(index);
  if (!row) return std::nullopt;
  return isOtherView ? row->fristAttr : row->attr;
}

// The outer optional is empty when there is no such soul, the inner one when its next step has no
// cost; the flag tells whether the maximum is reached.
std::optional<std::pair<std::optional<ConsumeEntry>, bool>> CollectionData::GetGragonSoulConsume(std::optional<int> index) const {
  const GragonSoulRow* row = GetSortGragonSoulData(index);
  if (!row) return std::nullopt;
  return std::make_pair(row->consume, row->isMaxLevel);
}

// Item ids run upward from StartItemID, so index 1 is StartItemID itself. The table is searched
// instead of computing the id, so that only a listed item is returned; 0 means none.
int CollectionData::GetGragonSoulItemIDByIndex(int index) {
  if (!DragonSoulEquipCfg) return 0;
  for (const auto& row : DragonSoulEquipCfg->ItemIDList)
    if (row.first - StartItemID + 1 == index) return row.first;
  return 0;
}

int CollectionData::GetGragonSoulIndexByItemID(int item_id) {
  if (!DragonSoulEquipCfg) return 0;
  return DragonPositionOfItem(*DragonSoulEquipCfg, item_id).value_or(0);
}

// The item must be a function item as well as listed in DragonEquip; otherwise the answer is 0.
int CollectionData::GetGragonSoulEffectIndex(int item_id) {
  const ItemConfigRecord* cfg = FindItemRow(item_id);
  if (!DragonSoulEquipCfg || !cfg || cfg->type != ItemType::itFunctionItem) return 0;
  auto it = DragonSoulEquipCfg->DragonEquip.find(item_id);
  return it == DragonSoulEquipCfg->DragonEquip.end() ? 0 : it->second;
}

// The look is read from the soul's first attribute row, so it does not change with its level. The
// role's sex picks the column, and an unknown sex gives 0.
int CollectionData::GetGragonSoulResId(int index) {
  if (!DragonSoulEquipCfg) return 0;
  const std::vector<DragonAttrRow>* rows = Nth(DragonSoulEquipCfg->AttrCfg, index);
  const DragonAttrRow* first = rows ? Nth(*rows, 1) : nullptr;
  if (!first) return 0;
  const int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  if (sex == GameEnum::MALE) return first->male.value_or(0);
  if (sex == GameEnum::FEMALE) return first->fmale.value_or(0);
  return 0;
}

// At the maximum level consume is empty, so the reminder goes out by itself. Holding exactly the
// required count is enough.
int CollectionData::GetGragonSoulItemRemindNum(std::optional<int> index) const {
  const GragonSoulRow* row = GetSortGragonSoulData(index);
  if (!row || !row->consume || row->consume->id == 0) return 0;
  return BagCount(row->consume->id) >= row->consume->count ? 1 : 0;
}

// A flag of 0 or 1 for the whole tab, not the number of souls that can rise. The bag count goes in
// as a function, so the rule itself needs no access to the bag.
int CollectionData::GetGragonSoulRemindNum() const {
  if (!DragonSoulEquipCfg || !has_gragon_soul_list) return 0;
  return DragonTabRemind(*DragonSoulEquipCfg, gragon_soul_level_list, [](int32_t id) { return BagCount(id); }) ? 1 : 0;
}

bool CollectionData::IsGragonSoulMaterials(int item_id) {
  if (!DragonSoulEquipCfg) return false;
  const auto& m = DragonSoulEquipCfg->MaterialsItemID;
  return std::find(m.begin(), m.end(), item_id) != m.end();
}

// Combines the shop's offers with the exchange counts, keyed by posIdx. An offer limited to 5 with
// 2 exchanged has 3 left; an offer whose position is not in the list counts as not exchanged yet.
void CollectionData::SetExchangeStatus(std::vector<int32_t> list) {
  exchange_status_list = std::move(list);
  sort_exch_status_list.clear();
  if (DragonShopCfg)
    for (const DragonShopOffer& offer : DragonShopCfg->itemList) {
      GragonSoulShopRow row;
      row.offer = offer;
      const int32_t* done = offer.posIdx > 0 ? Nth(exchange_status_list, offer.posIdx) : nullptr;
      row.exchangeNum = done ? *done : 0;
      row.leftNum = offer.maxCount - row.exchangeNum;
      sort_exch_status_list[offer.posIdx] = std::move(row);
    }
  SetExchMaterialData();
}

// Takes a snapshot of icons and bag counts, which stays as it is until the next call. An item
// without configuration keeps its place with icon 0, so the order still follows the table.
void CollectionData::SetExchMaterialData() {
  exch_material_data.clear();
  if (!DragonShopCfg) return;
  for (int32_t id : DragonShopCfg->materialsItemID) {
    const ItemConfigRecord* cfg = ItemData::Config(id);
    exch_material_data.push_back(GragonSoulMaterial{cfg ? cfg->icon : 0, BagCount(id)});
  }
}

// Souls at level 0 add nothing. GetAttrByJob is applied to each soul's attributes before they are
// added.
AttrListF CollectionData::GetGragonSoulEquipTotalAttr() const {
  AttrListF sum;
  for (const GragonSoulRow& row : sort_gragon_soul_list)
    if (row.level != 0) sum = CommonDataManager::AddAttr(CommonDataManager::GetAttrByJob(row.attr), std::move(sum));
  return sum;
}

// The weakest soul sets the suit level: levels 3, 5 and 2 give 2. The empty test is needed because
// there would be no minimum to read.
int CollectionData::GetGragonSoulSuitLevel() const {
  if (gragon_soul_level_list.empty()) return 0;
  return *std::min_element(gragon_soul_level_list.begin(), gragon_soul_level_list.end());
}

// Finds the skill value for the role's profession and the given suit level, or the current one if
// none is given. Table values are hundredths, so 250 is shown as 2.5; without a matching row the
// text is made with 0.
GragonSoulExtraSkill CollectionData::GetExtraSkillAttr(std::optional<int> level) const {
  int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  // An unavailable profession falls back to 1, so that a text key can still be formed.
  if (prof <= 0) prof = 1;
  const int suit_level = level.value_or(GetGragonSoulSuitLevel());
  double value = 0;
  if (DragonSoulEquipCfg)
    for (const DragonSkillRow& row : DragonSoulEquipCfg->SkillInfo)
      if (row.job == prof && row.suitlevel == suit_level) value = row.value / 100.0;
  GragonSoulExtraSkill out;
  if (Language::Instance) {
    out.type_str = Language::Instance->Text("Collection", "GragonSoulJob" + std::to_string(prof));
    out.value_str = Language::Instance->Format("Collection", "GragonSoulSkillDesc", value);
  }
  return out;
}

// ---------------------------------------------------------------------------- identify treasures

void CollectionData::SetTreasureLevelList(std::vector<std::vector<TreasurePosLevel>> list) {
  // Stored before the rebuild, which reads the member and not the argument.
  treasure_level_list = std::move(list);
  has_treasure_list = true;
  RebuildTreasureRows();
}

void CollectionData::RebuildTreasureRows() {
  sort_treasure_data.clear();
  for (size_t t = 0; t < treasure_level_list.size(); ++t) {
    std::vector<TreasurePosRow> rows;
    for (size_t p = 0; p < treasure_level_list[t].size(); ++p) {
      const int level = treasure_level_list[t][p].level;
      // The flag compares the level with the number of cost rows. A position without cost rows at
      // level 0 therefore counts as finished.
      rows.push_back(TreasurePosRow{level, level == GetTreasurePosMaxLevel(static_cast<int>(t) + 1, static_cast<int>(p) + 1)});
    }
    sort_treasure_data.push_back(std::move(rows));
  }
}

std::vector<TreasurePosLevel> CollectionData::GetTreasureLevelListByIndex(std::optional<int> t) const {
  const auto* list = Nth(treasure_level_list, TreasureOr(t));
  return list ? *list : std::vector<TreasurePosLevel>{};
}

// Without a position, the selected one is used. A treasure or position that is not in the list
// gives a default record and not an error.
TreasurePosLevel CollectionData::GetTreasureLevelByIndex(std::optional<int> t, std::optional<int> p) const {
  const auto* list = Nth(treasure_level_list, TreasureOr(t));
  const TreasurePosLevel* rec = list ? Nth(*list, p.value_or(treasure_pos_index)) : nullptr;
  return rec ? *rec : TreasurePosLevel{};
}

std::vector<TreasurePosRow> CollectionData::GetTreasureData(std::optional<int> t) const {
  const auto* list = Nth(sort_treasure_data, TreasureOr(t));
  return list ? *list : std::vector<TreasurePosRow>{};
}

// The table has one cost row for each level, so the number of rows is the highest level; 0 means
// no rows were found.
int CollectionData::GetTreasurePosMaxLevel(int t, int p) {
  const auto* rows = TreasureCostRows(t, p);
  return rows ? static_cast<int>(rows->size()) : 0;
}

// Sorts its own copy, so the stored list keeps its position order. Equal levels stay in the order
// of their positions.
std::vector<TreasurePosLevel> CollectionData::GetTreasureSuitLevelList(std::optional<int> t) const {
  std::vector<TreasurePosLevel> list = GetTreasureLevelListByIndex(t);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
  return list;
}

// The level is the one to be reached, so a position at level 3 asks with 4. Only the first cost
// entry is used, and callers test the id against 0 before they trust the count.
IdentyTreasureCost CollectionData::GetTreasureConsume(int t, int p, std::optional<int> level) {
  const auto* rows = TreasureCostRows(t, p);
  const IdentyTreasureConsumeRow* row = rows ? Nth(*rows, level.value_or(1)) : nullptr;
  return row && !row->consume.empty() ? row->consume.front() : IdentyTreasureCost{};
}

// The table is nested by treasure, position and level. nullopt marks a missing row, which differs
// from a row that has no attributes.
std::optional<AttrListF> CollectionData::GetTreasureAttr(int t, int p, std::optional<int> level) {
  if (!IdentyTreasureCfg) return std::nullopt;
  const auto* positions = Nth(IdentyTreasureCfg->AttrCfg, t);
  const auto* levels = positions ? Nth(*positions, p) : nullptr;
  const auto* row = levels ? Nth(*levels, level.value_or(1)) : nullptr;
  if (!row) return std::nullopt;
  return ToF(*row);
}

int CollectionData::GetTreasureModelID(int t) {
  if (!IdentyTreasureCfg) return 0;
  const int32_t* id = Nth(IdentyTreasureCfg->ModelIDList, t);
  return id ? *id : 0;
}

// The outer loop counts down with an unsigned index, testing before it decrements, so group 0 is
// still visited and the index never wraps inside the body. An item found in no list also gives {1,
// 1}, so this result does not prove a match.
std::pair<int, int> CollectionData::GetTreasureIndexByItemID(int item_id) {
  if (IdentyTreasureCfg) {
    const auto& groups = IdentyTreasureCfg->MaterialItemIDList;
    // The highest treasure that lists the item wins; within it the first position.
    for (size_t g = groups.size(); g-- > 0;)
      for (size_t p = 0; p < groups[g].size(); ++p)
        if (groups[g][p] == item_id) return {static_cast<int>(g + 1), static_cast<int>(p + 1)};
  }
  return {1, 1};
}

int CollectionData::GetTreasureItemIDByIndex(int t, int p) {
  if (!IdentyTreasureCfg) return 0;
  const auto* positions = Nth(IdentyTreasureCfg->MaterialItemIDList, t);
  const int32_t* id = positions ? Nth(*positions, p) : nullptr;
  return id ? *id : 0;
}

// The lowest position sets the suit level: levels 4, 2 and 6 give 2.
int CollectionData::GetTreasureSuitLevel() const {
  const std::vector<TreasurePosLevel> list = GetTreasureLevelListByIndex();
  if (list.empty()) return 0;
  int lowest = list.front().level;
  for (const TreasurePosLevel& r : list) lowest = std::min(lowest, r.level);
  return lowest;
}

// Returns 1 at the first position that can be paid for, so this is a flag and not a count.
int CollectionData::GetTreasureRemindNum(std::optional<int> t) const {
  const int tt = TreasureOr(t);
  const std::vector<TreasurePosLevel> list = GetTreasureLevelListByIndex(tt);
  for (size_t i = 0; i < list.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    const int next = list[i].level + 1;
    // With ten levels, a position at 10 would ask for 11 and is skipped before any cost is looked
    // up.
    if (next > GetTreasurePosMaxLevel(tt, p)) continue;
    const IdentyTreasureCost cost = GetTreasureConsume(tt, p, next);
    if (cost.id != 0 && BagCount(cost.id) >= cost.count) return 1;
  }
  return 0;
}

// The check for a single position. It needs no maximum test, because past the last level
// GetTreasureConsume finds no row and returns its default cost.
int CollectionData::GetTreasurePosRemindNum(std::optional<int> t, std::optional<int> p) const {
  const int tt = TreasureOr(t);
  const int pp = p.value_or(treasure_pos_index);
  const IdentyTreasureCost cost = GetTreasureConsume(tt, pp, GetTreasureLevelByIndex(tt, pp).level + 1);
  return cost.id != 0 && BagCount(cost.id) >= cost.count ? 1 : 0;
}

// Covers the selected treasure only. Level 0 has to be skipped, since such a position is not
// active yet and must add nothing to the sum.
AttrListF CollectionData::GetTreasureEquipTotalAttr() const {
  AttrListF sum;
  const int t = treasure_select_index;
  const std::vector<TreasurePosLevel> list = GetTreasureLevelListByIndex(t);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].level == 0) continue;
    if (auto attr = GetTreasureAttr(t, static_cast<int>(i) + 1, list[i].level))
      sum = CommonDataManager::AddAttr(CommonDataManager::GetAttrByJob(*attr), std::move(sum));
  }
  return sum;
}

// Counts the positions at or above the level: levels 1, 3 and 3 give 2 for level 3.
int CollectionData::GetSuitNumByLevel(int level) const {
  const std::vector<TreasurePosLevel> list = GetTreasureLevelListByIndex();
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& r) { return r.level >= level; }));
}

AttrListF CollectionData::GetBagTreasureAttr(int t, int p, bool isOtherView) const {
  const auto* list = Nth(treasure_level_list, t);
  const TreasurePosLevel* rec = list ? Nth(*list, p) : nullptr;
  if (!rec) return {};
  // Level 0 has no attributes of its own, so the first level's are shown as a preview; isOtherView
  // asks for level 1 in any case.
  const int level = isOtherView || rec->level == 0 ? 1 : rec->level;
  return GetTreasureAttr(t, p, level).value_or(AttrListF{});
}

// Returns the suit row in force and the one after it for the selected treasure. Either half can be
// empty, so both must be tested.
std::pair<std::optional<IdentyTreasureSuitRow>, std::optional<IdentyTreasureSuitRow>> CollectionData::GetSuitConfigData(
    int suit_level) const {
  const std::vector<IdentyTreasureSuitRow>* rows =
      IdentyTreasureCfg ? Nth(IdentyTreasureCfg->SuitAttrCfg, treasure_select_index) : nullptr;
  if (!rows || rows->empty()) return {};
  // Nothing is in force yet, and the first row is the goal.
  if (suit_level == 0) return {std::nullopt, rows->front()};
  std::optional<IdentyTreasureSuitRow> cur, next;
  // Relies on rows sorted by rising nSuitLevel, since it stops at the first row above the level.
  // With rows at 3, 6 and 9, level 7 gives 6 as current and 9 as next, and level 9 gives 9 with no
  // next.
  for (size_t i = 0; i < rows->size() && (*rows)[i].nSuitLevel <= suit_level; ++i) {
    cur = (*rows)[i];
    next = i + 1 < rows->size() ? std::optional<IdentyTreasureSuitRow>((*rows)[i + 1]) : std::nullopt;
  }
  return {cur, next};
}
