#pragma once
// HuaShenData: the client's copy of the element avatar, a second body of the role that the
// server keeps: its level (0 until activated), its two-valued action state, the pieces it wears
// in the role's ordinary slots (EquipIndex Weapon to Shoes), the attributes the server computes
// for it and the show ids of the wardrobe skins it wears. Everything else is read from
// ElementAvatarConfig, WordrobeConfig and the EquipSuit rows of SuitConfig.
//
// Worn pieces: a piece whose hand_pos is above 1 sits in slot hand_pos; any other in the slot
// its item kind gives (EquipData::GetEquipIndexByType). A piece whose item has no config is kept
// out of the slots (the rest of a full list is still placed) and named in a developer line.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/element_avatar_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/common_struct.h"
#include "game/common/role_attr_format.h"
#include "game/role/role_rule_tips_view.h"

struct SCHuaShenEquipList;
struct SCHuaShenMagicId;
struct HuaShenProRecord;

// The wardrobe's skin kinds, which are also the magic tab's sub-tab numbers.
namespace WordrobeType {
inline constexpr int Arms = 1;
inline constexpr int Clothes = 2;
inline constexpr int Footprint = 3;
}  // namespace WordrobeType

// A worn piece as the avatar keeps it: the item record (its index set to its slot) and whether
// the avatar wears it (always, for a stored piece: the item tips tell the two grids apart by it).
struct HuaShenGridRecord {
  ItemRecord item;
  bool frombody = false;
};

// One row of the common tab's attribute lists: the current level's attribute and the next
// level's attribute at the same position (empty at the top level).
struct HuaShenAttrRow {
  std::vector<AttrShowRow> attr;
  std::vector<AttrShowRow> next_attr;
};

class HuaShenData : public Singleton<HuaShenData> {
 public:
  static constexpr int kFirstSlot = EquipIndex::Weapon;
  static constexpr int kLastSlot = EquipIndex::Shoes;
  // A suit level counts once this many pieces of that suit or of higher suits are worn.
  static constexpr int kSuitPieces = 10;

  HuaShenData();
  HuaShenData(const HuaShenData&) = delete;
  HuaShenData& operator=(const HuaShenData&) = delete;

  static const ElementAvatarTable* GetHuanShenCfg() { return ElementAvatarConfig.get(); }
  static int GetHuaShenMonId();

  int GetHuaShenLv() const { return hua_shen_level; }
  void SetHuaShenLv(int level) { hua_shen_level = level; }
  int GetHuaShenState() const { return hua_shen_state; }
  void SetHuaShenState(int state) { hua_shen_state = state; }
  // True only for a level above maxAvatarLevel (false without a level or a table).
  static bool IsMaxHuaShenLv(std::optional<int> level);

  // The attribute rows of the role's gain and of the avatar itself at the current level.
  std::vector<HuaShenAttrRow> GetHuaShenRoleAttrList() const;
  std::vector<HuaShenAttrRow> GetHuaShenPetAttrList() const;
  // The level-up cost (none at level 0 or above the top) and the breakthrough cost of the level.
  std::optional<ElementAvatarCost> GetHuaShenComConsume() const;
  std::optional<ElementAvatarCost> GetHuaShenReakthConsume() const;
  // The share of the role's attributes the avatar inherits (0.1 is 10%).
  double GetInherProp() const;

  const std::map<int, HuaShenGridRecord>& GetDataList() const { return grid_data_list; }
  const HuaShenGridRecord* GetGridData(int slot) const;
  const HuaShenGridRecord* GetEquipBySeries(int64_t series) const;
  // The full list: every piece placed by its slot (see the header).
  void SetDataList(const SCHuaShenEquipList& msg);
  // One piece into its slot, or out of it when its num is 0. The slot, or -1 when it has none
  // (nothing changed).
  int ChangeDataInGrid(ItemRecord record);
  // The pieces of the last full list that found no slot.
  const std::optional<std::vector<ItemRecord>>& GetUnplacedList() const { return equip_list; }
  // The slot a piece goes to: hand_pos above 1, else its item kind's; -1 for none.
  static int SlotOf(const ItemRecord& record);

  // Counts the worn pieces per suit and finds the suit level (see the source).
  void SetSuitEquipCount();
  int GetSuitEquipLevel() const { return suit_level; }
  const std::optional<std::map<int, int>>& GetSuitLevelList() const { return level_t; }
  const std::map<int, int>& GetSuitIndexLevel() const { return index_t; }
  const std::map<int, int>& GetSuitCountList() const { return suit_level_t; }

  void SetHuaShenShowPro(std::vector<HuaShenProRecord> list);
  const std::vector<HuaShenProRecord>& GetHuaShenShowPro() const { return show_pro_list; }

  void SetMagicId(const SCHuaShenMagicId& msg);
  // The worn show id of a skin kind; nothing for another kind.
  std::optional<int> GetMagicId(int type) const;
  // Whether the avatar wears that skin: its show id for the role's sex (showId[sex]) is one of
  // the three worn show ids.
  bool IsWeartMagic(const std::vector<int>& show_id) const;
  // Whether a skin of kind nType at wardrobe level nLevel may be worn: the first row of its kind
  // decides; when it may not, the level that row needs (nothing without a row).
  static std::pair<bool, std::optional<int>> IsActivationMagic(int nType, int nLevel);

 private:
  std::vector<HuaShenAttrRow> AttrRows(const std::vector<AttrList>& levels) const;

  int hua_shen_level = 0;
  int hua_shen_state = 0;
  std::map<int, HuaShenGridRecord> grid_data_list;
  std::optional<std::vector<ItemRecord>> equip_list;
  std::vector<HuaShenProRecord> show_pro_list;
  int suit_level = 0;
  std::map<int, int> suit_level_t;  // suit id -> worn pieces of it
  std::map<int, int> index_t;       // slot -> suit id of its piece
  std::optional<std::map<int, int>> level_t;  // suit id -> worn pieces of it and of higher suits
  int armIndex = 0;
  int clothIndex = 0;
  int footprintIdx = 0;
};
