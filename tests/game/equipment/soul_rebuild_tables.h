#pragma once
// Small soul and foundry tables and the items they name, shared by the workshop's soul and
// rebuild tests.
#include <memory>
#include <vector>

#include "../bag/bag_host.h"
#include "config/server/foundry_soul_tables.h"

// Souls: 3830 and 3838 fit the weapon (grades 1 and 2), 3840 the dress (grade 3), 3833 the
// bracelet; 3850 names the helmet twice; 3999 has no config.
inline constexpr int kWeaponSoul1 = 3830, kWeaponSoul2 = 3838, kDressSoul = 3840, kBraceletSoul = 3833, kTwice = 3850;
inline constexpr int kUnknownSoul = 3999;
inline constexpr int kWornWeapon = 9001, kWornDress = 9002;

inline ItemConfigRecord Soul(int id, int grade, std::vector<int> slots) {
  ItemConfigRecord r = Row(id, ItemType::itHorvruxes, "魂", 3);
  r.diamondlv = grade;
  std::vector<ItemUseCond> conds;
  for (int s : slots) conds.push_back({UseCondition::ucSoul, s});
  r.conds = conds;
  return r;
}

// Base pieces for the rebuild: circle and level conditions, a profession, a type.
inline ItemConfigRecord Piece(int id, int circle, int level, int job, int type = ItemType::itBaseEquip, int tianqi = 0) {
  ItemConfigRecord r = Row(id, type, "装备", 3);
  r.nGodDemonType = 1;
  r.tianQiLevel = tianqi;
  std::vector<ItemUseCond> conds;
  if (level > 0) conds.push_back({UseCondition::ucLevel, level});
  if (circle > 0) conds.push_back({UseCondition::ucMinCircle, circle});
  if (job > 0) conds.push_back({UseCondition::ucJob, job});
  r.conds = conds;
  return r;
}

// The rebuild pieces (the role is of profession 1, so profession 2 pieces are recyclable).
inline constexpr int kCircle7 = 9701, kCircle7Low = 9702, kLevel80 = 9801, kOwnJob7 = 9703, kTianQi7 = 9704, kNotBase7 = 9705;
inline constexpr int kCircle9 = 9901, kCircle8 = 9851, kCircle10 = 9951;

inline std::shared_ptr<const EquipmentSoulTable> SoulTable() {
  EquipmentSoulTable t;
  t.BasicAddRate = {{kWeaponSoul1, 2000, 68, {}}, {kWeaponSoul2, 3000, 69, {}}, {kDressSoul, 5000, 40, {}},
                    {kBraceletSoul, 2000, 68, {}}};
  auto levels = [] {
    std::vector<SoulChainLevel> out;
    for (int g = 1; g <= 3; ++g) out.push_back({g, {AttrEntry{5, 100 * g, {}}}});
    return out;
  };
  t.ChainAttrCfg = {{{0, 1}, levels()}, {{1, 0}, levels()}};
  return std::make_shared<const EquipmentSoulTable>(std::move(t));
}

inline std::shared_ptr<const EquipFoundryTable> FoundryTable() {
  EquipFoundryTable t;
  t.ChipexpTable = {{7000, 500}, {80, 20}, {8000, 250}, {9000, 1600}, {10000, 800}};
  t.CircleChoose = {{5000}, {6000}, {7000}, {8000}, {9000}, {10000}};
  for (int lv = 1; lv <= 3; ++lv)
    t.LevelAttrs.push_back({lv, 10 + 20 * (lv - 1), {AttrEntry{5, 100 * lv, 1}, AttrEntry{9, 10 * lv, 1}, AttrEntry{5, 1, 2}}});
  return std::make_shared<const EquipFoundryTable>(std::move(t));
}

// The fixture's item tables with these items, and the two tables.
inline void InstallSoulRebuildTables() {
  BagHost::Tables t = BagHost::Fixture();
  for (ItemConfigRecord r : {Soul(kWeaponSoul1, 1, {0}), Soul(kWeaponSoul2, 2, {0}), Soul(kDressSoul, 3, {1}),
                             Soul(kBraceletSoul, 1, {5}), Soul(kTwice, 1, {2, 2}), Row(kWornWeapon, ItemType::itBaseEquip),
                             Row(kWornDress, ItemType::itBaseEquip), Piece(kCircle7, 7, 1, 2), Piece(kCircle7Low, 7, 90, 2),
                             Piece(kLevel80, 0, 80, 2), Piece(kOwnJob7, 7, 1, 1), Piece(kTianQi7, 7, 1, 2, ItemType::itBaseEquip, 2),
                             Piece(kNotBase7, 7, 1, 2, ItemType::itNormalEquip1), Piece(kCircle9, 9, 1, 2), Piece(kCircle8, 8, 1, 2),
                             Piece(kCircle10, 10, 1, 2)})
    t.items[r.id] = r;
  BagHost::InstallTables(std::move(t));
  EquipmentSoulConfig = SoulTable();
  EquipFoundryConfig = FoundryTable();
}
