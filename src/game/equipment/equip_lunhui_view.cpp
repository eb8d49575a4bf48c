// The rebirth window's frame: settings and layout rows, the base's hooks, the two-tab bar and
// its gate registration, the flush keys, the tab dots, the one-shot effect and the release.
#include "game/equipment/equip_lunhui_view.h"

#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

EquipLunHuiView::EquipLunHuiView() : XuiBaseView(ViewName::LunHui) {
  def_index = TabIndex::equipment_lunhui_jinglian;
  texture_path_list = {"res/xui/title.png", "res/xui/f_equipment.png"};
  SetModal(true);
  is_any_click_close = true;
  // The first two layout rows serve both tabs, while rows 6 and 7 each belong to one tab.
  const std::vector<int> both(kTabOrder.begin(), kTabOrder.end());
  config_tab = {{"common_new_ui_cfg", 1, both},
                {"common_new_ui_cfg", 2, both},
                {"equipment_new_ui_cfg", 6, {TabIndex::equipment_lunhui_jinglian}},
                {"equipment_new_ui_cfg", 7, {TabIndex::equipment_lunhui_ronglian}}};
  titlePathIndex = {{TabIndex::equipment_lunhui_jinglian, ResPath::GetFTitle("equipment_lunhui_title")},
                    {TabIndex::equipment_lunhui_ronglian, ResPath::GetFTitle("feijie_title")}};
}

// Called from this destructor, where virtual calls still reach this class's overrides; in the
// base's destructor they no longer would.
EquipLunHuiView::~EquipLunHuiView() { DeleteMe(); }

void EquipLunHuiView::LoadCallBack(int index, int loaded_times) {
  // The bar is shared by both tabs, so it is built and registered on the first load only, and it
  // must exist before it can be registered. The tab's own content is built below, according to the
  // index being loaded.
  if (loaded_times <= 1) {
    InitEquipmentTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::LunHui, tabbar_.get());
  }
  if (index == TabIndex::equipment_lunhui_jinglian) JinglianInit();
  else if (index == TabIndex::equipment_lunhui_ronglian) InitDecompose();
  FlushTabRemind();
}

// Every show of a tab (an open, a switch) starts the decompose screen with an empty selection.
void EquipLunHuiView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // Emptied before the flush is requested, so the decompose tab is not asked to draw the previous
  // choice. The selection is shared, so showing the refine tab empties it too.
  if (EquipmentData::Instance) EquipmentData::Instance->ClearAllComposeEquipemnt();
  Flush(index, "all");
}

void EquipLunHuiView::OpenCallBack() { PlayOpenCloseSound(); }

void EquipLunHuiView::CloseCallBack() {
  PlayOpenCloseSound();
  auto_strengthen = false;
}

// The two keys are independent: one flush may carry both, and one with neither redraws nothing.
void EquipLunHuiView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::equipment_lunhui_jinglian) JinglianOnFlush(param_t, index);
    else if (index == TabIndex::equipment_lunhui_ronglian) FlushDecompose();
  }
  if (param_t.count("remind")) FlushTabRemind();
}

void EquipLunHuiView::ReleaseCallBack() {
  // This plain pointer refers to the bar owned by tabbar_, so it is cleared before the bar is
  // destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  play_eff.reset();
  JinglianDelete();
  ReleaseDecompose();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::LunHui);
}

void EquipLunHuiView::InitEquipmentTabbar() {
  Node* root = GetRootNode();
  // Repeated calls keep the existing bar; without a root node there is nothing to attach it to.
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Image numbers are not tab positions: the second tab uses number 3, giving
  // "equipment_lunhui_tab_3_normal" and "equipment_lunhui_tab_3_select".
  for (int n : kTabImages) {
    const std::string name = "equipment_lunhui_tab_" + std::to_string(n);
    images.emplace_back(ResPath::GetFTabbar(name + "_normal"), ResPath::GetFTabbar(name + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images);
  // No position keys: the buttons are addressed by the tabs' numbers in the built order.
  tabbar_->SetTabIndexes(std::vector<int>(kTabOrder.begin(), kTabOrder.end()));
  tabbar_->ChangeToIndex(1);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar = tabbar_.get();
}

// Selections the bar reports while the window is not open are dropped, so they can't switch its
// tab.
void EquipLunHuiView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void EquipLunHuiView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Only tabs with an entry are touched; a count of 2 asks for the dot and a count of 0 turns it
  // off.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

void EquipLunHuiView::SetShowPlayEff(int eff_id, float x, float y) {
  if (!GetRootNode()) return;
  PlayUiEffect(eff_id, x, y);
}
