// The tournament against the devserver on the world fixture: a role past the window's opening
// row gets the bracket after entering and sees the tournament icon; on a Wednesday inside the
// match window its red dot shows; the icon opens the bracket tab, whose winners' lines turn gold
// and fill column 2, with the dates and today's match time; the match button glows and asks for a
// match, whose answer raises the wait overlay; a dropped connection takes it down and the button
// back, and after the reconnection the rank button opens the round rewards with the rank name.
// The score shop tab buys a row limited for good until it leaves the list, and the chosen row
// stays chosen by its key.
#include <gtest/gtest.h>

#include "app/client_app.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_reward_view.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using TournamentWorld = WorldFixture;

// A role at rebirth circle 3 on a server opened long ago: past the tournament's opening row.
constexpr const char* kScenario = R"({"clock": {"open_server_time": 1700000000}, "arena": {"circle": 3, "level": 1}})";

MartialConventionCtrl& Ctrl() { return *MartialConventionCtrl::Instance; }
MartialConventionView& Win() { return *Ctrl().GetView(); }
std::string RichShown(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}
size_t Requests(const nlohmann::json& received, int op_type) {
  size_t n = 0;
  for (const auto& r : received) n += r["fields"].value("opType", -1) == op_type;
  return n;
}
std::string ButtonPicture() {
  auto* b = dynamic_cast<Button*>(Win().GetWidget("btn_match"));
  return b ? b->getNormalTexturePath() : "";
}

TEST_F(TournamentWorld, FromTheIconThroughTheBracketToTheRoundRewards) {
  ASSERT_TRUE(EnterWorld({.account = "tournament1", .scenario = kScenario})) << failure();
  // The bracket came after the main role's information; the icon shows once the gate allows it.
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetIsOpen(); })) << "the bracket";
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("309");
    return icon && icon->IsVisible();
  })) << "the tournament icon";
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  // The new role's popups float above the windows: the better helmet's quick wear, left alone,
  // wears it; the bounty's panel is put away.
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");

  // The servers' clock on the coming Wednesday at 20:05, inside the match window; the operation
  // result of the tournament's kind recounts the red dot.
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const double today = TimeService::Instance->ServerDayStart(static_cast<double>(now));
  const int weekday = TimeService::Instance->ServerWeekday(static_cast<double>(now));
  const int64_t wednesday = static_cast<int64_t>(today) + ((3 - weekday + 7) % 7) * 86400 + 20 * 3600 + 5 * 60;
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(wednesday - now)), "ok 1");
  ASSERT_TRUE(Await([] { return MartialConventionData::GetWeekend() == 3 && MartialConventionData::IsInMatchTime(); }));
  ASSERT_TRUE(SendMsg("SCOpResult", {{"opType", 30}, {"nResult", 1}}));
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("309");
    // A top-row icon shows its count as the icon's effect.
    return icon && icon->IsShowIconEffect() && RemindManager::Instance->GetRemindGroup(RemindGroupName::MartialConventionGroup) == 1;
  })) << "the icon's red dot";

  // The icon opens the bracket tab, which asks for the bracket.
  const size_t asked = Requests(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO);
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("309")->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::martial_convention_sys); }));
  EXPECT_EQ(Win().GetShowIndex(), TabIndex::martial_convention_sys);
  ASSERT_TRUE(RunUntil([&] {
    return Requests(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO) > asked;
  })) << "code 6";

  // Round 2: column 1's winners' lines turn gold in two steps each, then column 2 fills with
  // the main role facing its rival.
  ASSERT_TRUE(RunUntil([] {
    const auto& lines = Win().GetLines();
    return !lines.empty() && lines[0][0].third.drawn == 1.0f && Win().RunningChains() == 0;
  })) << "the gold lines";
  EXPECT_EQ(MartialConventionView::StepCount(Ctrl().data->GetCurMartialConventionRound()), 2);
  const auto* mine = Win().GetCells()[1][0]->GetData().AsObject<MartialConventionSlot>();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->id, RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID));
  // The dates of the week and today's match time.
  const std::vector<std::string> dates = MartialConventionData::GetMatchTimeList();
  ASSERT_EQ(dates.size(), 5u);
  EXPECT_EQ(dynamic_cast<Label*>(Win().GetWidget("text_time1"))->getString(), dates[0]);
  EXPECT_EQ(dynamic_cast<Label*>(Win().GetWidget("text_time_final"))->getString(), dates[4]);
  EXPECT_EQ(RichShown(Win().GetWidget("rich_matchTime")), "比赛时间：今日20点-20点30分");

  // The match button glows; its tap asks for a match, whose answer raises the wait overlay.
  Node* match = Win().GetWidget("btn_match");
  EXPECT_TRUE(XUI::HasButtonEffect(match));
  Tap(match);
  ASSERT_TRUE(RunUntil([] { return Ctrl().GetWaitOverlay() && Ctrl().GetWaitOverlay()->isVisible(); })) << "the overlay";
  EXPECT_GE(Requests(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH), 1u);
  EXPECT_EQ(Ctrl().GetWaitLabel()->getString(), "等待倒计时：01:00");
  ASSERT_TRUE(RunUntil([] { return ButtonPicture() == "res/xui/martial_convention/btn_matching.png"; }));

  // A dropped connection: the overlay goes, the button is the match button again after the
  // reconnection.
  ASSERT_EQ(Control("/dev/drop?account=tournament1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_FALSE(Ctrl().GetWaitOverlay()->isVisible());
  EXPECT_FALSE(Ctrl().data->IsHadMatch());
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  // The dialog stays over the windows until the main role's information of the new connection
  // closes it: only then is the reconnection through.
  ASSERT_TRUE(RunUntil([&] { return !LoginController::Instance->GetDisconnectAlert()->IsOpen() && InWorld(); }, 40))
      << "back in the world";
  // The window is opened again from the icon if the reconnection closed it.
  if (!Win().IsOpen()) {
    ASSERT_TRUE(RunUntil([] {
      MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("309");
      return icon && icon->IsVisible();
    }));
    TapHud(*this, MainuiCtrl::Instance->GetUiIcon("309")->GetView()->TextureLayout());
    ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::martial_convention_sys); }));
  }
  ASSERT_TRUE(RunUntil([] { return ButtonPicture() == "res/xui/martial_convention/btn_match.png"; }));

  // The rank button opens the round rewards with the player's rank: still in column 2 of five
  // rounds, the last sixteen.
  Tap(Win().GetWidget("btn_rank"));
  MartialConventionRewardView& reward = *Ctrl().GetRewardView();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen() && reward.GetWidget("text_rank"); })) << "the round rewards";
  auto* rank = dynamic_cast<Label*>(reward.GetWidget("text_rank"));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "我的排名：十六强(奖励将在周五晚21.30结算，奖励统一邮件发放)");
}

// The role of kScenario with 2500 tournament score (other attribute 8).
constexpr const char* kShopScenario =
    R"({"clock": {"open_server_time": 1700000000}, "arena": {"circle": 3, "level": 1}, "role_attrs": {"other_attrs": {"8": 2500}}})";

// The grid's render of the row of key `index`; null while it is not listed.
WuDaoHuiShopItemRender* ShopRow(int index) {
  GridScroll* grid = Win().GetShopGrid();
  for (int k = 1; grid && k <= grid->GetCount(); ++k)
    if (grid->GetDataList()[static_cast<size_t>(k - 1)].AsObject<WuDaoHuiShopRow>()->index == index)
      return dynamic_cast<WuDaoHuiShopItemRender*>(grid->GetItemAt(k));
  return nullptr;
}

TEST_F(TournamentWorld, TheScoreShopBuysARowLimitedForGoodUntilItLeavesAndKeepsTheChosenRow) {
  ASSERT_TRUE(EnterWorld({.account = "tournament2", .scenario = kShopScenario})) << failure();
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("309");
    return icon && icon->IsVisible();
  })) << "the tournament icon";
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE) == 2500; }));
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("309")->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().GetTabbar(); }));
  Step();
  Tap(Win().GetTabbar()->GetToggleOfTab(TabIndex::martial_convention_shop)->view.get());
  ASSERT_TRUE(RunUntil([] { return Win().IsLoadedIndex(TabIndex::martial_convention_shop) && ShopRow(3); })) << "the shop tab";
  Step();

  // Row 3 (one for good, 2000 score): chosen by a tap and bought; the answer takes it off the
  // list, and the first row is chosen.
  Tap(ShopRow(3)->GetView());
  ASSERT_TRUE(RunUntil([] { return Win().GetShopSelectIndex() == 3 && Win().GetShopSelectNum() == 1; }));
  Tap(Win().GetWidget("btn_limit_buy"));
  ASSERT_TRUE(RunUntil([] { return Win().GetShopGrid()->GetCount() > 0 && !ShopRow(3); }, 20)) << "row 3 leaves";
  EXPECT_EQ(Win().GetShopSelectIndex(), 1);
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE) == 500; }));

  // Row 5 (300 score, ten of the other kind): chosen and bought; it stays chosen.
  ASSERT_TRUE(RunUntil([] { return ShopRow(5) != nullptr; }));
  Tap(ShopRow(5)->GetView());
  ASSERT_TRUE(RunUntil([] { return Win().GetShopSelectIndex() == 5 && Win().GetShopSelectNum() == 1; }));
  Tap(Win().GetWidget("btn_limit_buy"));
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetBoughtCount(5) == 1; }, 20)) << "the purchase answer";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Win().GetShopSelectIndex(), 5);
  ASSERT_TRUE(Win().GetShopSelectRow());
  EXPECT_EQ(Win().GetShopSelectRow()->index, 5);
  size_t sent = 0;
  for (const auto& r : Received("CSBuyItemMythShop")) {
    const auto& f = r["fields"];
    sent += f.value("buy_type", 0) == 2 && f.value("buy_count", 0) == 1 && (f.value("buy_id", 0) == 3 || f.value("buy_id", 0) == 5);
  }
  EXPECT_EQ(sent, 2u);
}

}  // namespace
