#pragma once
// GoldenBodyData: the golden body's model. It keeps nothing of its own: the level
// (PROP_ACTOR_GOLD_BODY_LEVEL) and the circle soul are role attributes, the worn pieces are the
// worn-equipment model's golden-body positions, and the rest comes from GoldBodySysConfig:
//
// - level L's row `upgrade`[L] (from 1) holds the circle soul needed to reach L, the highest
//   circle a worn piece may ask for (equipMaxLevel, circle x 1000) and the share of the worn
//   pieces' attributes that counts (attrRatio, percent);
// - the reminder is on below the top once the circle reaches openLevel[1]: always at level 0
//   (the golden body can be activated), else when the soul covers the next row's need.
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/golden_body_table.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"

namespace RemindName {
// On while the golden body can be activated or raised.
inline constexpr const char* GoldenBody = "GoldenBody";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon's group: the golden body's one reminder.
inline constexpr const char* GoldenBodyGroup = "GoldenBodyGroup";
}  // namespace RemindGroupName

class GoldenBodyData : public Singleton<GoldenBodyData> {
 public:
  GoldenBodyData();
  GoldenBodyData(const GoldenBodyData&) = delete;
  GoldenBodyData& operator=(const GoldenBodyData&) = delete;

  // The golden body's eleven worn positions, weapon to shoes.
  static constexpr int kFirstPos = EquipIndex::itGoldBodyWeaponPos;
  static constexpr int kLastPos = EquipIndex::itGoldBodyShoesPos;
  static bool IsGoldenBodyPos(int pos) { return pos >= kFirstPos && pos <= kLastPos; }

  // The `upgrade` row of a level (from 1), or an empty row.
  static GoldBodyUpgradeRow GetItemCfg(int level);
  // The golden body level (0: not activated) and the circle soul held.
  static int GetLevel();
  static int64_t GetSoul();
  // The highest circle a worn piece may ask for at level L + add: equipMaxLevel / 1000 rounded
  // down when that row has a need, else 0.
  static int GetLimitLevel(int add = 0);
  // Whether a piece asking for that circle may be worn now (never before the activation).
  static bool GetGoldenBodyMaxLevel(int min_circle);
  // Whether the golden body may wear that item now: a least-circle condition it cannot reach yet
  // keeps it off (with several, the last one decides); an item without one always may.
  static bool IsWearableNow(int item_id);
  // 1 or 0, as the header says.
  static int GetGoldenBodyRemind();
  // The bag's plain equipment (itBaseEquip) the role may wear, in the bag's order, numbered from
  // 1: a record goes when a gender condition names the other sex or a profession condition names
  // another profession (other conditions, the circle's among them, do not filter). The records
  // are the bag's own. Nothing while the bag has no list.
  std::optional<std::map<int, ItemPtr>> GetBagbaseEquiList() const;
  // The attributes the worn golden-body pieces give at the current level: their static
  // attributes summed in position order, each value scaled by the level's attrRatio percent and
  // rounded down. Empty for a level without attrRatio (level 0 among them). The item configs
  // are not touched.
  static AttrListF AllRoleGoldenBodyAttr();
};
