#pragma once
// BagCtrl: the controller of the bag and the storage. It makes the bag item model, the storage
// and settings model and the worn-equipment model (in that order), answers the bag's server
// messages, sends the bag's requests, keeps the bag window in step with every item change and
// runs the get-item fly.
//
// Decisions the server leaves open:
// - A bag list in several pages is put together here: the pages of one list are kept and the
//   last page hands the handler every record. A page out of order, a new page 1, a page number
//   outside 1..nAllPage or an absurd page count drops the kept pages with a log line.
// - A storage addition takes the first free cell of the page the server names, never a taken
//   one; with none free it is logged and that page asked for again.
// - A bag addition that finds no free cell asks for the whole bag again, once until the next
//   full list arrives.
// - A recycle of more than maxRecycleCount pieces goes out in several requests, each counting
//   its own list.
// - Storage passwords are never logged; their dump is masked.
// - There is no experience-ball use here: nothing defines when a ball counts as full.
// - A full bag list recounts the chat decorations' red dots only; the shape-shift model, which
//   would recount its own after it, does not exist yet.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "protocol/bag_msg.h"
#include "protocol/recycle_msg.h"
#include "protocol/storage_msg.h"
#include "runtime/runner.h"
#include "runtime/view/view_value.h"

class ItemData;
class BagData;
class EquipData;
class RandomSource;
struct ItemRecord;
class BagView;
class RecycleView;
class RecycleSettingView;
class ItemGiftView;
class StorageMoneyView;
class XuiBaseView;

class BagCtrl : public BaseController, public RunObj, public Singleton<BagCtrl> {
 public:
  static constexpr int kRunPriority = 8;
  static constexpr size_t kFlyQueue = 12;
  static constexpr double kFlyGap = 0.06;
  static constexpr int kMaxBagPages = 64;

  BagCtrl();
  ~BagCtrl() override;

  ItemData& item_data() { return *item_data_; }
  BagData& bag_data() { return *bag_data_; }
  EquipData& equip_data() { return *equip_data_; }
  BagView* bag_view() const { return bag_view_.get(); }
  RecycleView* recycle_view() const { return recycle_view_.get(); }
  RecycleSettingView* recycle_setting_view() const { return recycle_setting_view_.get(); }
  ItemGiftView* item_gift_view() const { return item_gift_view_.get(); }
  StorageMoneyView* storage_money_view() const { return storage_money_view_.get(); }
  // A storage dialog by its StorageViews name, or null.
  XuiBaseView* storage_view(const std::string& name) const;

  void RecvMainInfoCallBack();
  void ItemDataChangeCallback(int change_type, std::optional<int> item_id, std::optional<int> grid_index,
                              std::optional<int64_t> series, std::optional<int> reason);
  bool StorageIsOpen() const;
  void CloseAllBagView();
  void OpenStorageMoneyView();
  void OpenBagLeft(const std::string& name, const ViewValue& data);

  // ---- requests
  static void SendUseItem(int64_t series, int is_hero = 0, int64_t num = 1, const std::string& target_role_name = "",
                          int64_t param = 0);
  static void SendGetBagListReq();
  static void SendItemConfigReq(const std::vector<int32_t>& item_list);
  static void SendDeleteItem(int64_t series);
  static void SendDeleteLastItem(int item_id, int64_t item_count);
  static void SendSplitItem(int64_t series, int64_t split_num);
  static void SendMergeItem(int64_t source_series, int64_t target_series);
  static void OnArrangeItemList(int64_t series = 0);
  static void SendGetExpandBagCost(int expand_num);
  static void SendExpandBagReq(int expand_num);
  static void SendFillSourceReq(int64_t drugs_series, int64_t source_series);
  static void SendDiscardGoldReq(int64_t num);
  static void SendGetCanUpEquipReq();
  static void SendUsePerfectStrengthenTalisman(int64_t equip_series, int64_t talisman_series, int equip_pos);
  static void SendBuyBagShopItem(int item_id);
  static void SendStorageListReq(int storage_id);
  static void SendMoveItemToStorageFromBag(int storage_id, int64_t item_series);
  static void SendMoveItemToBagFromStorage(int storage_id, int64_t item_series);
  static void SendRemoveStorageItem(int storage_id, int64_t item_series);
  static void SendStorageRentInfoReq();
  static void SendStorageLockReq(int req_type, const std::string& password = "", const std::string& n_password = "");
  static void SendStorageLockTypeReq();
  static void SendStorageMoneyReq(int type, int money_type, int64_t money_num);
  static void SendStorageBuyCell(int cell_id);
  static void EquipRecycle(int64_t recycle_count, const std::vector<int64_t>& equip_t);
  static void OnCSUseItemGift(int item_id, int index, std::optional<int> nCount = std::nullopt);
  static void SendSetRecycleData(int64_t value);
  static void CSRecycleSettingInfo(const std::vector<uint64_t>& setting_data);
  // The storage lock operations.
  static void SendStorageTempUnlockReq(const std::string& password);
  static void SendStorageRecoveryLockReq();
  static void SendStorageSetLockReq(const std::string& password);
  static void SendStorageChangeLockReq(const std::string& password, const std::string& n_password);
  static void SendStorageDelLockReq(const std::string& password);

  // ---- recycle and gift flows
  void OpenRecycleView();
  void ChangeRecycleSetting(int page, int index, int flag);
  void SaveRecycleSettingData();
  void OnOpenItemGiftView(int item_id);
  // The gift window's item (the one OnOpenItemGiftView last set).
  std::optional<int> item_gift_id() const { return item_gift_id_; }

  // ---- get-item fly
  void PlayAnimationOnGetItem(int item_id);
  void Update(double now_time, double elapse_time) override;
  void StartFlyItem(int item_id);
  const std::deque<int>& animation_item_queue() const { return animation_item_queue_; }
  int flies_started() const { return flies_started_; }
  // Where the trail's control point comes from; tests seed it.
  RandomSource& fly_random();

  int init_page = 1;
  int init_index = 3;

  // The VIP privilege that automatic recycling needs, as the VIP model answers it; not bought
  // while there is no VIP model.
  bool IsBuyPrivilege() const;

 private:
  void RegisterAllProtocols();
  void OnRoleBagItemList(const SCRoleBagItemList& msg);
  void OnItemConfig(const SCItemConfig& msg);
  void OnDeleteOneItem(const SCDeleteOneItem& msg);
  void OnAddOneItemToBag(const SCAddOneItemToBag& msg);
  void OnItemChangeNum(const SCItemChangeNum& msg);
  void OnMergeItemResult(const SCMergeItemResult& msg);
  void OnStorageList(const SCStorageList& msg);
  void OnStorageAddItem(const SCStorageAddItem& msg);
  void OnStorageRemoveItem(const SCStorageRemoveItem& msg);
  void OnStorageDeadline(const SCStorageDeadline& msg);
  void OnStoragRentInfo(const SCStoragRentInfo& msg);
  void OnStoragItemNumchange(const SCStoragItemNumchange& msg);
  void OnStoragLockType(const SCStoragLockType& msg);
  void SCStoragMoney(const ::SCStoragMoney& msg);
  void OnSCRecycleTaskInfo(const SCRecycleTaskInfo& msg);
  void OnSCRecycleSettingInfo(const SCRecycleSettingInfo& msg);
  void OnOneItemInfoChange(const SCOneItemInfoChange& msg);
  void OnWornEquipList(const SCWornEquipList& msg);
  void OnWornEquipChange(const SCWornEquipChange& msg);
  void OnBagFull(const ItemRecord& record);
  void DropKeptPages(const char* why);

  std::unique_ptr<ItemData> item_data_;
  std::unique_ptr<BagData> bag_data_;
  std::unique_ptr<EquipData> equip_data_;
  // The bag family's windows, made after the models and gone before them.
  std::unique_ptr<StorageMoneyView> storage_money_view_;
  std::vector<std::unique_ptr<XuiBaseView>> storage_views_;
  std::unique_ptr<ItemGiftView> item_gift_view_;
  std::unique_ptr<RecycleView> recycle_view_;
  std::unique_ptr<RecycleSettingView> recycle_setting_view_;
  std::unique_ptr<BagView> bag_view_;
  std::deque<int> animation_item_queue_;
  double prve_play_animation_time = 0;
  int flies_started_ = 0;
  std::unique_ptr<RandomSource> fly_random_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      itemdata_change_callback;
  // The pages of a bag list so far (page n is kept_pages_[n - 1]).
  std::vector<std::vector<MsgItemRecord>> kept_pages_;
  int kept_all_pages_ = 0;
  bool bag_list_asked_again_ = false;
  std::optional<int> item_gift_id_;
};

// The item record of a message's record.
ItemRecord ItemRecordFromMsg(const MsgItemRecord& m);
