#pragma once
// ItemData: the bag item model. It keeps every item record the server reports for the bag in
// client grid cells, counts per item id and bind state through the grid key index, the sorted
// lists (all items, equipment, other items), the rune lists, and one coalescing change notifier.
// It also answers the whole client's item questions: configs, names, colours, prices, scores,
// gift contents, kinds and the virtual item of an award. The bag controller is the only writer.
//
// One class over several files: item_data.cpp (grid, lists, counts), item_data_config.cpp
// (config lookups), item_data_kinds.cpp (kind predicates and kind names), item_data_key_index.cpp
// (the grid key index and the suit-position lookups), item_data_rune.cpp (rune and special
// lists), item_data_notify.cpp (the change notifier).
//
// Records: the grid, the index lists, the sorted lists and the rune lists hold the same record
// objects, so a count change is seen through every list at once. Readers hand out the live
// records as const; only the writers change them.
//
// Decisions the tables and the server leave open:
// - A record whose item has no config sorts after every record that has one; records equal in
//   sort key, item id and bind state keep series order. GetCanWearEquipList skips a record
//   without config.
// - The bind state of a record is 1 for is_bind >= 1 and 0 otherwise.
// - An addition to a full bag keeps the record out of the grid, logs its series and item id and
//   reports it through the full-bag hook (the bag controller then asks for the full list again),
//   so the client never silently loses an item the server holds.
// - A full list holding one series twice keeps the first record of that series and logs the rest.
// - Writers given an unknown series do nothing.
// - A change reported while a delivery runs waits until that delivery ends and then follows the
//   normal rules, so every subscriber sees every change in report order; a callback removed
//   during a delivery is not called afterwards; destroying the model cancels a pending delivery.
// - The stone list is never filled: nothing in the bag feeds it, so it reads empty (the
//   equipment workshop's wraith-stone reminder reads it keyed by stone slot, then level).
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "config/core/module_value.h"
#include "config/tables/item_config.h"
#include "config/tables/item_tables.h"
#include "config/core/config_other.h"
#include "config/server/server_rows.h"
#include "game/bag/item_enums.h"
#include "game/shop/shop_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "runtime/models/callback_list.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

using ItemPtr = std::shared_ptr<const ItemRecord>;

// What an item requires: the last condition of each kind, 0 when none.
struct ItemLevel {
  int level = 0;
  int circle = 0;
  int fly_heaven = 0;
  int rebirth = 0;
};

// One list of the bag: records in order and series -> 1-based position.
struct BagSortList {
  std::vector<ItemPtr> data_list;
  std::unordered_map<int64_t, int> index_list;
};

// The grid key index: counts by item id and bind state, records by item id in the order they
// joined, and the number of occupied cells. Members appear on the first update.
struct GridKeyIndex {
  std::optional<std::unordered_map<int, std::array<int64_t, 2>>> IdNum;  // [0] unbound, [1] bound
  std::optional<std::unordered_map<int, std::vector<ItemPtr>>> IdData;
  std::optional<int64_t> Count;
};

// The extra argument of an index handle: the old count ("change") or the old record
// ("extra_change").
using GridKeyExtra = std::variant<std::monostate, int64_t, ItemPtr>;

// One change as subscribers receive it.
struct ItemChange {
  int change_type = 0;  // ITEM_CHANGE_TYPE
  std::optional<int> change_item_id;
  std::optional<int> change_item_index;  // the grid cell
  std::optional<int64_t> series;
  std::optional<int> reason;  // ItemGetType of an addition
  friend bool operator==(const ItemChange&, const ItemChange&) = default;
};

// A gift package: its row and one completed config copy per item of the package (items without
// config left out), with the package's count and bind flag of that item.
struct GiftItemConfig {
  ItemConfigRecord cfg;
  int64_t num = 0;
  int64_t isbind = 0;
};
struct GiftConfig {
  GiftRow row;
  std::vector<GiftItemConfig> item_data;
};

struct EffectConfig;

// The animated preview of an item: the animation and its offsets and scale.
struct InnerResConfig {
  std::string anim_path;
  std::string anim_name;
  double res_posx = 0;
  double res_posy = 0;
  double res_scale = 1;
};

class ItemData : public RunObj, public Singleton<ItemData> {
 public:
  using ItemType = ::ItemType;
  using UseCondition = ::UseCondition;
  using MoneyType = ::MoneyType;
  using ITEM_CHANGE_TYPE = ::ITEM_CHANGE_TYPE;
  using ItemGetType = ::ItemGetType;
  using Bag_Type = ::Bag_Type;
  using GridKeyData = ::GridKeyData;

  // (change type, item id, cell, series, reason); absent values are nothing.
  using ChangeFn = std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                      std::optional<int>)>;

  static constexpr int kRunPriority = 8;

  ItemData();
  ~ItemData() override;
  ItemData(const ItemData&) = delete;
  ItemData& operator=(const ItemData&) = delete;
  void Update(double now_time, double elapse_time) override;

  // ---- writers (the bag controller's message handlers, in message order)
  void SetDataList(const std::vector<ItemRecord>& list);
  void AddOneItem(const ItemRecord& record, int reason = ItemGetType::OtherGetItem);
  void DeleteOneItem(int64_t series);
  void BagItemNumChange(int64_t series, int64_t num);
  void BagItemInfoChange(const ItemRecord& record);
  void SortBagList();

  // The bag controller's answers: the gain animation of an item id, and a record that found no
  // free cell. Unset, they do nothing.
  void SetGetItemHook(std::function<void(int item_id)> hook);
  void SetBagFullHook(std::function<void(const ItemRecord&)> hook);

  // ---- readers (live records; callers must not change them)
  const std::map<int, ItemPtr>& GetBagItemDataList() const { return grid_data_list; }
  const ItemRecord* GetGridData(int cell) const;
  const std::vector<ItemPtr>& GetBagSortItemDataList() const;
  BagSortList GetItemDataList(int bag_type) const;
  const std::vector<ItemPtr>& GetBagAllEquipList();
  const std::vector<ItemPtr>& GetBagEquipList() { return GetBagAllEquipList(); }
  const std::vector<ItemPtr>& GetBagOtherList();
  std::optional<int> GetIndexByList(int bag_type, int64_t series);
  int64_t GetEmptyNum() const;
  int64_t GetItemNumInBagById(int item_id, std::optional<int> bind_type = std::nullopt) const;
  int64_t GetItemDurabilityInBagById(int item_id, std::optional<int> bind_type = std::nullopt) const;
  int64_t GetItemNumInBagByIndex(int cell, std::optional<int> item_id = std::nullopt) const;
  int64_t GetItemNumInBagBySeries(int64_t series) const;
  const ItemRecord* GetItemInBagBySeries(int64_t series) const;
  const ItemRecord* GetItemInBagBySeriesAndItemId(int64_t series, int item_id) const;
  int GetItemIndex(int item_id) const;
  bool GetHasItemInBag(int item_id) const { return GetItemIndex(item_id) >= 0; }
  const ItemRecord* GetOneItem(int item_id) const;
  const ItemRecord* GetItem(int item_id) const { return GetOneItem(item_id); }
  // The records whose config type and sub-type are those of the slot (grid order).
  std::vector<ItemPtr> GetCanWearEquipList(int item_type, int nGodDemonType) const;
  // Records in storage slots (index >= MAX_BAG_COUNT), keyed by index - MAX_BAG_COUNT.
  std::map<int, ItemPtr> GetStorgeItemDataList() const;
  struct BagSortTables {
    std::map<int, double> bagSortTbale;      // item id -> sort key
    std::map<int, double> bagSortTypeTable;  // item type -> sort key
  };
  const BagSortTables& GetBagSortList() const { return sort_tables_; }
  // The records of a map in bag order under consecutive keys from `first_key`. With `rebuild`
  // (the bag only) the grid key index is rebuilt from the new order.
  static std::map<int, ItemPtr> GetItemSortByItemTable(const std::map<int, ItemPtr>& items, int first_key = 0,
                                                       bool rebuild = false);

  // ---- grid key index
  // Handles: "Init", "" (as "add"), "add", "delete", "change" (extra: old count),
  // "extra_change" (extra: old record). Unknown handles change nothing.
  void HandleGridKeyData(std::string_view handle, const ItemPtr& item = nullptr, const GridKeyExtra& extra = {});
  using IdNumTbl = std::unordered_map<int, std::array<int64_t, 2>>;
  using IdDataTbl = std::unordered_map<int, std::vector<ItemPtr>>;
  static void HandleItemKeyTblIdNum(std::string_view handle, IdNumTbl& tbl, const ItemPtr& item,
                                    const GridKeyExtra& extra);
  static void HandleItemKeyTblIdData(std::string_view handle, IdDataTbl& tbl, const ItemPtr& item,
                                     const GridKeyExtra& extra);
  static int64_t HandleItemKeyTblCount(std::string_view handle, int64_t count);
  static void HandleIdNumTbl(IdNumTbl& tbl, const ItemRecord& item, bool subtract);
  static int BindState(const ItemRecord& r) { return r.is_bind >= 1 ? 1 : 0; }
  const GridKeyIndex& grid_key_data_list() const { return grid_key_data_list_; }

  // ---- change notifier
  // Registration by the shared function object: the same object twice is one registration,
  // and once its owner drops it it is never called again.
  // The registration functions are defined in the source file, so the callback list's code is
  // compiled there once and not in every file that registers a callback.
  CallbackHandle NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn);
  void UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn);
  void UnNotifyDataChangeCallBack(CallbackHandle h);
  size_t DataChangeCallbackCount() const;
  void NoticeItemChange(int change_type, std::optional<int> item_id = std::nullopt,
                        std::optional<int> cell = std::nullopt, std::optional<int64_t> series = std::nullopt,
                        std::optional<int> reason = std::nullopt);
  // Item configs are local tables: these accept a callback and never call it.
  static void NotifyItemConfigCallBack(const std::function<void()>&) {}
  static void UnNotifyItemConfigCallBack(const std::function<void()>&) {}
  const std::optional<ItemChange>& item_data_query_t() const { return item_data_query_t_; }
  bool IsDeliveryPending() const { return item_data_query_timer.pending(); }

  // ---- config lookups
  // The completed config of an item (id 0 with an award type above 0: that award's virtual
  // item); null for none. One object per id for the model's life, read-only to callers; its
  // description follows the role's current profession.
  const ItemConfigRecord* GetItemConfig(int item_id, int item_type = 0);
  static const ItemConfigRecord* Config(int item_id, int item_type = 0) {
    return Instance ? Instance->GetItemConfig(item_id, item_type) : nullptr;
  }
  static std::optional<ItemConfigRecord> GetExpenseItemConfig(int item_id);
  std::optional<GiftConfig> GetGiftConfig(int gift_id);
  // A gift row with the completed config copies of its items.
  GiftConfig CompleteGift(int gift_id, const GiftRow& row);
  // Item big type (GameEnum ITEM_BIGTYPE_*) -> the generated item table.
  static std::map<int, ModuleValue> GetItemAllConfig();
  std::string GetItemName(int item_id, const ItemRecord* equip = nullptr, bool marked_up = false,
                          int font_size = 20);
  std::string GetItemNameCommon(int item_id, int award_type);
  C3b GetItemColor(int item_id, int item_type = 0);
  int64_t GetItemSellPrice(int item_id);
  int64_t GetItemRecycleGet(int item_id);
  int64_t GetItemScore(int item_id);
  int64_t GetItemScore(const ItemRecord& record) { return GetItemScore(record.item_id); }
  static int64_t GetBabyItemScore(const ItemRecord&) { return 0; }
  // A description that may differ by profession (texts for professions 1, 2, 3).
  using ProfDesc = std::variant<std::string, std::vector<std::string>>;
  // The text for the role's profession (1 without a role model); "空！" when the list has none.
  static std::string ProfText(const ProfDesc& desc);
  // Every row whose `desc` (a ProfDesc) is a list gets the role's profession's text, in place;
  // the same list is returned.
  template <class Row>
  static std::vector<Row>& DealItemDes(std::vector<Row>& rows) {
    for (Row& r : rows)
      if (!std::holds_alternative<std::string>(r.desc)) r.desc = ProfText(r.desc);
    return rows;
  }
  static std::optional<ItemConfigRecord> CreateItemBaseVo(const ItemConfigRecord* row);
  static bool OpenViewByCfg(std::string_view cfg);
  static std::string GetEquipTypeName(int sub_type);
  static std::optional<int> GetEquipQualityPercent(int quality);
  static std::optional<int> GetEquipQualityAddPercent(int quality);
  static std::optional<int> GetEquipStrengthPercent(int strength_level);
  static bool IsCompose(int) { return false; }
  static bool GetIsTransferStone(int item_id) { return item_id >= 500 && item_id <= 502; }
  static bool GetIsStuff(int type) { return type == ItemType::itFunctionItem || type == ItemType::itIllstrated; }
  static bool GetIsDrug(int type) { return type == ItemType::itFastMedicaments || type == ItemType::itMedicaments; }
  // The item that stands for an award type (a currency or other virtual award).
  static std::optional<int> GetVirtualItemId(int award_type);

  // ---- display lookups (item_data_show.cpp)
  // Fall_Priority_Type of a drop: Equip, Item, or other for no item.
  static int GetFallPriority(int item_id, int item_type);
  // Whether a dropped item shows its light pillar; the threshold is kept per open-server day.
  bool IsShowFallItemEffect(const ItemConfigRecord* row);
  // (effect id, source): both tables are empty, so always (0, 0).
  static std::pair<int, int> GetSpecialEffectIdByItemID(int item_id);
  // The animated preview of an item; the defaults for no item or no matching row.
  InnerResConfig GetInnerResConfig(std::optional<int> item_id);
  static bool CanShowInnerResItemType(int type);
  static std::pair<bool, config_other::InnerRes> GetGodWeaponEquipResId(int item_id);
  static std::pair<bool, config_other::InnerRes> GetGodDressEquipResId(int item_id);
  // The mall's quick-buy offers of one QuickBuyType, built once from shop 2; empty for none.
  const std::vector<ShopCfgRow>& GetQuickBuyListByType(int kind);
  // A gift's rewards, else a random box's first reward; nothing for neither.
  std::optional<std::vector<AwardEntry>> GetShowListAttr(std::optional<int> item_id);
  struct FallEffectThreshold {
    int openDay = 0;
    int quality = 0;
  };
  const std::optional<FallEffectThreshold>& fall_item_eff_qua_show() const { return fall_item_eff_qua_show_; }
  // The effect table the pillar rule reads: the shipped one, taken at first use, unless set.
  void SetEffectConfig(std::shared_ptr<const EffectConfig> cfg);

  // ---- kinds (an id without config belongs to no kind)
  static bool GetIsEquip(int item_id);
  static bool GetIsEquip(const ItemConfigRecord* row);
  static bool GetIsEquipType(int type) { return type <= ItemType::equipMaxType; }
  static bool GetIsBaseEquipType(int type) { return type <= ItemType::itBaseEquip; }
  static bool GetIsNormalEquipType(int type) { return type <= ItemType::itNormalEquip3; }
  bool GetIsNormalRedEquipType(int item_id);
  static bool IsCircleEquip(int item_id);
  static bool IsCircleEquip(const ItemConfigRecord* row);
  static bool IsBaseCircleEquip(int item_id);
  static bool IsBaseCircleEquip(const ItemConfigRecord* row);
  static bool GetIsItemEquip(const ItemConfigRecord* row);
  static bool GetIsNoPuckUpEquipType(int type);
  static bool GetIsExtraEquipment(int type) {
    return type == ItemType::itExtraWeapon || type == ItemType::itExtraDress;
  }
  static bool GetIsRideEquipType(int type) {
    return type >= ItemType::itRideEquipArmor && type <= ItemType::itRideEquipShoe;
  }
  static bool GetIsWingEquip(int item_id);
  static bool GetIsWingEquipType(int type) { return type == ItemType::itWingEquipFeather; }
  static bool GetIsWingEquipItems(int item_id);
  static bool GetIsYueLingEquipItems(int item_id);
  static bool GetIsMythEquipItems(int item_id);
  static bool GetIsSXEquipItems(int item_id);
  bool GetIsFlyUpEquip(int item_id);
  bool GetIsLunHuiEquip(int item_id);
  static bool GetIsGhostEquip(int item_id);
  bool GetIsBeastSoulEquip(int item_id);
  bool GetIsGodEquip(int item_id);
  bool GetIsSpecialGodEquip(int item_id);
  static bool GetIsZodiacEquip(int item_id);
  static bool GetIsZhuXianEquip(int item_id);
  static bool GetIsCollectEquip(int item_id);
  static bool GetIsMilitaryTailEquip(int item_id);
  static bool GetIsBabyEquipType(int type) { return type == ItemType::itBabyEquip; }
  static bool GetIsPetEquip(int item_id);
  static bool GetIsJunLingEquip(int item_id);
  static bool GetIsGuanYinEquip(int item_id);
  static bool IsSiShengEquip(std::optional<int> item_id, std::optional<int> type = std::nullopt);
  static bool IsSiShengZQEquip(int item_id);
  static bool GetIsTeJieEquip(int item_id);
  static bool GetIsHongMoEquip(int item_id);
  static bool GetIsQiDaoEquip(int item_id);
  static bool GetIsLongHuangEquip(int item_id);
  static bool GetIsMagicSpriteEquip(int item_id);
  static bool GetIsLegendItemEquip(int item_id);
  static bool IsHuaShenItemEquip(std::optional<int> item_id, std::optional<int> type = std::nullopt);
  static bool IsXianjian(int item_id, const ItemConfigRecord* row = nullptr);
  // ---- use and wear conditions (item_data_cond.cpp). A row without a condition list is worn
  // or used by nobody; an empty list is met by every role.
  static bool IsEnoughEquipCond(int item_id);
  static bool IsEnoughUseCond(const ItemRecord* record);
  static ItemLevel GetItemLevel(int item_id);
  static bool GetIsCanRecycle(int item_id);
  static bool CanUseItemType(int type);
  template <class List>
  static List GetItemByJob(const List& list, int job) {
    List out;
    for (const auto& e : list)
      if (!e.job || *e.job == job) out.push_back(e);
    return out;
  }
  bool GetIsHasQuickUseItem() const;
  static bool IsThreeCountriesEquip(int item_id);
  static bool IsThreeCountriesEquip(const ItemConfigRecord* row);
  static bool IsSecretCollectionEquip(int item_id);
  bool GetGmTuLongEquip(int item_id);
  static bool GetIsFourInagesItems(int item_id);
  static bool GetIsZhanLingLifeStone(int item_id);
  static bool GetIsXinfa(int item_id);
  static bool GetIsSpiritHorvruxes(int item_id);
  static bool GetIsSpiritEquip(int) { return false; }
  bool GetIsArtifactEquip(int item_id);
  static bool GetIsLittleElementRuneEquip(int item_id);
  static bool GetIsBigElementRuneEquip(int item_id);
  static bool GetIsTargetElementRuneEquip(int item_id, int series);
  static bool GetIsKillEffect(int item_id);
  bool GetIsSkillItem(int item_id);
  bool GetIsGemItem(int item_id);
  static bool IsBabyGem(int item_id);
  static bool GetIsPanacea(int) { return false; }
  bool GetIsGiftItem(int item_id) const {
    return (item_id >= 3050 && item_id <= 3100) || (item_id >= 3106 && item_id <= 3110);
  }
  static bool GetIsHuaShen(int item_id) { return item_id >= 7818 && item_id <= 7823; }
  static bool GetSword(int item_id) { return item_id == 8153; }
  static bool GetIsMagicFeatherItem(int item_id);
  static bool GetIsTitleItem(int item_id);
  static bool GetIsMagicPetItem(int item_id);
  static bool GetIsGragonSoulEffectEquip(int item_id);
  static bool GetIsMagicMarsItem(int item_id);
  // Circle tier 0..3 of an equipment type.
  static int GetEquipCircleLevel(int item_id);
  static int GetEquipCircleLevel(const ItemConfigRecord* row);
  // First and last worn slot of the set a plain equipment type is worn in.
  std::optional<std::pair<int, int>> GetIsNormalRedEquipAllPos(int item_id);
  static std::string GetItemTypeName(int type, int sub_type);
  static std::string GetConsignmentTypeName(int type);
  static std::string GetItemElementTypeName(int type, int sub_type);
  static std::string GetGragonSoulTypeName(int item_id);
  static std::string GetPetsEquipTypeName(int item_id);
  static std::string GetIdentifyTreasureTypeName(int item_id);
  static std::string GetSwordTwoTypeName(int) { return {}; }
  static std::string GetSwordTwinTypeName(int) { return {}; }
  // god-field equipment and the blue-dragon level
  static bool IsGodFieldEquip(int item_id);
  static bool IsGodFieldPet(int item_id);
  static int GetQingLongLv(int item_id);

  // ---- suit-position lookups: (suit constant, first position, last position) of the range
  // holding a worn position; nothing when none does.
  struct SuitRange {
    int suit = 0;
    int first = 0;
    int last = 0;
    friend bool operator==(const SuitRange&, const SuitRange&) = default;
  };
  static std::optional<SuitRange> GetHuaShenSuitTypeByPos(int pos);
  static std::optional<SuitRange> GetXianYuSuitTypeByPos(int pos);
  static std::optional<SuitRange> GetWingSuitTypeByPos(int pos);
  static std::optional<SuitRange> GetMoonElfSuitTypeByPos(int pos);
  static std::optional<SuitRange> GetMythEraSuitTypeByPos(int pos);
  static std::optional<SuitRange> GetSXSuitTypeByPos(int pos);
  static std::optional<int> GetHuaShenTypeByPos(int pos);

  // ---- rune and special lists
  const std::map<int, std::vector<ItemPtr>>& GetBagRuneList() const { return rune_list; }
  std::vector<ItemPtr> GetBagRuneListByType(int series, bool need_split = false) const;
  std::vector<ItemPtr> GetBagSmallRuneListByType(int series) const;
  std::vector<ItemPtr> GetBagBigRuneListByType(int series) const;
  const std::vector<ItemPtr>& GetRuneIdentifyList() const { return rune_identify_list; }
  static std::vector<ItemPtr> GetRuneAttrDataBySeries(int) { return {}; }
  const std::map<int, std::map<int, int64_t>>& GetBagStoneList() const { return stone_list; }
  std::vector<ItemPtr> GetGhostEquip() const;
  int GetGhostEQBySIdxAndQuality(int suit, int quality) const;
  std::vector<int> GetAllGem() const;
  std::map<int, ItemPtr> GetFootPrintList() const;
  std::map<int, ItemPtr> GetFashionPrintList() const;
  std::map<int, int> GetBagFourInagesItems() const;
  std::map<int, int> GetBagWingEquipItem() const;
  std::map<int, int> GetBagYuJianItems() const;
  std::map<int, int> GetBagGuanYinItems() const;
  std::map<int, int> GetBagTeJieItems() const;
  std::map<int, int> GetBagHongMoItems() const;
  std::map<int, int> GetBagQiDaoItems() const;
  bool GetIsHaveWashAttrByItemId(int item_id) const;
  static std::vector<ItemPtr> GetPanaceaItems() { return {}; }
  // Upkeep, called by the writers.
  void InitBagStoneList();
  void InitBagRuneList();
  void InitBagRuneIdentifyList();
  void ChangeBagStoneListByItemID(int, int64_t, std::string_view) {}
  void ChangeBagRuneList(const ItemPtr& record, bool is_add, std::optional<int64_t> count = std::nullopt);
  void ChangeBagRuneIdentifyList(const ItemPtr& record, bool is_add, std::optional<int64_t> count = std::nullopt);
  // A rune is unidentified when it is a little rune (137) whose smith_1 is 0.
  static bool IsUnidentifiedRune(const ItemRecord& r);

 private:
  // The display lookups' caches: the pillar threshold of one open-server day, the quick-buy
  // lists and the random-box map (both built once).
  std::optional<FallEffectThreshold> fall_item_eff_qua_show_;
  std::shared_ptr<const EffectConfig> effect_cfg_;
  std::optional<std::map<int, std::vector<ShopCfgRow>>> quick_buy_list_;
  std::optional<std::map<int, AwardEntry>> randomItemList_;
  struct CachedConfig {
    std::unique_ptr<ItemConfigRecord> cfg;
    int desc_prof = 0;  // the profession the description was taken for
  };
  // Every record the model holds was made by its writers as a non-const object (the lists only
  // hand it out as const), so the writers may change it through this.
  ItemRecord& Mutable(const ItemPtr& p) const { return const_cast<ItemRecord&>(*p); }
  std::optional<int> CellOfSeries(int64_t series) const;
  void HandleSortItemDataList();  // the All list now, the others stale
  void RebuildSplitLists();
  double SortKey(const ItemRecord& r, bool& has_config) const;
  template <class Pred>
  std::vector<ItemPtr> Records(Pred pred) const;
  std::map<int, int> FamilyCounts(std::initializer_list<int> types) const;
  // The records of one rune series that `keep` accepts (all without it), in list order.
  std::vector<ItemPtr> SeriesRunes(int series, bool (*keep)(const ItemRecord&)) const;
  std::map<int, ItemPtr> RecordsOfIds(const std::vector<int>& ids) const;
  void FillDerived(ItemConfigRecord& cfg);
  static int RoleProf();
  // notifier
  void Report(const ItemChange& c);
  void Deliver(const ItemChange& c);
  void DrainDeferred();
  void OnDeliveryTimer();

  std::map<int, ItemPtr> grid_data_list;
  GridKeyIndex grid_key_data_list_;
  std::map<int, BagSortList> sort_itemdata_list;
  bool is_refresh_dirty = false;
  BagSortTables sort_tables_;

  std::map<int, std::vector<ItemPtr>> rune_list;
  std::vector<ItemPtr> rune_identify_list;
  std::map<int, std::map<int, int64_t>> stone_list;

  std::unordered_map<int, CachedConfig> m_item_main_cfg;

  CallbackList<int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>> callbacks_;
  std::optional<ItemChange> item_data_query_t_;
  ScopedQuest item_data_query_timer;
  bool delivering_ = false;
  std::vector<ItemChange> deferred_;

  std::function<void(int)> get_item_hook_;
  std::function<void(const ItemRecord&)> bag_full_hook_;
};

template <class Pred>
std::vector<ItemPtr> ItemData::Records(Pred pred) const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, p] : grid_data_list)
    if (pred(*p, Config(p->item_id))) out.push_back(p);
  return out;
}
