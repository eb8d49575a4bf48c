#pragma once
// GhostEquipmentData: the ghost equipment's model. It mirrors what the server sends (the ghost
// levels of the eight slot groups, the beast souls with their exchange shop, the blood vessels)
// and keeps the bag's ghost equipment grouped by slot group, from which it derives per worn
// position the better bag piece and the recoverable pieces (those no position can use better).
// It answers the lookups of the feature's windows over the ghost tables
// (config/server/ghost_equip_tables.h) and the blood-vessel table. One class over four files:
// ghost_equipment_data.cpp (slot groups), _soul.cpp (beast soul, exchange and recycle), _wash.cpp
// (wash and suit texts) and _blood.cpp (blood vessels).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/ghost_equip_tables.h"
#include "config/server/server_rows.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/equipment/decompose_types.h"
#include "game/guide/fun_open_checks.h"

struct ItemConfigRecord;
struct MsgGhostLevel;

// The operation of the beast-soul request.
namespace MonsterSoulOpEnum {
inline constexpr int UpgradeSys = 0;
inline constexpr int ExchangePoint = 1;
inline constexpr int BuyMarketItem = 2;
inline constexpr int MarketInfoReq = 3;
}  // namespace MonsterSoulOpEnum

class GhostEquipmentData : public Singleton<GhostEquipmentData> {
 public:
  // How much of the grouping is sorted again.
  enum class Sort { All = 1, One = 2 };
  // The operation of the blood-vessel request.
  struct BloodOpType {
    static constexpr int INFO = 1;
    static constexpr int UPGRADE = 2;
  };
  static constexpr int kGroups = 8;       // slot groups, eight worn positions each
  static constexpr int kSouls = 7;
  static constexpr int kRecycleLevels = 8;
  // Further items the ghost bag window lists beside the ghost equipment.
  static constexpr int kGhostItems[] = {5315, 5316, 5317, 5318};
  // Beast-soul stones: their bag changes recount the beast-soul reminder.
  static constexpr int kBeastSoulStones[] = {5220, 5221};

  struct GhostInfo {
    int nExp = 0;
    int nLevel = 0;
    int nNextExp = 0;  // experience of the next level; 0 at the top
    AttrList tCurAttr;
    AttrList tNextAttr;
  };
  // Worn position -> the bag's record that would go there.
  using BetterMap = std::map<int, ItemPtr>;
  // Copies of bag records, each with dec_type DecomposeGhostEquip (the bag's records are never
  // written to).
  using RecoverList = std::vector<DecomposeRecord>;
  struct UnUse {
    RecoverList list;
    std::map<int, RecoverList> by_quality;
  };

  GhostEquipmentData();
  ~GhostEquipmentData();
  GhostEquipmentData(const GhostEquipmentData&) = delete;
  GhostEquipmentData& operator=(const GhostEquipmentData&) = delete;

  // ---- slot groups (ghost_equipment_data.cpp)
  void SetGhostEquipBagList();
  void AddOne(std::optional<int> grid);
  void DeleteOne(std::optional<int> grid);
  // Replaces the stored record; the groups take it at the next add, delete or rebuild.
  void ChangeOne(std::optional<int> grid);
  // The group's records in the group's order (read fresh from the stored records).
  std::vector<ItemPtr> GetGroupBag(int group) const;
  UnUse DeleteUnUseEquip(int group);
  BetterMap GetGhostBetterEquip(int group);
  // The maps the last count or lookup computed, of the groups whose map is not empty.
  std::map<int, BetterMap> GetAllRemindBetterEquip() const;
  std::map<int, RecoverList> DeleteAllUnUseEquip();
  int GetRemidnNum(int group);
  AttrListF GetGhostEquipTotalAttr(int group) const;
  const GhostInfo& GetGhostInfo(int group) const;
  void SetGhostInfo(const std::vector<MsgGhostLevel>& ghost_info);
  // The bag's ghost pieces and the further items, in bag order (index 0 the first cell).
  std::vector<ItemPtr> GetGhostEquipList() const;
  // The slot group of an item (nGodDemonType), 0 for an item without config.
  static int GroupOfItem(int item_id);
  // The worn position of group g's position p (1 .. 8).
  static int WornPos(int group, int pos);

  // ---- beast soul, exchange shop and recycle (ghost_equipment_data_soul.cpp)
  bool GetIsOpen() const { return is_open_; }
  // Takes the beast-soul message: isOpen 0 / 1 (another value keeps the flag) and the levels.
  void SetBeastSoulInfo(int is_open, const std::vector<int32_t>& levels);
  int GetBeastSoulLv(int soul) const;
  void SetBeastSoulSelectItem(int soul) { beast_soul_select_item_ = soul; }
  int GetBeastSoulSelectItem() const { return beast_soul_select_item_; }
  const MonsterSoulUpgradeRow* GetBeastSoulRow(int soul) const;
  // The soul's (default: the selected soul's) row of that level; null for no level or no row.
  const MonsterSoulLevelRow* GetBeastSoulLelAttrs(std::optional<int> level, std::optional<int> soul = std::nullopt) const;
  AttrList GetBeastSoulAttr(std::optional<int> level) const;
  bool IsMaxBeastSoulLv(std::optional<int> level) const;
  std::optional<ConsumeEntry> GetBeastSoulConsume(std::optional<int> level) const;
  bool IsBeastSoulPrerequisiteMet(int soul) const;
  int GetBeastSoulRemidnItemNum(int soul) const;
  int GetBeastSoulRemidnNum() const;
  bool IsUpgradeEff() const { return is_upgrade_eff_; }
  void SetUpgradeEffFalse() { is_upgrade_eff_ = false; }
  bool IsJoinBeastSoulMap(int key) const;

  void SetExchangeInfo(std::map<int, int> buy_infos, int points);
  std::vector<MonsterSoulMarketRow> GetShopItem() const;
  int GetShopDataByIndex(int index) const;
  int GetBuyExChangeNum() const { return exchange_num_; }
  void InitRecycleData();
  // (money, points, exp), building the recycle data first when a total is missing.
  std::tuple<int64_t, int64_t, int64_t> GetTotalExpAndPoint();
  struct RecycleType {
    std::vector<int64_t> series_list;
    std::string sName;
    int nCount = 0;
  };
  RecycleType GetRecycleType(int start, std::optional<int> end = std::nullopt) const;
  std::vector<int> GetRecycleBtnData() const;

  // ---- wash and suit texts (ghost_equipment_data_wash.cpp)
  struct WashWord {
    int type = 0;
    int prefix = 0;
    int64_t value = 0;
    friend bool operator==(const WashWord&, const WashWord&) = default;
  };
  static WashWord GetXiLingAttrByNumberVal(int64_t packed);
  static AttrListF GetGhostEquipXlLingAttr(int type, int prefix, int64_t value);
  static std::pair<int, int> GetGhostEquipXlLingAttrRange(int pos, int type, int prefix, int64_t value);
  static std::string GetGhostAttrDesc(int type, int prefix, int64_t value);
  // The first wash kind whose infuse cost the bag holds, else kind 1.
  static int GetSelectZhuLingConsume();
  // The item ids of every wash and infuse cost, built on first use.
  const std::set<int>& GetGhostEquipWashCfg();
  int GetGhostEquipWashRemind(int group) const;
  int GetAllGhostEquipWashRemind() const;
  struct SuitRow {
    int need = 0;
    int type = 0;
    int param1 = 0;
    int param2 = 0;
  };
  struct SuitTipEntry {
    int need = 0;
    std::vector<std::string> label;
  };
  static std::vector<SuitTipEntry> FormatGhostSuitAtt(const std::vector<SuitRow>& rows);
  static std::string GetGhostSuitAtt(const SuitRow& row);

  // ---- blood vessels (ghost_equipment_data_blood.cpp)
  bool GetIsOpenBlood() const;
  // Stores the blood message; the risen vessels of the stored list, each with its effect (901
  // for an activation, 1000 for a level-up), for the controller to play.
  std::vector<int> SetBloodInfo(int trump_level, const std::vector<int32_t>& levels);
  bool HasBloodInfo() const { return has_blood_info_; }
  int GetBloodTrumpLevel() const { return trump_level_; }
  int GetMaxTrumpLevel() const;
  const ItemConfigRecord* GetTrumpDataByLevel(std::optional<int> level = std::nullopt) const;
  const std::vector<int32_t>& GetBloodLevelList() const { return blood_level_list_; }
  int GetBloodLevelByIndex(int vessel) const;
  void SetSelectBloodIndex(int vessel) { select_blood_index_ = vessel; }
  int GetSelectBloodIndex() const { return select_blood_index_; }
  // (max level, cost of going up; none at level 0 and at the top).
  std::pair<int, std::optional<ConsumeEntry>> GetBloodConsumeData(int vessel, std::optional<int> level = std::nullopt) const;
  // (number of rows, row of that level; none at level 0 or past the rows).
  std::pair<int, std::optional<AttrList>> GetBloodAttrData(int vessel, int level) const;
  struct BloodAttrRow {
    std::string type_str;
    std::string value_str;
    std::optional<int> up_str;  // the row's position on a next-level list
  };
  std::vector<BloodAttrRow> GetBloodAttrListByIndex(int vessel, std::optional<int> level = std::nullopt) const;
  struct BloodActCmd {
    bool can = false;
    int need = 0;  // after the stage conversion for kind 3
    int kind = 0;
  };
  BloodActCmd GetBloodActCmdByIndex(int vessel) const;
  int GetBloodPosRemindNum(int vessel) const;
  int GetAllBloodRemindNum() const;
  std::optional<int> GetBloodSuitLevel() const;
  int GetBloodEffectIDByIndex(int vessel) const;
  bool GetIsBloodConsumeItem(int item_id) const;
  bool IsJoinBloodMap(int key) const;

 private:
  UnUse ComputeUnUse(int group);

  // slot groups
  std::map<int, ItemPtr> ghost_bag_;                 // grid index -> record
  std::map<int, std::vector<int>> ghost_group_bag_;  // group -> grid indexes into ghost_bag_
  std::map<int, BetterMap> ghost_better_equip_;
  std::map<int, GhostInfo> ghost_info_;
  // beast soul
  std::vector<int32_t> beast_soul_lv_list_;
  bool is_open_ = false;
  int beast_soul_select_item_ = 1;
  bool is_upgrade_eff_ = false;
  std::map<int, int> shop_buy_info_;
  int exchange_num_ = 0;
  std::map<int, std::vector<int64_t>> recycle_series_;  // recycle level -> series
  std::optional<int64_t> total_money_, total_point_, total_exp_;
  // blood
  int trump_level_ = 0;
  std::vector<int32_t> blood_level_list_;
  bool has_blood_info_ = false;
  int select_blood_index_ = 1;
  std::optional<std::set<int>> wash_item_cfg_;

  FunOpenCheck fun_open_check_{ViewName::GhostEquipment, {"ghost_equipment_blood"},
                               [this](const std::string&, std::optional<int>) {
                                 return CanShowResult{GetIsOpenBlood(), ""};
                               }};
};
