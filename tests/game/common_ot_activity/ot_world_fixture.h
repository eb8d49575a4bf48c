#pragma once
// What the operation pages' world tests share: the role entered past the welcome and the helmet
// offer, a host view opened by a tap on its HUD icon and standing still, a tab shown as its
// toggle's tap shows it, and the requests the devserver received for an act type.
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

// A widget of a page or row by its layout name, or null.
inline Node* OtPageWidget(BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

// The shown HUD icon of the top row that opens `view_name`, or null.
inline MainUiIcon* OtHudIcon(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class OtWorld : public WorldFixture {
 protected:
  bool Enter(const char* account, const char* scenario = nullptr) {
    WorldOptions o;
    o.account = account;
    if (scenario) o.scenario = scenario;
    if (EnterWorld(o) && PassWelcome() && PassBetterHelmet()) return true;
    ADD_FAILURE() << failure();
    return false;
  }
  CommonOTActivityView* OpenFromIcon(const char* view_name) {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return OtHudIcon(view_name) != nullptr; })) return nullptr;
    Tap(OtHudIcon(view_name)->GetView()->TextureLayout());
    auto* v = dynamic_cast<CommonOTActivityView*>(ViewManager::Instance->GetView(view_name));
    auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
    return v && RunUntil([&] {
             return v->IsOpen() && v->GetTabbar() && v->GetShowIndex() > 0 && still(v->GetRealRootNode()) &&
                    still(v->GetRootNode());
           })
               ? v
               : nullptr;
  }
  // The tab chosen as its toggle's tap does, and its page once drawn (with its record, for a
  // tab that has one) and the answer to the window's opening request arrived (a later one would
  // redraw the page under the test's taps).
  template <class Page>
  Page* ShowTab(CommonOTActivityView* v, int tab, bool with_record = true) {
    v->GetTabbar()->SelectIndex(tab);
    if (!RunUntil([&] {
          return v->GetShowIndex() == tab && dynamic_cast<Page*>(v->GetShownPage()) &&
                 (!with_record || v->GetShownPage()->record());
        }) ||
        !Sync())
      return nullptr;
    return dynamic_cast<Page*>(v->GetShownPage());
  }
  // The requests of `msg` for act type `act` so far, as (param1, param2).
  std::vector<std::pair<int, int>> Asked(const char* msg, int act) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : Received(msg))
      if (r["fields"]["act_type"] == act) out.emplace_back(r["fields"]["param1"].get<int>(), r["fields"]["param2"].get<int>());
    return out;
  }
  bool AskedLast(const char* msg, int act, std::pair<int, int> want) {
    return RunUntil([&] {
      const auto got = Asked(msg, act);
      return !got.empty() && got.back() == want;
    });
  }
};
