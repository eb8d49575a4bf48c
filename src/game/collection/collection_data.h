#pragma once
// CollectionData: the collection model, one instance made by CollectionCtrl for the run. It keeps
// what the server last told of the three growth lines of the collection window and derives the
// rows the window draws:
//
// - the collection suit: the eight collection slots as the worn-equipment model holds them (filled
//   by the suit refresh, which runs on every bag change of a collection piece), the activation
//   state and the two suit-skill rows (current and next level of skill 90);
// - the dragon souls: the six soul levels, one row per soul (attributes, next cost, top level),
//   the shop's exchange counts and the shop's material counters;
// - the identify treasures: per treasure and position the level, the carried treasure and the
//   selections of the window.
//
// The lookups the item model asks (the soul and treasure index of an item, the display model of
// a soul display item) read only the tables, so they are static and answer without an instance.
// Missing tables or records give the neutral answer (0, empty, nothing), never an error.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/dragon_equip_tables.h"
#include "config/server/server_rows.h"
#include "config/server/suit_tables.h"
#include "config/tables/item_tables.h"
#include "game/common/common_struct.h"

namespace RemindName {
// On while a dragon soul's next level (or its activation) is held in the bag.
inline constexpr const char* GragonSoulView = "GragonSoulView";
// On while a position of identify treasure 1 can be raised from the bag.
inline constexpr const char* IdentifyTreasure1 = "IdentifyTreasure1";
}  // namespace RemindName
namespace RemindGroupName {
// The HUD collection icon's dot: the dragon-soul and treasure reminders.
inline constexpr const char* CollectSuitGroup = "CollectSuitGroup";
}  // namespace RemindGroupName

// One suit-skill row: index 1 the current level, 2 the next.
struct CollectSuitSkillRow {
  int index = 0;
  int level = 0;
  bool isMaxLevel = false;
  double percent = 0;
  double value = 0;
};

// A worn collection piece with the suit id of its suit row (none without a row).
struct CollectSuitPiece {
  ItemRecord record;
  std::optional<int> suitId;
};

// One derived dragon-soul row (soul `index` at `level`).
struct GragonSoulRow {
  int index = 0;
  int level = 0;
  AttrListF attr;       // the level's attributes; empty at level 0
  AttrListF fristAttr;  // level 1's attributes
  std::optional<ConsumeEntry> consume;  // the next level's first cost; none at the top
  bool isMaxLevel = false;
};

// One shop row of the dragon-soul exchange.
struct GragonSoulShopRow {
  DragonShopOffer offer;
  int exchangeNum = 0;
  int leftNum = 0;
};

struct GragonSoulMaterial {
  int icon = 0;
  int64_t count = 0;
};

// One position of a treasure as the server tells it, and as the window draws it.
struct TreasurePosLevel {
  int level = 0;
};
struct TreasurePosRow {
  int level = 0;
  bool isMaxLevel = false;
};

// The extra skill line of the dragon-soul suit.
struct GragonSoulExtraSkill {
  std::string type_str;
  std::string value_str;
};

class CollectionData : public Singleton<CollectionData> {
 public:
  static constexpr int SuitNum = 8;
  // Suit id of suit level 1: a piece's suit level is its suit id - SuitStart + 1.
  static constexpr int SuitStart = 234;
  // Item id of dragon soul 1: a soul's index is its item id - StartItemID + 1.
  static constexpr int StartItemID = 5301;
  // The suit skill and the kind of its result that carries the shown value.
  static constexpr int kSuitSkillId = 90;
  static constexpr int kSuitSkillValueResult = 4;

  struct ActStatus {
    enum : int { NOT_ACT = 0, WAIT_ACT = 1, ACTING = 2, ACTED = 3 };
  };
  struct OpType {
    enum : int { UPGRADE = 1, APPREARANCE = 2, EXCHANGE_INFO = 3, EXCHANGE = 4 };
  };
  struct Tr_OpType {
    enum : int { INFO = 0, UPGRADE = 1, CARRY = 2 };
  };

  CollectionData();
  ~CollectionData();
  CollectionData(const CollectionData&) = delete;
  CollectionData& operator=(const CollectionData&) = delete;

  // ---- collection suit
  // Rebuilds the eight slots from the worn collection positions and sets the activation state;
  // a change from one to seven worn slots to eight starts the activation show (ACTING).
  // Returns true when the show is due.
  bool SetEquipData(int op_type);
  // Slot k (1-8) at index k - 1; an unworn slot is empty.
  const std::vector<std::optional<ItemRecord>>& GetEquipData() const { return collect_bag; }
  int GetCollectBagCount() const;
  void SetCollectActStatus(int status) { activate_type = status; }
  int GetCollectActStatus() const { return activate_type; }
  void SortEquipSuitList();
  const std::vector<CollectSuitPiece>& GetCollectSuitList() const { return collect_suit_list; }
  // The suit levels of the worn pieces with a suit row, ascending.
  std::vector<int> GetActSuitLevel() const;
  void SetAttrList(int count);
  const std::vector<CollectSuitSkillRow>& GetAttrList() const { return skill_attr_list; }
  // The collection suit's rows (level L at position L), read while the cache is empty.
  const std::vector<SuitRow>& GetCollectionSuitCfg();
  // {percent, value} of the suit skill at a suit level; {0, 0} outside 1 to the row count.
  std::pair<double, double> GetCollectionSkillParam(std::optional<int> level);
  void SetMaxSuitIndex(int suit_id);
  int GetWearMaxLevel() const { return wear_max_level; }
  int GetMaxSuitIndex() const { return max_suit_index; }
  AttrListF GetCollectEquipTotalAttr() const;

  // ---- dragon souls
  void SetGragonSoulLevelList(std::vector<int32_t> list);
  const std::vector<int32_t>& GetGragonSoulLevelList() const { return gragon_soul_level_list; }
  bool HasGragonSoulLevelList() const { return has_gragon_soul_list; }
  const std::vector<GragonSoulRow>& GetSortGragonSoulList() const { return sort_gragon_soul_list; }
  const GragonSoulRow* GetSortGragonSoulData(std::optional<int> index = std::nullopt) const;
  void SetGragonSoulSelectIndex(int index) { gragon_soul_select_index = index; }
  int GetGragonSoulSelectIndex() const { return gragon_soul_select_index; }
  int GetGragonSoulLevel(std::optional<int> index = std::nullopt) const;
  std::optional<AttrListF> GetGragonSoulAttr(std::optional<int> index, bool isOtherView) const;
  // (the next cost, at the top); nothing for index 0 or without a row.
  std::optional<std::pair<std::optional<ConsumeEntry>, bool>> GetGragonSoulConsume(std::optional<int> index = std::nullopt) const;
  static int GetGragonSoulItemIDByIndex(int index);
  static int GetGragonSoulIndexByItemID(int item_id);
  static int GetGragonSoulEffectIndex(int item_id);
  static int GetGragonSoulResId(int index);
  int GetGragonSoulItemRemindNum(std::optional<int> index = std::nullopt) const;
  int GetGragonSoulRemindNum() const;
  static bool IsGragonSoulMaterials(int item_id);
  void SetActGragonSoulIndex(std::optional<int> index) { act_gragon_soul_index = index; }
  std::optional<int> GetActGragonSoulIndex() const { return act_gragon_soul_index; }
  void SetExchangeStatus(std::vector<int32_t> list);
  const std::vector<int32_t>& GetExchangeStatus() const { return exchange_status_list; }
  const std::map<int, GragonSoulShopRow>& GetSortExchangeData() const { return sort_exch_status_list; }
  void SetExchMaterialData();
  const std::vector<GragonSoulMaterial>& GetExchMaterialData() const { return exch_material_data; }
  AttrListF GetGragonSoulEquipTotalAttr() const;
  int GetGragonSoulSuitLevel() const;
  GragonSoulExtraSkill GetExtraSkillAttr(std::optional<int> level = std::nullopt) const;

  // ---- identify treasures (a missing treasure is the selected one, a missing position the
  // selected position)
  void SetTreasureModelIndex(int t) { treasure_model_index = t; }
  int GetTreasureModelIndex() const { return treasure_model_index; }
  void SetTreasureLevelList(std::vector<std::vector<TreasurePosLevel>> list);
  const std::vector<std::vector<TreasurePosLevel>>& GetTreasureLevelList() const { return treasure_level_list; }
  bool HasTreasureLevelList() const { return has_treasure_list; }
  std::vector<TreasurePosLevel> GetTreasureLevelListByIndex(std::optional<int> t = std::nullopt) const;
  TreasurePosLevel GetTreasureLevelByIndex(std::optional<int> t, std::optional<int> p) const;
  const std::vector<std::vector<TreasurePosRow>>& GetSortTreasureData() const { return sort_treasure_data; }
  std::vector<TreasurePosRow> GetTreasureData(std::optional<int> t = std::nullopt) const;
  void SetTreasureSelectIndex(int t) { treasure_select_index = t; }
  int GetTreasureSelectIndex() const { return treasure_select_index; }
  void SetTreasurePosIndex(int p) { treasure_pos_index = p; }
  int GetTreasurePosIndex() const { return treasure_pos_index; }
  static int GetTreasurePosMaxLevel(int t, int p);
  std::vector<TreasurePosLevel> GetTreasureSuitLevelList(std::optional<int> t = std::nullopt) const;
  // The first cost of that level (1 when none is given); an empty record when absent.
  static IdentyTreasureCost GetTreasureConsume(int t, int p, std::optional<int> level = std::nullopt);
  static std::optional<AttrListF> GetTreasureAttr(int t, int p, std::optional<int> level = std::nullopt);
  static int GetTreasureModelID(int t);
  // (treasure, position) of a material: the highest treasure that lists it, its first position
  // there; (1, 1) when none does.
  static std::pair<int, int> GetTreasureIndexByItemID(int item_id);
  static int GetTreasureItemIDByIndex(int t, int p);
  int GetTreasureSuitLevel() const;
  int GetTreasureRemindNum(std::optional<int> t = std::nullopt) const;
  int GetTreasurePosRemindNum(std::optional<int> t = std::nullopt, std::optional<int> p = std::nullopt) const;
  AttrListF GetTreasureEquipTotalAttr() const;
  int GetSuitNumByLevel(int level) const;
  AttrListF GetBagTreasureAttr(int t, int p, bool isOtherView) const;
  // (current, next) suit rows of the selected treasure at that suit level.
  std::pair<std::optional<IdentyTreasureSuitRow>, std::optional<IdentyTreasureSuitRow>> GetSuitConfigData(int suit_level) const;

 private:
  void RebuildGragonSoulRows();
  void RebuildTreasureRows();
  int TreasureOr(std::optional<int> t) const { return t.value_or(treasure_select_index); }

  // collection suit
  std::vector<std::optional<ItemRecord>> collect_bag = std::vector<std::optional<ItemRecord>>(SuitNum);
  std::vector<CollectSuitPiece> collect_suit_list;
  std::vector<CollectSuitSkillRow> skill_attr_list;
  std::vector<SuitRow> collect_suit_cfg;
  int activate_type = ActStatus::NOT_ACT;
  int max_suit_index = 0;
  int wear_max_level = 0;
  // dragon souls
  std::vector<int32_t> gragon_soul_level_list;
  bool has_gragon_soul_list = false;
  std::vector<GragonSoulRow> sort_gragon_soul_list;
  int gragon_soul_select_index = 0;
  std::optional<int> act_gragon_soul_index;
  std::vector<int32_t> exchange_status_list;
  std::map<int, GragonSoulShopRow> sort_exch_status_list;
  std::vector<GragonSoulMaterial> exch_material_data;
  // identify treasures
  std::vector<std::vector<TreasurePosLevel>> treasure_level_list;
  bool has_treasure_list = false;
  std::vector<std::vector<TreasurePosRow>> sort_treasure_data;
  int treasure_model_index = 0;
  int treasure_select_index = 1;
  int treasure_pos_index = 1;
};
