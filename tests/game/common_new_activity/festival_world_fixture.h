#pragma once
// What the festival pages' world tests share: a host view, which the scenario's State opened,
// opened by a tap on its HUD icon; a tab shown by a tap on its toggle once its page holds its
// record; and whether the devserver received a festival request.
#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

// The shown HUD icon of the top row that opens `view_name`, or null.
inline MainUiIcon* FestivalHudIcon(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class FestivalWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  // Opens host view `view`, which the scenario's State opened, from its HUD icon.
  CommonNewActivityView* OpenFromHud(const char* view) {
    if (!RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(view); })) return nullptr;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return FestivalHudIcon(view) != nullptr; })) return nullptr;
    Tap(FestivalHudIcon(view)->GetView()->TextureLayout());
    CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
    if (!RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); })) return nullptr;
    return window;
  }
  template <class Page>
  Page* ShowTab(CommonNewActivityView& window, const char* view, int tab) {
    Tap(window.GetTabbar()->GetToggleOfTab(tab)->view.get());
    Page* page = nullptr;
    RunUntil([&] {
      page = window.GetTabIndex() == tab ? dynamic_cast<Page*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord();
    });
    return page;
  }
};
