#pragma once
// BagData: everything around the bag that is not the bag grid: the storage (pages of cells, its
// money and its password lock state), the device settings of the bag (quick-save, the bag
// shop's auto-buy ticks), the tidy cooldown, the bag shop's goods and the counting questions
// other features ask of the bag. The recycle side (settings words, judging, the recycle list
// and automatic recycling) is the same class, in bag_data_recycle.cpp.
//
// Decisions the server and the tables leave open:
// - A storage list longer than a page keeps the first StroagePageCount records and logs the
//   rest; a page outside 1..nDepotPages is logged and ignored.
// - A stored auto-buy value that is not a number reads as a first run (with a log line).
// - The protection row of a bag shop item (the auto-buy index) is its row in store 1: the index
//   is the row's place from 1, isAutoBuy the row's.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/bag_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "game/common/common_struct.h"
#include "runtime/timer_quest.h"

// Cells of one storage page (rows × columns of BagConfig; 1 before the table has loaded).
int StroagePageCount();

struct LOCK_OP_ID {
  enum : int { OP_UNLOCK = 1, OP_LOCK = 2, OP_SET_LOCK = 3, OP_CHG_LOCK = 4, OP_DEL_LOCK = 5 };
};
struct LOCKSTATEID {
  enum : int { NOT_LOCKED = 0, UNLOCKED = 1, LOCKED = 2 };
};
struct DEPOT_TYPE {
  enum : int { DEPOT_NORMAL1 = 0, DEPOT_VIP1 = 1, DEPOT_VIP2 = 2, DEPOTMAX = 3 };
};
struct BAGVIEWSIZE {
  enum : int { BAG_WIDTH = 0, BAG_HEIGHT = 0, SHOP_WIDTH = 300, SHOP_HEIGHT = 490, STORAGE_WIDTH = 398 };
};
struct BAGSHOPAUTOBUYFLAG {
  enum : int { NOT_AUTO_BUY = 0, AUTO_BUY = 1 };
};
struct QUCIK_SAVE {
  enum : int { NO = 0, YES = 1 };
};
struct AUTO_RECYCLE_TYPE {
  enum : int { NORMAL = 1, XUANWU = 2 };
};

class BagData : public Singleton<BagData> {
 public:
  static constexpr int OpenAutoRecycleBit = 30;
  static constexpr int PAGE_LEN = 10000;
  static constexpr int AREA_LEN = 100;
  static constexpr int TYPE_LEN = 10000;
  static constexpr int DEMONTYPE_LEN = 1000;
  static constexpr int kAutoBuyTicks = 32;
  static constexpr double kCleanupCd = 5;
  static constexpr double kAutoRecycleFirstDelay = 1;
  static constexpr double kAutoRecycleNextDelay = 0.3;
  static constexpr size_t kAutoRecyclePass = 50;

  using Page = std::map<int, ItemRecord>;  // cell (from 1) -> record

  BagData();
  ~BagData();
  BagData(const BagData&) = delete;
  BagData& operator=(const BagData&) = delete;

  // ---- storage pages
  int DepotPages() const { return static_cast<int>(Pages().size()); }
  void AddStorageList(int storage_id, const std::vector<ItemRecord>& records);
  void SortStorageList();
  void AddOneStorageItem(int storage_id, const ItemRecord& item, int cell);
  void DelOneStorageItem(int page, int cell);
  int GetStorageItemChangeCountIndex(int page, int64_t series, int64_t num);
  int GetStorageItemIndexBySeries(int page, int64_t series) const;
  const ItemRecord* GetStorageItem(int page, int cell) const;
  std::map<int, const ItemRecord*> GetStorageList() const;
  std::pair<int, int> GetOneEmptyStorage() const;
  // The first free cell of one page, or -1 (a missing page: -1).
  int GetOneEmptyCellOfPage(int page) const;
  void SetStorageCurPageIndex(int page) { storage_cur_page_index = page; }
  int GetStorageCurPageIndex() const { return storage_cur_page_index; }
  void SetStorageLockType(int state) { storage_lock_type = state; }
  int GetStorageLockType() const { return storage_lock_type; }
  void SetStorageGoldNum(int64_t v) { storage_gold_num = v; }
  void SetStorageCoinNum(int64_t v) { storage_coin_num = v; }
  int64_t GetStorageGoldNum() const { return storage_gold_num; }
  int64_t GetStorageCoinNum() const { return storage_coin_num; }
  int64_t GetStorageCanSaveMoney(int money_kind) const;

  // ---- settings
  void SetQuickSave(std::optional<bool> flag);
  bool GetQuickSave();
  double SetCleanupCdEndTime();
  double GetCleanupCdEndTime() const { return cleanup_cd_end_time; }
  bool GetCleanupCdIsEnd() const;
  void LoadAutoBuyRecordTab();
  void SaveAutoBuyRecordTab();
  int GetAutoBuyRecordVal(int index) const;
  void SetAutoBuyRecordVal(int index, int tick);
  bool GetCanAutoBuyByItemID(int item_id) const;
  void SetAutoBuyRecordValByItemID(int item_id, int tick);
  void AutoBuyBagShopItem(int item_id);
  std::vector<NPCStoreItemRow> SelectBagShopItem() const;
  // The same rows with their place in the store table (from 1), the number of their
  // automatic-buy entry.
  std::vector<std::pair<int, NPCStoreItemRow>> SelectBagShopItemPlaces() const;
  const std::vector<int>& auto_buy_record_tab() const { return auto_buy_record_tab_; }

  // ---- bag counting
  int getEQCountByRange(const std::vector<int>& item_ids) const;
  int getEQCountByLevel(std::pair<int, int> range) const;
  int getEQCountByLevelAndType(std::pair<int, int> circle_level, int item_type) const;
  struct MergeEntry {
    std::vector<int64_t> tab;
    int count = 0;
  };
  std::vector<MergeEntry> GetCanMergeItemTab() const;
  std::pair<std::optional<int64_t>, const ItemRecord*> getItemInfo(int item_id) const;

  // ---- recycle side (bag_data_recycle.cpp)
  struct AreaData {
    const RecycleAreaRow* area_cfg = nullptr;
    struct Box {
      RecycleBoxRow row;
      int page_index = 0;
      int count_index = 0;
    };
    std::vector<Box> area_list;
  };
  using SettingPageData = std::map<int, std::map<int, AreaData>>;  // page -> area -> data

  void InitRecycleEquipAwardData();
  void InitRecycleSettingAreaData();
  void InitRecycleSettingData();
  const RecycleAreaRow* GetSettingAreaCfg(int page, int area) const;
  const SettingPageData& GetSettingPageData() const {
    EnsureRecycleCfg();
    return recycle_setting_data;
  }
  int GetMaxPage() const;
  std::pair<const RecycleAreaRow*, const AreaData::Box*> GetSettingDataByParm(int page, int position) const;
  const RecycleGradeRow* GetRecycleRewardInfo(const ItemConfigRecord* cfg) const;
  bool IsRecycleItem(int item_id) const;
  const std::vector<int64_t>& GetRecycleTaskList() const { return recycleTaskList; }
  void SetRecycleTaskList(const std::vector<int64_t>& task_list) { recycleTaskList = task_list; }
  // One word per page from page 1 to the last page the settings hold; bits beyond a page's
  // boxes come back as they were sent.
  std::vector<uint64_t> GetRecycleSettingData() const;
  std::optional<int> GetRecycleSettingBoxData(int page, int position) const;
  std::optional<int> GetRecycleSelectFlag(int position) const;
  void ResetRecycleBagList(bool flag) { resetRecycleBagFlag = flag; }
  bool GetResetRecycleBagFlag() const { return resetRecycleBagFlag; }
  struct RecycleLists {
    const std::vector<ItemRecord>& bag_list;              // position q is bag_list[q - 1]
    const std::map<int64_t, RecycleGradeRow>& award_list;  // series -> reward
    std::map<int, int>& select_list;                       // position -> 1
  };
  RecycleLists GetRecycleBagListData();
  void SetRecycleSettingList(const std::vector<uint64_t>& setting_list);
  void ChangeRecycleSetting(int page, int position, int flag);
  void HandleSettingEquipData(int page, int position, int flag, bool change_select);
  void AutoRecycleItem(int64_t series, int item_id);
  struct AutoRecycleIndex {
    int64_t word = 0;
    int normal = 1;
    int xuanwu = 1;
  };
  AutoRecycleIndex GetAutoRecycleBoxIndex();
  void SetAutoRecycleBoxIndex(std::optional<int> normal, std::optional<int> xuanwu, std::optional<bool> open);
  bool IsOpenAutoRecycle() const { return auto_recycle_flag; }
  bool IntegrationJudge(int item_id) const;
  enum HandleJudgeType : int { AUTO_RECYCLE = 1, RECYCLE_LIST = 2 };
  void IntegrationHandleJudge(HandleJudgeType kind);
  size_t AutoRecycleQueueSize() const { return record_list.size(); }
  // The switch and the privilege, asked again when a queued entry is judged. Unset: the
  // privilege is taken as bought.
  void SetPrivilegeCheck(std::function<bool()> fn) { privilege_check_ = std::move(fn); }

 private:
  struct Touched;
  bool PrivilegeBought() const { return !privilege_check_ || privilege_check_(); }
  // Touched entries of the open recycle list take the maps' answer after a box changed.
  void UpdatePreselection(const RecycleAreaRow& area, const AreaData::Box& box, const Touched& touched);
  // Writes one box's state into the lookup maps and notes what it touched.
  void ApplyBox(const RecycleAreaRow& area, const AreaData::Box& box, int state, Touched& touched);
  void ScheduleAutoRecycle(double delay);
  const ItemRecord* StorageCell(int page, int cell) const;
  Page* StoragePage(int page);

  // storage and settings
  // The storage pages, as many as BagConfig's depot pages: sized at their first use, so the boot
  // does not read the table.
  std::vector<Page>& Pages() const;
  mutable std::vector<Page> storage_list;
  int storage_cur_page_index = 1;
  int storage_lock_type = LOCKSTATEID::NOT_LOCKED;
  int64_t storage_gold_num = 0;
  int64_t storage_coin_num = 0;
  double cleanup_cd_end_time = 0;
  std::optional<int> quick_save;
  std::vector<int> auto_buy_record_tab_;

  // recycle side
  bool auto_recycle_flag = false;
  bool resetRecycleBagFlag = true;
  std::map<int, std::map<int, int>> setting_equip_data;     // type key -> grade -> 1
  std::map<int, std::map<int, int>> recycleSettingList;     // page -> position -> 0 or 1
  std::map<int, int> setting_equip_id_data;                 // item id -> 1
  std::map<int, std::map<int, int>> setting_job_data;       // type key -> job -> 1
  std::map<int, uint64_t> setting_extra_bits;               // page -> bits beyond its boxes, as sent
  std::map<int, std::string> recycle_equip_data;            // item type -> grade-list name
  std::map<int, std::map<int, const RecycleAreaRow*>> setting_area_data;
  SettingPageData recycle_setting_data;
  std::vector<int64_t> recycleTaskList;
  std::vector<ItemRecord> recycleBagList;
  std::map<int64_t, RecycleGradeRow> recycleAwardList;
  std::map<int, int> recycleSelectList;
  struct QueueEntry {
    int64_t series = 0;
    int item_id = 0;
  };
  std::vector<QueueEntry> record_list;
  ScopedQuest delayTimer;
  std::function<bool()> privilege_check_;
  // Builds the recycle side's lists (the three Init functions above) at the first call that reads
  // them: the boot reads no recycle table.
  void EnsureRecycleCfg() const;
  bool recycle_cfg_read_ = false;
  // The tables the recycle side was built from (kept alive while they are read).
  std::shared_ptr<const EquipRecycleTable> recycle_cfg_;
  std::shared_ptr<const EquipRecycleSetTable> recycle_set_cfg_;
};
