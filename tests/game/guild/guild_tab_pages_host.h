#pragma once
// The guild window's tab pages under the guild controller on the headless stage (the item popups'
// host), over small guild, formation and item tables built here and the message sink, with the
// readers and presses the red envelope, depot, formation and shop tabs' tests share. Its set-up
// is compiled once, in guild_tab_pages_host.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"

class ShopCtrl;

namespace guild_tab_pages {

inline constexpr double kNow = 1'700'000'000;
inline constexpr int kJob = UseCondition::ucJob;
inline constexpr int kLv = UseCondition::ucLevel;
inline constexpr int kUnknown = 999;  // no configuration

inline std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
inline std::string G(const char* key) { return Language::Instance->TextAt({"Guild", key}); }

// An item row of that type, named after its id, with these use conditions.
ItemConfigRecord Cfg(int id, int type, std::vector<ItemUseCond> conds = {});
ItemRecord Item(int item_id, int64_t series, int index = 0);

class GuildTabPagesTest : public ItemWindowHost {
 protected:
  GuildTabPagesTest();
  ~GuildTabPagesTest() override;
  GuildView& view() { return *ctrl_->GetView(); }
  GuildData& data() { return *ctrl_->data; }
  void Member(int64_t post);
  void Open(int tab) {
    view().Open(tab);
    RunFrames(5);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  Node* S(const char* name) { return view().StorageWidget(name); }
  std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  template <class Msg>
  std::vector<Msg> Take() {
    std::vector<Msg> out = sink().Sent<Msg>();
    sink().ClearSent();
    return out;
  }
  static void Click(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
  }
  void Press(Alert* a, const char* button) {
    ASSERT_NE(a, nullptr);
    RunFrames(3);
    Click(a->GetWidget(button));
  }

  std::unique_ptr<ShopCtrl> shop_;
  std::unique_ptr<GuildCtrl> ctrl_;
};

}  // namespace guild_tab_pages
