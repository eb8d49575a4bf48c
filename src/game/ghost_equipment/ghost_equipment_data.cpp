/*
 * Keeps the bag's ghost pieces by cell and by slot group, and works out per worn position which
 * bag piece beats the worn one and which pieces are left over. SetGhostEquipBagList builds the
 * grouping from the bag, then AddOne, DeleteOne and ChangeOne carry single cells over.
 * ComputeUnUse is the shared core: the better-piece, recoverable and reminder lookups run it, and
 * it refreshes the better map of its group as a side effect. GetAllRemindBetterEquip only reads
 * those stored maps, so a computing call has to come first. Ghost levels arrive separately through
 * SetGhostInfo and feed the reminder count.
 */
#include "game/ghost_equipment/ghost_equipment_data.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/common_data_manager.h"
#include "game/equipment/equipment_enums.h"
#include "protocol/ghost_equipment_msg.h"

GhostEquipmentData::GhostEquipmentData() : Singleton(this, "[GhostEquipmentData]:Attempt to create singleton twice!") {}

GhostEquipmentData::~GhostEquipmentData() {
  ghost_bag_.clear();
  ghost_group_bag_.clear();
}

int GhostEquipmentData::GroupOfItem(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg ? cfg->nGodDemonType : 0;
}

// Both arguments count from 1 and each group takes eight consecutive positions: group 2, position
// 3 lies 8 + 2 = 10 past itGodDemonOneWeaponPos.
int GhostEquipmentData::WornPos(int group, int pos) {
  return EquipIndex::itGodDemonOneWeaponPos + (group - 1) * 8 + (pos - 1);
}

namespace {

// Higher quality sorts first. Both cells must be keys of the map, because at() throws on a missing
// one.
bool ByQuality(const std::map<int, ItemPtr>& bag, int a, int b) {
  return bag.at(a)->quality > bag.at(b)->quality;
}

}  // namespace

// ---- grouping

void GhostEquipmentData::SetGhostEquipBagList() {
  ghost_bag_.clear();
  // The bag's ghost pieces (the records ItemData::GetGhostEquip lists) by their cells.
  if (ItemData::Instance)
    for (const auto& [grid, r] : ItemData::Instance->GetBagItemDataList())
      if (ItemData::GetIsGhostEquip(r->item_id)) ghost_bag_[grid] = r;
  // Regroup from scratch; every list sorted.
  ghost_group_bag_.clear();
  for (const auto& [grid, r] : ghost_bag_) {
    const ItemConfigRecord* cfg = ItemData::Config(r->item_id);
    if (cfg && cfg->nGodDemonType != 0) ghost_group_bag_[cfg->nGodDemonType].push_back(grid);
  }
  // The lists were filled in ascending cell order and the sort is stable, so equal qualities stay
  // in cell order: cells 3, 7, 9 with qualities 4, 5, 4 become 7, 3, 9.
  for (auto& [group, list] : ghost_group_bag_)
    std::stable_sort(list.begin(), list.end(), [this](int a, int b) { return ByQuality(ghost_bag_, a, b); });
}

namespace {

// Rebuilds the membership from the stored records and sorts only `group`'s list; the others stay
// in the stored map's order.
void RegroupOne(const std::map<int, ItemPtr>& bag, std::map<int, std::vector<int>>& groups, int group) {
  groups.clear();
  for (const auto& [grid, r] : bag)
    if (const ItemConfigRecord* cfg = ItemData::Config(r->item_id); cfg && cfg->nGodDemonType != 0)
      groups[cfg->nGodDemonType].push_back(grid);
  // Group 0, which GroupOfItem gives for an item without config, has no list, so nothing is sorted
  // then.
  if (auto it = groups.find(group); it != groups.end())
    std::stable_sort(it->second.begin(), it->second.end(), [&bag](int a, int b) { return ByQuality(bag, a, b); });
}

ItemPtr BagRecordAt(int grid) {
  if (!ItemData::Instance) return nullptr;
  const auto& list = ItemData::Instance->GetBagItemDataList();
  auto it = list.find(grid);
  return it == list.end() ? nullptr : it->second;
}

}  // namespace

// Takes the record from the bag, so the bag must already hold the cell; an empty cell changes
// nothing. There is no ghost-piece test here, unlike in the full rebuild.
void GhostEquipmentData::AddOne(std::optional<int> grid) {
  if (!grid) return;
  ItemPtr r = BagRecordAt(*grid);
  if (!r) return;
  ghost_bag_[*grid] = r;
  RegroupOne(ghost_bag_, ghost_group_bag_, GroupOfItem(r->item_id));
}

void GhostEquipmentData::DeleteOne(std::optional<int> grid) {
  if (!grid) return;
  auto it = ghost_bag_.find(*grid);
  if (it == ghost_bag_.end()) return;
  // The group comes from the stored record, as the bag may no longer hold the cell, and is read
  // before erase invalidates the iterator.
  const int group = GroupOfItem(it->second->item_id);
  ghost_bag_.erase(it);
  RegroupOne(ghost_bag_, ghost_group_bag_, group);
}

void GhostEquipmentData::ChangeOne(std::optional<int> grid) {
  if (!grid) return;
  ItemPtr r = BagRecordAt(*grid);
  if (!r) return;
  ghost_bag_[*grid] = r;
}

std::vector<ItemPtr> GhostEquipmentData::GetGroupBag(int group) const {
  std::vector<ItemPtr> out;
  auto it = ghost_group_bag_.find(group);
  if (it == ghost_group_bag_.end()) return out;
  for (int grid : it->second)
    if (auto r = ghost_bag_.find(grid); r != ghost_bag_.end()) out.push_back(r->second);
  return out;
}

// ---- better and recoverable

GhostEquipmentData::UnUse GhostEquipmentData::ComputeUnUse(int group) {
  UnUse out;
  std::map<int, ItemPtr> candidates;  // worn position -> record
  auto recover = [&out](const ItemPtr& r) {
    DecomposeRecord copy;
    static_cast<ItemRecord&>(copy) = *r;
    copy.dec_type = DECOMPOSE_TYPE::DecomposeGhostEquip;
    // The copy goes in here first because the next line moves it away.
    out.by_quality[copy.quality].push_back(copy);
    out.list.push_back(std::move(copy));
  };
  for (const ItemPtr& r : GetGroupBag(group)) {
    const ItemConfigRecord* cfg = ItemData::Config(r->item_id);
    if (!cfg) continue;
    const int pos = EquipData::GetEquipIndexByType(cfg->type, r->hand_pos, cfg->nGodDemonType);
    // A piece with no worn position, or whose wearing conditions are not met, is neither a
    // candidate nor recoverable.
    if (pos < 0 || !ItemData::IsEnoughEquipCond(r->item_id)) continue;
    auto [it, fresh] = candidates.try_emplace(pos, r);
    if (fresh) continue;
    // Strictly higher quality is needed to take over, so on a tie the earlier piece stays.
    // Qualities 3, 5, 5 for one position leave the first 5 as candidate and make the 3 and the
    // second 5 recoverable; the outcome keeps the best quality even when the list is unsorted.
    if (r->quality > it->second->quality) {
      recover(it->second);
      it->second = r;
    } else {
      recover(r);
    }
  }
  // A worn piece of equal or higher quality makes the candidate recoverable.
  for (int p = 1; p <= 8; ++p) {
    const int pos = WornPos(group, p);
    auto it = candidates.find(pos);
    if (it == candidates.end()) continue;
    const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
    if (worn && worn->item_id > 0 && worn->quality >= it->second->quality) {
      recover(it->second);
      candidates.erase(it);
    }
  }
  // Stored even when empty, which clears the group's earlier result.
  ghost_better_equip_[group] = std::move(candidates);
  return out;
}

GhostEquipmentData::UnUse GhostEquipmentData::DeleteUnUseEquip(int group) { return ComputeUnUse(group); }

GhostEquipmentData::BetterMap GhostEquipmentData::GetGhostBetterEquip(int group) {
  ComputeUnUse(group);
  return ghost_better_equip_[group];
}

std::map<int, GhostEquipmentData::BetterMap> GhostEquipmentData::GetAllRemindBetterEquip() const {
  std::map<int, BetterMap> out;
  for (int g = 1; g <= kGroups; ++g)
    if (auto it = ghost_better_equip_.find(g); it != ghost_better_equip_.end() && !it->second.empty())
      out.emplace(g, it->second);
  return out;
}

std::map<int, GhostEquipmentData::RecoverList> GhostEquipmentData::DeleteAllUnUseEquip() {
  // Without the language table the count is 0, so every quality is dropped and the result is
  // empty, though the better maps are still refreshed.
  const int qualities =
      Language::Instance ? static_cast<int>(Language::Instance->Count("GhostEquipment", "QualityName")) : 0;
  std::map<int, RecoverList> out;
  for (int g = 1; g <= kGroups; ++g) {
    UnUse u = ComputeUnUse(g);
    for (auto& [quality, list] : u.by_quality) {
      if (quality < 1 || quality > qualities) continue;
      RecoverList& into = out[quality];
      into.insert(into.end(), list.begin(), list.end());
    }
  }
  return out;
}

int GhostEquipmentData::GetRemidnNum(int group) {
  ComputeUnUse(group);
  int n = static_cast<int>(ghost_better_equip_[group].size());
  const GhostInfo& info = GetGhostInfo(group);
  // A next experience of 0 adds nothing. Three better pieces with 500 of 500 experience give 103.
  if (info.nNextExp > 0 && info.nExp >= info.nNextExp) n += 100;
  return n;
}

AttrListF GhostEquipmentData::GetGhostEquipTotalAttr(int group) const {
  AttrListF sum;
  if (!EquipData::Instance) return sum;
  for (int p = 1; p <= 8; ++p) {
    const ItemRecord* worn = EquipData::Instance->GetGridData(WornPos(group, p));
    const ItemConfigRecord* cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
    if (!cfg) continue;
    AttrListF attrs;
    for (const ItemStaticAttr& a : cfg->staitcAttrs) attrs.push_back({a.type, static_cast<double>(a.value), {}});
    sum = CommonDataManager::AddAttr(attrs, std::move(sum));
  }
  return sum;
}

// ---- ghost levels

const GhostEquipmentData::GhostInfo& GhostEquipmentData::GetGhostInfo(int group) const {
  // Shared default for a group with no level yet, so the returned reference stays valid.
  static const GhostInfo kNever;
  auto it = ghost_info_.find(group);
  return it == ghost_info_.end() ? kNever : it->second;
}

void GhostEquipmentData::SetGhostInfo(const std::vector<MsgGhostLevel>& ghost_info) {
  // Groups past the eighth are left unread.
  const size_t n = std::min<size_t>(ghost_info.size(), kGroups);
  // Entry 0 is group 1. A message with fewer than eight entries leaves the remaining groups as
  // they were.
  for (size_t k = 0; k < n; ++k) {
    const int group = static_cast<int>(k) + 1;
    GhostInfo info;
    info.nExp = ghost_info[k].nExp;
    info.nLevel = ghost_info[k].nLevel;
    // Without the config the next experience stays 0, so GetRemidnNum does not add its 100.
    if (godDemonConfig) {
      GhostLevelView v = GhostLevelOf(*godDemonConfig, group, info.nLevel);
      info.nNextExp = v.next_exp;
      info.tCurAttr = std::move(v.current);
      info.tNextAttr = std::move(v.next);
    }
    ghost_info_[group] = std::move(info);
  }
}

std::vector<ItemPtr> GhostEquipmentData::GetGhostEquipList() const {
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  for (const auto& [grid, r] : ItemData::Instance->GetBagItemDataList())
    if (ItemData::GetIsGhostEquip(r->item_id) ||
        std::find(std::begin(kGhostItems), std::end(kGhostItems), r->item_id) != std::end(kGhostItems))
      out.push_back(r);
  return out;
}
