/*
 * Answers what the four-symbols window and its reminder ask: levels, attributes, whether a system
 * can be raised, and which bag items beat the worn ones. Levels come from the list the controller
 * stores, while costs, conditions and attributes come from FourImagesConfig; bag and equipment are
 * read afresh on each call, so nothing here needs refreshing when they change. Systems, levels and
 * slots count from 1, and level 0 means not raised yet. A missing table or model mostly reads as 0
 * or empty.
 */
#include "game/four_inages/four_inages_data.h"

#include <set>

#include "config/core/table_list.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip_star/equip_star_data.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {

// The first worn slot of each system, by system index.
constexpr int kFirstSlots[FourInagesData::EQUIP_TYPE_NUM] = {EquipIndex::itZhuQuePos1, EquipIndex::itQingLongPos1,
                                                            EquipIndex::itBaiHuPos1, EquipIndex::itXuanWuPos1};
// The suits of slots 1-6 and 7-8, by system index.
constexpr int kSuits[FourInagesData::EQUIP_TYPE_NUM][2] = {
    {RoleRuleTipsView::FourImagesSuit5, RoleRuleTipsView::FourImagesSuit2},
    {RoleRuleTipsView::FourImagesSuit6, RoleRuleTipsView::FourImagesSuit1},
    {RoleRuleTipsView::FourImagesSuit7, RoleRuleTipsView::FourImagesSuit3},
    {RoleRuleTipsView::FourImagesSuit8, RoleRuleTipsView::FourImagesSuit4}};

int64_t RoleProf() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

const std::vector<FourImagesLevelRow>* SystemRows(int system) {
  const auto t = FourImagesConfig.get();
  return t ? Nth(t->LevelCfg, system) : nullptr;
}

const ItemRecord* WornIn(int slot) { return EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr; }

int GradeOf(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg ? cfg->diamondlv : 0;
}

// Without a ViewManager the window counts as allowed, so CanWearEquip tests for the manager
// itself.
bool WindowAllowed() {
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(ViewName::FourInagesView).allowed;
}

// The bag's four-symbols item ids better for that worn slot, in id order.
std::vector<int> BetterIds(int slot) {
  std::vector<int> out;
  // A negative slot is what GetFourInagesEquipIndexPos gives for an unknown system, so that case
  // ends here with no items.
  if (slot < 0 || !ItemData::Instance) return out;
  const ItemRecord* worn = WornIn(slot);
  const int worn_grade = worn ? GradeOf(worn->item_id) : 0;
  for (const auto& [item_id, count] : ItemData::Instance->GetBagFourInagesItems()) {
    (void)count;
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    if (!cfg || cfg->nGodDemonType != slot) continue;
    // An empty slot takes any item made for it; otherwise the grade must be strictly higher. Over
    // a worn grade 3, a 3 is left out and a 4 is listed.
    if (!worn || worn_grade < cfg->diamondlv) out.push_back(item_id);
  }
  return out;
}

AttrShowList Lines(const AttrList& list) {
  return RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(list), RoleProf());
}

}  // namespace

FourInagesData::FourInagesData() : Singleton(this, "[FourInagesData]:Attempt to create singleton twice!") {}
FourInagesData::~FourInagesData() = default;

// Gives 0 for a system outside the list, and so for every system while the list is empty.
int FourInagesData::GetFourInagesLevel(int system) const {
  if (system < 1 || static_cast<size_t>(system) > fourInagesLevelList.size()) return 0;
  return fourInagesLevelList[static_cast<size_t>(system - 1)];
}

const FourImagesLevelRow* FourInagesData::GetFourInagesLevelCfg(int system, int level) const {
  const auto* rows = SystemRows(system);
  return rows ? Nth(*rows, level) : nullptr;
}

AttrList FourInagesData::GetFourInagesAttr(int system, int level) const {
  const FourImagesLevelRow* row = GetFourInagesLevelCfg(system, level);
  return row ? row->attrs : AttrList{};
}

// The row count is the top level. Without a table it is 0, which makes GetFourInagesCanUpLevel
// refuse at once.
int FourInagesData::GetFourInagesMaxLevel(int system) const {
  const auto* rows = SystemRows(system);
  return rows ? static_cast<int>(rows->size()) : 0;
}

// The slot is added unchecked, so it must be 1 to EQUIP_SLOT_NUM. System 2 with slot 3 gives
// itQingLongPos1 + 2.
int FourInagesData::GetFourInagesEquipIndexPos(int system, int slot) {
  if (system < 1 || system > EQUIP_TYPE_NUM) return -1;
  return kFirstSlots[system - 1] + slot - 1;
}

int FourInagesData::GetFourInagesEpTotalLv(int system) const {
  int sum = 0;
  // An empty slot or an item without a config adds nothing to the sum.
  for (int k = 1; k <= EQUIP_SLOT_NUM; ++k)
    if (const ItemRecord* worn = WornIn(GetFourInagesEquipIndexPos(system, k))) sum += GradeOf(worn->item_id);
  return sum;
}

// Only FourInagesLv and SiShengEquipLv depend on the system; the other conditions are the same for
// all systems. An unknown condition gives 0, so it is met only where the required value is 0 or
// less.
int FourInagesData::GetCondValue(int cond, int system) const {
  switch (cond) {
    case CondLimit::FourInagesLv: return GetFourInagesEpTotalLv(system);
    case CondLimit::RoleEquipLv: return EquipData::Instance ? EquipData::Instance->GetEquipListGrade() : 0;
    case CondLimit::SiShengEquipLv: return EquipData::GetSiShengEquipGrade(system);
    case CondLimit::RoleEquipStar:
      return EquipStarCtrl::Instance && EquipStarCtrl::Instance->data
                 ? static_cast<int>(EquipStarCtrl::Instance->data->GetEquipStarByType())
                 : 0;
    case CondLimit::SXEquipLv:
      return ReincarnationCtrl::Instance && ReincarnationCtrl::Instance->data
                 ? ReincarnationCtrl::Instance->data->GetShengXiaoEquipGrade()
                 : 0;
    default: return 0;
  }
}

bool FourInagesData::GetFourInagesCanUpLevel(int system) const {
  const int level = GetFourInagesLevel(system);
  if (level >= GetFourInagesMaxLevel(system)) return false;
  // The row of the level to be reached holds its own condition and cost: at level 2, row 3 is
  // tested. A row without costs passes on its condition alone.
  const FourImagesLevelRow* next = GetFourInagesLevelCfg(system, level + 1);
  if (!next) return false;
  if (GetCondValue(next->LimitCond.type, system) < next->LimitCond.value) return false;
  for (const ConsumeEntry& cost : next->consumes) {
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
    if (held < cost.count) return false;
  }
  return true;
}

bool FourInagesData::GetFourInagesBetterEquip(int system, int slot) const {
  return !BetterIds(GetFourInagesEquipIndexPos(system, slot)).empty();
}

std::pair<bool, std::vector<ItemRecord>> FourInagesData::GetFourInagesBetterEquipList(int system, int slot) const {
  std::vector<ItemRecord> records;
  for (int id : BetterIds(GetFourInagesEquipIndexPos(system, slot)))
    if (const ItemRecord* r = ItemData::Instance ? ItemData::Instance->GetItem(id) : nullptr) records.push_back(*r);
  // The flag follows the records found, not the ids, as an id without a record is skipped. It is
  // worked out before the list is moved from.
  return {!records.empty(), std::move(records)};
}

bool FourInagesData::HasBetterEquip(int system) const {
  for (int k = 1; k <= EQUIP_SLOT_NUM; ++k)
    if (GetFourInagesBetterEquip(system, k)) return true;
  return false;
}

// Despite the count in its type this is a flag, 0 or 1, and the first reason found ends the
// search. Raising is tried for each system in the table, better equipment for the EQUIP_TYPE_NUM
// systems that have slots.
int FourInagesData::GetFourInagesRemindNum() const {
  if (!WindowAllowed()) return 0;
  const auto t = FourImagesConfig.get();
  const int systems = t ? static_cast<int>(t->LevelCfg.size()) : 0;
  for (int s = 1; s <= systems; ++s)
    if (GetFourInagesCanUpLevel(s)) return 1;
  for (int s = 1; s <= EQUIP_TYPE_NUM; ++s)
    if (HasBetterEquip(s)) return 1;
  return 0;
}

// An item counts either by its type or by being listed in the table's MaterialsItemID; an id
// without a config never does. The controller filters bag changes with this.
bool FourInagesData::IsFourInagesMaterials(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg) return false;
  if (cfg->type == ItemType::itFourInages) return true;
  const auto t = FourImagesConfig.get();
  if (!t) return false;
  for (int32_t id : t->MaterialsItemID)
    if (id == item_id) return true;
  return false;
}

std::vector<FourInagesAttrLine> FourInagesData::GetFourInagesAttrShow(int system, int level) const {
  // Level 0 has no row of its own, so it borrows the attributes of level 1 with their values set
  // to zero: the names still show, and the next value is that of level 1.
  const AttrShowList cur = level <= 0 ? RoleAttrFormat::FormatRoleAttrStr(
                                            RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(GetFourInagesAttr(system, 1))),
                                            RoleProf())
                                      : Lines(GetFourInagesAttr(system, level));
  const bool has_next = level + 1 <= GetFourInagesMaxLevel(system);
  const AttrShowList next = has_next ? Lines(GetFourInagesAttr(system, level + 1)) : AttrShowList{};
  std::vector<FourInagesAttrLine> out;
  for (size_t i = 0; i < cur.size(); ++i) {
    FourInagesAttrLine line{cur[i], std::nullopt};
    // Lines are paired by position, so neighbouring levels must list their attributes in the same
    // order. At the top level next is empty and no line gets a next value.
    if (i < next.size()) line.next_attr = next[i];
    out.push_back(std::move(line));
  }
  return out;
}

int FourInagesData::GetShowTabbar(std::optional<int> index) const {
  // The system asked for wins only if it can be raised. After it the rows of TabNameRed are tried
  // in their own order, where better equipment counts as well, and QingLong is the last resort.
  if (index && GetFourInagesCanUpLevel(*index)) return *index;
  if (Language::Instance)
    if (TextNode::Ptr rows = Language::Instance->Get("FourInages", "TabNameRed"))
      for (const TextNode::Ptr& row : rows->Items()) {
        const TextNode::Ptr first = row ? row->Child(1) : nullptr;
        // A row that is missing or does not begin with a number is passed over.
        if (!first || !first->IsNumber()) continue;
        const int s = static_cast<int>(first->Int());
        if (GetFourInagesCanUpLevel(s) || HasBetterEquip(s)) return s;
      }
  return SystemIndex::QingLong;
}

std::optional<FourInagesSuitRange> FourInagesData::GetSuitTypeByPos(int slot) {
  for (int s = 1; s <= EQUIP_TYPE_NUM; ++s) {
    const int first = kFirstSlots[s - 1];
    if (slot < first || slot >= first + EQUIP_SLOT_NUM) continue;
    // Offsets 0 to 5 from the system's first slot belong to its first suit, 6 and 7 to the second.
    // Slot first + 6 thus gives the range first + 6 to first + 7, and a slot of no system gives
    // nullopt.
    if (slot - first < 6) return FourInagesSuitRange{kSuits[s - 1][0], first, first + 5};
    return FourInagesSuitRange{kSuits[s - 1][1], first + 6, first + 7};
  }
  return std::nullopt;
}

bool FourInagesData::CanWearEquip(int item_id) {
  if (!ItemData::GetIsFourInagesItems(item_id)) return false;
  // Stricter than the reminder: without a ViewManager nothing can be worn.
  if (!WindowAllowed() || !ViewManager::Instance) return false;
  return ItemData::Config(item_id) != nullptr;
}
