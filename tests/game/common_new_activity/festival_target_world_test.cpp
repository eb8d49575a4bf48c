// The recharge and consumption target pages on the devserver with the festival_targets
// scenario: host view 16 opens from its HUD icon, a tap on its accumulated recharge tab shows the
// rows, a tap on the claimable row's button sends its claim and the scripted answer moves it below
// the unclaimed rows with the claimed mark, a tap on a row below its target asks for the recharge
// store; on host view 1 a tap on the daily consumption tab writes today's consumption into the
// host's total line and a tap on another tab empties it; the daily recharge is claimed and a
// record raising today's recharge enables the next day's claim; on host view 18 a tap on a
// buy-gift card buys it and the scripted answer shows the bought-out mark.
#include <gtest/gtest.h>

#include <string>

#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "festival_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string TargetShown(const Node* n) {
  std::string s;
  if (auto* rich = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

class FestivalTargetWorld : public FestivalWorld {};

TEST_F(FestivalTargetWorld, TargetPagesClaimAndBuyFromTheHud) {
  const std::string account = "ftarget1";
  ASSERT_TRUE(EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_targets")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  // Host view 16: its accumulated recharge at tab 3 (server type 3), 450 recharged, row 1
  // claimed, row 2 (300) claimable.
  const char* v16 = ViewName::CommonNewActivityView16;
  CommonNewActivityView* window = OpenFromHud(v16);
  ASSERT_NE(window, nullptr) << failure();
  auto* page = ShowTab<DailyTotalRechargeRender>(*window, v16, 3);
  ASSERT_NE(page, nullptr);
  ListView* list = page->GetList();
  ASSERT_TRUE(RunUntil([&] { return list->GetCount() == 5 && list->GetItemAt(5); }));
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(3));
  auto* first = dynamic_cast<DailyTotalRechargeItemRender*>(list->GetItemAt(1));
  ASSERT_EQ(first->GetData().AsObject<RechargeTargetItem>()->index, 2);
  ASSERT_TRUE(RunUntil([&] { return first->GetView()->isVisible(); }));
  Tap(first->node_t_list.at("btn_draw").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSDragonTreasureReq", 3, 2, 0); }));

  // The scripted answer: row 2 claimed; it moves below every unclaimed row with the mark.
  ASSERT_TRUE(RunUntil([&] {
    const auto* r = page->GetRecord();
    return r && !r->tAwardList.empty() && r->tAwardList.back().index == 2 && list->GetItemAt(5);
  }));
  auto* moved = dynamic_cast<DailyTotalRechargeItemRender*>(list->GetItemAt(5));
  ASSERT_TRUE(RunUntil([&] { return moved->GetData().AsObject<RechargeTargetItem>()->index == 2; }));
  EXPECT_TRUE(moved->node_t_list.at("img_already_draw")->isVisible());
  EXPECT_FALSE(moved->node_t_list.at("btn_draw")->isVisible());
  EXPECT_FALSE(window->GetTabbar()->GetRemindByIndex(3)) << "nothing left to claim";

  // A row below its target asks for the recharge store (not registered on this build).
  auto* below = dynamic_cast<DailyTotalRechargeItemRender*>(list->GetItemAt(1));
  const size_t sent = Received("CSDragonTreasureReq").size();
  Tap(below->node_t_list.at("btn_draw").get());
  ASSERT_TRUE(RunUntil([&] { return LogHas("ViewManager:Open view not registered: Vip"); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSDragonTreasureReq").size(), sent) << "nothing is sent for a row below its target";
  ViewManager::Instance->Close(v16);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 1: the daily consumption at tab 3 writes today's consumption into the host's line;
  // another tab empties it.
  const char* v1 = ViewName::CommonNewActivityView1;
  window = OpenFromHud(v1);
  ASSERT_NE(window, nullptr) << failure();
  auto* consume = ShowTab<DailyConsumeRender>(*window, v1, 3);
  ASSERT_NE(consume, nullptr);
  Node* line = consume->GetParentNodeTree()->at("rich_total_num").get();
  ASSERT_TRUE(RunUntil([&] { return TargetShown(line).find("650") != std::string::npos; }));
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(3)) << "rows 1 and 3 are reached and unclaimed";

  // The daily recharge at tab 6: day 1's 60 recharged today, claimable.
  auto* daily = ShowTab<DailyChargeRender>(*window, v1, 6);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(TargetShown(line).find("650"), std::string::npos) << "the switch emptied the consumption line";
  ASSERT_TRUE(RunUntil([&] { return daily->GetRecord()->nStatus == GameEnum::SERVER_CANRECEIVED; }));
  EXPECT_NE(TargetShown(line).find("60"), std::string::npos) << "today's recharge";
  Tap(daily->GetNodeList().at("btn_recharge_draw").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqBackstageActTenOp", 6, 0, 0); }));
  // The answer claims day 1: day 2 (100) is shown, not reached, and the button leads to recharging.
  ASSERT_TRUE(RunUntil([&] { return daily->GetRecord()->nRechargeNum == 100; }));
  EXPECT_EQ(daily->GetRecord()->nStatus, GameEnum::SERVER_UNRECEIVED);
  EXPECT_FALSE(window->GetTabbar()->GetRemindByIndex(6));

  // A recharge stands in as an Info raising today's recharge to day 2's amount: the shown page
  // redraws with its claim enabled.
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Control("/dev/send?account=" + account + "&msg=SCBackStageActTenInfo&fields=" +
                    HttpClient::UrlEncode(nlohmann::json{{"nType", 6},
                                                         {"tData", {{"6", {{"kind", "DailyRecharge"},
                                                                           {"fields", {{"tFlagList", {2, 0, 0}},
                                                                                       {"nTodayRecharge", 100}}}}}}}}
                                              .dump())),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return daily->GetRecord()->nStatus == GameEnum::SERVER_CANRECEIVED; }));
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(6));
  auto* claim = dynamic_cast<Button*>(daily->GetNodeList().at("btn_recharge_draw").get());
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->isEnabled());
  ViewManager::Instance->Close(v1);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 18: the consumption buy-gift at tab 2 (server type 2); the first card of four
  // awards, bought 1 of 2, is bought at a tap; the scripted answer shows the bought-out mark.
  const char* v18 = ViewName::CommonNewActivityView18;
  window = OpenFromHud(v18);
  ASSERT_NE(window, nullptr) << failure();
  auto* gifts = ShowTab<TotalConsumeBuyGiftRender>(*window, v18, 2);
  ASSERT_NE(gifts, nullptr);
  ListView* cards = gifts->GetList();
  ASSERT_TRUE(RunUntil([&] { return cards->GetCount() == 3 && cards->GetItemAt(1); }));
  auto* first_card = dynamic_cast<ConsumeItemRender*>(cards->GetItemAt(1));
  ASSERT_NE(first_card, nullptr);
  ASSERT_TRUE(RunUntil([&] { return first_card->node_t_list.at("btn_draw_btn")->isVisible(); }));
  Tap(first_card->node_t_list.at("btn_draw_btn").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSHuaShenActReq", 2, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return first_card->node_t_list.at("img_draw")->isVisible(); }));
  EXPECT_FALSE(first_card->node_t_list.at("btn_draw_btn")->isVisible());
}

}  // namespace
