#include "game/bag/equip_data.h"

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

namespace {

// Position (1..8) of a plain set -> its first slot in the set of weapon to shoes.
constexpr int kPlainSlot[] = {EquipIndex::Weapon,   EquipIndex::Dress,    EquipIndex::Helmet, EquipIndex::Necklace,
                              EquipIndex::Bracelet, EquipIndex::Ring,     EquipIndex::Girdle, EquipIndex::Shoes};

bool IsPlainType(int type) { return type >= ItemType::itBaseEquip && type <= ItemType::itNormalEquip3; }

// Rebirth item type (57..64) -> its slot: the bracelet and the ring leave room for their twins.
constexpr int kRebirthSlot[] = {EquipIndex::itRebirthWeaponPos,   EquipIndex::itRebirthDressPos,
                                EquipIndex::itRebirthHelmetPos,   EquipIndex::itRebirthNecklacePos,
                                EquipIndex::itRebirthBraceletPos, EquipIndex::itRebirthRingPos,
                                EquipIndex::itRebirthGirdlePos,   EquipIndex::itRebirthShoesPos};
static_assert(EquipIndex::FeiShengEquipPosEnd - EquipIndex::FeiShengEquipPosBegin ==
              ItemType::itFlyHeavenShoes - ItemType::itFlyHeavenWeapon);

}  // namespace

EquipData::EquipData() : Singleton(this, "[EquipData] Attempt to create a singleton twice!") {}

EquipData::~EquipData() = default;

bool EquipData::GetXianYuTabVisible(int n) {
  if (n < 1 || n > 4 || !ViewManager::Instance) return false;
  // No feature of the client opens a god-field type on its own (the god-field equipment is worn
  // and scored, nothing more), so the types follow the group.
  return ViewManager::Instance->CanShowUi(ViewName::Boss, TabIndex::Of("boss_xianyu")).allowed;
}

bool EquipData::IsItemEquipType(int type) {
  if (type >= ItemType::itBaseEquip && type <= ItemType::equipMaxType) return true;
  switch (type) {
    case ItemType::itThreeCountries:
    case ItemType::itJunLingEquip:
    case ItemType::itLongHuangItem:
    case ItemType::itTeJieItem:
    case ItemType::itHongMoItem:
    case ItemType::itxianJian:
    case ItemType::itQiDaoItem:
    case ItemType::itGuanYinEquip:
      return true;
    default:
      return (type >= ItemType::itQingLongItem && type <= ItemType::itXuanWuItem) ||
             (type >= ItemType::itMagicSpriteItem && type <= ItemType::itShenXiaoEquipItem);
  }
}

int EquipData::SlotOf(int type, int sub_type) {
  if (type == ItemType::itYuJianItem) return sub_type;  // its nGodDemonType is its position
  if (IsPlainType(type) && sub_type >= 1 && sub_type <= 8)
    return kPlainSlot[sub_type - 1] + (type - ItemType::itBaseEquip) * 10;
  if (type == ItemType::itPetEquip) return sub_type;
  if (type >= ItemType::itFlyHeavenWeapon && type <= ItemType::itFlyHeavenShoes)
    return EquipIndex::FeiShengEquipPosBegin + (type - ItemType::itFlyHeavenWeapon);
  if (type >= ItemType::itRebirthWeapon && type <= ItemType::itRebirthShoes)
    return kRebirthSlot[type - ItemType::itRebirthWeapon];
  if (type == ItemType::itGodHats) return EquipIndex::itGodHatsPos;
  return 1000 + type * 100 + sub_type;
}

bool EquipData::HasTwinSlot(int type, int sub_type) {
  if (IsPlainType(type)) return sub_type == 5 || sub_type == 6;
  return type == ItemType::itRebirthBracelet || type == ItemType::itRebirthRing;
}

int EquipData::GetEquipIndexByType(int item_type, int hand, int god_demon_type) {
  const int slot = SlotOf(item_type, god_demon_type);
  return hand == 1 && HasTwinSlot(item_type, god_demon_type) ? slot + 1 : slot;
}

void EquipData::SetDataList(std::map<int, ItemRecord> list) {
  slots_.clear();
  for (auto& [slot, r] : list)
    if (r.series != 0) slots_[slot] = std::move(r);
  listeners_.Call(-1, 0, WornChangeReason::None);
}

void EquipData::ChangeDataInGrid(const ItemRecord& record, std::optional<int> slot, int reason) {
  std::optional<int> at;
  for (const auto& [s, r] : slots_)
    if (r.series == record.series) at = s;
  if (!at) at = slot;
  if (!at) {
    const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
    if (!cfg) {
      ErrorLog("[EquipData] item ", record.item_id, " (series ", record.series, ") has no config: no worn slot");
      return;
    }
    int s = SlotOf(cfg->type, cfg->nGodDemonType);
    // The second bracelet or ring goes to the right-hand slot when the left one wears another piece.
    if (HasTwinSlot(cfg->type, cfg->nGodDemonType) && slots_.count(s) && !slots_.count(s + 1)) ++s;
    at = s;
  }
  slots_[*at] = record;
  listeners_.Call(*at, record.series, reason);
}

void EquipData::RemoveDataInGrid(int slot) {
  if (!slots_.erase(slot)) return;
  listeners_.Call(slot, 0, WornChangeReason::None);
}

const ItemRecord* EquipData::GetGridData(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : &it->second;
}

const ItemRecord* EquipData::GetEquipBySeries(int64_t series) const {
  if (series == 0) return nullptr;
  for (const auto& [slot, r] : slots_)
    if (r.series == series) return &r;
  return nullptr;
}

const ItemRecord* EquipData::GetEquipByType(int type, int sub_type) const {
  const ItemRecord* weakest = nullptr;
  int64_t weakest_score = 0;
  for (const auto& [slot, r] : slots_) {
    const ItemConfigRecord* cfg = ItemData::Config(r.item_id);
    if (!cfg || cfg->type != type || cfg->nGodDemonType != sub_type) continue;
    const int64_t score = ItemData::Instance ? ItemData::Instance->GetItemScore(r.item_id) : 0;
    if (!weakest || score < weakest_score) {
      weakest = &r;
      weakest_score = score;
    }
  }
  return weakest;
}

BetterEquipResult EquipData::GetIsBetterEquip(const ItemRecord& record) const {
  BetterEquipResult out;
  const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
  if (!cfg || !IsItemEquipType(cfg->type)) return out;
  const ItemRecord* worn = GetEquipByType(cfg->type, cfg->nGodDemonType);
  if (!worn) {
    out.better = true;
    out.number_one = true;
    return out;
  }
  out.worn = *worn;
  out.worn_config = ItemData::Config(worn->item_id);
  out.better = ItemData::Instance->GetItemScore(record.item_id) > ItemData::Instance->GetItemScore(worn->item_id);
  return out;
}

int EquipData::GetTakeOnItemEquipID(int item_id, int, const ItemConfigRecord*) const {
  for (const auto& [slot, r] : slots_)
    if (r.item_id == item_id) return item_id;
  return 0;
}

std::vector<ItemStaticAttr> EquipData::GetSiShengEquipAttr(int) { return {}; }

int EquipData::GetEquipHandPos(int type, int, int sub_type) const {
  if (!HasTwinSlot(type, sub_type)) return 0;
  const int left = SlotOf(type, sub_type);
  return slots_.count(left) && !slots_.count(left + 1) ? 1 : 0;
}

// ---------------------------------------------------------------------------------- refinement lists

std::vector<EquipData::WornPiece> EquipData::GetCircleEquipList(int z) const {
  std::vector<WornPiece> out;
  if (z < 1 || z > 4) return out;
  const int first = CircleFirstSlot(z);
  for (int slot = first; slot <= first + (EquipIndex::Shoes - EquipIndex::Weapon); ++slot)
    if (const ItemRecord* r = GetGridData(slot)) out.push_back({slot, r});
  return out;
}

std::vector<EquipData::CircleBaseEquip> EquipData::GetCircleBaseEquipList(int z) const {
  std::vector<CircleBaseEquip> out;
  for (const WornPiece& w : GetCircleEquipList(z))
    if (ItemData::IsBaseCircleEquip(w.record->item_id)) out.push_back({w.slot, w.record->item_id, w.record});
  return out;
}

std::vector<EquipData::WornPiece> EquipData::GetEquipListByType(int item_type) const {
  std::vector<WornPiece> out;
  for (const auto& [slot, r] : slots_) {
    const ItemConfigRecord* cfg = ItemData::Config(r.item_id);
    if (cfg && cfg->type == item_type) out.push_back({slot, &r});
  }
  return out;
}

std::vector<int> EquipData::GetAllEquipListByType(int z) const {
  std::vector<int> out;
  if (z < 1 || z > 4) return out;
  const int first = CircleFirstSlot(z);
  for (int slot = first; slot <= first + (EquipIndex::Shoes - EquipIndex::Weapon); ++slot) {
    const ItemRecord* r = GetGridData(slot);
    out.push_back(r ? r->item_id : 0);
  }
  return out;
}

int EquipData::GetEquipBg(int slot) {
  auto it = Config.EquipDefaultCellIconList.find(slot);
  return it == Config.EquipDefaultCellIconList.end() ? 0 : it->second;
}

CallbackHandle EquipData::NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { return listeners_.Add(fn); }
CallbackHandle EquipData::NotifyDataChangeCallBack(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
CallbackHandle EquipData::NotifyDataChangeCallBack(SlotChangeFn fn) {
  if (!fn) return 0;
  return listeners_.Add(ChangeFn([fn = std::move(fn)](int slot, int64_t series, int) { fn(slot, series); }));
}
void EquipData::UnNotifyDataChangeCallBack(CallbackHandle h) { listeners_.Remove(h); }
void EquipData::UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { listeners_.Remove(fn); }
size_t EquipData::DataChangeCallbackCount() const { return listeners_.Count(); }
