// The investment funds headless: the gear reminders and open test, the default tab, the three
// funds' messages and requests, the window's tab visibility, the card-book page's day and
// actions, the turn-back page's purchase and the gear purchase through the real-money road.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "invest_host.h"
#include "game/common/alert.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

// Both claim fields are bit sets with day d in bit d - 1, so 0b101 means days 1 and 3. The last
// field is the number of unlocked days, where 0 means not bought; an open day of 0 means no free
// reward today.
HandBookGearInfo Gear(int32_t open_day, int64_t paid_claimed, int64_t free_claimed, int32_t bought) {
  return HandBookGearInfo{open_day, paid_claimed, free_claimed, bought};
}

class FundTest : public InvestHost {
 protected:
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }
  // The result is in order of tab number, counted from 1, so expected lists must be written in
  // that order too.
  std::vector<int> VisibleTabs() {
    std::vector<int> out;
    for (int t = 1; t <= HandBookInvestView::kTabCount; ++t)
      if (fund_window().IsTabVisible(t)) out.push_back(t);
    return out;
  }
};

TEST_F(FundTest, GearRemindersCountTodaysFreeRewardAndTheUnlockedUnclaimedDays) {
  // A count is the unlocked days not yet claimed, plus one for an unclaimed free reward. Three
  // unlocked with days 1 and 3 claimed leaves day 2, so 1; three unlocked and none claimed is 3 +
  // 1 = 4. Nine unlocked days are capped at the gear's 7, and a free day 8 counts nothing.
  struct Case {
    const char* what;
    HandBookGearInfo gear;
    int count;
  } cases[] = {
      {"not bought, today's free reward unclaimed", Gear(1, 0, 0, 0), 1},
      {"not bought, no free reward today", Gear(0, 0, 0, 0), 0},
      {"days 1 and 3 of 3 claimed, free claimed", Gear(2, 0b101, 0b10, 3), 1},
      {"three days unlocked, none claimed, free unclaimed", Gear(2, 0, 0, 3), 4},
      {"more days unlocked than the gear has", Gear(0, 0, 0, 9), 7},
      {"a free day past the gear's days", Gear(8, 0, 0, 0), 0},
  };
  for (const Case& c : cases) {
    PushGears({{1, c.gear}});
    EXPECT_EQ(Remind(RemindName::HandBookInvestView1), c.count) << c.what;
    // Just one gear is pushed in each round, so the group's sum has to equal that gear's own
    // count.
    EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::HandBookInvestGroup), c.count) << c.what;
  }
  // Gears are counted apart; a gear number outside 1 - 4 is dropped.
  PushGears({{2, Gear(1, 0, 0, 0)}, {4, Gear(0, 0, 0, 2)}, {5, Gear(1, 0, 0, 7)}});
  EXPECT_EQ(Remind(RemindName::HandBookInvestView1), 0);
  EXPECT_EQ(Remind(RemindName::HandBookInvestView2), 1);
  EXPECT_EQ(Remind(RemindName::HandBookInvestView4), 2);
  EXPECT_FALSE(gears().GetHandBookOpenByGear(5));
  // The 2 stands for gears 2 and 4. Gear 5 was dropped, and gear 1 from the loop is gone because
  // each push replaces the whole set of gears.
  EXPECT_EQ(gears().GetHandBookOpen(), 2);
  // An info without gears closes the card-book fund: every count 0, the fund closed.
  PushGears({});
  for (const char* n : {RemindName::HandBookInvestView1, RemindName::HandBookInvestView2, RemindName::HandBookInvestView3,
                        RemindName::HandBookInvestView4})
    EXPECT_EQ(Remind(n), 0) << n;
  EXPECT_FALSE(fund().GetIsOpen());
}

TEST_F(FundTest, TheOpenTestAndTheDefaultTabFollowTheThreeFunds) {
  // The rows fix the order of choice for the default tab: the lowest open gear, then a known kind,
  // then the turn-back fund, and gear 1's tab when none applies. Kind 5 is unknown, so it neither
  // opens the fund nor picks a tab.
  struct Case {
    const char* what;
    std::map<int32_t, HandBookGearInfo> gears;
    int32_t kind;
    bool turn_back;
    bool open;
    int def_tab;
  } cases[] = {
      {"nothing open", {}, 0, false, false, TabIndex::hand_book_invest1},
      {"gear 3 and everything else", {{3, Gear(1, 0, 0, 0)}}, 2, true, true, TabIndex::hand_book_invest3},
      {"the lowest gear", {{4, Gear(1, 0, 0, 0)}, {2, Gear(1, 0, 0, 0)}}, 0, false, true, TabIndex::hand_book_invest2},
      {"kind 1", {}, 1, true, true, TabIndex::qun_xiong_invest},
      {"kind 4", {}, 4, false, true, TabIndex::wei_jin_invest},
      {"a kind this client does not know", {}, 5, false, false, TabIndex::hand_book_invest1},
      {"the turn-back fund alone", {}, 0, true, true, TabIndex::turn_back_invest},
  };
  for (const Case& c : cases) {
    // All three funds are pushed in every round, the closed ones too, so that no state is left
    // over from the row before.
    PushGears(c.gears);
    PushKind(c.kind);
    PushTurnBack(c.turn_back);
    EXPECT_EQ(fund().GetIsOpen(), c.open) << c.what;
    EXPECT_EQ(gears().GetDefIndex(), c.def_tab) << c.what;
  }
  // A kind whose time has run out is closed; its kind still chooses the default tab.
  PushKind(3, 10);
  EXPECT_TRUE(kinds().IsOpen());
  // The kind was pushed with 10 seconds left. Eleven seconds later it is closed by the clock
  // alone, without another message, and the remaining-time label is empty.
  Advance(11);
  EXPECT_FALSE(kinds().IsOpen());
  EXPECT_EQ(kinds().GetActivityCloseTimeLabByType(), "");
}

TEST_F(FundTest, TheStateIsAskedForAtLoginAndEachDayAndTheRequestsCarryTheirFields) {
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  RunFrames(1);
  auto asks = sink().Sent<CSGetJijinData>();
  // One request for the login and one for the day change, both with buyType 0.
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_EQ(asks[0].buyType, 0);
  EXPECT_EQ(asks[1].buyType, 0);

  sink().ClearSent();
  // The three arguments differ from each other, so fields filled in the wrong order would fail the
  // comparison below.
  fund().CSHandBookInvest(2, 5, 3);
  fund().SendGetAwardReq(4);
  fund().getInvestmentReward(InvestmentAwardRule::DrawByLevel, 6);
  fund().BuyInvestment(InvestmentAwardRule::DrawByDay);
  RunFrames(1);
  auto claim = sink().SentLast<CSHandBookInvestReq>();
  ASSERT_TRUE(claim);
  EXPECT_EQ(std::make_tuple(claim->nType, claim->nIndex, claim->nGear), std::make_tuple(2, 5, 3));
  EXPECT_EQ(sink().SentLast<CSQunXiongInvestReq>()->index, 4);
  auto reward = sink().SentLast<CSGetJijinDataReward>();
  EXPECT_EQ(std::make_pair(reward->buyType, reward->index), std::make_pair(InvestmentAwardRule::DrawByLevel, 6));
  EXPECT_EQ(sink().SentLast<CSBuyJijinType>()->buyType, InvestmentAwardRule::DrawByDay);
}

TEST_F(FundTest, TheQunXiongMessageTakesMissingFieldsAsZeroAndTheSdkMessageChangesNothing) {
  SCQunXiongInvestInfo full;
  full.gift_flag = 6;
  full.activity_leftTime = 90061;  // 1 day, 1 hour, 1 minute, 1 second
  full.is_buy = 1;
  full.open_server_day = 5;
  full.investType = 2;
  Push(full);
  EXPECT_EQ(kinds().GetInvestType(), 2);
  EXPECT_EQ(kinds().GetAwardState(), 6);
  EXPECT_EQ(kinds().GetIsBuyInvest(), 1);
  EXPECT_EQ(kinds().GetOpenServerDay(), 5);
  // Checks only how the label begins: 90061 seconds is 86400 + 3600 + 60 + 1, giving 1 day, 1 hour
  // and 1 minute. What follows the minutes is left open.
  EXPECT_EQ(kinds().GetActivityCloseTimeLabByType().rfind("活动剩余：1天1时1分", 0), 0u) << kinds().GetActivityCloseTimeLabByType();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DongWuInvest), 0) << "no QunXiong reward is known";

  // A message with no field set must overwrite the earlier values with zero. Keeping the old ones
  // would leave kind 2 open with its former time.
  Push(SCQunXiongInvestInfo{});
  EXPECT_EQ(kinds().GetInvestType(), 0);
  EXPECT_EQ(kinds().GetAwardState(), 0);
  EXPECT_EQ(kinds().GetOpenServerDay(), 0);
  EXPECT_FALSE(kinds().IsOpen()) << "no time left without the field";

  PushGears({{1, Gear(1, 0, 0, 0)}});
  // Sent after a gear with one claimable reward, so a handler that cleared or recounted the gears
  // would change the two values checked next.
  Push(SCJiJinOpenSdk{});
  EXPECT_EQ(gears().GetHandBookOpen(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::HandBookInvestView1), 1);
}

TEST_F(FundTest, TheTurnBackRewardsSortAndCountByRule) {
  // Rewards are given as rule, index and status, purchases as rule and flag. Rule 7 among the
  // rewards and rule 9 among the purchases are unknown and must leave no trace in the lists or the
  // counts.
  PushTurnBack(true, 0,
               {{1, 3, 2}, {1, 1, 0}, {1, 2, 1}, {1, 5, 1}, {2, 2, 1}, {2, 1, 2}, {7, 1, 1}},
               {{1, 0}, {2, 1}, {9, 1}});
  std::vector<std::pair<int, int>> by_day;
  for (const InvestmentRewardRow& r : turn_back().SortInvestmentInfo(InvestmentAwardRule::DrawByDay))
    by_day.emplace_back(r.index, r.status);
  // Status 1 comes first, then 0, then 2, and equal statuses go by index. The pushed order 3, 1,
  // 2, 5 thus becomes 2, 5, 1, 3. The reminders count status 1 only: two rows for the by-day rule,
  // one for the by-level rule.
  EXPECT_EQ(by_day, (std::vector<std::pair<int, int>>{{2, 1}, {5, 1}, {1, 0}, {3, 2}}));
  const auto by_level = turn_back().SortInvestmentInfo(InvestmentAwardRule::DrawByLevel);
  ASSERT_EQ(by_level.size(), 2u);
  EXPECT_EQ(by_level[0].InvestmentLimit, (std::vector<int32_t>{0, 70})) << "the table row's requirement";
  EXPECT_EQ(by_level[0].awards.size(), 2u);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::TurnBackJijin1), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::TurnBackJijin2), 1);
  EXPECT_EQ(turn_back().GetInvestmentData(InvestmentAwardRule::DrawByLevel).flat, 1);
  EXPECT_EQ(turn_back().GetInvestmentData(9).flat, 0) << "an unknown rule is dropped";
  EXPECT_TRUE(turn_back().GetZSIsOpen());
}

// ---- the window

TEST_F(FundTest, WithNoFundOpenTheWindowClosesOnceItsBarIsBuilt) {
  PushGears({});
  ViewManager::Instance->Open(ViewName::HandBookInvestView);
  // The window closes itself only after its tab bar exists, which takes some frames. The limit of
  // 30 turns a window that stays open into a failed check and not an endless loop.
  for (int i = 0; i < 30 && fund_window().IsOpen(); ++i) RunFrames(1);
  EXPECT_FALSE(fund_window().IsOpen());
  EXPECT_FALSE(fund_window().IsLoaded()) << "closing releases at once";
}

TEST_F(FundTest, OnlyTheOpenFundsTabsShowAndTheWindowOpensOnTheFirst) {
  PushGears({{2, Gear(1, 0, 0, 0)}});
  PushKind(3);
  PushTurnBack(false);
  ASSERT_TRUE(OpenFund());
  EXPECT_EQ(VisibleTabs(), (std::vector<int>{TabIndex::shu_han_invest, TabIndex::hand_book_invest2}));
  // GetDefIndex prefers a gear over a kind, but here the order of the bar decides: the kind's tab
  // stands before gear 2's.
  EXPECT_EQ(fund_window().GetShowIndex(), TabIndex::shu_han_invest) << "the first visible one in the bar";
  EXPECT_TRUE(fund_window().IsTimerRunning());

  // The gear closes while its tab is shown: its next flush moves the window to the kind tab.
  fund_window().GetTabbar()->SelectIndex(TabIndex::hand_book_invest2);
  // Waits for the page's free cell as well as the tab change, because the gear has to close while
  // its page is already built for the flush to move the window.
  for (int i = 0; i < 30 && !(fund_window().GetShowIndex() == TabIndex::hand_book_invest2 && fund_window().GetFreeCell()); ++i)
    RunFrames(1);
  ASSERT_EQ(fund_window().GetShowIndex(), TabIndex::hand_book_invest2);
  PushGears({});
  RunFrames(2);
  EXPECT_EQ(fund_window().GetShowIndex(), TabIndex::shu_han_invest);
  EXPECT_EQ(VisibleTabs(), (std::vector<int>{TabIndex::shu_han_invest}));

  // Closing releases at once; the red dots kept meanwhile show on the next opening.
  ViewManager::Instance->Close(ViewName::HandBookInvestView);
  RunFrames(1);
  EXPECT_FALSE(fund_window().IsLoaded());
  EXPECT_EQ(fund_window().GetCurTab(), 1);
  PushGears({{1, Gear(1, 0, 0, 0)}});
  // The window has been released, so there is no bar to carry a dot. The count is held by the
  // window object and put on the bar when it is built again.
  EXPECT_EQ(fund_window().GetTabRemind(TabIndex::hand_book_invest1), 1);
  ASSERT_TRUE(OpenFund());
  // Kind 3 is still open, but gear 1's tab stands before it in the bar, unlike gear 2's in the
  // first opening.
  EXPECT_EQ(fund_window().GetShowIndex(), TabIndex::hand_book_invest1);
  EXPECT_TRUE(fund_window().GetTabbar()->GetRemindByIndex(TabIndex::hand_book_invest1));
  EXPECT_FALSE(fund_window().GetTabbar()->GetRemindByIndex(TabIndex::shu_han_invest));
}

TEST_F(FundTest, TheCardBookPageOpensOnItsDefaultDayAndDrawsTheDays) {
  struct Case {
    int32_t bought;
    int day;
  } cases[] = {{0, 1}, {3, 3}, {9, 7}};
  // The default day is the last unlocked one, held between 1 and 7: 0 bought gives day 1, 3 gives
  // day 3, 9 gives day 7. Day 1 is marked claimed in every row, so the first case shows the
  // received image in place of the claim button.
  for (const Case& c : cases) {
    PushGears({{1, Gear(1, 0b1, 0, c.bought)}});
    ASSERT_TRUE(OpenFund());
    EXPECT_EQ(fund_window().GetSelectDay(), c.day) << "bought " << c.bought;
    Node* slot = fund_window().GetDaySlot(c.day);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->getChildByName("img_effect")->isVisible());
    // Day 1's paid reward is claimed: its slot is grey and carries no dot.
    EXPECT_TRUE(fund_window().GetDaySlot(1)->getChildByName("img_bg")->isGray());
    EXPECT_FALSE(fund_window().GetDaySlot(1)->getChildByName("img_red")->isVisible());
    // Day 2 is unclaimed in each case but has its dot only once it is unlocked, which takes two
    // bought days.
    if (c.bought >= 2) {
      EXPECT_TRUE(fund_window().GetDaySlot(2)->getChildByName("img_red")->isVisible());
    }
    EXPECT_EQ(Shown(fund_window(), "btn_get_touzi"), c.day != 1);
    EXPECT_EQ(Shown(fund_window(), "img_receive"), c.day == 1);
    EXPECT_EQ(fund_window().GetRewardList()->GetCount(),
              static_cast<int>(gears().GetDayCfg(1, c.day)->actAwards.size()));
    // The window is closed in each round so that the next opening works out its default day
    // afresh.
    ViewManager::Instance->Close(ViewName::HandBookInvestView);
    RunFrames(1);
  }
}

TEST_F(FundTest, TheFreeCellClaimsTodayOrSaysItIsTaken) {
  struct Case {
    const char* what;
    HandBookGearInfo gear;
    bool sends;
  } cases[] = {
      {"claimable", Gear(3, 0, 0, 0), true},
      {"taken", Gear(3, 0, 0b100, 0), false},
      {"none today", Gear(0, 0, 0, 0), false},
  };
  for (const Case& c : cases) {
    PushGears({{1, c.gear}});
    ASSERT_TRUE(OpenFund());
    // Empties the hints gathered so far, so that the check below can only find one caused by this
    // tap.
    TakeHints();
    sink().ClearSent();
    fund_window().OnClickFreeItem();
    RunFrames(1);
    auto sent = sink().Sent<CSHandBookInvestReq>();
    if (c.sends) {
      ASSERT_EQ(sent.size(), 1u) << c.what;
      // Type 1 is the free claim and carries today's day, 3; the paid claim further down uses type
      // 2 with the selected day.
      EXPECT_EQ(std::make_tuple(sent[0].nType, sent[0].nIndex, sent[0].nGear), std::make_tuple(1, 3, 1));
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
      EXPECT_TRUE(HintSaid("该奖励已领取")) << c.what;
      EXPECT_TRUE(Shown(fund_window(), "img_free_item_1")) << c.what;
    }
    // The claim button sends the selected day whatever its state.
    sink().ClearSent();
    // No gear here is bought, so day 5 is locked, and its claim is sent all the same: the page
    // does not filter it.
    fund_window().SelectDay(5);
    ASSERT_TRUE(XUI::SimulateClick(fund_window().GetWidget("btn_get_touzi")));
    RunFrames(1);
    auto claim = sink().SentLast<CSHandBookInvestReq>();
    ASSERT_TRUE(claim);
    EXPECT_EQ(std::make_tuple(claim->nType, claim->nIndex, claim->nGear), std::make_tuple(2, 5, 1));
    ViewManager::Instance->Close(ViewName::HandBookInvestView);
    RunFrames(1);
  }
}

TEST_F(FundTest, AGearIsBoughtThroughTheRealMoneyRoadAndShowsOnlyWithTheNextRecord) {
  PushGears({{1, Gear(1, 0, 0, 0)}});
  ASSERT_TRUE(OpenFund());
  struct Case {
    const char* what;
    std::optional<int> age;
    bool pays;
  } cases[] = {{"minor", 15, false}, {"no age known", std::nullopt, false}, {"adult", 18, true}};
  for (const Case& c : cases) {
    // Calls and purchases are reset in each round, as the number of payments is compared exactly
    // and must not include an earlier row's.
    ChannelKit::Get().ClearCalls();
    ResetRealMoneyPurchases();
    sdk().use_addiction = true;
    sdk().server_user_age_flag = 1;
    // With the age check switched on, an unknown age is refused just like a minor's; only the
    // 18-year-old reaches the payment.
    sdk().user_age = c.age;
    ASSERT_TRUE(XUI::SimulateClick(fund_window().GetWidget("btn_buy_touzi")));
    RunFrames(1);
    ASSERT_EQ(Pays(), c.pays ? 1u : 0u) << c.what;
    if (!c.pays) continue;
    const nlohmann::json pay = LastPay();
    EXPECT_EQ(pay["product"], static_cast<int>(ChargeRmbId::HandBookInvest));
    EXPECT_EQ(pay["amount"], gears().GetHandBookGearCfg(1)->rmbPrice * 100) << "the gear's yuan in units";
  }

  // The kit's paid answer changes nothing; the record delivers.
  ChannelKit::Get().SetPayAnswer(1);
  // The adult age of the last row still applies, so this purchase goes through to the kit. The
  // earlier one has to be reset first for the pending state below to belong to this tap.
  ResetRealMoneyPurchases();
  ChannelKit::Get().ClearCalls();
  ASSERT_TRUE(XUI::SimulateClick(fund_window().GetWidget("btn_buy_touzi")));
  PollKit();
  RunFrames(2);
  // The kit's answer alone leaves the purchase pending and the button usable. The pushed gear
  // record with one bought day then ends the wait, greys the button and gives day 1 its dot.
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::HandBookInvest));
  EXPECT_EQ(gears().GetGear(1)->buyFlag, 0);
  EXPECT_TRUE(fund_window().GetWidget("btn_buy_touzi")->isVisible());
  EXPECT_FALSE(fund_window().GetWidget("btn_buy_touzi")->isGray());
  PushGears({{1, Gear(1, 0, 0, 1)}});
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::HandBookInvest));
  EXPECT_TRUE(fund_window().GetWidget("btn_buy_touzi")->isGray());
  EXPECT_TRUE(fund_window().GetDaySlot(1)->getChildByName("img_red")->isVisible());
}

TEST_F(FundTest, TheTurnBackPageBuysForGoldAfterAConfirmation) {
  PushTurnBack(true, 0, {{1, 1, 1}, {2, 1, 0}}, {{1, 0}, {2, 0}});
  ASSERT_TRUE(OpenFund());
  ASSERT_EQ(fund_window().GetShowIndex(), TabIndex::turn_back_invest);
  EXPECT_EQ(fund_window().GetDayList()->GetCount(), 1);
  EXPECT_EQ(fund_window().GetLevelList()->GetCount(), 1);
  // Read from the configuration, so the limits tested below, price - 1 and exactly price, follow
  // the table when it changes.
  const int64_t price = InvestmentPlanCfg->consume.front().count;

  // Too little gold: the notice, no dialog.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, price - 1);
  TakeHints();
  ASSERT_TRUE(XUI::SimulateClick(fund_window().GetWidget("btn_buy_jj")));
  RunFrames(1);
  EXPECT_TRUE(HintSaid("元宝不足"));
  EXPECT_FALSE(fund_window().GetBuyAlert());

  // Enough: the dialog; its confirmation buys under the by-level rule, drawn last.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, price);
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(fund_window().GetWidget("btn_buy_jj")));
  RunFrames(3);
  Alert* alert = fund_window().GetBuyAlert();
  ASSERT_TRUE(alert);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_NE(alert->GetLableString().find(std::to_string(price)), std::string::npos);
  EXPECT_EQ(sink().SentCount(msg_type::CSBuyJijinType), 0u) << "nothing before the confirmation";
  // The dialog is open before its widgets are built, so the confirm button is waited for, up to 30
  // frames.
  for (int i = 0; i < 30 && !alert->GetWidget("btn_alert_ok"); ++i) RunFrames(1);
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  RunFrames(1);
  ASSERT_EQ(sink().SentCount(msg_type::CSBuyJijinType), 1u);
  EXPECT_EQ(sink().SentLast<CSBuyJijinType>()->buyType, InvestmentAwardRule::DrawByLevel);

  // Bought: the button, the price and the tip hide, whatever the rules' purchases say.
  PushTurnBack(true, 1, {{1, 1, 1}}, {{1, 0}, {2, 0}});
  for (const char* n : {"btn_buy_jj", "layout_buy_num", "lab_jijin_tips"}) EXPECT_FALSE(Shown(fund_window(), n)) << n;
  // The row's claim sends its rule and index.
  sink().ClearSent();
  auto* row = dynamic_cast<JijinTurnBackRender*>(fund_window().GetDayList()->GetItemAt(1));
  ASSERT_TRUE(row);
  row->OnClickGet();
  RunFrames(1);
  auto claim = sink().SentLast<CSGetJijinDataReward>();
  ASSERT_TRUE(claim);
  EXPECT_EQ(std::make_pair(claim->buyType, claim->index), std::make_pair(1, 1));
}

}  // namespace
