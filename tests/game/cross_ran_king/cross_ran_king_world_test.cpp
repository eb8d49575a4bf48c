// The charge ranking carnival in the whole program against the devserver, which opens it for
// three days: icon "304" shows, a tap opens the window on the showcase tab with its countdown and
// the dots of the login and daily tabs; the login gift is claimed by taps; the daily button leads
// to the store until a recharge earns the gift, then claims it; the ranking tab asks on every
// pick; a later end moves the countdown; a closing state closes the window and hides the icon.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "game/effect/effect_ctrl.h"
#include "game/effect/effect_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* CarnivalIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::CrossRanKingView && i->IsVisible()) return i;
  return nullptr;
}

class CrossRanKingWorld : public WorldFixture {
 protected:
  static CrossRanKingView* Window() { return CrossRanKingCtrl::Instance->GetView(); }
  static CrossRanKingData& Data() { return *CrossRanKingCtrl::Instance->data; }
  static Button* ButtonOf(const char* name) { return dynamic_cast<Button*>(Window()->GetWidget(name)); }
  bool TabShown(int tab) {
    return RunUntil([tab] { return Window()->IsOpen() && Window()->GetShowIndex() == tab && Window()->IsLoadedIndex(tab); });
  }
  void TapTab(int tab) {
    ASSERT_TRUE(Window()->GetTabbar());
    Window()->GetTabbar()->JumpToIndex(tab);
    Step();
    Tap(Window()->GetTabToggle(tab));
    ASSERT_TRUE(TabShown(tab)) << "tab " << tab;
  }
  size_t Acts(int type, int index = 0) {
    size_t n = 0;
    for (const auto& r : Received("CSCrossRanKingAct"))
      n += r["fields"]["n_type"] == type && r["fields"]["n_index"] == index && r["fields"]["n_parm"] == 0;
    return n;
  }
};

// A recharge raises the daily flag to 1 and the cumulative total.
constexpr const char* kScenario = R"({"on_charge": [
  {"msg": "SCCrossRanKingInfo", "fields": {"nType": 2, "nOpenDay": 1, "daily_recharge_fetch_flag": 1}},
  {"msg": "SCCrossRanKingInfo", "fields": {"nType": 4, "nOpenDay": 1, "data_recharge": {"nowValue": 600, "ary": []}}}]})";

TEST_F(CrossRanKingWorld, TheCarnivalOpenedFromItsIconAndClaimedOn) {
  ASSERT_TRUE(EnterWorld({.account = "carnival1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Data().GetIsOpen() && Data().GetRemainTime() > 2 * 86400; }));
  ASSERT_TRUE(RunUntil([] { return CarnivalIcon() && ShownOnStage(CarnivalIcon()->GetTextureNode()); })) << "icon 304";

  // The icon opens the showcase tab with the countdown and the dots of the login tab.
  Tap(CarnivalIcon()->GetTextureNode());
  ASSERT_TRUE(TabShown(TabIndex::cross_ran_king_show_reward));
  EXPECT_TRUE(Window()->WasOpenedByTap());
  const int64_t left = Window()->GetRemainTime();
  EXPECT_GT(left, 2 * 86400);
  ASSERT_TRUE(RunUntil([] { return Window()->GetTabbar()->GetRemindByIndex(TabIndex::cross_ran_king_login); }));
  EXPECT_FALSE(Window()->GetTabbar()->GetRemindByIndex(TabIndex::cross_ran_king_daily_charge)) << "nothing recharged yet";

  // The login gift, tapped: (1, 0, 0), and the answer shows the claimed label.
  TapTab(TabIndex::cross_ran_king_login);
  ASSERT_TRUE(RunUntil([] { return ButtonOf("btn_login_getAward") && ShownOnStage(ButtonOf("btn_login_getAward")); }));
  Tap(ButtonOf("btn_login_getAward"));
  ASSERT_TRUE(RunUntil([&] { return Acts(1) == 1; }));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(Window()->GetWidget("txt_ylq")) && !ButtonOf("btn_login_getAward")->isVisible(); }));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(TabIndex::cross_ran_king_login); }));

  // Before a recharge the daily button leads to the store (not registered in this program).
  TapTab(TabIndex::cross_ran_king_daily_charge);
  ASSERT_TRUE(RunUntil([] { return ButtonOf("btn_recharge_draw") && ButtonOf("btn_recharge_draw")->isEnabled(); }));
  Tap(ButtonOf("btn_recharge_draw"));
  ASSERT_TRUE(RunUntil([this] { return LogHas("ViewManager:Open view not registered: Vip"); }));
  EXPECT_EQ(Acts(2), 0u);

  // A recharge earns the gift; the claim sends (2, 0, 0) and the answer disables the button.
  ASSERT_EQ(Control("/dev/charge?account=carnival1&yuan=6"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetDailyRechargeDrawFlag() == 1 && XUI::HasButtonEffect(ButtonOf("btn_recharge_draw")); }));
  ASSERT_TRUE(RunUntil([] { return Window()->GetTabbar()->GetRemindByIndex(TabIndex::cross_ran_king_daily_charge); }));
  EXPECT_EQ(Data().GetTotalRecord().nDailyTotalRecharge, 600);
  Tap(ButtonOf("btn_recharge_draw"));
  ASSERT_TRUE(RunUntil([&] { return Acts(2) == 1; }));
  ASSERT_TRUE(RunUntil([] { return !ButtonOf("btn_recharge_draw")->isEnabled(); }));
  EXPECT_EQ(ButtonOf("btn_recharge_draw")->getTitleText(), Language::Instance->Text("Common", "YiLingQu"));

  // Picking the ranking tab twice asks twice.
  TapTab(TabIndex::cross_ran_king_charge_rank);
  TapTab(TabIndex::cross_ran_king_login);
  TapTab(TabIndex::cross_ran_king_charge_rank);
  ASSERT_TRUE(RunUntil([&] { return Acts(5) == 2; }));

  // A later end moves the countdown.
  const int64_t later = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 10 * 86400;
  ASSERT_TRUE(SendMsg("SCCrossRanKingState", {{"nState", 1}, {"nEndTime", later}}));
  ASSERT_TRUE(RunUntil([] { return Window()->GetRemainTime() > 9 * 86400; }));

  // Closing: the window closes and the icon goes.
  ASSERT_TRUE(SendMsg("SCCrossRanKingState", {{"nState", 0}, {"nEndTime", 0}}));
  ASSERT_TRUE(RunUntil([] { return !Window()->IsOpen() && CarnivalIcon() == nullptr; }));
}

}  // namespace

namespace {

// The carnival's pages on the devserver: the ranking shows the scenario's first name, markup and
// all, as plain text; the ten-draw button, tapped, sends (6, 2, 10), and the draw's operation
// result flies three particles towards the warehouse while the info raises the count; the first
// milestone, reached, then glows and claims (6, 1, 1); a discount buy sends (8, 1, 0) and the slot
// shows its next tier.
constexpr const char* kPagesScenario = R"({"carnival": {"info": {"nOpenDay": 1, "cur_charge_day": 1,
  "christmas_list": {"nActorCount": 0, "tAwardsTag": [], "nRestCnt": 0, "nStoreFlag": 0},
  "consume_rank_list": {"rankAry": [{"roleId": 7, "name": "{color;ff0000;红名}", "totalVal": 320000, "sex": 1, "job": 2}],
                        "myRankVal": 0, "flag": 0}}}})";

std::string RichRuns(Node* node) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(node))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

Node* RenderNode(BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

TEST_F(CrossRanKingWorld, TheRankingWishingTreeAndDiscountPagesOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "carnival_wish", .scenario = kPagesScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return CarnivalIcon() && ShownOnStage(CarnivalIcon()->GetTextureNode()); })) << "icon 304";
  Tap(CarnivalIcon()->GetTextureNode());
  ASSERT_TRUE(TabShown(TabIndex::cross_ran_king_show_reward));

  TapTab(TabIndex::cross_ran_king_charge_rank);
  ASSERT_TRUE(RunUntil([] { return RichRuns(Window()->GetWidget("rich_first_name")) == "{color;ff0000;红名}"; }))
      << RichRuns(Window()->GetWidget("rich_first_name"));

  TapTab(TabIndex::cross_ran_king_christmas);
  ASSERT_TRUE(RunUntil([] { return ButtonOf("btn_search_2") && ShownOnStage(ButtonOf("btn_search_2")); }));
  ASSERT_TRUE(Sync());
  Tap(ButtonOf("btn_search_2"));
  auto sent = [this](int type, int index, int parm) {
    for (const auto& r : Received("CSCrossRanKingAct"))
      if (r["fields"]["n_type"] == type && r["fields"]["n_index"] == index && r["fields"]["n_parm"] == parm) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil([&] { return sent(6, 2, 10); }));
  ASSERT_TRUE(RunUntil([] { return Data().GetChristmasRecord() && Data().GetChristmasRecord()->nStoreFlag > 0; }))
      << "the answer fills the warehouse";
  EXPECT_EQ(Data().GetChristmasRecord()->nActorCount, 10);
  ASSERT_TRUE(EffectCtrl::Instance && EffectCtrl::Instance->GetView());
  ASSERT_TRUE(RunUntil([] { return !EffectCtrl::Instance->GetView()->GetFlights().empty(); })) << "the prizes fly";
  EXPECT_EQ(EffectCtrl::Instance->GetView()->GetParticleCount(), 3u) << "a ten-draw flies three";

  // The first milestone (10 draws) is reached: it glows and claims.
  auto first = [] {
    BaseGrid* grid = Window()->GetWishGrid();
    return grid ? dynamic_cast<CrossRanKingChristmasRewardRender*>(grid->GetCell(0)) : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return first() && first()->CanGetReward(); }));
  ASSERT_TRUE(Sync());
  Tap(RenderNode(first(), "btn_get_1"));
  ASSERT_TRUE(RunUntil([&] { return sent(6, 1, 1); }));
  ASSERT_TRUE(RunUntil([&] { return first() && !first()->CanGetReward(); })) << "claimed on the answer";

  // A discount slot bought once offers its next tier.
  TapTab(TabIndex::cross_ran_king_discounts);
  auto slot = [] {
    ListView* list = Window()->GetDiscountsList();
    return list ? list->GetItemAt(1) : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return slot() && ShownOnStage(RenderNode(slot(), "btn_buy")); }));
  const std::string before = RichRuns(RenderNode(slot(), "rich_price"));
  ASSERT_TRUE(Sync());
  Tap(RenderNode(slot(), "btn_buy"));
  ASSERT_TRUE(RunUntil([&] { return sent(8, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return slot() && RichRuns(RenderNode(slot(), "rich_price")) != before; })) << "the next tier";
}

}  // namespace
