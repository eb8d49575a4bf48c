// The login, online and baby achievement pages on their shipped layouts, fed through the real
// store: their records, red dots, claims, the online clock on the manual clock and the countdown
// text that only a shown page writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/view_def.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_login_pages.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/net/msg_codec.h"
#include "runtime/status.h"
#include "runtime/ui/xui.h"

namespace login_pages_test {

// What a state means for the button depends on the page: daily login offers its claim at U, while
// accumulated login glows at C.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}

// An online record as it is stored on arrival: stamped with the frame clock now.
FestivalOnlineAwardRecord Online(int64_t seconds, std::vector<int32_t> flags) {
  FestivalOnlineAwardRecord r{seconds, std::move(flags)};
  // The page counts on from this stamp. The record is made by hand here, so the stamp that
  // decoding puts on an arriving record has to be set by hand as well.
  r.nOnLineTimeSever = Status::NowTime;
  return r;
}

// The two page makers run no frames, so a test gets its rows through Rows(), which does. After a
// new Store the page needs Redeliver, and row pointers should then be fetched again.
class LoginPages : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView13 = ViewName::CommonNewActivityView13;
  const std::string kView16 = ViewName::CommonNewActivityView16;
  const std::string kView25 = ViewName::CommonNewActivityView25;

  template <class Row>
  std::vector<Row*> Rows(ListView* list) {
    // A null list is allowed and gives one frame and an empty result. Otherwise the wait grows
    // with the number of items, which count from 1.
    RunFrames(list ? list->GetCount() + 2 : 1);
    std::vector<Row*> out;
    for (int k = 1; list && k <= list->GetCount(); ++k) out.push_back(dynamic_cast<Row*>(list->GetItemAt(k)));
    return out;
  }
  OnlineAwardRender* OnlinePage() {
    return Make<OnlineAwardRender>(kView16, T::OnlineAward, festival_target_ui::kTable, festival_login_ui::kOnlineAward);
  }
  // Baby tasks and consecutive recharge share this widget, and the view and type passed in decide
  // which of its parts show.
  ContinueChargeRender* BabyPage() {
    return Make<ContinueChargeRender>(kView25, T::babyAchievement, festival_target_ui::kTable, festival_target_ui::kContinueCharge);
  }
  // Two task lists: adventures (kind 1) with targets 10 and 100, and a list of `second_type`.
  static AchievementConfig Tasks(int second_type = 2) {
    // Each list holds its title, its kind and its tasks, and a task holds its text, target and
    // awards. The kind picks the window an unreached task opens, so another `second_type` tests
    // another road.
    return {{{"历练", 1, {{"历练10次", 10, Awards(1)}, {"历练100次", 100, Awards(2)}}},
             {"狩猎", second_type, {{"狩猎5次", 5, Awards(1)}}}}};
  }
};

// ------------------------------------------------------------------------------ the countdown

TEST_F(LoginPages, CountdownFormsAndOnlyAShownRootWrites) {
  using F = VisibleCountdown::Form;
  struct Case {
    F form;
    int64_t seconds;
    TimeUtil::DHMS split;
  };
  // 90061 seconds are one day, one hour, one minute and one second. The first form shows all four
  // parts, HMS drops the day and gives 1:1:1, and HMSDaysInHours folds it into the hours, 24 + 1 =
  // 25. Negative time reads as zero in each form.
  const Case cases[] = {
      {F::DaysHMS, 0, {0, 0, 0, 0}},      {F::DaysHMS, 59, {0, 0, 0, 59}},      {F::DaysHMS, 3600, {0, 1, 0, 0}},
      {F::DaysHMS, 90061, {1, 1, 1, 1}},  {F::DaysHMS, -5, {0, 0, 0, 0}},       {F::HMS, 59, {0, 0, 0, 59}},
      {F::HMS, 3600, {0, 1, 0, 0}},       {F::HMS, 90061, {0, 1, 1, 1}},        {F::HMS, -5, {0, 0, 0, 0}},
      {F::HMSDaysInHours, 0, {0, 0, 0, 0}}, {F::HMSDaysInHours, 3600, {0, 1, 0, 0}}, {F::HMSDaysInHours, 90061, {0, 25, 1, 1}},
      {F::HMSDaysInHours, -5, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisibleCountdown::Split(c.form, c.seconds), c.split) << static_cast<int>(c.form) << " at " << c.seconds;

  const VisibleCountdown clock(F::HMS);
  auto root = Node::create();
  int writes = 0;
  const auto write = [&](const TimeUtil::DHMS&) { ++writes; };
  root->setVisible(false);
  // Tick reports whether it wrote. A hidden root and a null one are both refused without calling
  // the writer, so a page can tick before its nodes exist.
  EXPECT_FALSE(clock.Tick(root.get(), 10, write));
  EXPECT_FALSE(clock.Tick(nullptr, 10, write));
  EXPECT_EQ(writes, 0) << "a hidden page never writes";
  root->setVisible(true);
  EXPECT_TRUE(clock.Tick(root.get(), 10, write));
  EXPECT_EQ(writes, 1) << "the first tick after it is shown writes";
}

// ------------------------------------------------------------------------------ daily login

TEST_F(LoginPages, DailyLoginButtonByStateAndTheStripAsWideAsItsAwards) {
  struct Case {
    int status;
    int awards;
    const char* title;
    bool enabled;
    bool glow;
    int dot;
  };
  // For daily login U is the state that can be claimed, with its button enabled, glowing and
  // counted by the dot. C looks just like A here, which differs from the pages where C is the
  // claimable one.
  const Case cases[] = {{U, 3, "领取奖励", true, true, 1}, {A, 5, "已领取", false, false, 0}, {C, 1, "已领取", false, false, 0}};
  LoginAwardRender* page = nullptr;
  for (const Case& c : cases) {
    Store(kView13, T::LoginAward, FestivalLoginAwardRecord{c.status}, LoginAwardConfig{Awards(c.awards)});
    EXPECT_EQ(Dot(kView13, T::LoginAward), c.dot) << c.status;
    // One page lives through the three cases, so the later ones also prove that a new record takes
    // away the glow and the enabled state that the first one gave.
    if (!page) page = Make<LoginAwardRender>(kView13, T::LoginAward, festival_login_ui::kLoginTable, festival_login_ui::kLoginAward);
    else Redeliver(*page);
    RunFrames(c.awards + 2);
    auto* btn = Find<Button>(page->GetNodeList(), "btn_login_getAward");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->getTitleText(), c.title) << c.status;
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.status;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.glow) << c.status;
    // The strip is 65 per award wide and stays centred on its area.
    ScrollView* strip = page->GetAwardList()->GetView();
    // Three awards make the strip 195 wide, five 325 and one 65. Its x must stay on the middle of
    // the area as the width changes, so the strip grows evenly to both sides.
    EXPECT_FLOAT_EQ(strip->getContentSize().width, 65.f * static_cast<float>(c.awards)) << c.awards << " awards";
    const Rect area = page->GetPhList().at("ph_login_award_list");
    EXPECT_FLOAT_EQ(strip->getPositionX(), area.origin.x + area.size.width / 2);
    // The spacing is measured between the first two items, so a case with one award has nothing to
    // measure.
    if (c.awards >= 2) {
      EXPECT_FLOAT_EQ(page->GetAwardList()->GetItemAt(2)->GetView()->getPositionX() -
                          page->GetAwardList()->GetItemAt(1)->GetView()->getPositionX(),
                      65.f)
          << "each award takes 65";
    }
  }
  // The claim is (1, 1) in every state; the server decides.
  page->OnClickGet();
  // The handler was called directly, so the disabled button of the last case did not stop it.
  const auto sent = Requests(msg_type::CSReqQingMingOpt);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().p1, 1);
  EXPECT_EQ(sent.back().p2, 1);
  EXPECT_GT(sent.back().n_type, 0) << "the view's server type of the daily login";
}

// ------------------------------------------------------------------------------ accumulated login

TEST_F(LoginPages, AccumulatedLoginKeepsEachRowsDayCountWhereverItStands) {
  // The rows hold awards but no day number, so the day count is the row's place in this config. It
  // has to be kept when claimed rows move.
  const ContinueLoginConfig rows = {{Awards(1)}, {Awards(2)}, {Awards(3)}, {Awards(1)}};
  // Rows 1 and 2 claimed (they move to the end), row 3 claimable, row 4 without a server flag.
  Store(kView4, T::ContinueLogin, FestivalContinueLoginRecord{{A, A, C}}, rows);
  EXPECT_EQ(Dot(kView4, T::ContinueLogin), 1);
  auto* page = Make<ContinueLoginRender>(kView4, T::ContinueLogin, festival_target_ui::kTable, festival_login_ui::kContinueLogin);
  const auto shown = Rows<ContinueLoginItemRender>(page->GetList());
  ASSERT_EQ(shown.size(), 4u);
  std::vector<int> order;
  // `index` is the original config place, so reading it in display order shows how the rows were
  // moved.
  for (auto* r : shown) order.push_back(r->GetData().AsObject<ContinueLoginItem>()->index);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2})) << "claimed rows last, each group in config order";
  EXPECT_EQ(Plain(Find<RichText>(shown[0]->node_t_list, "rich_need_day")), "累计登录3天");
  struct Look {
    bool button, glow, mark;
  };
  // In display order: row 3 is claimable and glows, row 4 has a plain button because its flag is
  // missing, and the claimed rows 1 and 2 swap the button for the mark.
  const Look want[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, true}};
  for (size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(Find(shown[k]->node_t_list, "btn_draw")->isVisible(), want[k].button) << "row " << order[k];
    EXPECT_EQ(XUI::HasButtonEffect(Find(shown[k]->node_t_list, "btn_draw")), want[k].glow) << "row " << order[k];
    EXPECT_EQ(Find(shown[k]->node_t_list, "img_already_draw")->isVisible(), want[k].mark) << "row " << order[k];
  }
  // Row 3 is the one configured with three awards, so this shows that a moved row takes its own
  // awards along.
  EXPECT_EQ(shown[0]->GetAwardList()->GetCount(), 3);
  // The claimable row sends its day count; a row not reached sends too (the server refuses).
  shown[0]->OnClickBtn();
  shown[1]->OnClickBtn();
  const auto sent = Requests(msg_type::CSNationalDayReq);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].p1, 3);
  EXPECT_EQ(sent[1].p1, 4);
  EXPECT_EQ(sent[1].p2, 0);

  // Now row 3 is claimed and row 4 has an explicit U. Neither may count, so the dot goes out.
  Store(kView4, T::ContinueLogin, FestivalContinueLoginRecord{{A, A, A, U}}, rows);
  EXPECT_EQ(Dot(kView4, T::ContinueLogin), 0);
}

// ------------------------------------------------------------------------------ online time

TEST_F(LoginPages, OnlineClockCountsOnFromTheDeliveryWithoutDays) {
  const OnlineAwardConfig rows = {{300, Awards(1)}, {600, Awards(2)}};
  struct Case {
    int64_t delivered;
    double shown_for;
    const char* line;
  };
  // 3590 seconds delivered plus 15 passed make 3605, or 1 hour and 5 seconds. 25 hours lose a full
  // day and leave 1 hour. A count of -40 is raised to 0 before the 3 seconds are added.
  const Case cases[] = {
      {3590, 15, "今日在线：1时0分5秒"},
      {25 * 3600, 0, "今日在线：1时0分0秒"},  // days are dropped
      {-40, 3, "今日在线：0时0分3秒"},        // a negative count starts from 0
  };
  OnlineAwardRender* page = nullptr;
  for (const Case& c : cases) {
    Store(kView16, T::OnlineAward, Online(c.delivered, {0, 0}), rows);
    if (!page) page = OnlinePage();
    else Redeliver(*page);
    // The clock has to move before Update, because the line is worked out from the time passed
    // since the record's stamp.
    Step(c.shown_for);
    page->Update();
    EXPECT_EQ(HostLine(), c.line) << c.delivered;
  }

  // A hidden page (another tab shown) leaves the shared line alone.
  ClearHostLine();
  // The line was cleared just before, so a write from the hidden page would show up as text.
  page->SetVisible(false);
  Step(1);
  page->Update();
  EXPECT_EQ(HostLine(), "");
  page->SetVisible(true);
  page->Update();
  // The last record started from 0 and 3 seconds had passed. The second spent hidden counts too,
  // so the clock resumes at 4 and not at 3.
  EXPECT_EQ(HostLine(), "今日在线：0时0分4秒") << "written at the first tick once shown";
}

TEST_F(LoginPages, OnlineRowsChangeOnlyWithARecordAndCountTheirDotAtTheStore) {
  // Row 3 has no target: never reached.
  const OnlineAwardConfig rows = {{300, Awards(1)}, {600, Awards(2)}, {0, Awards(1)}};
  Store(kView16, T::OnlineAward, Online(290, {0, 0, 0}), rows);
  EXPECT_EQ(Dot(kView16, T::OnlineAward), 0);
  auto* page = OnlinePage();
  auto shown = Rows<CommonOnlineAwardRender>(page->GetList());
  ASSERT_EQ(shown.size(), 3u);
  // This pointer is used again after the clock moves, which works because no new record reaches
  // the page in between. After Redeliver it is looked up anew.
  Button* first = Find<Button>(shown[0]->node_t_list, "btn_getReward");
  EXPECT_FALSE(first->isEnabled());
  // The row's picture is numbered by its place in the list, so the second row takes the second
  // picture.
  EXPECT_EQ(Find<ImageView>(shown[1]->node_t_list, "img_online")->getTexturePath(), ResPath::GetFServerRevelry("online_2"));

  // 15 s later the clock has passed 300 s, but the row waits for the next record, as the dot does.
  Step(15);
  page->Update();
  // 290 + 15 = 305 seconds, 5 minutes and 5 seconds. The clock line moves with time, while the
  // rows and the dot are worked out when a record comes in.
  EXPECT_EQ(HostLine(), "今日在线：0时5分5秒");
  RunFrames(2);
  EXPECT_FALSE(first->isEnabled());
  EXPECT_EQ(Dot(kView16, T::OnlineAward), 0);

  // The next record: row 1 reached and glowing, counted; a tap claims its list position.
  Store(kView16, T::OnlineAward, Online(310, {0, 0, 0}), rows);
  // The dot is read before Redeliver on purpose: the store counts it by itself, without help from
  // the page. 310 has passed the first target of 300, and 600 is still ahead.
  EXPECT_EQ(Dot(kView16, T::OnlineAward), 1);
  Redeliver(*page);
  shown = Rows<CommonOnlineAwardRender>(page->GetList());
  first = Find<Button>(shown[0]->node_t_list, "btn_getReward");
  EXPECT_TRUE(first->isEnabled());
  EXPECT_TRUE(XUI::HasButtonEffect(first));
  EXPECT_FALSE(Find<Button>(shown[2]->node_t_list, "btn_getReward")->isEnabled()) << "a row without a target";
  shown[0]->OnClickBtn();
  const auto sent = Requests(msg_type::CSDragonTreasureReq);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().p1, 1);

  // Claimed: the button gives way to the state mark.
  Store(kView16, T::OnlineAward, Online(320, {1, 0, 0}), rows);
  // A stored 1 means claimed, so row 1 no longer counts. At 320 seconds row 2 is not reached, and
  // row 3 has no target to reach.
  EXPECT_EQ(Dot(kView16, T::OnlineAward), 0);
  Redeliver(*page);
  shown = Rows<CommonOnlineAwardRender>(page->GetList());
  EXPECT_FALSE(Find(shown[0]->node_t_list, "btn_getReward")->isVisible());
  EXPECT_TRUE(Find(shown[0]->node_t_list, "img_reward_state")->isVisible());
}

TEST_F(LoginPages, AnArrivingOnlineRecordIsStampedWithTheFrameClock) {
  const FestivalPageKind* kind = FestivalPageKinds::Shipped().Find(T::OnlineAward);
  ASSERT_NE(kind, nullptr);
  ASSERT_TRUE(kind->decode);
  // The clock moves before decoding, by a fraction too, so the stamp is compared with a time
  // reached during the test.
  Step(12.5);
  std::string bytes, reason;
  // The record is encoded without setting its stamp, so the time found after the round trip has to
  // come from the kind's decode step.
  netcodec::EncodeBody(FestivalOnlineAwardRecord{100, {0}}, bytes);
  const KindValuePtr decoded = kind->decode(bytes, reason);
  ASSERT_TRUE(decoded) << reason;
  EXPECT_DOUBLE_EQ(decoded.As<FestivalOnlineAwardRecord>()->nOnLineTimeSever, Status::NowTime);
}

// ------------------------------------------------------------------------------ baby achievement

TEST_F(LoginPages, BabyTasksShowTheirProgressOpenTheirWindowOrClaim) {
  // Unreached tasks of kind 1 open the first window and those of kind 2 the second. Both recorders
  // must exist before any row is clicked.
  RecordingWindow raise(ViewName::RaiseBabyView), hunter(ViewName::BabyHunterView);
  // Made before any server record: the config's titles alone draw nothing yet.
  data().SetCommonNewActivityTypeData(kView25, T::babyAchievement, {}, KindValuePtr::Make(Tasks()));
  EXPECT_EQ(Built(kView25, T::babyAchievement).As<ContinueChargePageRecord>()->tTabGroup,
            (std::vector<std::string>{"历练", "狩猎"}));
  // The built record already has both titles, yet the page shows no tabs until a server record
  // arrives. This sets up the step from none to two below.
  auto* page = BabyPage();
  EXPECT_EQ(page->GetTabs().Count(), 0);
  EXPECT_FALSE(Find(page->GetNodeList(), "rich_recharge_num")->isVisible()) << "no today line in view 25";
  EXPECT_FALSE(Find(page->GetNodeList(), "recharge_money")->isVisible());

  // Adventures at 40: task 1 (10) claimable, task 2 (100) not reached; hunts at 5, claimed.
  Store(kView25, T::babyAchievement, FestivalAchievementRecord{{{40, {0, 0}}, {5, {1}}}}, Tasks());
  EXPECT_EQ(Dot(kView25, T::babyAchievement), 1);
  Redeliver(*page);
  ASSERT_EQ(page->GetTabs().Names(), (std::vector<std::string>{"历练", "狩猎"})) << "the first record gives the tabs";
  // Tabs count from 1. Adventures have a claimable task and get the reminder, while the one
  // hunting task is reached but already claimed.
  EXPECT_TRUE(page->GetTabs().GetBar()->GetRemindByIndex(1));
  EXPECT_FALSE(page->GetTabs().GetBar()->GetRemindByIndex(2));
  auto rows = Rows<ContinueChargeDayRender>(page->GetList());
  ASSERT_EQ(rows.size(), 2u);
  ContinueChargeDayRender* unfinished = rows[1];
  EXPECT_EQ(Plain(Find<RichText>(unfinished->node_t_list, "rich_des")), "历练100次(40/100)");
  // The progress is the last piece of the text, so its colour is read from the back: red for 40 of
  // 100, green for the row whose target of 10 is passed.
  const std::vector<RichElement>& els = Find<RichText>(unfinished->node_t_list, "rich_des")->getElements();
  EXPECT_EQ(els.back().color, (Color3B{0xff, 0x28, 0x28})) << "red below the target";
  EXPECT_EQ(Find<RichText>(rows[0]->node_t_list, "rich_des")->getElements().back().color, (Color3B{0x36, 0xff, 0x00}));
  Button* go = Find<Button>(unfinished->node_t_list, "btn_draw");
  EXPECT_TRUE(go->isEnabled()) << "enabled in every state";
  // The button stays enabled and its picture tells the two roads apart, one for opening a window
  // and another for claiming.
  EXPECT_EQ(go->getNormalTexturePath(), ResPath::GetFButtonImg("046"));
  EXPECT_EQ(Find<Button>(rows[0]->node_t_list, "btn_draw")->getNormalTexturePath(), ResPath::GetFButtonImg("get"));
  EXPECT_FALSE(Find(unfinished->node_t_list, "img_day")->isVisible());
  EXPECT_FALSE(Find(unfinished->node_t_list, "yuanbao")->isVisible());

  // Not reached: the window of its list's kind, nothing sent; reached: the claim (kind, task).
  unfinished->OnClickBtn();
  ASSERT_EQ(raise.opened_tabs.size(), 1u);
  EXPECT_EQ(raise.opened_tabs[0], TabIndex::baby_adventure);
  rows[0]->OnClickBtn();
  const auto sent = Requests(msg_type::CSActivityView25Req);
  ASSERT_EQ(sent.size(), 1u) << "the window road sends nothing";
  // The first value is the list's kind and the second the task's place in the list. Both are 1
  // here.
  EXPECT_EQ(sent[0].p1, 1);
  EXPECT_EQ(sent[0].p2, 1);

  // The kinds' windows; a kind without one does nothing.
  struct Case {
    int type;
    const char* view;
    int tab;
  };
  for (const Case& c : {Case{1, ViewName::RaiseBabyView, TabIndex::baby_adventure}, Case{2, ViewName::BabyHunterView, 0},
                        Case{3, ViewName::BabyHobbyView, 0}, Case{4, ViewName::BabyTaskView, 0},
                        Case{5, ViewName::RaiseBabyView, TabIndex::baby_activity}, Case{6, nullptr, 0}}) {
    const ContinueChargeDayRender::BabyWindow w = ContinueChargeDayRender::BabyWindowOf(c.type);
    // A kind without a window gives a null view. It is turned into an empty string first, because
    // building a std::string from null is undefined.
    EXPECT_EQ(w.view ? std::string(w.view) : "", c.view ? std::string(c.view) : "") << c.type;
    EXPECT_EQ(w.tab, c.tab) << c.type;
  }
  // The second list now has kind 6 and progress 0 of 5, so its task is not reached and a click
  // looks for a window. None exists for that kind, so nothing may open or be sent.
  Store(kView25, T::babyAchievement, FestivalAchievementRecord{{{40, {0, 0}}, {0, {0}}}}, Tasks(6));
  Redeliver(*page);
  // The rows belong to the selected tab, so the second tab has to be chosen before they are
  // fetched.
  page->GetTabs().GetBar()->SelectIndex(2);
  rows = Rows<ContinueChargeDayRender>(page->GetList());
  ASSERT_EQ(rows.size(), 1u);
  rows[0]->OnClickBtn();
  EXPECT_TRUE(hunter.opened_tabs.empty());
  EXPECT_EQ(Requests(msg_type::CSActivityView25Req).size(), 1u) << "kind 6: nothing";
}

TEST_F(LoginPages, ConsecutiveRechargeBuiltOnTheDefaultRecordTakesItsTabsFromTheFirstRecord) {
  const std::string kView1 = ViewName::CommonNewActivityView1;
  auto* page = Make<ContinueChargeRender>(kView1, T::ContinueCharge, festival_target_ui::kTable, festival_target_ui::kContinueCharge);
  EXPECT_EQ(page->GetTabs().Count(), 0);
  // The two config entries give two tabs. The reminder on tab 1 comes from the C in the first flag
  // list, as the second list holds U alone.
  Store(kView1, T::ContinueCharge, FestivalContinueConsumeRecord{{10, 20}, {{U, C}, {U, U}}},
        ContinueConsumeConfig{{100, {Awards(1), Awards(1)}}, {300, {Awards(1), Awards(1)}}});
  Redeliver(*page);
  EXPECT_EQ(page->GetTabs().Count(), 2);
  EXPECT_TRUE(page->GetTabs().GetBar()->GetRemindByIndex(1));
  EXPECT_TRUE(Find(page->GetNodeList(), "rich_recharge_num")->isVisible()) << "the today line outside view 25";
}

}  // namespace login_pages_test
