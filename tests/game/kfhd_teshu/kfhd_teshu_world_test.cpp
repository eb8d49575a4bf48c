// The open-server limited offers in the whole program against the devserver: the HUD's icon
// opens the window on the limit gifts with their countdown; a row's buy, tapped, sends the row's
// position and the answer shows one purchase fewer left; the discount treasure's tab, tapped,
// shows its rows.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "config/server/gift_pack_tables.h"
#include "game/common/view_def.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui_child.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// Looks the icon up afresh on every call and gives null while the HUD view, its icon bar or a
// visible icon of this window is missing, so a wait can poll it from the moment the world is
// entered.
MainUiIcon* OffersIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::KFHDSpecialView && i->IsVisible()) return i;
  return nullptr;
}

// A null node, or one that is not a RichText, gives an empty string; waits can therefore read a
// label that has not been built yet.
std::string PlainText(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class KFHDSpecialWorld : public WorldFixture {
 protected:
  // Data() and Window() dereference unchecked: the controller, and for Window() its view, must
  // exist before the call.
  static KFHDSpecialData& Data() { return *KFHDSpecialCtrl::Instance->data; }
  static KFHDSpecialView& Window() { return *KFHDSpecialCtrl::Instance->GetView(); }
  // Grid positions count from 1 while the model's list counts from 0, so Item(2) shows
  // GetLimitShopList()[1]. Null until the grid and that row exist.
  static KFHDGiftItemRender* Item(int i) {
    GridScroll* g = Window().GetGrid();
    return g ? dynamic_cast<KFHDGiftItemRender*>(g->GetItemAt(i)) : nullptr;
  }
  static Node* Part(int i, const char* name) {
    KFHDGiftItemRender* r = Item(i);
    return r ? XUI::Child<Node>(r->node_t_list, name) : nullptr;
  }
};

TEST_F(KFHDSpecialWorld, AnOfferBoughtFromTheWindowTheHudIconOpens) {
  ASSERT_TRUE(EnterWorld({.account = "kfhd_special1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Data().GetLimitShopList().size() == 3 && Data().IsLimitBuyShopOpen(); }))
      << "the three tabs after the role";

  ASSERT_TRUE(RunUntil([] { return OffersIcon() && ShownOnStage(OffersIcon()->GetTextureNode()); }));
  Tap(OffersIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Item(2) && ShownOnStage(Part(2, "btn_limit_buy")); }));
  // The window may still be moving while it opens. The tap waits until neither root node runs an
  // action, so that the button is at rest; a missing node counts as still.
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(Window().GetRealRootNode()) && still(Window().GetRootNode()); }));
  EXPECT_EQ(Window().GetShowIndex(), TabIndex::kfhd_special_limit_gift);
  EXPECT_TRUE(Window().IsTabOffered(TabIndex::kfhd_special_limit_shop));
  ASSERT_TRUE(RunUntil([] { return !PlainText(Window().GetWidget("rich_act_remain_time")).empty(); }));

  // Row 2 bought by a tap: its position goes out, the answer leaves one purchase fewer.
  ASSERT_TRUE(LimitedTimeGiftConfig);
  // The list entry carries the config index, which need not equal the row's position, so the
  // config row is looked up through it.
  const KFHDOfferRow* row = Data().GetOneLimitShopCfgByIndex(Data().GetLimitShopList()[1].index);
  ASSERT_TRUE(row && row->limitCount);
  const std::string before = PlainText(Part(2, "rich_left_count"));
  EXPECT_NE(before.find(std::to_string(*row->limitCount)), std::string::npos) << before;
  Tap(Part(2, "btn_limit_buy"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSKFHDSpecialReq").empty(); }));
  // Compares the whole fields object: the request carries the position counted from 1 and nothing
  // else.
  EXPECT_EQ(Received("CSKFHDSpecialReq").back()["fields"], (nlohmann::json{{"index", 2}}));
  // The model's count is purchases made, the label's number is purchases left. The account must
  // start with none bought for the count to reach 1 and the label limitCount - 1.
  ASSERT_TRUE(RunUntil([] { return Data().GetLimitShopList()[1].count == 1; }));
  const std::string fewer = std::to_string(*row->limitCount - 1);
  ASSERT_TRUE(RunUntil([&] { return PlainText(Part(2, "rich_left_count")).find(fewer) != std::string::npos; }));

  // The discount treasure's tab, tapped, shows its rows under its own countdown.
  Node* tab2 = Window().GetTabToggle(TabIndex::kfhd_special_discount_money);
  ASSERT_TRUE(tab2 && ShownOnStage(tab2));
  Tap(tab2);
  // Index, first row and row count are awaited together, because the index alone would not show
  // that the grid already holds the new tab's rows.
  ASSERT_TRUE(RunUntil([] {
    return Window().GetShowIndex() == TabIndex::kfhd_special_discount_money && Item(1) &&
           ShownOnStage(Part(1, "btn_limit_buy")) && Window().GetGrid()->GetCount() == 3;
  }));
  EXPECT_EQ(Data().GetCurShowIndex(), TabIndex::kfhd_special_discount_money);
}

}  // namespace
