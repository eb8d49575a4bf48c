// The workshop window's frame: settings and layout rows, the base's hooks in their order, the
// tab bar and its gate registration, the flush keys, the tab red dots, the imbue tab's status,
// the one-shot effect, the guide lookup and the release.
#include "game/equipment/equipment_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/server/strength_index.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/wraithstone_tab.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {


std::string EquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// The tab whose red dot follows a reminder; 0 for any other reminder.
int TabOfRemind(const std::string& remind_name) {
  if (remind_name == RemindName::WraithstoneView) return TabIndex::equipment_wraithstone;
  if (remind_name == RemindName::EquipmentSoul) return TabIndex::equipment_soul;
  if (remind_name == RemindName::EquipmentRebuild) return TabIndex::equipment_rebuild;
  return 0;
}

}  // namespace

EquipmentView::EquipmentView() : XuiBaseView(ViewName::Equipment) {
  def_index = TabIndex::equipment_qianghua;
  texture_path_list = {"res/xui/title.png", "res/xui/f_equipment.png", "res/xui/f_compose.png",
                       "res/xui/f_military.png"};
  SetModal(true);
  is_any_click_close = true;
  // Joins both tab lists, because the two common layouts below belong to every tab.
  // InitEquipmentTabbar joins them in the same order for the buttons.
  std::vector<int> every(kTabOrder.begin(), kTabOrder.end());
  every.insert(every.end(), kPanelTabOrder.begin(), kPanelTabOrder.end());
  // Each row names a layout file, the record within it and the tabs that use it.
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"equipment_new_ui_cfg", 1, {TabIndex::equipment_qianghua}},
                {"wraithstone_ui_cfg", 1, {TabIndex::equipment_wraithstone}},
                {"soul_ui_cfg", 1, {TabIndex::equipment_soul}},
                {"equipment_new_ui_cfg", 12, {TabIndex::equipment_cuilian}},
                {"equipment_new_ui_cfg", 13, {TabIndex::equipment_yuling}},
                {"equipment_new_ui_cfg", 14, {TabIndex::equipment_rebuild}}};
  // The panels' layouts are the records of equipment_panel_ui_cfg in the panel tabs' order.
  for (size_t i = 0; i < kPanelTabOrder.size(); ++i)
    config_tab.push_back({"equipment_panel_ui_cfg", static_cast<int>(i) + 1, {kPanelTabOrder[i]}});
  titlePathIndex = {{TabIndex::equipment_qianghua, ResPath::GetFTitle("qianghua_title")},
                    {TabIndex::equipment_cuilian, ResPath::GetFTitle("cui_lian_title")},
                    {TabIndex::equipment_yuling, ResPath::GetFTitle("yuling_title")},
                    {TabIndex::equipment_wraithstone, ResPath::GetFTitle("wraithstone_title")},
                    {TabIndex::equipment_soul, ResPath::GetFTitle("fuhun_title")},
                    {TabIndex::equipment_rebuild, ResPath::GetFTitle("rebuild_title")},
                    {TabIndex::equipment_appraisal, ResPath::GetFTitle("appraisal_title")},
                    {TabIndex::equipment_washstone, ResPath::GetFTitle("washstone_title")},
                    {TabIndex::equipment_wash_change, ResPath::GetFTitle("wash_change_title")},
                    {TabIndex::equipment_stone, ResPath::GetFTitle("stone_title")},
                    {TabIndex::equipment_set_stone, ResPath::GetFTitle("set_stone_title")}};
  // The counts arrive for the window's whole life, built or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { ChangeRemind(name, num); }));
}

EquipmentView::~EquipmentView() {
  // The handler captures this, so it is unbound before the teardown starts and no reminder can
  // reach a half-released window.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void EquipmentView::LoadCallBack(int index, int loaded_times) {
  // The bar is built and registered on the first load only; a later load just sets up its own tab.
  if (loaded_times <= 1) {
    InitEquipmentTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::Equipment, tabbar_.get());
  }
  InitTab(index);
  // Both redraws follow the building of the bar. Reminder counts that arrived before it existed
  // are waiting in remind_temp and get their dots here.
  FlushTabStatus();
  FlushTabRemind();
}

void EquipmentView::ShowIndexCallBack(int index) {
  // Keeps the bar's selected button in step when the tab was changed by something other than a
  // press on the bar.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // Asks about pending wash values; the tab is shown whatever the answer.
  (void)isCanContinueSelect();
  qianghua_.old_strengthen_level.reset();
  if (index == TabIndex::equipment_wraithstone) {
    if (Node* ly = GetWidget("layout_ly005")) {
      // The layout is hidden before the redraws are requested; this tab gets "UpdateEquipView" as
      // well as the common "all" below.
      ly->setVisible(false);
      Flush(index, "UpdateEquipView");
    }
  } else if (index == TabIndex::equipment_rebuild) {
    // Sorted before the redraw is requested, so that the redraw shows the list in its new order.
    if (EquipmentData::Instance) EquipmentData::Instance->SortRebuildCmdList();
    Flush(index, "all");
  } else if (index == TabIndex::equipment_stone) {
    // The stone lists are the bag's and the worn equipment's as they are now.
    if (EquipmentData::Instance) EquipmentData::Instance->InitStoneEquipList();
    Flush(index, "stone_eq_change");
  }
  // Sent for every tab, including those that already requested their own key above.
  Flush(index, "all");
}

void EquipmentView::OpenCallBack() { PlayOpenCloseSound(); }

void EquipmentView::CloseCallBack() {
  PlayOpenCloseSound();
  // Cleared on close, so automatic strengthening does not carry over to the next opening.
  qianghua_.auto_strengthen = false;
}

// Order inside one delivery: "all" first, where the tab handles its own keys before its "all"
// redraw (so "strengthen_change" with "all" shows the new selection) and the imbue tab's status
// follows; then the frame's own keys in the order "soul_bag_change", "remind", "cuilian_fail".
// "zhuling" and unknown keys do nothing here.
void EquipmentView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A panel tab receives every delivery, whatever its keys. The tabs of kTabOrder are reached
  // through FlushTab, and only when "all" is among the keys, so a key sent to them alone has no
  // effect unless the frame handles it below.
  if (IsPanelTab(index)) FlushPanelTab(param_t, index);
  if (param_t.count("all")) {
    FlushTab(param_t, index);
    FlushTabStatus();
  }
  if (param_t.count("soul_bag_change")) FlushSoulBag();
  if (param_t.count("remind")) FlushTabRemind();
  if (param_t.count("cuilian_fail")) {
    // The floating text is placed relative to this button, so without the button the failure shows
    // no text.
    Node* btn = GetWidget("btn_cl_streng");
    if (btn && SysMsgCtrl::Instance)
      SysMsgCtrl::Instance->FloatingText(btn, EquipmentText("CuiLianFail"), kCuiLianFailX, kCuiLianFailY);
  }
}

void EquipmentView::ReleaseCallBack() {
  // The base drops the bar's nodes with the root; the bar object and the gate's hold go here.
  tabbar = nullptr;
  // tabbar is a plain pointer to the object tabbar_ owns, so it is cleared before the object goes.
  // An empty tabbar_ is also what lets InitEquipmentTabbar build the bar again at the next load.
  tabbar_.reset();
  QianghuaDelete();
  ReleaseAppraisal();
  ReleaseWash();
  DeleteWashChangeCallBack();
  StoneDelete();
  ReleaseSetStone();
  ReleaseCallBackStone();
  play_eff.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Equipment);
  ReleaseSoul();
  CuiLianDelete();
  ReleaseYuLing();
  ReleaseRebuild();
  // The delivery records go, but remind_temp is kept, so the dots can be drawn again when the
  // window is rebuilt without waiting for new reminders.
  tab_deliveries_.clear();
}

// ---------------------------------------------------------------------------------- tabs

void EquipmentView::InitTab(int index) {
  // The panel tabs are handed their layout node and ph_list, while the others take no arguments. A
  // new tab needs a case here and in FlushTab or FlushPanelTab, as well as its place in the order
  // lists.
  switch (index) {
    case TabIndex::equipment_qianghua: QianghuaInit(); return;
    case TabIndex::equipment_cuilian: CuiLianInit(); return;
    case TabIndex::equipment_yuling: InitYuLingWindow(); return;
    case TabIndex::equipment_wraithstone: InitStoneWindow(); return;
    case TabIndex::equipment_soul: InitSoulWindow(); return;
    case TabIndex::equipment_rebuild: InitRebuildView(); return;
    case TabIndex::equipment_appraisal: InitEquipAppraisalView(GetWidget("layout_appraisal"), ph_list); return;
    case TabIndex::equipment_washstone: InitWash(GetWidget("layout_washstone"), ph_list); return;
    case TabIndex::equipment_wash_change: InitWashChange(GetWidget("layout_wash_change"), ph_list); return;
    case TabIndex::equipment_stone: StoneInit(GetWidget("layout_stone"), ph_list); return;
    case TabIndex::equipment_set_stone: InitSetStone(GetWidget("layout_set_stone"), ph_list); return;
    default: return;
  }
}

bool EquipmentView::IsPanelTab(int index) {
  return std::find(kPanelTabOrder.begin(), kPanelTabOrder.end(), index) != kPanelTabOrder.end();
}

void EquipmentView::FlushPanelTab(const XuiFlushParam& param_t, int index) {
  // The record is created by the first delivery. The count adds up while the keys are replaced:
  // after "stone_eq_change" and then "all" as separate deliveries, the count is 2 and the keys
  // hold only "all".
  TabDelivery& d = tab_deliveries_[index];
  ++d.count;
  d.keys.clear();
  for (const auto& [key, value] : param_t) d.keys.push_back(key);
  switch (index) {
    case TabIndex::equipment_appraisal: FlushAppraisal(param_t); return;
    case TabIndex::equipment_washstone: FlushWash(param_t); return;
    case TabIndex::equipment_wash_change: FlushWashChangeView(); return;
    case TabIndex::equipment_stone: StoneOnFlush(param_t); return;
    case TabIndex::equipment_set_stone: FlushSetStone(); return;
    default: return;
  }
}

void EquipmentView::FlushTab(const XuiFlushParam& param_t, int index) {
  // Tested before the record is touched, so an index outside kTabOrder, such as the 0 that
  // ChangeRemind flushes with, leaves no delivery record.
  if (std::find(kTabOrder.begin(), kTabOrder.end(), index) == kTabOrder.end()) return;
  TabDelivery& d = tab_deliveries_[index];
  ++d.count;
  d.keys.clear();
  for (const auto& [key, value] : param_t) d.keys.push_back(key);
  switch (index) {
    case TabIndex::equipment_qianghua: QianghuaOnFlush(param_t, index); return;
    case TabIndex::equipment_cuilian: CuiLianOnFlush(param_t); return;
    case TabIndex::equipment_yuling: FlushYuLing(param_t); return;
    case TabIndex::equipment_wraithstone: FlushStone(param_t); return;
    case TabIndex::equipment_soul: SoulOnFlush(param_t); return;
    case TabIndex::equipment_rebuild: FlushRebuild(param_t); return;
    default: return;
  }
}

// Null until the tab has had a delivery. The pointer leads into the stored record, so later
// deliveries change what it shows and ReleaseCallBack makes it invalid; do not keep it.
const EquipmentView::TabDelivery* EquipmentView::GetTabDelivery(int tab) const {
  auto it = tab_deliveries_.find(tab);
  return it == tab_deliveries_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------- frame

void EquipmentView::InitEquipmentTabbar() {
  Node* root = GetRootNode();
  // Does nothing if the bar already exists or there is no root to attach it to.
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Picture numbers start at 1 and run through kTabOrder and then on through kPanelTabOrder.
  // Changing the order of either list therefore also changes which picture a tab gets.
  for (size_t i = 1; i <= kTabOrder.size() + kPanelTabOrder.size(); ++i) {
    const std::string n = "equipment_tab_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->SetStandInToggleSize(kTabToggleSize);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images);
  // The TabIndex numbers are assigned only further down, so 1 here is the first button in built
  // order. Moved below SetTabIndexes, the same call would be read as a TabIndex number.
  tabbar_->ChangeToIndex(1);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  // The buttons stand in their built order and answer to the tabs' TabIndex numbers.
  std::vector<int> tabs(kTabOrder.begin(), kTabOrder.end());
  tabs.insert(tabs.end(), kPanelTabOrder.begin(), kPanelTabOrder.end());
  tabbar_->SetTabIndexes(std::move(tabs));
  tabbar = tabbar_.get();
}

void EquipmentView::SelectTabCallback(int index) {
  // A selection that arrives while the window is not open is ignored.
  if (IsOpen()) ChangeToIndex(index);
}

void EquipmentView::ChangeRemind(const std::string& remind_name, int num) {
  const int tab = TabOfRemind(remind_name);
  if (tab == 0) return;
  // Stored by tab even when no bar exists yet; a newer count replaces the older one.
  remind_temp[tab] = num;
  // OnFlush handles "remind" without looking at the index, so 0 serves for whichever tab is shown.
  Flush(0, "remind");
}

void EquipmentView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Only tabs that have reported a count are touched. A count of 0 is passed on as well, since
  // that is what removes a dot drawn earlier.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

void EquipmentView::FlushTabStatus() {
  // Runs on each load and with each "all", so a change of the role's circle or level shows or
  // hides the imbue button at the next such redraw, not at once.
  if (tabbar_) tabbar_->SetToggleVisible(TabIndex::equipment_yuling, EquipmentData::IsShowYuLing());
}

void EquipmentView::SetShowPlayEff(int eff_id, float x, float y) {
  if (!GetRootNode()) return;
  PlayUiEffect(eff_id, x, y);
}

std::pair<Node*, bool> EquipmentView::OnGetUiNode(const std::string& node_name) {
  // The base is asked first and its answer wins. Here only the weapon's strengthen cell is added,
  // and if that cell does not exist the lookup ends with a null node and false.
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  if (node_name == NodeName::QianghuaWeapon) {
    if (Node* cell = QianghuaCellView(STRENGTH_INDEX::Weapon)) return {cell, true};
  }
  return {nullptr, false};
}

void EquipmentView::OnCloseHandler() {
  // With wash values pending and a washed piece chosen, the alert opens and the window stays open.
  // If either is missing it closes straight away.
  if (HasPendingWash() && wash_.cur_wash_equip_data) {
    OpenWashAlert(true);
    return;
  }
  Close();
}
