#pragma once
// GodEquipData: the god equipment's model. Ten god slots (1 .. 10) each keep three levels that
// the server pushes whole: the strengthen level of the slot's worn position (keyed by the
// position 19 .. 26, 124, 125), the advance level and the god-cast level (lists by slot). Every
// query reads the god-equipment tables at the moment of the call through their lookups
// (config/server/god_equip_tables.h) with these lists passed in; a missing record, row, list or
// table gives the empty or zero answer, never a neighbour's row.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/god_equip_tables.h"
#include "config/tables/item_config.h"

// A god position's strengthen record: `pos` is the worn position.
struct GodCastStrengthRecord {
  int pos = 0;
  int strengthen_level = 0;
};

// The god slots: slot number -> worn position name.
struct GOD_EQUIP_STRENGTH_INDEX {
  enum : int {
    GodWeapon = 1, GodDress, GodShoulder, GodKneelet, GodHats, GodElbowPads, GodEarring, GodHeartMirror,
    GodCatillaPos, GodCoatPos,
    StrengthCount = 10,
  };
};
// Operation codes of the strengthen request.
struct GOD_EQUIP_POS_STRENG_OPTYPE {
  enum : int { GET_INFO = 0, STRENG = 1 };
};

// The four-tuple of a cost list: the item of the last row that is not bound coin, its count and
// gold price, and the bound coin.
struct GodEquipCost {
  int item_id = 0;
  int count = 0;
  int need_gold = 0;
  int bind_money = 0;
};

class GodEquipData : public Singleton<GodEquipData> {
 public:
  // One row of the slot table: the worn position and the item type that is worn there.
  struct SlotRow {
    int slot;
    int position;
    int item_type;
  };
  static const std::array<SlotRow, 10> kSlots;

  GodEquipData() : Singleton(this, "[GodEquipData] Attemp to create a singleton twice !") {}
  GodEquipData(const GodEquipData&) = delete;
  GodEquipData& operator=(const GodEquipData&) = delete;

  // ---- strengthen (position -> record)
  // Replaces the records (a later record of a position replaces an earlier one) and fires
  // STRENGTH_INFO_CHANGE. A record of no god position is kept; no cell shows it.
  void SetStrengthList(const std::vector<GodCastStrengthRecord>& list);
  const std::map<int, GodCastStrengthRecord>& GetStrengthList() const { return strengthen_list_; }
  // The position's record, or one of level 0 for it (also for a position that is none).
  GodCastStrengthRecord GetOneGoldCastStrength(int position) const;
  GodCastStrengthRecord GetOneGoldCastStrength() const { return GodCastStrengthRecord{}; }
  std::optional<int> GetOneStrengthLvByGodEquipIndex(int position) const;
  static const AttrList* GetStrengthenAttrCfg(int slot, int level);
  static std::optional<GodEquipCost> GetStrengthenConsume(int slot, int level);
  // (lowest strengthen level over the ten slots, the suit row it reaches or null).
  std::pair<int, const GodEquipStrongSuitRow*> GetCurGodEquipSuitStrengthLvConfig() const;
  // (next suit level or 0, the next row: the last row when every row is reached, null without rows).
  std::pair<int, const GodEquipStrongSuitRow*> GetNextGodEquipSuitStrengthLvConfig(std::optional<int> cur_lv = {}) const;

  // ---- advance (by slot)
  void SetAdvancedList(std::vector<int> list);
  const std::vector<int>& GetAdvancedList() const { return advanced_list_; }
  static std::optional<int> GetGodEquipItemIDByLevel(int slot, int level);
  static std::optional<std::vector<ItemStaticAttr>> GetAdvancedAttrCfg(int slot, int level);
  static std::optional<GodEquipCost> GetGodEquipAdvancedConsume(int slot, int level);
  // The item count in the bag and the coin (ACTOR_COIN) cover the level's cost; gold plays no part.
  static bool IsCanAdvancedByIndexLevel(int slot, int level);
  static bool GetGodEquipIsMaxLevel(int slot, int level);
  // (lowest advance level over the list, -1 when it is empty; the suit row it reaches or null).
  std::pair<int, const GodEquipAdvanceSuitRow*> GetCurGodEquipSuitAdvancedLvConfig() const;
  std::pair<int, const GodEquipAdvanceSuitRow*> GetNextGodEquipSuitAdvancedLvConfig(std::optional<int> cur_lv = {}) const;

  // ---- god cast (by slot)
  void SetShenZhuList(std::vector<int> list);
  const std::vector<int>& GetShenZhuList() const { return shen_zhu_list_; }
  int GetShenZhuLevel(int slot) const;
  bool GetShenZhuMaxLevel(int slot) const;
  // At level 0 the first level's attributes with every value 0.
  std::optional<AttrList> GetGodEquipGurShenZhuAttrCtg(int slot) const;
  std::optional<AttrList> GetGodEquipNextShenZhuAttrCtg(int slot) const;
  GodCastCostRow GetShenZhuConsumeMaterial(int slot) const;
  // 1 when the slot's advance is at its top, its god cast is not, and the next level's cost is
  // in the bag. A slot without god-cast rows is never ready.
  int IsCanUpgradeShenZhu(int slot) const;
  int GetShenZhuRemindNum() const;
  // (percentage of the current god-cast level, of the next); 0 for each that is missing.
  std::pair<int, int> GetShenZhuPercentage(int slot) const;

  // ---- slots and positions
  // The records of slots 1 .. 8's positions that have one, then those of slots 9 and 10.
  std::vector<GodCastStrengthRecord> GetGodEquipList() const;
  // The slot whose configured position is `position`.
  static std::optional<int> GetGodEquipIndexByEquipIndex(int position);
  // The worn position of a slot; -1 for any other number.
  static int GetGodEquipIndex(int slot);
  static int GetGodEquipStrengthIndexByEquipPos(int position);
  static int GetGodEquipStrengthIndexByEquipType(int item_type);
  bool IsTakeOffAllGodEquip() const;
  std::vector<bool> GetTakeOffGodEquipFlag() const;
  static std::vector<std::string> GetNameList();
  static std::optional<int> GetGodEquipEffectID(int slot);
  static std::pair<int, int> GetGodEquipPos(std::optional<int> effect_id);

  void SetRemindIndex(int index, int num) { remind_flag_[index] = num; }
  int GetRemindIndex(int index) const {
    auto it = remind_flag_.find(index);
    return it == remind_flag_.end() ? 0 : it->second;
  }

 private:
  // The strengthen level of each slot 1 .. 10 (element k: slot k + 1), 0 without a record.
  std::vector<int32_t> StrengthLevelsBySlot() const;
  std::optional<int> AdvanceLevel(int slot) const;

  std::map<int, GodCastStrengthRecord> strengthen_list_;
  std::vector<int> advanced_list_;
  std::vector<int> shen_zhu_list_;
  std::map<int, int> remind_flag_;
};
