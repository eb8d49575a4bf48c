// The login award, hunt milestone, online reward and online red-packet pages on the host
// windows, headless, over the shipped kinds, layouts and server tables: the login rows' split by
// host view and the claim button, go button and band by state; the milestones' buttons by count,
// flag and row state; the online rows' states as the frame clock runs; the red packet's slots,
// rate, marks, cooldown and the draw road (only the answer spins, once, and collects once).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/act_enum.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_login_awards_view.h"
#include "game/common_ot_activity/ot_online_view.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_treasure_gift_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/xui.h"
#include "support/sent_fields.h"
#include "ot_page_fixture.h"

namespace {

// View 29's tabs carry the act type of their position.
constexpr int kLoginTab = 1, kLoginChargeTab = 7, kTreasureTab = 9, kPacketTab = 10;

// Finds a widget by name and returns null for a null renderer or an unknown name, where at() would
// throw. The pointer is borrowed; the renderer's map keeps the node.
Node* W(const BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}
// Reads either kind of text node; a null or any other node gives an empty string.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  if (auto* l = dynamic_cast<Label*>(n)) out = l->getString();
  return out;
}
// Ids run from 101 in list order, so an id in an expected row tells the award's position: 103 is
// the third award.
AwardList Awards(int n) {
  AwardList out;
  for (int i = 1; i <= n; ++i) out.push_back(AwardEntry{.id = 100 + i, .count = i});
  return out;
}
std::vector<int> Ids(const AwardList& a) {
  std::vector<int> out;
  for (const AwardEntry& e : a) out.push_back(e.id);
  return out;
}

class OtLoginOnlinePages : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterRewardListKinds(kinds());
    RegisterStageAndRankKinds(kinds());
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    // Each view used by the tests gets an open day here, before any window is opened or record
    // stored.
    for (const char* v : {kView28, kView29, kView30, kView33, kView34, kView35}) data().SetOpenDay(v, 1);
  }
  // Encodes any entry type to bytes and hands it to the given view and act type, so a test can
  // also feed a tab that is not the one on show.
  template <class Entry>
  void Store(const char* view, int32_t act, Entry e, int32_t gear = 1) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(view, act, &raw, gear));
    RunFrames(6);  // the merged flush, then the cells a few a frame
  }
  // Gives null both when the window does not open and when the tab shows a page of another class,
  // so callers assert on the result before using it.
  template <class Page>
  Page* Shown(const char* view, int tab) {
    CommonOTActivityView* v = OpenView(view, tab);
    return v ? dynamic_cast<Page*>(v->GetShownPage()) : nullptr;
  }
  // Counts messages of every type, so an unchanged count proves that a click sent nothing at all,
  // not just nothing of one view.
  size_t Sent() { return sink().sent().size(); }
  nlohmann::json Last29() { return SentLastFields<CSReqCommonNewActivityView29>(sink()); }
  // Server mini time need not run in seconds. One unit is converted to Unix time at both ends and
  // the span inverted: a unit lasting 0.5 s would give 2 units per second. Tests multiply by this
  // to place a cooldown some seconds away.
  static double MiniPerSecond() {
    const double now = TimeCtrl::GetServerMiniTime();
    return 1.0 / (TimeService::Instance->MiniToUnix(now + 1) - TimeService::Instance->MiniToUnix(now));
  }
};

// ------------------------------------------------------------------------------ login pages

TEST(OtLoginSplit, AwardsGoToTheRowsByPositionAndHostView) {
  struct Case {
    const char* name;
    int awards;
    const char* view;
    bool wide;
    std::vector<int> upper, lower, whole;
  } cases[] = {
      {"five", 5, kView29, true, {101, 103}, {102, 104, 105}, {}},
      {"one", 1, kView29, true, {101}, {}, {}},
      {"two", 2, kView28, true, {101}, {102}, {}},
      {"none", 0, kView29, true, {}, {}, {}},
      {"view 33: all below", 3, kView33, true, {}, {101, 102, 103}, {}},
      {"view 34: the third list", 3, kView34, true, {}, {}, {101, 102, 103}},
      {"login and recharge on view 34 keeps the two rows", 3, kView34, false, {101, 103}, {102}, {}},
  };
  for (const Case& c : cases) {
    const LoginAwardsView::Split s = LoginAwardsView::SplitAwards(Awards(c.awards), c.view, c.wide);
    EXPECT_EQ(Ids(s.upper), c.upper) << c.name;
    EXPECT_EQ(Ids(s.lower), c.lower) << c.name;
    EXPECT_EQ(Ids(s.wide), c.whole) << c.name;
  }
}

// View 29's login tab: day 1's five awards over the rows, the claim (day, 0), the label once the
// server marks the day taken.
TEST_F(OtLoginOnlinePages, LoginPageFillsCentredRowsClaimsTheDayAndShowsTheLabel) {
  auto* page = Shown<LoginAwardsView>(kView29, kLoginTab);
  ASSERT_TRUE(page && page->GetUpperList() && page->GetLowerList() && page->GetWideList());
  EXPECT_FALSE(W(page, "txt_ylq")->isVisible()) << "hidden before the first record";
  // configIndex 1 picks the first day's awards, and the empty flag list means that day is not
  // taken.
  Store(kView29, 1, OtLoginEntry{.ary = std::vector<int32_t>{}, .configIndex = 1});
  // Five awards split as in the rule above: 101 and 103 here, the other three in the lower list.
  EXPECT_EQ(page->GetUpperList()->GetCount(), 2);
  EXPECT_EQ(page->GetLowerList()->GetCount(), 3);
  EXPECT_EQ(page->GetWideList()->GetCount(), 0);
  Button* btn = dynamic_cast<Button*>(W(page, "btn_login_getAward"));
  ASSERT_TRUE(btn && btn->isVisible());
  EXPECT_FALSE(XUI::HasButtonEffect(btn)) << "no highlight on the claim button";
  ASSERT_TRUE(XUI::SimulateClick(btn));
  EXPECT_EQ(Last29(), (nlohmann::json{{"act_type", 1}, {"param1", 1}, {"param2", 0}}));

  // The same day again, now with its flag set. The button pointer from before stays in use, as the
  // record changes the page's widgets without replacing them.
  Store(kView29, 1, OtLoginEntry{.ary = std::vector<int32_t>{1}, .configIndex = 1});
  EXPECT_TRUE(W(page, "txt_ylq")->isVisible());
  EXPECT_FALSE(btn->isVisible());
}

// View 29's login-and-recharge tab: go and claim before a recharge, claim only after one, the
// label after the claim; the band counts to the end of the server day on this tab.
TEST_F(OtLoginOnlinePages, LoginChargePageButtonsByStateAndItsBand) {
  auto* page = Shown<LoginChargeAwardsView>(kView29, kLoginChargeTab);
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    std::optional<int64_t> today;
    std::vector<int32_t> ary;
    bool go, claim, label;
  } cases[] = {
      {"no recharge", std::nullopt, {}, true, true, false},
      {"recharged", 600, {}, false, true, false},
      {"claimed", 600, {1}, false, false, true},
  };
  for (const Case& c : cases) {
    Store(kView29, kLoginChargeTab, OtLoginEntry{.ary = c.ary, .nowValue = c.today, .configIndex = 1});
    EXPECT_EQ(W(page, "btn_goto_cost")->isVisible(), c.go) << c.name;
    EXPECT_EQ(W(page, "btn_login_getAward")->isVisible(), c.claim) << c.name;
    EXPECT_EQ(W(page, "txt_ylq")->isVisible(), c.label) << c.name;
  }
  // Checked after the last case, so the band is still up once the award has been claimed.
  EXPECT_TRUE(page->ShowsBand());
  EXPECT_TRUE(W(page, "layout_top")->isVisible());
  EXPECT_EQ(TextOf(W(page, "lab_tips")), "每日登录并充值即可领取奖励");
  // Only the fixed words are compared, because the time after them depends on the clock.
  EXPECT_NE(TextOf(W(page, "rich_remTime")).find("活动剩余"), std::string::npos);
}

TEST_F(OtLoginOnlinePages, TheBandStaysHiddenOnOtherViews) {
  // This is the same page class as on view 29's tab, so the difference must come from the host
  // view and tab and not from the type.
  auto* page = Shown<LoginChargeAwardsView>(kView35, 4);
  ASSERT_TRUE(page);
  Store(kView35, 4, OtLoginEntry{.nowValue = 10});
  EXPECT_FALSE(page->ShowsBand());
  EXPECT_FALSE(W(page, "layout_top")->isVisible());
  // Called by hand because Update is the step that writes the remaining time; it has to check the
  // tab itself, or it would fill a hidden label.
  page->Update();
  EXPECT_EQ(TextOf(W(page, "rich_remTime")), "") << "Update writes nothing off the band's tab";
}

// ------------------------------------------------------------------------ hunt milestones

// View 29's milestones are 10, 50, 100, 200 and 500 hunts.
TEST_F(OtLoginOnlinePages, MilestoneButtonsFollowTheCountTheFlagsAndTheRowState) {
  auto* page = Shown<TreasureGiftView>(kView29, kTreasureTab);
  ASSERT_TRUE(page && page->GetList() && page->GetBar());
  // Three flags for five milestones: 50 hunts leave row 1 taken, row 2 exactly at its target of
  // 50, and row 3 short of 100.
  Store(kView29, kTreasureTab, OtMilestoneEntry{.ary = std::vector<int32_t>{1, 0, 0}, .num = 50});
  RunFrames(4);
  EXPECT_NE(TextOf(W(page, "rich_num")).find("50"), std::string::npos);
  // The row count comes from the table, not from the shorter flag list.
  ASSERT_EQ(page->GetList()->GetCount(), 5);
  struct Case {
    int cell;
    bool button, enabled, mark;
  } cases[] = {
      {1, false, true, true},    // taken: the mark, no button
      {2, true, true, false},    // a count equal to the target
      {3, true, false, false},   // below
  };
  for (const Case& c : cases) {
    BaseRender* cell = page->GetList()->GetItemAt(c.cell);
    ASSERT_TRUE(cell) << c.cell;
    auto* btn = dynamic_cast<Button*>(W(cell, "btn_get"));
    EXPECT_EQ(btn->isVisible(), c.button) << c.cell;
    // The taken row hides its button, so whether that button is enabled carries no meaning and is
    // not compared.
    if (c.button) {
      EXPECT_EQ(btn->isEnabled(), c.enabled) << c.cell;
    }
    EXPECT_EQ(W(cell, "img_ylq")->isVisible(), c.mark) << c.cell;
    EXPECT_FLOAT_EQ(btn->getScaleX(), TreasureGiftListView::kButtonScale);
  }
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(2), "txt_price")), "寻宝50次");
  auto* second = dynamic_cast<TreasureGiftListView*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(second && second->GetCell());
  ASSERT_TRUE(XUI::SimulateClick(W(second, "btn_get")));
  // param1 is the row's position in the list, not its target of 50.
  EXPECT_EQ(Last29(), (nlohmann::json{{"act_type", kTreasureTab}, {"param1", 2}, {"param2", 1}}));
  const size_t before = Sent();
  // The click's result is ignored because the button is disabled; what counts is that no message
  // follows.
  XUI::SimulateClick(W(page->GetList()->GetItemAt(3), "btn_get"));
  EXPECT_EQ(Sent(), before) << "a milestone below its target claims nothing";
}

// A missing state counts as 0, and the target itself is enough: 10 of 10 is reachable, 9 is not. A
// state of 2 blocks the claim even at 500 hunts.
TEST(OtMilestoneCellRule, AStateOtherThanZeroNeverClaims) {
  OtRewardRow row;
  row.targetVal = 10;
  struct Case {
    std::optional<int32_t> state;
    int64_t num;
    bool reachable;
  } cases[] = {{std::nullopt, 10, true}, {0, 9, false}, {0, 11, true}, {2, 500, false}};
  for (const Case& c : cases) {
    row.state = c.state;
    // The cell only points at the row, so the row must outlive it and the state set just above is
    // what Reachable sees.
    OtMilestoneCell cell{.cfg = &row, .num = c.num};
    EXPECT_EQ(cell.Reachable(), c.reachable) << c.num;
  }
}

// ---------------------------------------------------------------------------- online rows

// View 30's online rows are 1800, 3600, 7200 and 14400 s.
TEST_F(OtLoginOnlinePages, OnlineRowsTurnClaimableOnTheFrameClockAndClaimOnlyWhenDue) {
  auto* page = Shown<OtOnlineView>(kView30, 1);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_FALSE(page->TimerRunning()) << "no timer before the first record";
  // 3590 s puts the second row, due at 3600, 10 s short of its threshold, while the first is
  // already claimed.
  Store(kView30, 1, OtOnlineEntry{.ary = std::vector<int32_t>{1}, .nowValue = 3590});
  EXPECT_TRUE(page->TimerRunning());
  ASSERT_EQ(page->GetList()->GetCount(), 4);
  // Fetches the row anew on each call, so no pointer is held across the frames that redraw the
  // list.
  auto row = [&](int i) { return page->GetList()->GetItemAt(i); };
  // The claimed row shows only its mark; the second runs with 10 s to go.
  EXPECT_TRUE(W(row(1), "img_finish")->isVisible());
  EXPECT_FALSE(W(row(1), "btn_reward")->isVisible() || W(row(1), "lbl_time")->isVisible());
  EXPECT_TRUE(W(row(2), "lbl_time")->isVisible());
  EXPECT_EQ(TextOf(W(row(2), "lbl_time")), "00:00:10");
  const size_t before = Sent();
  XUI::SimulateClick(W(row(2), "btn_reward"));
  EXPECT_EQ(Sent(), before) << "a running row claims nothing";

  // The device clock alone does not move the online time; the frame clock does.
  TimeService::Instance->SetDeviceClock(2e9, 0);
  // A frame of zero length: the page updates, but no frame time is added, so a row that turned
  // claimable here would be reading the device clock.
  Step(0);
  EXPECT_TRUE(W(row(2), "lbl_time")->isVisible());
  // Half a second over the 10 s needed: 3590 + 10.5 is 3600.5, which OnlineSeconds reports as 3600
  // whole seconds.
  Advance(10.5);
  EXPECT_EQ(page->OnlineSeconds(), 3600);
  EXPECT_TRUE(W(row(2), "btn_reward")->isVisible()) << "at exactly its threshold";
  EXPECT_TRUE(XUI::HasButtonEffect(W(row(2), "btn_reward")));
  EXPECT_NE(TextOf(W(page, "rich_online_time")).find("01:00:00"), std::string::npos);
  ASSERT_TRUE(XUI::SimulateClick(W(row(2), "btn_reward")));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView30>(sink()),
            (nlohmann::json{{"act_type", 1}, {"param1", 2}, {"param2", 0}}));
  // 14400 - 3600 leaves 10800 s, so the later rows count from the same online time.
  EXPECT_EQ(TextOf(W(row(4), "lbl_time")), "03:00:00");
}

TEST_F(OtLoginOnlinePages, OnlineRowsWithoutFlagsReadUnclaimedAndNeverShowNegativeTime) {
  auto* page = Shown<OtOnlineView>(kView30, 1);
  ASSERT_TRUE(page);
  // 20000 s is past the last threshold of 14400, so each row is due, and with no flag list none
  // may read as claimed.
  Store(kView30, 1, OtOnlineEntry{.nowValue = 20000});
  for (int i = 1; i <= 4; ++i) {
    BaseRender* row = page->GetList()->GetItemAt(i);
    ASSERT_TRUE(row);
    EXPECT_TRUE(W(row, "btn_reward")->isVisible()) << i;
    EXPECT_FALSE(W(row, "img_finish")->isVisible()) << i;
  }
  OtOnlineRow past{.online = 20000};
  OtRewardRow cfg;
  cfg.targetVal = 1800;
  past.cfg = &cfg;
  // 1800 - 20000 would be -18200; the result stops at 0 so that a label cannot show a negative
  // time.
  EXPECT_EQ(past.Remaining(), 0);
}

// ----------------------------------------------------------------------------- red packet

class OtRedPacket : public OtLoginOnlinePages {
 protected:
  void SetUp() override {
    OtLoginOnlinePages::SetUp();
    // The page is shown before any red-packet record exists; each test sends its own with Packet
    // before it presses the button.
    page = Shown<OTOnlineRedPacketView>(kView29, kPacketTab);
    ASSERT_TRUE(page);
  }
  // The cooldown end is cut to a whole number. Bit i - 1 of flags marks slot i as taken, and index
  // is the slot the server drew, with 0 for none.
  void Packet(double cd, int64_t flags, int32_t index = 0) {
    Store(kView29, kPacketTab,
          OtRedPacketEntry{.cdTime = static_cast<int64_t>(cd), .awardFlag = flags, .awardIndex = index, .nGear = 1});
  }
  Button* Draw() { return dynamic_cast<Button*>(W(page, "btn_draw")); }
  // The raw rotation, which may hold whole turns from earlier spins; compare it only after
  // reducing it to one turn.
  float Arrow() { return W(page, "img_arrow")->getRotation(); }
  // Counts this tab's requests by step: param1 1 asks for a draw, 2 collects the slot.
  int Count(int p1) {
    int n = 0;
    for (const auto& m : sink().Sent<CSReqCommonNewActivityView29>())
      if (m.act_type == kPacketTab && m.param1 == p1) ++n;
    return n;
  }
  OTOnlineRedPacketView* page = nullptr;
};

// At cdTime itself the countdown is already gone but the button still waits; it opens only once
// the time is past. 0b10111 leaves bit 3 clear, so slot 4 is free and a draw is allowed, while
// 0b11111 has nothing left to draw.
TEST_F(OtRedPacket, CooldownAndAllTakenKeepTheButtonDisabled) {
  const double now = TimeCtrl::GetServerMiniTime();
  struct Case {
    const char* name;
    double cd;
    int64_t flags;
    bool enabled, countdown;
  } cases[] = {
      {"cooling", now + 30 * MiniPerSecond(), 0, false, true},
      {"at cdTime", now, 0, false, false},
      {"after", now - MiniPerSecond() * 2, 0, true, false},
      {"all five taken", now - MiniPerSecond() * 2, 0b11111, false, false},
      {"four taken", now - MiniPerSecond() * 2, 0b10111, true, false},
  };
  for (const Case& c : cases) {
    Packet(c.cd, c.flags);
    EXPECT_EQ(Draw()->isEnabled(), c.enabled) << c.name;
    // The countdown text must be empty whenever no cooldown runs, also when the button is disabled
    // for another reason.
    EXPECT_EQ(TextOf(W(page, "rich_time")).empty(), !c.countdown) << c.name;
  }
  // The marks follow the bits of the last record (slot 4 free).
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(W(page, ("img_ylq_" + std::to_string(i)).c_str())->isVisible(), i != 4) << i;
  // The slots show the first award's count of each packet.
  ASSERT_TRUE(page->GetSlotNumber(1));
  EXPECT_FALSE(page->GetSlotNumber(1)->GetText().empty());
}

// Both ends of a range count. Levels 4 to 8 fall in two ranges and the earlier one wins, giving
// 150; level 9 is only in the last, giving 200. A level outside them all, or no gear, gives a rate
// of 1.
TEST_F(OtRedPacket, TheRateIsThatOfTheFirstRangeHoldingTheVipLevel) {
  OtRedPacketGear gear;
  gear.vipRate = {{.range = {0, 3}, .rate = 100}, {.range = {4, 8}, .rate = 150}, {.range = {4, 15}, .rate = 200}};
  struct Case {
    int64_t vip, rate;
  } cases[] = {{0, 100}, {3, 100}, {4, 150}, {8, 150}, {9, 200}, {16, 1}};
  for (const Case& c : cases) EXPECT_EQ(OTOnlineRedPacketView::RateFor(&gear, c.vip), c.rate) << c.vip;
  EXPECT_EQ(OTOnlineRedPacketView::RateFor(nullptr, 5), 1);
  // Set before the record arrives, since that redraw is what writes the number; level 99 lies
  // beyond the shipped ranges, so the fallback of 1 shows.
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 99);
  Packet(0, 0);
  EXPECT_EQ(page->GetRateNumber()->GetText(), "1");
}

// Another tab's Info during the wait spins nothing; the answer spins once and the collect goes
// out once, for the answer's slot.
TEST_F(OtRedPacket, OnlyTheAnswerSpinsOnceAndCollectsItsSlotOnce) {
  struct Case {
    int slot;
    float rest;
  } cases[] = {{1, 324}, {2, 36}, {5, 252}};
  for (const Case& c : cases) {
    Packet(0, 0, 3);  // an earlier draw's slot still on the record
    ASSERT_TRUE(XUI::SimulateClick(Draw()));
    EXPECT_TRUE(page->IsRunning());
    EXPECT_EQ(Last29(), (nlohmann::json{{"act_type", kPacketTab}, {"param1", 1}, {"param2", 0}}));
    // Taken after the first press, so its draw request is already counted and only further ones
    // would change the number.
    const int collects = Count(2), draws = Count(1);
    XUI::SimulateClick(Draw());
    EXPECT_EQ(Count(1), draws) << "a second press while pending sends nothing";
    Store(kView29, kLoginTab, OtLoginEntry{});
    EXPECT_FALSE(page->IsSpinning()) << "another tab's record is no answer";
    // The record now names a slot while the page is waiting, which is what starts the spin; the
    // leftover slot 3 did not.
    Packet(0, 0, c.slot);
    EXPECT_TRUE(page->IsSpinning());
    Packet(0, 0, c.slot);  // a later flush of the answer
    // Long enough for the spin to end, as the collect goes out only when the arrow has come to
    // rest.
    Advance(5.1);
    EXPECT_FALSE(page->IsRunning());
    EXPECT_EQ(Count(2), collects + 1) << c.slot;
    EXPECT_EQ(Last29(), (nlohmann::json{{"act_type", kPacketTab}, {"param1", 2}, {"param2", c.slot}}));
    float r = std::fmod(Arrow(), 360.0f);
    // fmod keeps the sign of its input, so a negative angle is lifted into 0 to 360 before the
    // comparison.
    if (r < 0) r += 360;
    EXPECT_NEAR(r, c.rest, 0.5) << c.slot;
  }
}

TEST_F(OtRedPacket, NoAnswerReturnsToIdleAndABadSlotCollectsAtOnce) {
  Packet(0, 0);
  ASSERT_TRUE(XUI::SimulateClick(Draw()));
  // Just past the wait's own limit, read from AnswerWait so that the test follows a change of the
  // timeout.
  Advance(AnswerWait::TimeoutSeconds() + 0.5);
  EXPECT_FALSE(page->IsRunning());
  EXPECT_TRUE(LogHas("the draw got no answer"));

  const int collects = Count(2);
  // The button works again after the lost answer, so the timeout must clear the pending state as
  // well as log it.
  ASSERT_TRUE(XUI::SimulateClick(Draw()));
  // There are five slots, so 9 has no place for the arrow to stop; the page skips the spin but
  // still sends the collect, with no time passing in between.
  Packet(0, 0, 9);
  EXPECT_FALSE(page->IsRunning());
  EXPECT_EQ(Count(2), collects + 1);
}

TEST_F(OtRedPacket, ReleasingMidSpinCollectsOnce) {
  Packet(0, 0);
  ASSERT_TRUE(XUI::SimulateClick(Draw()));
  Packet(0, 0, 2);
  // Makes sure that the spin is under way, so the collect counted below can come only from the
  // release and not from a finished spin.
  ASSERT_TRUE(page->IsSpinning());
  const int collects = Count(2);
  // Releasing the window cuts the spin short, so the collect that its end would have sent has to
  // go out here, and just once.
  CloseAndRelease(kView29);
  EXPECT_EQ(Count(2), collects + 1);
}

}  // namespace
