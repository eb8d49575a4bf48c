/*
 * Keeps the worn equipment as a map from slot number to item record and tells listeners when it
 * changes. SlotOf turns an item's type and sub-type into a slot, and the lookups, the better-piece
 * checks and ChangeDataInGrid build on it. Records arrive as a whole through SetDataList or one at
 * a time through ChangeDataInGrid and RemoveDataInGrid; each stores first and calls the listeners
 * afterwards. The guan-wei suit level and the four-families grade are worked out from
 * GuanWeiData's list of item ids instead of this map.
 */
#include "game/bag/equip_data.h"

#include <utility>

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/guan_wei/guan_wei_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {

// Position (1..8) of a plain set -> its slot counted from the set's first slot.
constexpr int kPlainSlot[] = {EquipIndex::Weapon,   EquipIndex::Dress,    EquipIndex::Helmet, EquipIndex::Necklace,
                              EquipIndex::Bracelet, EquipIndex::Ring,     EquipIndex::Girdle, EquipIndex::Shoes};
// The first slot of plain sets 1 to 4.
constexpr int kCircleFirstSlot[] = {EquipIndex::Weapon, EquipIndex::Weapon1, EquipIndex::Weapon2, EquipIndex::Weapon3};
// Eight kinds of piece fill ten slots, since the bracelet and the ring have two each. This is the
// length used wherever a plain set is walked.
constexpr int kPlainSetSlots = EquipIndex::Shoes - EquipIndex::Weapon + 1;
// The second plain set lies beyond the god equipment, so the sets don't follow one another and
// their first slots are listed in a table instead of being computed.
static_assert(EquipIndex::Weapon1 > EquipIndex::GodEquipPosEnd);

// A plain type also serves as its set number: SlotOf passes it straight to CircleFirstSlot, which
// takes 1 to 4.
bool IsPlainType(int type) { return type >= ItemType::itBaseEquip && type <= ItemType::itNormalEquip3; }

// Rebirth item type (57..64) -> its slot: the bracelet and the ring leave room for their twins.
constexpr int kRebirthSlot[] = {EquipIndex::itRebirthWeaponPos,   EquipIndex::itRebirthDressPos,
                                EquipIndex::itRebirthHelmetPos,   EquipIndex::itRebirthNecklacePos,
                                EquipIndex::itRebirthBraceletPos, EquipIndex::itRebirthRingPos,
                                EquipIndex::itRebirthGirdlePos,   EquipIndex::itRebirthShoesPos};
// SlotOf adds the type's offset to the first slot with no table, which holds as long as both
// ranges have the same length.
static_assert(EquipIndex::FeiShengEquipPosEnd - EquipIndex::FeiShengEquipPosBegin ==
              ItemType::itFlyHeavenShoes - ItemType::itFlyHeavenWeapon);

// Beast-soul item type (68..75) -> its cell among the eleven base pieces.
constexpr int kBeastSoulSlot[] = {EquipIndex::itBeastSoulWeaponPos,   EquipIndex::itBeastSoulDressPos,
                                  EquipIndex::itBeastSoulHelmetPos,   EquipIndex::itBeastSoulNecklacePos,
                                  EquipIndex::itBeastSoulBraceletPos, EquipIndex::itBeastSoulRingPos,
                                  EquipIndex::itBeastSoulGirdlePos,   EquipIndex::itBeastSoulShoesPos};

// A plain set's slot (0..9 from the set's first slot) -> its cell among the eleven base pieces,
// where the fifth piece, which no plain set wears, sits between the necklace and the bracelets.
constexpr int kElevenCellOfPlainSlot[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
// The golden body's own range must span eleven cells, from 0 to 10, for the table's numbers to fit
// it.
static_assert(EquipIndex::itGoldBodyShoesPos - EquipIndex::itGoldBodyWeaponPos == kElevenCellOfPlainSlot[9]);

constexpr int kGhostGroups = 8;
// Slots in one ghost group, and so the step from one group's weapon to the next group's.
constexpr int kGhostGroupSlots = EquipIndex::itGodDemonOneShoesPos - EquipIndex::itGodDemonOneWeaponPos + 1;
constexpr int kCollectionSlots = EquipIndex::itCollectionShoesPos - EquipIndex::itCollectionWeaponPos + 1;

// Where a worn record goes that no name places: a slot of its own past every named position.
int UnnamedSlot(int type, int sub_type) { return 1000 + type * 100 + sub_type; }

// An id of 0 or one without a config counts as grade 0, so the sums below can add empty places
// without checking them.
int ItemGrade(int item_id) {
  const ItemConfigRecord* cfg = item_id != 0 ? ItemData::Config(item_id) : nullptr;
  return cfg ? cfg->grade : 0;
}

}  // namespace

EquipData::EquipData() : Singleton(this, "[EquipData] Attempt to create a singleton twice!") {}

EquipData::~EquipData() = default;

// The number is checked for range and otherwise makes no difference: types 1 to 4 share one
// answer.
bool EquipData::GetXianYuTabVisible(int n) {
  if (n < 1 || n > 4 || !ViewManager::Instance) return false;
  // No feature of the client opens a god-field type on its own (the god-field equipment is worn
  // and scored, nothing more), so the types follow the group.
  return ViewManager::Instance->CanShowUi(ViewName::Boss, TabIndex::Of("boss_xianyu")).allowed;
}

// One unbroken range covers most of the equipment. The types listed one by one and the two ranges
// in the default branch lie outside it.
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

// Gives the slot of a type and sub-type, or -1 when it has no named place. For a piece worn on
// both hands this is the left slot, and the right one is the next number. What sub_type means
// depends on the type: a position, a piece number or a group.
int EquipData::SlotOf(int type, int sub_type) {
  if (type == ItemType::itYuJianItem) return sub_type;  // its nGodDemonType is its position
  // The table holds set 1's slots, and adding another set's first slot gives the same piece there.
  // Sub-type 6, a ring, of set 2 is Ring + Weapon1. The sum relies on EquipIndex::Weapon being 0.
  if (IsPlainType(type)) return sub_type >= 1 && sub_type <= 8 ? kPlainSlot[sub_type - 1] + CircleFirstSlot(type) : -1;
  if (type == ItemType::itPetEquip) return sub_type;
  if (type >= ItemType::itFlyHeavenWeapon && type <= ItemType::itFlyHeavenShoes)
    return EquipIndex::FeiShengEquipPosBegin + (type - ItemType::itFlyHeavenWeapon);
  if (type >= ItemType::itRebirthWeapon && type <= ItemType::itRebirthShoes)
    return kRebirthSlot[type - ItemType::itRebirthWeapon];
  if (type >= ItemType::itGodWeapon && type <= ItemType::itGodHeartMirror) {
    // The god-field types lie inside the god equipment range, so they are tested before the
    // general rule. Their sub-type already is the slot; one outside the god-field positions falls
    // through to the rule by type.
    if (type >= ItemType::itGodFieldEquip1 && type <= ItemType::itGodFieldEquip3 &&
        sub_type >= EquipIndex::itGodField1Pos1 && sub_type <= EquipIndex::itGodField3Pos10)
      return sub_type;
    return EquipIndex::itGodWeaponPos + (type - ItemType::itGodWeapon);
  }
  if (type == ItemType::itGodCatilla) return EquipIndex::itGodCatillaPos;
  if (type == ItemType::itGodCoat) return EquipIndex::itGodCoatPos;
  if (type >= ItemType::itGodDemonWeapon && type <= ItemType::itGodDemonShoes) {
    if (sub_type < 1 || sub_type > kGhostGroups) return -1;
    // The sub-type picks the group and the type picks the piece in it. Sub-type 3 skips two whole
    // groups before the piece's offset is added.
    return EquipIndex::itGodDemonOneWeaponPos + (sub_type - 1) * kGhostGroupSlots + (type - ItemType::itGodDemonWeapon);
  }
  if (type >= ItemType::itBeastSoulWeapon && type <= ItemType::itBeastSoulShoes)
    return kBeastSoulSlot[type - ItemType::itBeastSoulWeapon];
  if (type == ItemType::itCollectionEquip)
    return sub_type >= 1 && sub_type <= kCollectionSlots ? EquipIndex::itCollectionWeaponPos + sub_type - 1 : -1;
  if (type == ItemType::itFourInages)
    return sub_type >= EquipIndex::itZhuQuePos1 && sub_type <= EquipIndex::itXuanWuPos8 ? sub_type : -1;
  return -1;
}

// Plain sub-types 5 and 6 are the bracelet and the ring. Callers add 1 to the slot when this is
// true, so the tables must keep the slot after these pieces free for the twin.
bool EquipData::HasTwinSlot(int type, int sub_type) {
  if (IsPlainType(type)) return sub_type == 5 || sub_type == 6;
  return type == ItemType::itRebirthBracelet || type == ItemType::itRebirthRing ||
         type == ItemType::itBeastSoulBracelet || type == ItemType::itBeastSoulRing;
}

int EquipData::GetEquipIndexByType(int item_type, int hand, int god_demon_type) {
  const int slot = SlotOf(item_type, god_demon_type);
  if (slot < 0) return -1;
  // Hand 1 is the right one. For a piece without a twin the hand is ignored, so it can't spill
  // into the next piece's slot.
  return hand == 1 && HasTwinSlot(item_type, god_demon_type) ? slot + 1 : slot;
}

int EquipData::CircleFirstSlot(int z) { return z >= 1 && z <= 4 ? kCircleFirstSlot[z - 1] : -1; }

// The reverse of CircleFirstSlot: the set a slot belongs to, or 0 for a slot outside the four
// plain sets.
int EquipData::CircleOfSlot(int slot) {
  for (int z = 1; z <= 4; ++z)
    if (slot >= kCircleFirstSlot[z - 1] && slot < kCircleFirstSlot[z - 1] + kPlainSetSlots) return z;
  return 0;
}

// Replaces the whole map. Records with series 0 are empty places and are dropped.
void EquipData::SetDataList(std::map<int, ItemRecord> list) {
  slots_.clear();
  for (auto& [slot, r] : list)
    if (r.series != 0) slots_[slot] = std::move(r);
  // Slot -1 with series 0 tells listeners that the whole list changed, not a single slot.
  listeners_.Call(-1, 0, WornChangeReason::None);
}

// Stores one record. The slot is chosen in this order: where the same series is already worn, then
// the slot the caller gave, then the one worked out from the item's config.
void EquipData::ChangeDataInGrid(const ItemRecord& record, std::optional<int> slot, int reason) {
  std::optional<int> at;
  for (const auto& [s, r] : slots_)
    if (r.series == record.series) at = s;
  // A given slot is used just when the series isn't worn yet, so an update to a worn piece stays
  // in place and does not create a second copy.
  if (!at) at = slot;
  if (!at) {
    const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
    // Without a config there is no type to place the record by, so nothing is stored and no
    // listener is called.
    if (!cfg) {
      ErrorLog("[EquipData] item ", record.item_id, " (series ", record.series, ") has no config: no worn slot");
      return;
    }
    int s = SlotOf(cfg->type, cfg->nGodDemonType);
    // The record is kept even if no named slot fits. Type 30 with sub-type 2 would go to 1000 +
    // 3000 + 2 = 4002, and a different sub-type gets a slot of its own.
    if (s < 0) s = UnnamedSlot(cfg->type, cfg->nGodDemonType);
    // The second bracelet or ring goes to the right-hand slot when the left one wears another piece.
    if (HasTwinSlot(cfg->type, cfg->nGodDemonType) && slots_.count(s) && !slots_.count(s + 1)) ++s;
    at = s;
  }
  // Stored before the call, so a listener that reads the slot finds the new record.
  slots_[*at] = record;
  listeners_.Call(*at, record.series, reason);
}

void EquipData::RemoveDataInGrid(int slot) {
  // Erasing an empty slot changes nothing, so listeners aren't called.
  if (!slots_.erase(slot)) return;
  listeners_.Call(slot, 0, WornChangeReason::None);
}

// The pointer leads into slots_. It stays good while that entry exists; RemoveDataInGrid on the
// slot or a new SetDataList ends it, so callers should not keep it across changes.
const ItemRecord* EquipData::GetGridData(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : &it->second;
}

const ItemRecord* EquipData::GetEquipBySeries(int64_t series) const {
  // Series 0 stands for no record and must not match anything.
  if (series == 0) return nullptr;
  for (const auto& [slot, r] : slots_)
    if (r.series == series) return &r;
  return nullptr;
}

// With several matching pieces, such as two rings, the lowest scoring one is returned, since that
// is the one to replace. On a tie the lower slot wins, because the map runs in slot order and the
// comparison is strict.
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

// Compares the record with the weakest worn piece of the same type and sub-type. With rings of 120
// and 100 worn, a ring of 110 is better. An equal score is not. Items that aren't equipment return
// the default result.
BetterEquipResult EquipData::GetIsBetterEquip(const ItemRecord& record) const {
  BetterEquipResult out;
  const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
  if (!cfg || !IsItemEquipType(cfg->type)) return out;
  const ItemRecord* worn = GetEquipByType(cfg->type, cfg->nGodDemonType);
  // Nothing of this kind is worn, so the piece wins without a comparison, and the worn fields of
  // the result stay unset.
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

// Gives the id back when a piece with it is worn and 0 otherwise. The other two parameters play no
// part.
int EquipData::GetTakeOnItemEquipID(int item_id, int, const ItemConfigRecord*) const {
  for (const auto& [slot, r] : slots_)
    if (r.item_id == item_id) return item_id;
  return 0;
}

std::vector<ItemStaticAttr> EquipData::GetSiShengEquipAttr(int) { return {}; }

// Answers 1, the right hand, when the left slot is taken and the right one is free. With both free
// or both taken it answers 0, so a new piece then goes to the left.
int EquipData::GetEquipHandPos(int type, int, int sub_type) const {
  if (!HasTwinSlot(type, sub_type)) return 0;
  const int left = SlotOf(type, sub_type);
  return slots_.count(left) && !slots_.count(left + 1) ? 1 : 0;
}

// ---------------------------------------------------------------------------------- refinement lists

std::vector<EquipData::WornPiece> EquipData::GetCircleEquipList(int z) const {
  std::vector<WornPiece> out;
  // Set numbers outside 1 to 4 give an empty list, which also keeps the -1 of CircleFirstSlot out
  // of the loop.
  if (z < 1 || z > 4) return out;
  const int first = CircleFirstSlot(z);
  // Runs in slot order and leaves out empty slots, so the place in the result is not the slot;
  // that is why the slot is stored with the record. The records are pointers into slots_.
  for (int slot = first; slot < first + kPlainSetSlots; ++slot)
    if (const ItemRecord* r = GetGridData(slot)) out.push_back({slot, r});
  return out;
}

// Narrows GetCircleEquipList down to the pieces IsBaseCircleEquip accepts, and keeps their slot
// order and record pointers.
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
    // Worn records without a config have no type to compare and are passed over.
    if (cfg && cfg->type == item_type) out.push_back({slot, &r});
  }
  return out;
}

// Unlike GetCircleEquipList this keeps empty slots as 0, so a valid set gives ten entries and the
// index is the slot counted from the set's first.
std::vector<int> EquipData::GetAllEquipListByType(int z) const {
  std::vector<int> out;
  if (z < 1 || z > 4) return out;
  const int first = CircleFirstSlot(z);
  for (int slot = first; slot < first + kPlainSetSlots; ++slot) {
    const ItemRecord* r = GetGridData(slot);
    out.push_back(r ? r->item_id : 0);
  }
  return out;
}

// 0 means the slot has no default icon in the config.
int EquipData::GetEquipBg(int slot) {
  auto it = Config.EquipDefaultCellIconList.find(slot);
  return it == Config.EquipDefaultCellIconList.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------- growth screens

int EquipData::GetGoldenBodyPos(int item_id, int hand) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || cfg->type != ItemType::itBaseEquip) return -1;
  const int plain = SlotOf(cfg->type, cfg->nGodDemonType);
  // The slot indexes the ten-entry table below, so it is checked first. Set 1 starts at 0, which
  // makes its slot usable as the index.
  if (plain < 0 || plain >= kPlainSetSlots) return -1;
  // The right hand shifts a twin piece by one. A bracelet at plain slot 4 becomes 5, and the table
  // turns that into cell 6, because cell 4 is the piece no plain set wears.
  const int at = hand == 1 && HasTwinSlot(cfg->type, cfg->nGodDemonType) ? plain + 1 : plain;
  return EquipIndex::itGoldBodyWeaponPos + kElevenCellOfPlainSlot[at];
}

// Answers whether the piece would improve the golden body's own slots, which are apart from the
// plain set's. Pieces of other types, or with no sub-type that fits, are never better.
bool EquipData::GetIsBetterGoldenBodyEq(const ItemRecord& record) const {
  const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
  if (!cfg || cfg->type != ItemType::itBaseEquip || !ItemData::Instance) return false;
  const int plain = SlotOf(cfg->type, cfg->nGodDemonType);
  if (plain < 0) return false;
  ItemData& items = *ItemData::Instance;
  // The hand whose worn piece scores lower; an empty hand is lower than any piece.
  std::optional<int64_t> weakest;
  // A bracelet or ring is compared with both hands, any other piece with its one cell. The loop
  // runs at least once, so weakest is set when it is read at the end.
  const int hands = HasTwinSlot(cfg->type, cfg->nGodDemonType) ? 2 : 1;
  for (int hand = 0; hand < hands; ++hand) {
    const int at = EquipIndex::itGoldBodyWeaponPos + kElevenCellOfPlainSlot[plain + hand];
    const ItemRecord* worn = GetGridData(at);
    // An empty hand settles it at once, whatever the other hand wears.
    if (!worn) return true;
    const int64_t score = items.GetItemScore(*worn);
    if (!weakest || score < *weakest) weakest = score;
  }
  // Beating the weaker hand is enough: with 300 and 250 worn, a piece of 260 is better. An equal
  // score is not.
  return items.GetItemScore(record) > *weakest;
}

// Counts the complete groups among the five official-post groups. The groups need not follow one
// another: if just the first and the third are full, the level is 2. Without GuanWeiData the level
// is 0. The result is stored, so this has to run again after the list changes.
void EquipData::UpdateItemEquipSuitLevel() {
  int level = 0;
  const std::vector<int32_t>* list = GuanWeiData::Instance ? &GuanWeiData::Instance->getGuanYinZb() : nullptr;
  // The distance between the first slots of two neighbouring groups is taken as the length of each
  // group.
  constexpr int kGroupSlots = EquipGuanWeiTypeIndex::itOfficialPost2Pos1 - EquipGuanWeiTypeIndex::itOfficialPost1Pos1;
  for (int first = EquipGuanWeiTypeIndex::itOfficialPost1Pos1; list && first <= EquipGuanWeiTypeIndex::itOfficialPost5Pos1;
       first += kGroupSlots) {
    bool full = true;
    // A slot past the end of the list counts as empty, so a short list leaves the group
    // incomplete. The first gap ends the loop.
    for (int slot = first; slot < first + kGroupSlots && full; ++slot)
      full = static_cast<size_t>(slot) < list->size() && (*list)[static_cast<size_t>(slot)] != 0;
    if (full) ++level;
  }
  item_equip_suit_level_ = level;
}

// Adds up the item grades of the first plain set, from weapon to shoes. The other three sets are
// not counted.
int EquipData::GetEquipListGrade() const {
  int sum = 0;
  for (int slot = EquipIndex::Weapon; slot <= EquipIndex::Shoes; ++slot)
    if (const ItemRecord* r = GetGridData(slot)) sum += ItemGrade(r->item_id);
  return sum;
}

int EquipData::GetSiShengEquipGrade(int system) {
  using G = EquipGuanWeiTypeIndex;
  // By FourInagesData's system index: red bird, blue dragon, white tiger, black tortoise.
  constexpr std::pair<int, int> kFamily[] = {{G::itSiShengZQPos1, G::itSiShengZQPos5},
                                             {G::itSiShengQLPos1, G::itSiShengQLPos14},
                                             {G::itSiShengBHPos1, G::itSiShengBHPos7},
                                             {G::itSiShengXWPos1, G::itSiShengXWPos12}};
  // Systems count from 1, so the check also guards the index system - 1 into the table.
  if (system < 1 || system > 4 || !GuanWeiData::Instance) return 0;
  const std::vector<int32_t>& list = GuanWeiData::Instance->getGuanYinZb();
  int sum = 0;
  const auto [first, last] = kFamily[system - 1];
  // Stops at the end of the list if it is shorter than the family's range. Empty entries add 0
  // through ItemGrade.
  for (int slot = first; slot <= last && static_cast<size_t>(slot) < list.size(); ++slot)
    sum += ItemGrade(list[static_cast<size_t>(slot)]);
  return sum;
}

// The caller keeps the shared pointer and can later remove the listener with it as well as with
// the returned handle.
CallbackHandle EquipData::NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { return listeners_.Add(fn); }
CallbackHandle EquipData::NotifyDataChangeCallBack(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
// Takes a listener that doesn't care about the reason and wraps it in one that drops it. Since the
// wrapper is made here, the handle is the way to remove it. An empty function registers nothing
// and returns 0.
CallbackHandle EquipData::NotifyDataChangeCallBack(SlotChangeFn fn) {
  if (!fn) return 0;
  return listeners_.Add(ChangeFn([fn = std::move(fn)](int slot, int64_t series, int) { fn(slot, series); }));
}
void EquipData::UnNotifyDataChangeCallBack(CallbackHandle h) { listeners_.Remove(h); }
void EquipData::UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { listeners_.Remove(fn); }
size_t EquipData::DataChangeCallbackCount() const { return listeners_.Count(); }

// Each kind has its own bit: kind 1 reads bit 0 and kind 2 reads bit 1. With an attribute of 2,
// kind 1 gives 0 and kind 2 gives HolySoulType. Other kinds, or missing role data, give 0.
int EquipData::GetCurUserMondelType(int kind) {
  if (kind < 1 || kind > 2 || !RoleData::Instance) return 0;
  const int64_t bits = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_MODEL_TYPE);
  return (bits >> (kind - 1)) & 1 ? HolySoulType : 0;
}
