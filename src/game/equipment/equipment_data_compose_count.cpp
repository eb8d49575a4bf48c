// EquipmentData: the compose counts and reminders: the compose configuration of the five compose
// tabs for the role's profession and sex, bag counts of what a recipe consumes, how many times a
// recipe can be made, the remembered tab positions and the red-dot counts. Bag coverage is the
// one rule of the server rows (ConsumesCovered over HeldToward), with the bag as the holdings.
#include <algorithm>

#include "config/core/table_list.h"
#include "config/server/server_rows.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/role_data.h"

namespace {

// The most times one compose-all asks for when a recipe takes two or more entries.
constexpr int64_t kComposeCountCap = 999;

// A missing RoleData reads as 0, so a profession of 0 means no role yet, and the compose getters
// below answer it with an empty configuration.
int RoleAttr(OBJ_ATTR attr) { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(attr)) : 0; }
int RoleProf() { return RoleAttr(OBJ_ATTR::ACTOR_PROF); }
int RoleSex() { return RoleAttr(OBJ_ATTR::ACTOR_SEX); }

// An entry with an id is counted by that id. An id of 0 asks for holdings by award type instead,
// which is how recipe entries that name only a type get their amount. Without ItemData the bag
// counts as empty.
int64_t BagHeld(int32_t item_id, int32_t award_type) {
  if (!ItemData::Instance) return 0;
  return item_id != 0 ? ItemData::Instance->GetItemNumInBagById(item_id)
                      : ItemData::Instance->GetItemNumInBagById(0, award_type);
}
// The function object is built once and kept for the life of the program, so the returned
// reference stays valid for every caller and the coverage check and the counts use the same
// holdings.
const HeldAmountFn& Holdings() {
  static const HeldAmountFn held = BagHeld;
  return held;
}

// An entry without an id is passed on as id 0, the value BagHeld treats as a lookup by type.
int64_t HeldOf(const WorkshopComposeEntry& e) { return HeldToward(e.type, e.id.value_or(0), Holdings()); }

// The table is nested by profession, then by sex. Nth counts from 1 while sex starts at 0, so sex
// 0 reads the first list and sex 1 the second. A missing role, table, profession or sex row gives
// an empty result.
WorkshopComposeSuits AdvanceSuits(const std::shared_ptr<const EquipAdvanceTable>& table) {
  const int prof = RoleProf();
  if (prof < 1 || !table) return {};
  const std::vector<WorkshopComposeSuits>* by_sex = Nth(*table, prof);
  const WorkshopComposeSuits* suits = by_sex ? Nth(*by_sex, RoleSex() + 1) : nullptr;
  return suits ? *suits : WorkshopComposeSuits{};
}

// Returns a copy, so the caller's suits do not depend on how long the table stays loaded. An
// unloaded table gives an empty list.
WorkshopComposeSuits Whole(const std::shared_ptr<const WorkshopComposeSuits>& table) {
  return table ? *table : WorkshopComposeSuits{};
}

}  // namespace

// Of the profession's row only the first suit group is used; any further groups are ignored here.
WorkshopComposeSuits EquipmentData::getEquipmentCompose_eq() {
  const int prof = RoleProf();
  if (prof < 1 || !EquipCompositeNew) return {};
  const EquipCompositeProfRow* row = Nth(*EquipCompositeNew, prof);
  const EquipComposeSuitGroup* first = row ? Nth(row->items, 1) : nullptr;
  return first ? first->items : WorkshopComposeSuits{};
}

WorkshopComposeSuits EquipmentData::getEquipmentUpgrade_cfg() { return AdvanceSuits(EquipAdvanceClg.shared()); }
WorkshopComposeSuits EquipmentData::getEquipmentUpgrade_cfg2() { return AdvanceSuits(EquipAdvanceShengClg.shared()); }
WorkshopComposeSuits EquipmentData::getMaterialyCfg() { return Whole(MaterialsCompositeCfg.shared()); }
WorkshopComposeSuits EquipmentData::getHorcruxesCfg() { return Whole(SoulVesselCompositeCfg.shared()); }
WorkshopComposeSuits EquipmentData::getDiamondCompoundCfg() { return Whole(DiamondCompoundCfg.shared()); }

// Each reference points into ReincarnationEquipConfig rather than copying, so the result must not
// outlive that table. Composite suits come first, then advanced ones, and exactly one of the two
// item pointers is set in each, which tells the kinds apart.
std::vector<ReincarnSuitRef> EquipmentData::getReincarnationEquipCfg() {
  std::vector<ReincarnSuitRef> out;
  if (!ReincarnationEquipConfig) return out;
  for (const auto& s : ReincarnationEquipConfig->Composite) out.push_back({s.operatorType, &s.items, nullptr});
  for (const auto& s : ReincarnationEquipConfig->Advanced) out.push_back({s.operatorType, nullptr, &s.items});
  return out;
}

// Only the first two values are used as the level bounds. A recipe's itemLvl carries a third
// value, the number of pieces needed, which GetOneSuitMind divides by.
int EquipmentData::getEQCountByLevel(const std::vector<int32_t>& range) {
  if (range.size() < 2 || !BagData::Instance) return 0;
  return BagData::Instance->getEQCountByLevel({range[0], range[1]});
}

int EquipmentData::getEQCountByRange(const std::vector<int32_t>& id_list) {
  if (!BagData::Instance) return 0;
  return BagData::Instance->getEQCountByRange(std::vector<int>(id_list.begin(), id_list.end()));
}

// Both the suit index and the quality must be present, since the bag query takes the two together;
// a requirement lacking either counts as 0.
int EquipmentData::GetGhostEQCount(const std::optional<WorkshopGhostRequirement>& requirement) {
  if (!requirement || !requirement->suitIdx || !requirement->quality || !ItemData::Instance) return 0;
  return ItemData::Instance->GetGhostEQBySIdxAndQuality(*requirement->suitIdx, *requirement->quality);
}

// Gives the held and needed amounts of the first entry that has an id and ignores the rest. A list
// with no such entry gives {0, 0}.
std::pair<int64_t, int64_t> EquipmentData::GetGodEQCountByConsumesList(const WorkshopComposeEntryList& consume_list) {
  for (const WorkshopComposeEntry& e : consume_list)
    if (e.id) return {HeldOf(e), e.count.value_or(0)};
  return {0, 0};
}

// With several entries the scarcest one decides: holding 25 of an item needing 10 allows 2,
// holding 7 of one needing 2 allows 3, so the answer is 2.
int64_t EquipmentData::GetMinComposeCountByConsumesList(const WorkshopComposeEntryList& consume_list) {
  if (consume_list.size() > 1) {
    int64_t times = kComposeCountCap;
    for (const WorkshopComposeEntry& e : consume_list) {
      // Entries without an id or with no positive count set no limit, and skipping them also keeps
      // the division below from dividing by zero.
      if (!e.id || e.count.value_or(0) <= 0) continue;
      times = std::min(times, HeldOf(e) / *e.count);
    }
    return std::min(times, kComposeCountCap);
  }
  // A list of one entry takes this path, where the cap is not applied: holding 5000 of an item
  // needing 1 gives 5000.
  for (const WorkshopComposeEntry& e : consume_list) {
    if (!e.id) continue;
    // A missing or zero count gives 0 here instead of a division by zero.
    return e.count.value_or(0) > 0 ? HeldOf(e) / *e.count : 0;
  }
  return 0;
}

// A tab index that matches none of the branches leaves the suits empty and so gives 0.
int EquipmentData::GetData(int tab_index) {
  WorkshopComposeSuits suits;
  if (tab_index == TabIndex::compose_view_equip) suits = getEquipmentCompose_eq();
  else if (tab_index == TabIndex::compose_view_Upgrade) suits = getEquipmentUpgrade_cfg();
  else if (tab_index == TabIndex::compose_view_Upgrade2) suits = getEquipmentUpgrade_cfg2();
  else if (tab_index == TabIndex::compose_view_materialy) suits = getMaterialyCfg();
  else if (tab_index == TabIndex::compose_view_horcruxes) suits = getHorcruxesCfg();
  int sum = 0;
  for (const WorkshopComposeSuit& s : suits) sum += GetOneSuitMind(tab_index, s.items);
  // The sum is reduced to a flag: the tab shows a reminder or not, however many recipes can be
  // made.
  return sum > 0 ? 1 : 0;
}

// Recipes for other professions are dropped first. The equipment tab then counts how many times
// pieces in the bag fill a recipe, while the other tabs count recipes whose consumes are covered.
int EquipmentData::GetOneSuitMind(int tab_index, const std::vector<WorkshopComposeRecipe>& recipes) {
  const std::vector<WorkshopComposeRecipe> mine = FilterJob(recipes);
  int count = 0;
  if (tab_index == TabIndex::compose_view_equip) {
    for (const WorkshopComposeRecipe& r : mine) {
      // Whole sets only: with an itemLvl of {80, 100, 3} and 7 matching pieces, 7 / 3 adds 2. The
      // size and sign checks must come before the division.
      if (r.itemLvl && r.itemLvl->size() >= 3 && (*r.itemLvl)[2] > 0) count += getEQCountByLevel(*r.itemLvl) / (*r.itemLvl)[2];
      if (r.equipIdList && r.needEquipCount.value_or(0) > 0) count += getEQCountByRange(*r.equipIdList) / *r.needEquipCount;
    }
    return count;
  }
  for (const WorkshopComposeRecipe& r : mine) {
    // One recipe with remind set to 0 silences the whole suit, discarding what earlier recipes
    // added. A recipe with no remind value is counted normally.
    if (r.remind && *r.remind == 0) return 0;
    count = CheckIsShowCosume(r, count);
  }
  return count;
}

// A recipe without a job fits every profession. The matches are copied in their original order.
std::vector<WorkshopComposeRecipe> EquipmentData::FilterJob(const std::vector<WorkshopComposeRecipe>& recipes) {
  const int prof = RoleProf();
  std::vector<WorkshopComposeRecipe> out;
  for (const WorkshopComposeRecipe& r : recipes)
    if (!r.job || *r.job == prof) out.push_back(r);
  return out;
}

// Returns the running count, raised by one when the bag covers the whole consume list. A recipe
// without a consume list leaves it as it was.
int EquipmentData::CheckIsShowCosume(const WorkshopComposeRecipe& recipe, int count) {
  if (!recipe.consume) return count;
  std::vector<ComposeEntry> entries;
  for (const WorkshopComposeEntry& e : *recipe.consume) {
    // The server rows are turned into the entry type ConsumesCovered takes; a missing id or count
    // becomes 0.
    ComposeEntry c;
    c.type = e.type;
    c.id = e.id.value_or(0);
    c.count = e.count.value_or(0);
    entries.push_back(c);
  }
  return ConsumesCovered(entries, Holdings()) ? count + 1 : count;
}

int EquipmentData::GetComposeRemind() const {
  int sum = 0;
  for (const auto& [bar, positions] : m_tRemindFlag)
    for (int p = 1;; ++p) {
      // Positions are read from 1 up to the first gap, so flags stored as 1:2, 2:1 and 4:5 add up
      // to 3, and position 4 is not reached.
      auto it = positions.find(p);
      if (it == positions.end()) break;
      sum += it->second;
    }
  return sum;
}
