#pragma once
// MilitaryData: the military rank track as the server last told it, and every look-up into the
// track's tables (CrossMilitaryConfig, JungLingEquipCfg, the military rows of
// DecomposeItemConfig) that its windows make.
//
// The ten slots (1 weapon .. 10 shoes) are the worn positions itMilitaryWeaponPos + slot - 1.
// The slot list is built from the worn equipment (SetMilitaryGridData); the shop purchase counts,
// the amplify levels and the command-token levels come from the track's messages. Per-profession
// look-ups take the main role's profession (ACTOR_PROF; 1 without a role model). Not on the
// reconnection reset list: the state stays until the server sends new state.
//
// Look-ups whose table row is missing give nothing (the windows show their empty forms).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/military_tables.h"
#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "protocol/military_msg.h"

// A slot of the list: the worn record (absent for an empty slot, which shows its placeholder
// `img_id`), the slot's advance level and the slot number.
struct MilitarySlotEntry {
  std::optional<::ItemRecord> item;
  int img_id = 0;
  int strengthen_level = 0;
  int slot = 0;
  int ItemId() const { return item ? item->item_id : 0; }
};

// Next advance level's preview: its attributes and the item of that level.
struct MilitaryNextAttr {
  std::vector<ItemStaticAttr> attrs;
  int item_id = 0;
};

// A command token of the list: the server's record with its item and name.
struct MilitaryJunLingEntry {
  int level = 0;
  int item_id = 0;
  std::string name;
};

// A decompose row of the profession: the item (select_id), its awards and its piece kind.
struct MilitaryDecomposeRow {
  int select_id = 0;
  int god_demon_type = 0;
  DecomposeAwardList awards;
};

class MilitaryData : public Singleton<MilitaryData> {
 public:
  static constexpr int MAX_LEVEL = 5;
  static constexpr int kSlots = 10;
  // The placeholder piece of each slot by profession (row) and slot (column).
  static constexpr std::array<std::array<int, kSlots>, 3> MIN_EQ_ID{{
      {7540, 7541, 7542, 7543, 7545, 7545, 7544, 7544, 7546, 7547},
      {7580, 7581, 7582, 7583, 7585, 7585, 7584, 7584, 7586, 7587},
      {7620, 7621, 7622, 7623, 7625, 7625, 7624, 7624, 7626, 7627},
  }};

  MilitaryData();
  ~MilitaryData();

  // The main role's profession (1..3); 1 without a role model or outside 1..3.
  static int GetProf();
  // The worn position of a slot (1..10).
  static int SlotPos(int slot);
  // The placeholder of a slot for the role's profession; 0 outside 1..10.
  static int MinEqId(int slot);

  // ---- slots and advance
  void SetMilitaryGridData();
  // The advance level of an item id: the row (from 1) of the profession's level table listing it.
  static int GetJinJieLevel(int slot, int item_id);
  // The slot's entry; before the list is built one with only `slot` set.
  MilitarySlotEntry GetMilitaryEqList(int slot) const;
  const std::vector<MilitarySlotEntry>& GetSlotList() const { return military_eq_list; }
  // The attributes of the slot at its advance level (level 0: the placeholder's).
  std::optional<std::vector<ItemStaticAttr>> GetMilitaryEqCfg(int slot, int level) const;
  // The next level's attributes and item; nothing at MAX_LEVEL.
  std::optional<MilitaryNextAttr> GetMilitaryEqNextAttrCfg(int slot, int level) const;
  // The materials and the worn item of reaching next_level; nothing outside 1..MAX_LEVEL.
  static const MilitaryLevelUpRow* GetMilitaryEqConsume(int slot, int next_level);

  // ---- amplify
  void SetMilitaryEfLvList(const SCMilitaryZzLevelInfo& msg);
  const std::map<int, int>& GetMilitaryEfLvList() const { return military_ef_lv_list; }
  int GetMilitaryEfLv(int slot) const;
  static const AttrList* GetStrengthenAttrCfg(int slot, int level);
  static const MilitaryStrongConsumeRow* GetStrengthenConsume(int slot, int level);
  // The amplify levels summed in slot order, up to the first slot without an entry.
  int GetAllEfLeve() const;
  const MilitaryStrongSuitRow* GetCurMilitaryEfLvConfig() const;
  const MilitaryStrongSuitRow* GetNextMilitaryEfLvConfig() const;

  // ---- rank shop
  void SetMilitaryShopList(const SCMilitaryShopInfo& msg) { military_shop_list = msg.tShopList; }
  const std::map<int32_t, int32_t>& GetMilitaryShopList() const { return military_shop_list; }
  static int64_t GetMilitaryMaxCount(int rank);
  int GetShopCurGrade() const { return shop_cur_grade.value_or(1); }
  void SetShopCurGrade(int tab) { shop_cur_grade = tab; }
  static std::vector<MilitaryShopRow> GetShopConfig(int tab);

  // ---- decompose
  // Built on the first call for the profession of then, and kept for the model's life.
  const std::vector<MilitaryDecomposeRow>& GetDecomposeShop();

  // ---- command tokens
  void SetJunLIngDataList(const std::vector<MsgJunLingEq>& records);
  const std::vector<MilitaryJunLingEntry>& GetJunLIngDataList() const { return jun_ling_data; }
  int GetJunLingLevel(int i) const;
  static const AttrList* GetJunLIngAttrCfg(int i, int level);
  static const MilitaryMaterialList* GetJunLIngConsume(int i, int level);
  // (title id, tier level) of the suit tier the tokens earn next; the last tier's title and 0
  // once every tier is reached; (0, 0) without tiers.
  std::pair<int, int> GetJunLIngTitleId() const;
  static int GetJunLIngEquipIndexByItemID(int item_id);
  static bool IsJunLingRemindNum(int i, int level);
  int GetJunLingRemindNum() const;
  static bool IsJunLingEqMaterials(int item_id);

  std::vector<MilitarySlotEntry> military_eq_list;
  std::map<int32_t, int32_t> military_shop_list;
  std::map<int, int> military_ef_lv_list;
  std::vector<MilitaryJunLingEntry> jun_ling_data;
  std::optional<int> shop_cur_grade;

 private:
  std::optional<std::vector<MilitaryDecomposeRow>> decompose_list_;
};
