/*
 * Drives the companion window the way the game would: List, Refine and Uses feed it server
 * messages, OpenAt opens it through the view manager and steps frames, and the remaining helpers
 * read the result back from widgets by name. Messages may be injected before or after opening,
 * since model() and view() reach through mars_ rather than through an open window. The widget
 * readers treat a missing widget as hidden, disabled or empty instead of failing, so a test should
 * assert OpenAt first.
 */
#pragma once
// The companion window test fixture: the real controller, model and window over the shipped
// tables, with the HUD host, the message sink and the frame helpers the window tests share. Its
// set-up is compiled once, in mars_host.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mars_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/companion_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/attr_data_types.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_road/common_road_view.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "game/mars/mars_skill_tips.h"
#include "game/mars/mars_view.h"
#include "game/mars/mars_view_all_pro.h"
#include "game/mars/pet_attr_item.h"
#include "game/other/other_ctrl.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/mars_msg.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/test_paths.h"

namespace mars_test {

// Joins the text of the elements in order with nothing between them; a null node or one of another
// type gives an empty string.
inline std::string RichText_(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

inline std::string MarsText(const char* key) { return Language::Instance->Text("Mars", key); }

class MarsViewTest : public MarsHost {
 protected:
  // `fun_open_rows`, when given, stands for the shipped function-opening table.
  explicit MarsViewTest(const char* fun_open_rows = nullptr);
  ~MarsViewTest() override;
  MarsData& model() { return *mars_->GetData(); }
  MarsView& view() { return *mars_->GetView(); }
  void List(std::vector<MarsInfo> list) { Inject(SCMarsList{0, std::move(list)}); }
  // An argument left as nullopt stays unset in the message, so Refine(std::nullopt, 1) reports a
  // new appearance without a level, and Refine(12) a level without an appearance.
  void Refine(std::optional<int> level, std::optional<int> model_id = std::nullopt, int up = 0) {
    SCMarsLllusionOpInfo m;
    m.mars_level = level;
    m.model_id = model_id;
    m.isUpLevel = up;
    Inject(m);
  }
  // Position gives the item and value its use count: {2, 1, 0} means item 1 used twice, item 2
  // once and item 3 not at all.
  void Uses(std::vector<int> uses) {
    SCUseFightGodItem m;
    std::vector<MarsFightGodUse> list;
    for (size_t i = 0; i < uses.size(); ++i) list.push_back({uses[i]});
    m.marsSkillList = list;
    Inject(m);
  }
  // Opens the window at a tab and waits until that tab is built and drawn.
  bool OpenAt(int tab = TabIndex::mars_main, const ViewValue& param = ViewValue()) {
    // A refused opening returns at once, without running frames.
    if (!ViewManager::Instance->Open(ViewName::Mars, tab, param)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  bool Enabled(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isEnabled();
  }
  std::string CoinText() {
    auto* l = dynamic_cast<Label*>(W("lbl_coin_num"));
    return l ? l->getString() : "";
  }
  // Judges the colour by its channels, green strictly above red, so no exact shade is fixed here.
  bool CoinGreen() {
    auto* l = dynamic_cast<Label*>(W("lbl_coin_num"));
    return l && l->getTextColor().g > l->getTextColor().r;
  }
  int StarsShown() {
    int n = 0;
    for (const NodeRef& s : view().main_.stars) n += s && s->isVisible() ? 1 : 0;
    return n;
  }
  int Remind(const char* name) { return reminds().DoRemind(name); }

  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<HudTestWindow> gift_;
  // A running total that opening and closing both raise: open, close and open again gives 3, while
  // a tab change adds nothing.
  int sounds = 0;
};

}  // namespace mars_test
