// MainUiIconbar: icon clicks with the bar's click gate, the child groups they open, the day's
// first click, the boss cell, and the nodes guides ask for.
#include <vector>

#include "base/format.h"
#include "config/core/config_global.h"
#include "config/tables/funopen_table.h"
#include "config/tables/mainui_icon_table.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

// A row without a view_index yields no tab, so its window is opened by name with an empty tab
// argument.
std::optional<int> TabOf(const FunIconCfg& row) {
  return row.view_index ? TabIndex::Find(*row.view_index) : std::nullopt;
}

}  // namespace

// ---- the gate ----

bool MainUiIconbar::PassClickGate(const FunIconCfg& row) {
  // With no function-opening table set, every click passes. Otherwise a refusal blocks the click
  // even when the message has nowhere to be shown.
  if (!fun_open_) return true;
  std::optional<FunOpenRefusal> refusal = CheckIconClick(*fun_open_, row.view_name, CurrentFunOpenState());
  if (!refusal) return true;
  const std::string text = FunOpenRefusalText(*refusal);
  if (refusal->top_right) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
  } else if (SysMsgCtrl::Instance && func_layout_) {
    // The message hangs on the function panel's text layer, at x 250 (half of the panel's 500) and
    // half the screen height.
    SysMsgCtrl::Instance->FloatingText(func_layout_->TextLayout(), text, kFuncPanelSize.width / 2,
                                       MainuiScreenSize().height / 2);
  }
  return false;
}

// ---- clicks ----

void MainUiIconbar::OnClickIcon(MainUiIcon* icon) {
  // A null icon and an icon without a row both stop here, before the gate reads the row.
  const FunIconCfg* row = icon ? icon->GetRow() : nullptr;
  if (!row || !PassClickGate(*row)) return;
  // An icon naming a child group opens it, unless the icon itself stands in a child group.
  for (ChildGroup& g : child_groups_) {
    if (g.name == row->view_name && !GetChildGroup(row->area)) {
      // Returning at once matters: falling through would reach CloseChildGroups and hide the group
      // just opened. Opening a group also reports no first click.
      OpenChildGroup(*icon, g);
      return;
    }
  }
  if (ViewManager::Instance) ViewManager::Instance->Open(row->view_name, TabOf(*row));
  ReportFirstClick(*row);
  CloseChildGroups();
}

// The gate tests the view name of the icon's own row, while the window and tab opened are fixed.
void MainUiIconbar::OnClickActIcon(MainUiIcon* icon) {
  const FunIconCfg* row = icon ? icon->GetRow() : nullptr;
  if (!row || !PassClickGate(*row)) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Liveness, TabIndex::Find("hd_activity_view"));
  ReportFirstClick(*row);
  CloseChildGroups();
}

// Sends a request only when the row has a remind group, the group is listed in DailyDayShowEffect
// and its flag is still unset. The flag is only read here, not set.
void MainUiIconbar::ReportFirstClick(const FunIconCfg& row) {
  if (!row.remind_group || !MainuiCtrl::Instance) return;
  auto it = Config.DailyDayShowEffect.find(*row.remind_group);
  if (it == Config.DailyDayShowEffect.end() || it->second.flag) return;
  MainuiCtrl::Instance->OnCSDailyPrayerReq(it->second.index);
}

// The group must be an element of child_groups_, not a copy, because the loop finds the one to
// show by address and hides the others.
void MainUiIconbar::OpenChildGroup(MainUiIcon& icon, ChildGroup& group) {
  int n = 0;
  // Only members whose window may be shown now count towards the width, so three such icons give 3
  // * 90 = 270.
  for (MainUiIcon* member : group.icons) n += CanShow(*member->GetRow()) ? 1 : 0;
  const float width = kGroupIconStep * static_cast<float>(n);
  group_root_->setVisible(true);
  for (ChildGroup& g : child_groups_)
    if (g.layout) g.layout->setVisible(&g == &group);
  const Vec2 r = layout_root_->getPosition();
  // With three icons, x becomes r.x - 540 + i.x - 135, and y becomes r.y + i.y - 263. Each further
  // icon moves the group 45 to the left.
  const Vec2 i = icon.GetPosition();
  // 120 is 0.8 of the bar root's height, where its anchor stands.
  group.layout->setPosition(r.x - kGroupBgSize.width + i.x - width / 2, r.y - 120 + i.y - 143);
  if (Node* bg = group.bg.get()) bg->setContentSize({width, kGroupBgHeight});
}

void MainUiIconbar::CloseChildGroups() {
  if (group_root_) group_root_->setVisible(false);
  for (ChildGroup& g : child_groups_)
    if (g.layout) g.layout->setVisible(false);
}

// No icon row is involved, so this skips PassClickGate and lets CanShowView decide. A refusal
// shows a general tip.
void MainUiIconbar::OnClickCellBossToView() {
  if (CanShowView(ViewName::Boss)) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Boss);
    return;
  }
  if (SysMsgCtrl::Instance && Language::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Instance->Text("Common", "FunOpenTip"));
}

// ---- guide targets ----

std::pair<Node*, bool> MainUiIconbar::GuardedNode(MainUiIcon& icon, Node* area_layer) {
  // The order is the order in which the player must uncover the icon: first the arrow for a hidden
  // bar, then the head bar button for a hidden area, and last the icon itself.
  if (!layout_root_ || !layout_root_->isVisible()) return {arrow_.get(), false};
  if (!area_layer || !area_layer->isVisible()) return {view_ ? view_->GetHeadbarBtn() : nullptr, false};
  return {icon.GetTextureNode(), true};
}

// The answer for an icon that may open a child group: the group's icon of the same view while
// the group is open; the icon itself, with icon_next, otherwise (a closed group: false).
std::pair<Node*, bool> MainUiIconbar::GroupAnswer(MainUiIcon& icon, bool icon_next) {
  const FunIconCfg& row = *icon.GetRow();
  const ChildGroup* g = GetChildGroup(row.view_name);
  if (!g) return {icon.GetTextureNode(), icon_next};
  // Both nodes must be visible, since a group's own layout can be seen only under a visible group
  // root.
  const bool open = group_root_->isVisible() && g->layout && g->layout->isVisible();
  if (!open) return {icon.GetTextureNode(), false};
  for (MainUiIcon* member : g->icons)
    if (member->GetRow()->view_name == row.view_name) return {member->GetTextureNode(), true};
  return {icon.GetTextureNode(), icon_next};
}

// Areas are searched in a fixed order and the first icon whose row has that view name answers, so
// a name used twice resolves to the earlier area.
std::pair<Node*, bool> MainUiIconbar::OnGetUiNode(const std::string& node_name) {
  if (node_name == NodeName::MainuiBoss) return {boss_img_.get(), true};
  // The null test is needed for the two fixed icons, which are passed in without a check.
  auto named = [&](const MainUiIcon* icon) { return icon && icon->GetRow() && icon->GetRow()->view_name == node_name; };

  for (MainUiIcon* icon : top1_list_) {
    if (!named(icon)) continue;
    if (!layout_root_->isVisible()) return {arrow_.get(), false};
    if (!func_layout_->isVisible()) return {view_ ? view_->GetHeadbarBtn() : nullptr, false};
    // The guide goes on by itself only while the function icons are on screen.
    const bool next = view_ && view_->GetLayoutCurType() == MainuiViewType::FUNCTION_VIEW;
    // Only the node is taken from GroupAnswer. Its own flag is dropped in favour of next.
    return {GroupAnswer(*icon, next).first, next};
  }
  for (MainUiIcon* icon : {daily_icon_.get(), liveness_icon_.get()})
    if (named(icon)) return GuardedNode(*icon, layout_top2_ ? layout_top2_->TextureLayout() : nullptr);
  for (MainUiIcon* icon : top2_list_) {
    if (!named(icon)) continue;
    // A false guard means the bar or the area is hidden, and that answer wins. Only a visible icon
    // is asked about its child group.
    std::pair<Node*, bool> guard = GuardedNode(*icon, layout_top2_->TextureLayout());
    return guard.second ? GroupAnswer(*icon, true) : guard;
  }
  for (MainUiIcon* icon : top3_list_) {
    if (!named(icon)) continue;
    std::pair<Node*, bool> guard = GuardedNode(*icon, layout_top3_->TextureLayout());
    return guard.second ? GroupAnswer(*icon, true) : guard;
  }
  for (ChildGroup& g : child_groups_) {
    for (MainUiIcon* icon : g.icons) {
      if (!named(icon)) continue;
      // For a closed group the search restarts with the group's name, which finds the opener by
      // its view name, or the arrow if the bar is hidden. The flag stays false either way.
      const bool open = group_root_->isVisible() && g.layout->isVisible();
      // A closed group: the control that opens it (its name never names one of its own icons).
      if (!open) return {g.name == node_name ? nullptr : OnGetUiNode(g.name).first, false};
      return {icon->GetTextureNode(), true};
    }
  }
  for (auto& [n, g] : btn_groups_) {
    for (MainUiIcon* icon : g.icons) {
      if (!named(icon)) continue;
      if (!g.layout || !g.layout->isVisible()) {
        // Here the row's area serves as the name to search for. Comparing it with node_name stops
        // the search from calling itself with the same name.
        const std::string& area = icon->GetRow()->area;
        return {area == node_name ? nullptr : OnGetUiNode(area).first, false};
      }
      return {icon->GetTextureNode(), true};
    }
  }
  // An unknown name gives no node but true, unlike a hidden target, which gives false.
  return {nullptr, true};
}
