// The recharge rebate wheel, the question bank and the daily red envelopes against the devserver
// with the festival_envelopes scenario, each host view opened from its HUD icon: view 5's wheel
// turns to the scripted slot, collects at the turn's end, and the collect's answer opens the
// rebate dialog with the slot's percent while the log shows the crafted name as text; view 23's
// draw sends the draw and its collect and the award message opens the reward popup; view 10's
// open button sends the current envelope and the answer marks it opened.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

#include "game/common/alert.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_cloud_purchase_pages.h"
#include "game/common_new_activity/festival_dragon_boat_page.h"
#include "game/common_new_activity/festival_envelope_rebate_pages.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace draw5_world_test {

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (const auto* list : {&v->GetIconbar()->top1_list(), &v->GetIconbar()->top2_list()})
    for (MainUiIcon* i : *list)
      if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class FestivalDraw5World : public WorldFixture {
 protected:
  size_t SentCount(const char* msg, int n_type, int p1, int p2) {
    size_t n = 0;
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) ++n;
    return n;
  }
  bool Enter(const std::string& account) {
    return EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_envelopes")}) && PassWelcome() &&
           PassBetterHelmet();
  }
  CommonNewActivityView& Window() { return *CommonNewActivityCtrl::Instance->GetView(); }
  // Host view `view` opened from its HUD icon, at `tab` by a tap on it.
  template <class Page>
  Page* OpenAt(const char* view, int tab) {
    if (!RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(view); })) return nullptr;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return IconOf(view) != nullptr; })) return nullptr;
    Tap(IconOf(view)->GetView()->TextureLayout());
    CommonNewActivityView& window = Window();
    if (!RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); })) return nullptr;
    if (window.GetTabIndex() != tab) Tap(window.GetTabbar()->GetToggleOfTab(tab)->view.get());
    Page* page = nullptr;
    RunUntil([&] {
      page = window.GetTabIndex() == tab ? dynamic_cast<Page*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord();
    });
    return page;
  }
  static std::string Plain(const RichText* rich) {
    std::string s;
    if (rich)
      for (const RichElement& e : rich->getElements()) s += e.text;
    return s;
  }
};

TEST_F(FestivalDraw5World, TheRebateWheelTurnsCollectsAndShowsItsRebate) {
  ASSERT_TRUE(Enter("fdraw51")) << failure();
  const char* v5 = ViewName::CommonNewActivityView5;
  auto* page = OpenAt<ChargeRebateRender>(v5, 1);
  ASSERT_NE(page, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetSlots().size() == 10; }));
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "layout_click"));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqDragonGiftInfo", 1, 6, 0) == 1; })) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->IsTurning(); })) << failure();
  Advance(5.1);
  EXPECT_NEAR(std::fmod(page->GetPointer()->getRotation(), 360.0), 108, 1e-3) << "slot 4";
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqDragonGiftInfo", 1, 7, 0) == 1; })) << "the collect at the turn's end";
  ASSERT_TRUE(RunUntil([&] { return page->GetDialog() && page->GetDialog()->IsOpen(); })) << failure();
  EXPECT_EQ(page->GetDialog()->GetLableString(), "恭喜获得120%返利，共120元宝");
  ListView* log = page->GetLogList();
  ASSERT_TRUE(RunUntil([&] { return log->GetCount() == 2 && log->GetItemAt(2); }));
  auto* row = dynamic_cast<YBRebateLogRender*>(log->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Plain(row->GetText()).find("{btn;1;领奖;1;1}") != std::string::npos; }))
      << "the crafted name shows as text: " << Plain(row->GetText());
}

TEST_F(FestivalDraw5World, TheQuestionBankDrawsAndTheAwardMessageOpensThePopup) {
  ASSERT_TRUE(Enter("fdraw52")) << failure();
  const char* v23 = ViewName::CommonNewActivityView23;
  auto* page = OpenAt<QuestionBankRender>(v23, 3);
  ASSERT_NE(page, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nCanNum == 5; }));
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "btn_get1"));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSTeacherDayReq", 3, 1, 1) == 1 && SentCount("CSTeacherDayReq", 3, 2, 1) == 1; }))
      << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetPopup() && page->GetPopup()->IsOpen(); })) << failure();
  EXPECT_EQ(page->GetPopup()->GetRewardData().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord() && page->GetRecord()->nCanNum == 4; }));
}

TEST_F(FestivalDraw5World, TheOpenButtonSendsTheCurrentEnvelopeAndTheAnswerMarksItOpened) {
  ASSERT_TRUE(Enter("fdraw53")) << failure();
  const char* v10 = ViewName::CommonNewActivityView10;
  auto* page = OpenAt<RedEnvelopeRender>(v10, 6);
  ASSERT_NE(page, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nSelectIndex == 3 && page->GetRecord()->nFlag == 2; }));
  EXPECT_FALSE(KitNode(page->GetWidgets(), "img_get_3")->isVisible());
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "btn_open_red_envelope"));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqYuandanOpt", 6, 3, 0) == 1; })) << failure();
  ASSERT_TRUE(RunUntil([&] { return KitNode(page->GetWidgets(), "img_get_3")->isVisible(); })) << failure();
  EXPECT_EQ(page->GetRecord()->nSelectIndex, 4);
}

// No message reaches host view 11: the test hands its store the per-day envelope's record and
// pictures the tab (festival_view_11_red_envelope.png under UI_SNAPSHOT_DIR).
TEST_F(FestivalDraw5World, ThePerDayEnvelopeTabOfHostView11WithARecordHandedIn) {
  using T = CommonNewActivityData::CommonTabType;
  ASSERT_TRUE(EnterWorld({.account = "fdraw54"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v11 = ViewName::CommonNewActivityView11;
  std::shared_ptr<const FestivalServerTable> table = CommonNewActivityCtrl::Instance->GetActConfigSpid("NewYearCelebrationCfg");
  ASSERT_NE(table, nullptr);
  std::optional<std::string> error;
  KindValuePtr config = FestivalPageKinds::Shipped().Find(T::RedEnvelopeTwo)->read_config(table, "dayPackCfg", error);
  ASSERT_TRUE(config) << error.value_or("");
  CommonNewActivityData* store = CommonNewActivityData::Instance;
  store->SetIsOpen(v11, 1);
  store->SetEndTime(v11, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3 * 86400);
  store->SetOpenDay(v11, 3);
  store->SetCommonNewActivityTypeData(
      v11, T::RedEnvelopeTwo, KindValuePtr::Make(FestivalRedEnvelopeTwoRecord{.flag_list = {2, 2, 1}, .total_recharge = 400}), config);
  ASSERT_TRUE(ViewManager::Instance->Open(v11, 2));
  CommonNewActivityView& window = Window();
  RedEnvelopeTwoRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<RedEnvelopeTwoRender*>(window.GetActivityRender(v11, 2));
    return window.IsOpen() && window.GetTabIndex() == 2 && page && page->IsUiCreated() && page->GetRecord() &&
           page->GetRewardList() && page->GetRewardList()->GetCount() == 3;
  }));
  EXPECT_TRUE(KitNode(page->GetWidgets(), "img_get_2")->isVisible());
  EXPECT_FALSE(KitNode(page->GetWidgets(), "img_get_3")->isVisible());
  Advance(1);
  PictureOneFrame("festival_view_11_red_envelope.png");
}

}  // namespace draw5_world_test

namespace draw5_world_test {

// Host view 17 from its HUD icon with the development set: the dragon-boat page counts down to
// the next race, a stake of two on team 1 goes out as (1, 2) and its answer shows the stake placed
// with the team's name; the exchange button opens tab 6.
TEST_F(FestivalDraw5World, TheDragonBoatsCountDownTakeAStakeAndLeadToTheExchange) {
  ASSERT_TRUE(EnterWorld({.account = "fdraw55"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const char* v17 = ViewName::CommonNewActivityView17;
  const nlohmann::json fields = {{v17, {{"nState", 1}}}};
  ASSERT_EQ(Control("/dev/festival?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump())).substr(0, 2), "ok");
  auto* page = OpenAt<DragonBattleRender>(v17, 5);
  ASSERT_NE(page, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nMyBoatNum == 6; }));
  EXPECT_GT(page->GetRemainTime(), 0) << "a race is always ahead, tomorrow's after the day's last";
  auto* time = dynamic_cast<RichText*>(KitNode(page->GetWidgets(), "rich_start_time"));
  EXPECT_EQ(Plain(time).rfind("距离开赛：", 0), 0u) << Plain(time);
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "img_dragon_1"));
  Tap(KitNode(page->GetWidgets(), "btn_add"));
  Tap(KitNode(page->GetWidgets(), "btn_add"));
  Tap(KitNode(page->GetWidgets(), "btn_stake"));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSDragonBoatReq", 5, 1, 2) == 1; })) << failure();
  auto* info = dynamic_cast<RichText*>(KitNode(page->GetWidgets(), "rich_stake_info"));
  ASSERT_TRUE(RunUntil([&] { return Plain(info) == "已押注青龙队：2元宝"; })) << Plain(info);

  // The server's clock stepped past the next race: the next record counts down to the one after.
  // The races of the shipped config start at 10:00, 14:00, 18:00 and 21:30.
  const std::vector<int64_t> starts = {10 * 3600, 14 * 3600, 18 * 3600, 21 * 3600 + 1800};
  const double server_now = TimeCtrl::GetServerTime();
  const int64_t of_day = static_cast<int64_t>(server_now - TimeService::Instance->ServerDayStart(server_now));
  size_t next = 0;
  while (next < starts.size() && starts[next] <= of_day) ++next;
  const int64_t to_next = next < starts.size() ? starts[next] - of_day : starts[0] + 86400 - of_day;
  const size_t after = next < starts.size() ? (next + 1) % starts.size() : 1;
  const int64_t from_next = (starts[after] - starts[next % starts.size()] + 86400) % 86400;
  const double before_step = TimeCtrl::GetServerTime();
  // The devserver's offset counts from the machine's clock, which the client's server time may
  // already stand apart from (an earlier step, a stepped frame clock): the target is absolute.
  const int64_t target = static_cast<int64_t>(before_step) + to_next + 30;
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(target - static_cast<int64_t>(std::time(nullptr)))), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return TimeCtrl::GetServerTime() >= before_step + static_cast<double>(to_next); })) << failure();
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "btn_stake"));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSDragonBoatReq", 5, 10, 0) == 1; })) << failure();
  ASSERT_TRUE(RunUntil([&] { return page->GetRemainTime() <= from_next - 30 && page->GetRemainTime() > from_next - 90; }))
      << page->GetRemainTime() << " of " << from_next - 30;
  Tap(KitNode(page->GetWidgets(), "btn_goto_exchange"));
  ASSERT_TRUE(RunUntil([&] { return Window().IsOpen() && Window().GetTabIndex() == 6; })) << failure();
}

}  // namespace draw5_world_test

namespace draw5_world_test {

// No message reaches host view 3: the test hands its store the cloud purchase's record with the
// shipped lottery and pictures the tab (festival_view_3_cloud_purchase.png under UI_SNAPSHOT_DIR).
TEST_F(FestivalDraw5World, TheCloudPurchaseTabOfHostView3WithARecordHandedIn) {
  using T = CommonNewActivityData::CommonTabType;
  ASSERT_TRUE(EnterWorld({.account = "fdraw56"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v3 = ViewName::CommonNewActivityView3;
  std::shared_ptr<const FestivalServerTable> table = CommonNewActivityCtrl::Instance->GetActConfigSpid("HundredSerActConfig");
  ASSERT_NE(table, nullptr);
  std::optional<std::string> error;
  KindValuePtr config = FestivalPageKinds::Shipped().Find(T::CloudPurchase)->read_config(table, "lotteryCfg", error);
  ASSERT_TRUE(config) << error.value_or("");
  CommonNewActivityData* store = CommonNewActivityData::Instance;
  store->SetIsOpen(v3, 1);
  store->SetEndTime(v3, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 2 * 86400);
  store->SetCommonNewActivityTypeData(
      v3, T::CloudPurchase, KindValuePtr::Make(FestivalCloudPurchaseRecord{.nCurBuyCount = 2, .nMyBuyNumber = "1021|1025|1107", .nWinNumber = "1003"}),
      config);
  ASSERT_TRUE(ViewManager::Instance->Open(v3, 5));
  CommonNewActivityView& window = Window();
  CloudPurchaseRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<CloudPurchaseRender*>(window.GetActivityRender(v3, 5));
    return window.IsOpen() && window.GetTabIndex() == 5 && page && page->IsUiCreated() && page->GetRecord() &&
           page->GetPrizeList(1) && page->GetPrizeList(1)->GetCount() == 2;
  }));
  EXPECT_EQ(Plain(dynamic_cast<RichText*>(KitNode(page->GetWidgets(), "rich_prize_1"))), "1003");
  EXPECT_EQ(Plain(dynamic_cast<RichText*>(KitNode(page->GetWidgets(), "rich_buy_num"))), "今日剩余：3份");
  Advance(1);
  PictureOneFrame("festival_view_3_cloud_purchase.png");
  // A purchase goes out as the hundred-server request of the lottery's type, (5, 0, 0).
  ASSERT_TRUE(Sync());
  Tap(KitNode(page->GetWidgets(), "btn_prize_buy"));
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& m : Received("CSHunRedActReq"))
      if (m["fields"] == nlohmann::json{{"actType", 5}, {"index", 0}, {"grade", 0}}) return true;
    return false;
  })) << failure();
}

}  // namespace draw5_world_test
