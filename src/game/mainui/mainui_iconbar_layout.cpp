// MainUiIconbar: the re-layout of every area on "icon_pos", the rows of the top area and the
// notch shift.
#include <algorithm>
#include <cmath>

#include "config/core/config_global.h"
#include "config/tables/mainui_icon_table.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

// ---- the window and world tests ----

bool MainUiIconbar::CanShowView(const std::string& view_name, std::optional<int> tab) const {
  ViewManager* vm = ViewManager::Instance;
  // The view has to be known to the manager as well as allowed by it; a name without a view counts
  // as not shown.
  if (!vm || !vm->GetView(view_name)) return false;
  return vm->CanShowUi(view_name, tab).allowed;
}

bool MainUiIconbar::CanShow(const FunIconCfg& row) const {
  // A row without a view_index is tested for the view as a whole, without a tab.
  const std::optional<int> tab = row.view_index ? TabIndex::Find(*row.view_index) : std::nullopt;
  // An icon that opens a child group has no window of its own.
  if (GetChildGroup(row.view_name)) return ViewManager::Instance && ViewManager::Instance->CanShowUi(row.view_name, tab).allowed;
  return CanShowView(row.view_name, tab);
}

bool MainUiIconbar::IsMultiGuaJi() const { return MultiGuaJiCtrl::Instance && MultiGuaJiCtrl::Instance->isGuaJi > 0; }

bool MainUiIconbar::IsInCrossServer() const { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }

bool MainUiIconbar::IsBossScene() const {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // Without the boss controller the test goes on to the cross-server boss scenes instead of ending
  // here.
  if (BossCtrl::Instance) {
    const BossData& b = *BossCtrl::Instance->data;
    if (b.IsWorldBossFuBen(scene_id) || b.IsShenShouBossFuBen(scene_id) || b.IsTreasureBossFuBen(scene_id)) return true;
  }
  return CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen(scene_id);
}

bool MainUiIconbar::InList(const std::vector<std::string>& list, const std::string& view_name) const {
  return std::find(list.begin(), list.end(), view_name) != list.end();
}

// Decides between the daily and the liveness icon in HandleTop2IconListShow; without an activity
// row the answer is no.
bool MainUiIconbar::ActivityShown() const { return activity_row_ && CanShow(*activity_row_); }

// ---- the re-layout ----

MainuiMultiLayout* MainUiIconbar::GetNeedAnimUiLayout() {
  // Running actions are stopped before the layout is handed out, so a new animation does not
  // compete with an old one. The result is null while the layout does not exist.
  if (func_layout_) func_layout_->stopAllActions();
  return func_layout_.get();
}

bool MainUiIconbar::FuncPanelCovers(const Node* node) const {
  const MainuiMultiLayout* panel = func_layout_.get();
  const Node* layer = panel ? panel->AnyLayout() : nullptr;
  if (!layer || !node || !panel->isVisible()) return false;
  // The panel may be visible itself and still not be seen because a parent is hidden, so the whole
  // chain up to the root is checked.
  for (const Node* n = layer; n; n = n->getParent())
    if (!n->isVisible()) return false;
  const Node* layers[] = {panel->TextureLayout(), panel->TextLayout(), panel->EffectLayout()};
  // A node that sits inside one of the panel's own layers is part of the panel and does not count
  // as covered by it.
  for (const Node* n = node; n; n = n->getParent())
    if (std::find(std::begin(layers), std::end(layers), n) != std::end(layers)) return false;
  const Size ns = node->getContentSize(), ps = panel->getContentSize();
  // The test uses the node's centre: for a node of 56 by 56 that is the point (28, 28), turned
  // into world coordinates. A node that merely overlaps the panel's edge with its centre outside
  // is not covered. The panel's size is added unscaled, so the test expects a panel at scale 1.
  const Vec2 at = node->convertToWorldSpace({ns.width / 2, ns.height / 2}), lo = panel->convertToWorldSpace({0, 0});
  return at.x >= lo.x && at.x <= lo.x + ps.width && at.y >= lo.y && at.y <= lo.y + ps.height;
}

void MainUiIconbar::SortIconPosType() {
  if (!cfg_) return;
  auto key = [this](const MainUiIcon* icon) {
    const FunIconCfg* row = icon->GetRow();
    auto it = row ? cfg_->MainUiIconOrder.find(row->view_name) : cfg_->MainUiIconOrder.end();
    // The 1000 lifts listed views above unlisted ones, which get 0: orders 3 and 1 become 1003 and
    // 1001 and both come before an unlisted icon.
    return it == cfg_->MainUiIconOrder.end() ? 0 : it->second + 1000;
  };
  // The sort is stable, so icons with equal keys keep their earlier order. The rows are filled
  // from the right, so the highest key ends up rightmost in its row.
  std::stable_sort(top2_list_.begin(), top2_list_.end(),
                   [&](const MainUiIcon* a, const MainUiIcon* b) { return key(a) > key(b); });
}

void MainUiIconbar::ShowTop2Icons() {
  // Relies on the caller for cfg_: UpdateIconPos returns before this call when it is missing.
  const bool boss_scene = IsBossScene();
  for (MainUiIcon* icon : top2_list_) {
    const FunIconCfg& row = *icon->GetRow();
    // A hidden bar keeps only the listed views; the views that show only while hidden wait
    // for the bar to hide.
    const bool kept = !is_active_hide || InList(cfg_->MainViewTop2AreaHideShowList, row.view_name);
    // In a boss scene this hides the listed views as well, whichever way the bar is folded.
    bool shown = kept && !boss_scene && CanShow(row);
    if (!is_active_hide && InList(cfg_->MainViewTop2AreaOnlyHideShowList, row.view_name)) shown = false;
    icon->SetVisible(shown);
  }
}

void MainUiIconbar::UpdateIconPos() {
  if (!cfg_ || !func_layout_) return;
  const MainViewTop1Info& t1 = cfg_->MainViewAreaInfo.top1;
  // At least 1, because the icon's index is divided by this number below.
  const int per_column = std::max(1, t1.line);
  int k = 0;
  for (MainUiIcon* icon : top1_list_) {
    const bool shown = CanShow(*icon->GetRow());
    icon->SetVisible(shown);
    if (!shown) continue;
    // Columns fill downwards and then go on to the left. With 4 icons to a column, k = 5 gives
    // column 5 / 4 = 1 and row 5 % 4 = 1. Hidden icons do not advance k, so they leave no gap.
    icon->SetPosition(kFuncPanelSize.width - t1.Top1ShowOffsetX - static_cast<float>(t1.lineWidth * (k / per_column)),
                      kFuncPanelSize.height - t1.Top1ShowOffsetY - static_cast<float>((k % per_column) * t1.lineHeight));
    ++k;
  }
  // Must be settled before HandleTop2IconListShow, which reads the cell's visibility to decide
  // whether the rows make room for it.
  if (Node* cell = boss_cell_.get()) cell->setVisible(CanShowView(ViewName::Boss) && is_arrow_up);

  // During multi-player idling the top area keeps the icons and places it already has; the other
  // areas are still laid out.
  if (!IsMultiGuaJi()) {
    ShowTop2Icons();
    const bool activity = ActivityShown();
    layout_top2_->setContentSize(kBarSize);
    layout_top2_->setPosition(boss_size.width, kBarSize.height);
    HandleTop2IconListShow(activity);
  }

  int k3 = 0;
  for (MainUiIcon* icon : top3_list_) {
    const bool shown = CanShow(*icon->GetRow());
    icon->SetVisible(shown);
    if (shown) icon->SetPosition(kTop3Step * static_cast<float>(k3++), 20);
  }
  // Just the visibility changes in this area; the icons keep their positions.
  for (MainUiIcon* icon : top4_list_) icon->SetVisible(CanShow(*icon->GetRow()));
  LayoutChildGroups();
  LayoutBtnGroups();
}

void MainUiIconbar::LayoutChildGroups() {
  for (ChildGroup& g : child_groups_) {
    int k = 0;
    for (MainUiIcon* icon : g.icons) {
      const bool shown = CanShow(*icon->GetRow());
      icon->SetVisible(shown);
      // Icons are placed by their centres: the first at half a step, the second at one and a half
      // steps.
      if (shown) icon->SetPosition(kGroupIconStep * static_cast<float>(k++) + kGroupIconStep / 2, kGroupIconStep / 2);
    }
  }
}

void MainUiIconbar::LayoutBtnGroups() {
  for (auto& [n, g] : btn_groups_) {
    // The shown icons are collected first because the start of the centred row depends on how many
    // there are.
    std::vector<MainUiIcon*> shown;
    for (MainUiIcon* icon : g.icons) {
      const bool s = CanShow(*icon->GetRow());
      icon->SetVisible(s);
      if (s) shown.push_back(icon);
    }
    const int count = static_cast<int>(shown.size());
    // Centres the row on kButtonCentreX. Three icons start one step to the left: -1, 0, +1. Four
    // start at -2 + 0.5 = -1.5 steps and end at +1.5.
    float x = kButtonCentreX - std::ceil((count - 1) / 2.0f) * kButtonStep + (count % 2 == 0 ? kButtonStep / 2 : 0);
    for (MainUiIcon* icon : shown) {
      icon->SetPosition(x, kButtonY);
      x += kButtonStep;
    }
    g.max_num = count;
    if (g.layout) g.layout->setVisible(count > 0);
  }
}

void MainUiIconbar::HandleTop2IconListShow(bool activity_shown) {
  // Places icons that are already visible, so callers must set the visibility of the icons and of
  // the boss cell first.
  if (!cfg_) return;
  const MainViewTop2Info& t2 = cfg_->MainViewAreaInfo.top2;
  int counts[5] = {0, 0, 0, 0, 0};
  Node* cell = boss_cell_.get();
  const float shift = cell && cell->isVisible() ? static_cast<float>(t2.Top2ShowOffsetX) : 0;
  for (MainUiIcon* icon : top2_list_) {
    if (!icon->IsVisible()) continue;
    const int row = std::clamp(IconLine(*icon->GetRow()), 1, 5);
    int& count = counts[row - 1];
    // Each row has its own counter and grows leftwards. The third icon of row 2 stands two line
    // widths left of the row's start and one line height below row 1.
    icon->SetPosition(kBarSize.width - Top2OffsetX - shift - static_cast<float>(count * t2.lineWidth),
                      kBarSize.height - Top3OffsetY - static_cast<float>((row - 1) * t2.lineHeight));
    ++count;
  }
  if (IsInCrossServer()) {
    if (daily_icon_) daily_icon_->SetVisible(false);
    if (liveness_icon_) liveness_icon_->SetVisible(false);
    return;
  }
  // At most one of the two shows, the activity icon having precedence; RefreshAdaptNotchPos gives
  // both the same x.
  if (daily_icon_) daily_icon_->SetVisible(activity_shown);
  if (liveness_icon_) liveness_icon_->SetVisible(!activity_shown && CanShowView(ViewName::Liveness));
}

// ---- notch ----

void MainUiIconbar::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  const ::Size screen = MainuiScreenSize();
  const float sw = screen.width;
  // The right offset moves things left and the left offset moves the legend-road entry right, both
  // away from the screen's edge. Every x is computed from its fixed base, so repeated calls do not
  // add up.
  const float r = GetAdaptNotchUIOff(Config.MainUIOffDir.Right);
  const float l = GetAdaptNotchUIOff(Config.MainUIOffDir.Left);
  if (Node* n = arrow_bg_.get()) n->setPositionX(sw - 170 - r);
  if (Node* n = arrow_.get()) n->setPositionX(sw - 170 - r);
  if (layout_root_) layout_root_->setPositionX(sw - 300 - r);
  if (layout_top3_) layout_top3_->setPositionX(sw - 65 - r);
  if (daily_icon_) daily_icon_->SetPositionX(sw - 150 - r);
  if (liveness_icon_) liveness_icon_->SetPositionX(sw - 150 - r);
  if (Node* n = boss_cell_.get()) n->setPositionX(sw - 250 - r);
  if (Node* n = legend_layout_.get()) n->setPositionX(340 + l);
  // The bases here repeat those in the build methods, 340 for the legend road and screen width -
  // 25 for this entry; change them together or the entries jump on the next notch refresh.
  if (Node* n = prof_layout_.get()) n->setPositionX(sw - 25 - r);
}
