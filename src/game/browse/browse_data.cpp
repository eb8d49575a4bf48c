/*
 * Keeps the last player looked up and serves the worn pieces page by page. SetRoleInfo replaces
 * the record and rebuilds two maps, one from equip_list by slot and one from itemEquipList by
 * position. GetEquipList turns a page type into an ordered run of positions, looks them up in the
 * map that page uses and returns the pieces by their order on the page. SpecialDefaultItem needs
 * no player.
 */
#include "game/browse/browse_data.h"

#include <array>
#include <utility>

#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"

namespace {

using E = EquipIndex;
using G = EquipGuanWeiTypeIndex;
using T = BrowseData::EquipType;

// A consecutive run of slots or positions.
void AddRange(std::vector<int>& into, int first, int last) {
  for (int p = first; p <= last; ++p) into.push_back(p);
}

// A circle page: the set's ten plain slots, its pet piece, its three divine weapons and, from the
// second tier on, its divine shield.
std::vector<int> CirclePage(int weapon, int pet, int shen_bing1, int shen_dun) {
  std::vector<int> slots;
  // The order matters, as GetEquipList reports pieces by it: 0 to 9 are the plain slots, 10 the
  // pet piece, 11 to 13 the divine weapons and 14 the shield.
  AddRange(slots, weapon, weapon + 9);
  slots.push_back(pet);
  AddRange(slots, shen_bing1, shen_bing1 + 2);
  if (shen_dun >= 0) slots.push_back(shen_dun);
  return slots;
}

constexpr std::array<int, 7> kBaiHuDefault = {1921, 1922, 1923, 1924, 1925, 1926, 1927};
constexpr std::array<int, 5> kZhuQueDefault = {2026, 2027, 2028, 2029, 2030};
constexpr std::array<int, 12> kXuanWuDefault = {2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046};

template <size_t N>
int Nth(const std::array<int, N>& items, int n) {
  // Counts from 1: for kBaiHuDefault, 7 gives 1927, while 0 and 8 give 0.
  return n >= 1 && n <= static_cast<int>(N) ? items[static_cast<size_t>(n - 1)] : 0;
}

}  // namespace

void BrowseData::SetRoleInfo(OtherRoleVo vo) {
  roleInfo = std::move(vo);
  has_role_ = true;
  // Both maps are emptied first, so no piece of the previous player remains.
  gridDataMap.clear();
  itemEquipMap.clear();
  size_t unplaced = 0;
  for (const MsgItemRecord& m : roleInfo.equip_list) {
    if (m.index < 0) {
      ++unplaced;
      continue;
    }
    // The later of two pieces in one slot stays.
    gridDataMap[m.index] = ItemRecordFromMsg(m);
  }
  if (unplaced > 0) Log("[BrowseData] ", roleInfo.name, ": ", unplaced, " worn piece(s) without a slot left out");
  for (const auto& [pos, item_id] : roleInfo.itemEquipList) {
    // Positions without a positive item id get no entry, so they read as empty.
    if (item_id <= 0) continue;
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    itemEquipMap[pos] = r;
  }
}

int64_t BrowseData::GetAttr(int key) const {
  // An attribute that was not sent reads as 0, the same as one sent as 0.
  auto it = roleInfo.attrs.find(key);
  return it == roleInfo.attrs.end() ? 0 : it->second;
}

std::vector<int> BrowseData::PagePositions(int equip_type) {
  std::vector<int> p;
  switch (equip_type) {
    case T::Circle1: return CirclePage(E::Weapon, E::itPetEquip1, E::itShenBing1Pos1, -1);
    case T::Circle2: return CirclePage(E::Weapon1, E::itPetEquip2, E::itShenBing2Pos1, E::itShenDun1Pos);
    case T::Circle3: return CirclePage(E::Weapon2, E::itPetEquip3, E::itShenBing3Pos1, E::itShenDun2Pos);
    case T::Circle4: return CirclePage(E::Weapon3, E::itPetEquip4, E::itShenBing4Pos1, E::itShenDun3Pos);
    case T::SS1: AddRange(p, G::itSiShengQLPos1, G::itSiShengQLPos14); break;
    case T::SS2: AddRange(p, G::itSiShengBHPos1, G::itSiShengBHPos7); break;
    case T::SS3: AddRange(p, G::itSiShengZQPos1, G::itSiShengZQPos5); break;
    case T::SS4: AddRange(p, G::itSiShengXWPos1, G::itSiShengXWPos12); break;
    case T::LH: AddRange(p, G::itLongHuangPos1, G::itLongHuangPosMax); break;
    default: break;
  }
  return p;
}

std::map<int, ItemRecord> BrowseData::GetEquipList(int equip_type) const {
  std::map<int, ItemRecord> page;
  if (!has_role_) return page;
  const std::map<int, ItemRecord>& source = IsCirclePage(equip_type) ? gridDataMap : itemEquipMap;
  const std::vector<int> positions = PagePositions(equip_type);
  for (size_t n = 0; n < positions.size(); ++n) {
    auto it = source.find(positions[n]);
    // Empty positions are skipped without closing the gap: a page with only its second position
    // filled returns the single key 1. These keys start at 0, while SpecialDefaultItem counts from
    // 1.
    if (it != source.end()) page[static_cast<int>(n)] = it->second;
  }
  return page;
}

int BrowseData::SpecialDefaultItem(int equip_type, int n) {
  switch (equip_type) {
    case T::SS2: return Nth(kBaiHuDefault, n);
    case T::SS3: return Nth(kZhuQueDefault, n);
    case T::SS4: return Nth(kXuanWuDefault, n);
    default: return 0;
  }
}
