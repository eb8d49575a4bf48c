#pragma once
// BagView: the bag window (view name "Bag"). Its right-hand part, on every tab, is the bag grid
// with the item tabs, the money labels and the bag buttons (bag_view_bag.cpp); its left-hand
// part shows one tab: the role's worn equipment (here), the storage (bag_view_storage.cpp) or
// the small shop (bag_view_shop.cpp). The recycle tab number opens the recycle window instead
// of a tab of its own.
//
// Decisions:
// - label_coin_num shows the coin amount in the short number form on every refresh (the first
//   load and every "all" flush); writing 0 on the flush would leave it at 0 for good.
// - A shop row's automatic-buy tick is the record entry of the row's place in the store table,
//   the numbering the model uses, so a row held back by its day never shifts the later ticks.
// - The storage tab carries a button that opens the lock-state dialog "ck_protect"; without
//   one the storage lock dialogs could not be reached.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/equip_tip.h"
#include "config/server/bag_tables.h"
#include "game/common/xui_base_view.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class GridScrollEx;
class BaseGrid;
class BaseRender;
class Tabbar;
class RadioButton;
class ListView;
class RoleInfoView;
struct ItemRecord;

inline constexpr const char* GRID_TYPE_BAG = "bag";
inline constexpr const char* GRID_TYPE_STORAGE = "storage";

class BagView : public XuiBaseView {
 public:
  static constexpr int kBagColumns = 6;
  static constexpr float kBagRowHeight = 65;
  static constexpr double kCleanupTick = 1;

  BagView();
  ~BagView() override;

  // ---- for other code
  void GoBackToRoleInfo();
  // The bag cell that holds the item with this record's series, or null.
  Node* GetWearWidget(const ItemRecord& item) const;
  void OpenRuleTips(int tips_type);
  void ShowLeftLayout(const std::string& name, const ViewValue& data);
  void UpdateMoneyTxt();
  void Close() override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  // ---- what tests and guides read
  GridScrollEx* bag_grid() const { return bag_grid_.get(); }
  Tabbar* item_tabbar() const { return item_tabbar_.get(); }
  BaseGrid* storage_grid() const { return storage_grid_.get(); }
  RadioButton* storage_radio() const { return storage_radio_.get(); }
  ListView* shop_list() const { return shop_list_.get(); }
  RoleInfoView* role_info_widget() const { return role_info_widget_.get(); }
  bool isFlush() const { return is_flush_; }
  int n_seclect_index() const { return n_seclect_index_; }

  // ---- bag part
  void SelectTabCallback(int toggle);
  void DoubleClickCallBack(BaseRender* cell, int click_kind);
  void OnClickCleanupHandler();
  void OnClickHuishouHandler();
  void OnClickStorageHandler();
  void OnClickShopHandler();
  // ---- storage tab
  void SelectStorageCellCallBack(BaseRender* cell, int click_kind);
  bool TryOpenCell(BaseRender* cell);
  void StorageRadioHandler(int page);
  void OnStoragePageChange(BaseGrid* grid, int page, int prev_page);
  bool IsCanChangePageByIndex(int page) const;
  void OnClickStorageSort();
  void OnClickSaveHandler();
  void OnQuickSave();
  void OnClickProtect();
  // ---- shop tab
  void UpdateBagShop();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // frame
  void SetGoBackButtons(int index);
  void ResetItemTabs();
  void FlushMoneyLabels();
  void CreateRoleInfoWidget();
  void OnRoleAttrChange(OBJ_ATTR key);
  // bag part (bag_view_bag.cpp)
  void InitBagView();
  void InitBagTabbar();
  std::vector<ViewValue> ToggleList(int toggle) const;
  int SelectedToggle() const;
  void ApplyBagChanges(const ViewValue& changes);
  void ShowAllItems();
  void UpdateCleanupButton();
  // storage tab (bag_view_storage.cpp)
  void InitBagStorage();
  void CreateStorageGrid();
  void FlushStorageList();
  void FlushStorageChange(const ViewValue& value);
  // shop tab (bag_view_shop.cpp)
  void InitBagShopView();
  void CreateShopItems();

  bool is_first_open_ = true;
  bool isDeleteLastItemType_ = false;
  bool is_open_call_back_ = false;
  int n_seclect_index_ = 1;
  bool is_flush_ = false;

  std::unique_ptr<GridScrollEx> bag_grid_;
  std::unique_ptr<Tabbar> item_tabbar_;
  std::unique_ptr<RoleInfoView> role_info_widget_;
  std::unique_ptr<BaseGrid> storage_grid_;
  std::unique_ptr<RadioButton> storage_radio_;
  std::unique_ptr<ListView> shop_list_;
  ScopedQuest cleanup_countdown_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_event_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_event_;
};
