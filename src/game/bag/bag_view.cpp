// The bag window's frame: settings and layout rows, the hooks in the base's order, the tab
// flow with the recycle redirect, the flush keys, the money labels, the role-info tab, the
// guide nodes and the rule tips.
#include "game/bag/bag_view.h"

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/server/attri_medal_tables.h"
#include "config/server/server_rows.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "game/role/role_info_view.h"
#include "game/role/role_rule_data.h"
#include "runtime/game_math.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

// Runs the frame of a tabbed window: one-time setup on the first load, a part built per tab on
// load, and refreshes driven by keyed flushes. Role attribute changes and tab switches both end in
// Flush, which comes back through OnFlush and updates the labels, the grid or the storage. Opening
// leaves a pending flag that the first ResetItemTabs clears, whichever hook reaches it.
// ReleaseCallBack undoes the load, so the other methods test their widgets for null before using
// them.
BagView::BagView() : XuiBaseView(ViewName::Bag) {
  def_index = BagTab::bag_role_info;
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/bag.png",  "res/xui/f_role.png",          "res/xui/ui_number.png",
                       "res/xui/f_military.png", "res/xui/role.png", "res/xui/three_countrie.png",
                       "res/xui/profession_awaken.png"};
  titlePath = ResPath::GetFBag("006");
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {"common_new_ui_cfg", 2, {0}},
                {"bag_ui_cfg", 1, {0}},
                {"role_new_ui_cfg", 2, {BagTab::bag_role_info}},
                {"bag_ui_cfg", 5, {BagTab::bag_storage}},
                {"bag_ui_cfg", 6, {BagTab::bag_shop}}};
  // The grids hold ViewValue objects that wrap ItemRecord, so the type is registered here, before
  // any cell can exist.
  BaseCell::RegisterItemType<ItemRecord>();
}

// DeleteMe is called while the BagView part still exists, so any virtual hook it calls still
// reaches this class's overrides. From the base destructor it would not.
BagView::~BagView() { DeleteMe(); }

// ---- hooks

void BagView::LoadCallBack(int index, int loaded_times) {
  // Subscriptions, the shared grid and the click handlers belong to the whole window, so they are
  // made on the first load only. Repeating them for each tab would replace the grid and add the
  // listeners again.
  if (loaded_times == 1) {
    // The callbacks capture this and are kept as members, because ReleaseCallBack must hand the
    // same shared pointers back to unsubscribe.
    attr_event_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { OnRoleAttrChange(key); });
    other_attr_event_ = std::make_shared<RoleData::OtherAttrChangeFn>([this](OTHER_OBJ_ATTR key, int64_t, int64_t) {
      if (key == OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE) Flush(0, "all");
    });
    if (RoleData::Instance) {
      RoleData::Instance->NotifyAttrChange(attr_event_);
      RoleData::Instance->NotifyOtherAttrChange(other_attr_event_);
    }
    // The grid comes before the tabbar, so a tab selection finds it ready; SelectTabCallback
    // builds it only when it is missing.
    InitBagView();
    InitBagTabbar();
    for (const char* name : {"btn_goback1", "btn_goback2", "btn_goback3"})
      if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this] { GoBackToRoleInfo(); }, true);
    SetGoBackButtons(index);
    FlushMoneyLabels();
  }
  // This stands outside the first-load block, so a tab loaded later still gets its own part.
  if (index == BagTab::bag_role_info) CreateRoleInfoWidget();
  else if (index == BagTab::bag_storage) InitBagStorage();
  else if (index == BagTab::bag_shop) InitBagShopView();
}

void BagView::OpenCallBack() {
  PlayOpenCloseSound();
  // If the tab is not loaded yet, the flag stays set and ShowIndexCallBack does the reset once the
  // tab is shown.
  is_open_call_back_ = true;
  // A loaded window shows its tab before this hook runs; the reset is due now.
  if (IsLoadedIndex(GetShowIndex()) && bag_grid_) ResetItemTabs();
  // Pages from 2 upward are requested once per view object: with nDepotPages at 3, requests go out
  // for 2 and 3. Without BagConfig the count is 1 and the loop sends nothing.
  if (is_first_open_) {
    is_first_open_ = false;
    const int pages = BagConfig ? BagConfig->nDepotPages : 1;
    for (int page = 2; page <= pages; ++page) BagCtrl::SendStorageListReq(page);
  }
  // The flag is set before the loop, so the configured ids go out once per view object, each with
  // the amount the bag holds at that moment.
  if (!isDeleteLastItemType_) {
    isDeleteLastItemType_ = true;
    for (const auto& [item_id, flag] : Config.NeedDeleteBagItem) {
      const int64_t count = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
      BagCtrl::SendDeleteLastItem(item_id, count);
    }
  }
}

void BagView::ShowIndexCallBack(int index) {
  // The recycle index is never left as the shown tab. The window moves to the role-info tab, the
  // recycle window opens, and the return keeps the button update and the flush below from running
  // with the recycle index.
  if (index == BagTab::bag_recycle) {
    ChangeToIndex(BagTab::bag_role_info);
    if (BagCtrl::Instance) BagCtrl::Instance->OpenRecycleView();
    return;
  }
  // Only the first tab shown after opening resets the item filter; later tab switches find the
  // flag cleared and keep the player's choice.
  if (is_open_call_back_) ResetItemTabs();
  SetGoBackButtons(index);
  Flush(index, "all");
}

// Each key is handled on its own, so one flush may carry several updates, and the value is read
// only by the keys that have a payload.
void BagView::OnFlush(const XuiFlushParam& param_t, int index) {
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushMoneyLabels();
    } else if (key == "baglist_change") {
      if (index == BagTab::bag_role_info) ApplyBagChanges(value);
    } else if (key == "baglist") {
      if (bag_grid_) ShowAllItems();
    } else if (key == "storage_list") {
      FlushStorageList();
    } else if (key == "storage_change") {
      FlushStorageChange(value);
    } else if (key == "storage_money") {
      UpdateMoneyTxt();
    } else if (key == "bag_left") {
      ShowLeftLayout(value["name"].AsString(), value["data"]);
    }
    // "item_config_change", "equipChange" and unknown keys change nothing here.
  }
}

void BagView::Close() {
  PlayOpenCloseSound();
  XuiBaseView::Close();
}

void BagView::CloseCallBack() {
  if (BagCtrl::Instance) BagCtrl::Instance->CloseAllBagView();
}

// Drops what the load hooks built. The null pointers left behind make late flushes and lookups
// skip their work.
void BagView::ReleaseCallBack() {
  bag_grid_.reset();
  cleanup_countdown_.Reset();
  role_info_widget_.reset();
  storage_grid_.reset();
  storage_radio_.reset();
  shop_list_.reset();
  is_flush_ = false;
  // tabbar is a plain pointer to the object item_tabbar_ owns, so it is cleared before that object
  // is destroyed.
  tabbar = nullptr;
  item_tabbar_.reset();
  // Unsubscribing needs the stored callbacks, so it must come before they are reset below.
  if (RoleData::Instance) {
    if (attr_event_) RoleData::Instance->UnNotifyAttrChange(attr_event_);
    if (other_attr_event_) RoleData::Instance->UnNotifyOtherAttrChange(other_attr_event_);
  }
  attr_event_.reset();
  other_attr_event_.reset();
}

// ---- tabs

void BagView::ResetItemTabs() {
  // Clearing the flag here lets OpenCallBack and ShowIndexCallBack both ask for the reset while
  // only one of them performs it.
  is_open_call_back_ = false;
  ShowAllItems();
  if (item_tabbar_) item_tabbar_->ChangeToIndex(BagTab::bag_role_info);
}

void BagView::GoBackToRoleInfo() {
  if (IsOpen()) ChangeToIndex(BagTab::bag_role_info);
}

// Button i belongs to tab i + 1, so btn_goback1 shows on index 2 and btn_goback3 on index 4; on
// index 1 all three are hidden. The recycle index leaves them as they are.
void BagView::SetGoBackButtons(int index) {
  if (index == BagTab::bag_recycle) return;
  for (int i = 1; i <= 3; ++i)
    if (Node* b = GetWidget("btn_goback" + std::to_string(i))) b->setVisible(index == i + 1);
}

// ---- money

void BagView::OnRoleAttrChange(OBJ_ATTR key) {
  switch (key) {
    case OBJ_ATTR::ACTOR_BIND_COIN:
    case OBJ_ATTR::ACTOR_BIND_GOLD:
    case OBJ_ATTR::ACTOR_GOLD:
    case OBJ_ATTR::ACTOR_COIN:
      Flush(0, "all");
      break;
    // A change in this count touches only the storage cells, and there is no grid to refresh until
    // the storage tab has been loaded.
    case OBJ_ATTR::ACTOR_STALL_GRID_COUNT:
      if (storage_grid_) storage_grid_->RefreshOpenCells();
      break;
    default:
      break;
  }
}

// Amounts are asked for by kind with item id 0, and read as 0 without ItemData. A name that is
// missing or is not a Label is skipped.
void BagView::FlushMoneyLabels() {
  auto amount = [](int kind) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, kind) : 0; };
  auto set = [this](const char* name, const std::string& text) {
    if (auto* l = dynamic_cast<Label*>(GetWidget(name))) l->setString(text);
  };
  // Read once because two labels show it, one with all digits and one in the short form.
  const int64_t coin = amount(tagAwardType::qatMoney);
  set("label_bind_coin_num", std::to_string(coin));
  set("label_bind_gold_num", std::to_string(amount(tagAwardType::qatOfficialPostValue)));
  set("label_gold_num", std::to_string(amount(tagAwardType::qatActivityScore)));
  set("label_coin_num", GameMath::FormatNum(coin));
  set("label_point_num", std::to_string(amount(tagAwardType::qatYuanbao)));
}

// ---- role-info tab

void BagView::CreateRoleInfoWidget() {
  auto ph = ph_list.find("ph_role_info_widget");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
  role_info_widget_ = std::make_unique<RoleInfoView>(at, "equip", RoleInfoFromView::Bag);
  for (const char* name : {"layout_role_attr", "layout_attr_tabbar"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  role_info_widget_->AddTo(GetWidget("layout_bag_bag"));
  if (RoleData::Instance) role_info_widget_->SetRoleData(RoleData::Instance->role_vo());
}

// ---- guides and lookups

std::pair<Node*, bool> BagView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  if (node_name == NodeName::BagShopList1) {
    if (!shop_list_ || shop_list_->GetCount() < 1) return {nullptr, false};
    // The list is scrolled to the top and the row selected before its buy button is looked up.
    shop_list_->JumpToTop();
    shop_list_->ChangeToIndex(1);
    BaseRender* row = shop_list_->GetItemAt(1);
    Node* btn = row ? row->node_t_list["btn_bag_buy"].get() : nullptr;
    if (!btn) return {nullptr, false};
    return {btn, is_flush_};
  }
  if (node_name == NodeName::BagTreasureHunting) {
    if (!bag_grid_) return {nullptr, false};
    // The configured id must be above 0, otherwise a cell without an item could match an unset id.
    for (BaseRender* cell : bag_grid_->GetAllCell())
      if (auto* bc = dynamic_cast<BaseCell*>(cell); bc && Config.treasureId > 0 && bc->GetCellItem().item_id == Config.treasureId)
        return {bc->GetView(), true};
  }
  return {nullptr, false};
}

// Searches the grid's cells, not the bag data, so an item the current filter leaves out gives
// null. Series 0 and cells without an item never match.
Node* BagView::GetWearWidget(const ItemRecord& item) const {
  if (!bag_grid_ || item.series == 0) return nullptr;
  for (BaseRender* cell : bag_grid_->GetAllCell())
    if (auto* bc = dynamic_cast<BaseCell*>(cell); bc && bc->GetCellItem().item_id > 0 && bc->GetCellItem().series == item.series)
      return bc->GetView();
  return nullptr;
}

// The view is opened first and then receives its record through a flush. A type other than 1, 2 or
// 3 opens it without sending a record.
void BagView::OpenRuleTips(int tips_type) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::RoleRule, tips_type);
  ViewValue rec;
  if (tips_type == 1) {
    rec = ViewValue::Map({{"tiptype", 1},
                          {"level", RoleRuleData::GetQiangHuaTipsLevel()},
                          {"qianghua_level", EquipmentData::Instance ? EquipmentData::Instance->GetAllStrengthLevel() : 0}});
  } else if (tips_type == 2) {
    const int level = EquipData::Instance ? EquipData::Instance->GetCurrentLevel() : 0;
    const int rows = StonePlusCfg ? static_cast<int>(StonePlusCfg->size()) : 0;
    // Picks the row for gem_tab: the next level, held at the last row. With 10 rows, level 0 gives
    // 1, level 4 gives 5 and level 10 stays at 10.
    const int gem_level = level == 0 ? 1 : level == rows ? rows : level + 1;
    rec = ViewValue::Map({{"tiptype", 2},
                          {"level", level},
                          {"next_level", level + 1},
                          {"min_num", RoleRuleData::GetALLGemNum(1)},
                          {"max_num", RoleRuleData::GetALLGemNum(level)},
                          {"next_num", RoleRuleData::GetALLGemNum(level + 1)},
                          {"gem_tab", RoleRuleData::GetData(gem_level)}});
  } else if (tips_type == 3) {
    // The record pairs the current suit level with the following one. At suit 0, min_count and
    // next_count are both GetSuitNum(1).
    const int suit = EquipData::Instance ? EquipData::Instance->GetSuitEquipLevel() : 0;
    rec = ViewValue::Map({{"tiptype", 3},
                          {"level", suit},
                          {"min_count", RoleRuleData::GetSuitNum(1)},
                          {"max_count", RoleRuleData::GetSuitNum(RoleRuleData::SuitCount())},
                          {"next_count", RoleRuleData::GetSuitNum(suit + 1)},
                          {"tab", RoleRuleData::GetSuitData(suit)},
                          {"tab_1", RoleRuleData::GetSuitData(suit + 1)}});
  } else {
    return;
  }
  ViewManager::Instance->FlushView(ViewName::RoleRule, 0, "all", rec);
}
