// The daily and continuous recharge pages on the host windows, headless, over the shipped kinds,
// layouts and server tables: the daily target's button by server state (and view 34's buttons
// and label by state), its digits, its claim; the continuous recharge's amount tabs, their rows,
// their red dots by amount and the row claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_continue_charge_view.h"
#include "game/common_ot_activity/ot_athletics_rank_view.h"
#include "game/common_ot_activity/ot_daily_charge_view.h"
#include "game/common_ot_activity/ot_multi_stage_charge_view.h"
#include "game/common_ot_activity/ot_recharge_3day_view.h"
#include "game/common_ot_activity/ot_recharge_rank_view.h"
#include "game/common_ot_activity/ot_total_rank_view.h"
#include "platform/scene/rich_text.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/xui.h"
#include "support/sent_fields.h"
#include "ot_page_fixture.h"

namespace {

Node* W(const BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

class OtRechargePages : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterRewardListKinds(kinds());
    RegisterStageAndRankKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  }
  template <class Entry>
  void Store(const char* view, int32_t act, Entry e) {
    data().SetActivityInfo(view, act, KindValuePtr::Make<Entry>(std::move(e)));
    RunFrames(6);  // the merged flush, then the rows a few a frame
  }
  template <class Page>
  Page* Shown(const char* view, int tab) {
    CommonOTActivityView* v = OpenView(view, tab);
    return v ? dynamic_cast<Page*>(v->GetShownPage()) : nullptr;
  }
  size_t Sent() { return sink().sent().size(); }
};

// View 34's daily recharge (tab 2, act type 2; one target of 300, no stated worth): the server's
// flag and today's recharge give the state, and the state the page's buttons.
TEST_F(OtRechargePages, DailyRechargeOnView34ShowsGoClaimOrClaimedByState) {
  auto* page = Shown<OtDailyChargeRender>(kView34, 2);
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    int32_t flag;
    int64_t today;
    bool go, claim, label, enabled, effect;
  } cases[] = {
      {"below target", GameEnum::COMMON_UNRECEIVED, 100, true, false, false, true, false},
      {"met", GameEnum::COMMON_UNRECEIVED, 300, false, true, false, true, true},
      {"claimed", GameEnum::COMMON_SERVER_ALREADYRECEIVED, 300, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    OtDailyChargeEntry e;
    e.flags = std::vector<int32_t>{c.flag};
    e.nowValue = c.today;
    Store(kView34, 2, e);
    auto* btn = dynamic_cast<Button*>(W(page, "btn_recharge_draw"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(W(page, "btn_goto")->isVisible(), c.go) << c.name;
    EXPECT_EQ(btn->isVisible(), c.claim) << c.name;
    EXPECT_EQ(W(page, "txt_ylq")->isVisible(), c.label) << c.name;
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.name;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect) << c.name;
    EXPECT_NE(btn->getNormalTexturePath().find("lqjl_003"), std::string::npos) << c.name;
    if (c.claim) EXPECT_EQ(btn->getTitleText(), "领取奖励") << c.name;
    if (c.label) EXPECT_EQ(btn->getTitleText(), "已领取") << c.name;
  }
  // The target's digits show (300 is above 10); a worth of 0 does not.
  ASSERT_TRUE(page->GetTargetNumber() && page->GetWorthNumber());
  EXPECT_EQ(page->GetTargetNumber()->GetText(), "300");
  EXPECT_TRUE(page->GetTargetNumber()->GetView()->isVisible());
  EXPECT_FALSE(page->GetWorthNumber()->GetView()->isVisible());
  ASSERT_TRUE(page->GetAwardList());
  EXPECT_EQ(page->GetAwardList()->GetCount(), 3);
}

// View 31's daily recharge (tab 2, act type 2; the day's target 300 with its worth 888): below
// target the button leads to the recharge store, met it claims (1, 0), claimed it does nothing.
TEST_F(OtRechargePages, DailyRechargeClaimsOnceMetAndLeadsToRechargeBelow) {
  auto* page = Shown<OtDailyChargeRender>(kView31, 2);
  ASSERT_TRUE(page);
  OtDailyChargeEntry e;
  e.flags = std::vector<int32_t>{GameEnum::COMMON_UNRECEIVED};
  e.nowValue = 0;
  e.configIndex = 1;
  Store(kView31, 2, e);
  EXPECT_EQ(page->GetWorthNumber()->GetText(), "888");
  EXPECT_TRUE(page->GetWorthNumber()->GetView()->isVisible());
  EXPECT_TRUE(W(page, "btn_recharge_draw")->isVisible()) << "the claim button stands in every state off view 34";
  size_t before = Sent();
  ASSERT_TRUE(XUI::SimulateClick(W(page, "btn_recharge_draw")));
  EXPECT_EQ(Sent(), before);
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip"));

  e.nowValue = 300;
  Store(kView31, 2, e);
  ASSERT_TRUE(XUI::SimulateClick(W(page, "btn_recharge_draw")));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView31>(sink()),
            (nlohmann::json{{"act_type", 2}, {"param1", 1}, {"param2", 0}}));

  e.flags = std::vector<int32_t>{GameEnum::COMMON_SERVER_ALREADYRECEIVED};
  Store(kView31, 2, e);
  before = Sent();
  XUI::SimulateClick(W(page, "btn_recharge_draw"));
  EXPECT_EQ(Sent(), before) << "a claimed target sends nothing";
}

// View 33's continuous recharge (tab 11, act type 11): rows 1, 2, 3 are day 1's 10000, 50000 and
// 100000, rows 4, 5, 6 day 2's, and so on.
TEST_F(OtRechargePages, ContinuousRechargeTabsRowsDotsAndClaim) {
  data().SetOpenDay(kView33, 1);
  auto* page = Shown<ContinueChargeView>(kView33, 11);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetTabbar() && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "nothing before the first record";
  OtContinueEntry e;
  e.flags = std::vector<int32_t>{GameEnum::SERVER_ALREADYRECEIVED, GameEnum::SERVER_UNRECEIVED,
                                 GameEnum::SERVER_CANRECEIVED};
  e.tRechargeNum = std::vector<int64_t>{100000, 500, 0};
  e.actOpenDay = 1;
  Store(kView33, 11, e);
  // Tab 1: the rows of 10000, one per day, the first claimed.
  ASSERT_GT(page->GetList()->GetCount(), 1);
  for (const ViewValue& v : page->GetList()->GetDataList()) EXPECT_EQ(v.AsObject<OtContinueItem>()->needRecharge, 10000);
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(W(first, "btn_draw")->isVisible());
  EXPECT_TRUE(W(first, "img_draw")->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(W(page, "lbl_amount"))->getString(), "今日已充值：100000元宝");
  struct Dot {
    int tab;
    bool shown;
  } dots[] = {{1, false}, {2, false}, {3, true}};
  for (const Dot& d : dots) EXPECT_EQ(page->GetTabbar()->GetRemindByIndex(d.tab), d.shown) << d.tab;

  // Tab 3: row 3 claimable, the claim of row 3 for view 33's act type 11.
  page->GetTabbar()->SelectIndex(3);
  RunFrames(4);
  EXPECT_EQ(page->SelectedTab(), 3);
  BaseRender* row = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetData().AsObject<OtContinueItem>()->needRecharge, 100000);
  auto* btn = dynamic_cast<Button*>(W(row, "btn_draw"));
  EXPECT_TRUE(btn->isVisible() && btn->isEnabled() && XUI::HasButtonEffect(btn));
  ASSERT_TRUE(XUI::SimulateClick(btn));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView33>(sink()),
            (nlohmann::json{{"act_type", 11}, {"param1", 3}, {"param2", 0}}));
  // Below target: disabled, no claim.
  BaseRender* later = page->GetList()->GetItemAt(2);
  ASSERT_TRUE(later);
  EXPECT_FALSE(dynamic_cast<Button*>(W(later, "btn_draw"))->isEnabled());

  // A new record keeps the selected tab. A claimable flag of an index without a config row has
  // no tab's amount: tab 1 carries it.
  std::vector<int32_t> flags(200, GameEnum::SERVER_UNRECEIVED);
  flags.back() = GameEnum::SERVER_CANRECEIVED;
  e.flags = flags;
  Store(kView33, 11, e);
  EXPECT_EQ(page->SelectedTab(), 3);
  EXPECT_EQ(page->GetList()->GetDataList().front().AsObject<OtContinueItem>()->needRecharge, 100000);
  for (const Dot& d : {Dot{1, true}, Dot{2, false}, Dot{3, false}})
    EXPECT_EQ(page->GetTabbar()->GetRemindByIndex(d.tab), d.shown) << d.tab;
}

// View 33's multi-stage recharge (tab 3, act type 3, gear 1 from open day 2): stages of 68, 128
// and 328 (in hundredths) on 1, 2 and 3 days.
TEST_F(OtRechargePages, MultiStageRowsByFlagWithTheGoButtonOnlyFirstBeforeAnyRecharge) {
  auto* page = Shown<MultiStageCharge>(kView33, 3);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetList());
  OtMultiStageEntry e;
  e.nOpenDay = 2;
  e.nGear = 1;
  e.dataInfo = std::vector<OtStageDay>{{0}, {0}, {0}};
  e.cfgInfo = std::vector<OtStagePick>{{1, 0}, {2, 0}, {3, 0}};
  auto row = [&](int i) { return dynamic_cast<OtMultiAwardInfoRender*>(page->GetList()->GetItemAt(i)); };
  struct Shown {
    bool go, text, claim, claimed;
  };
  auto check = [&](int i, Shown want, const char* what) {
    OtMultiAwardInfoRender* r = row(i);
    ASSERT_TRUE(r) << what << " row " << i;
    EXPECT_EQ(W(r, "btn_multicharge_goto")->isVisible(), want.go) << what << " row " << i;
    EXPECT_EQ(W(r, "lbl_continue")->isVisible(), want.text) << what << " row " << i;
    EXPECT_EQ(W(r, "btn_get_multi")->isVisible(), want.claim) << what << " row " << i;
    EXPECT_EQ(W(r, "img_multi_ylq")->isVisible(), want.claimed) << what << " row " << i;
  };
  Store(kView33, 3, e);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  check(1, {true, false, false, false}, "nothing recharged");
  check(2, {false, true, false, false}, "nothing recharged");
  EXPECT_EQ(dynamic_cast<Label*>(W(row(2), "lbl_continue"))->getString(), "需连续充值2天");
  ASSERT_TRUE(row(1)->GetAmount());
  EXPECT_EQ(row(1)->GetAmount()->GetText(), "68");
  ASSERT_TRUE(row(1)->GetAwardList());
  EXPECT_EQ(row(1)->GetAwardList()->GetCount(), 3);
  EXPECT_EQ(dynamic_cast<Label*>(W(page, "text_multichage_remnum"))->getString(), "今日已充值：0元");

  // Something recharged today: no go button; 1999 hundredths read 19. Stage 2 claimable comes
  // first and claims (2, 0); stage 3 claimed comes last.
  e.dataInfo = std::vector<OtStageDay>{{1999}, {0}, {0}};
  e.cfgInfo = std::vector<OtStagePick>{{1, 0}, {2, 1}, {3, 2}};
  Store(kView33, 3, e);
  EXPECT_EQ(dynamic_cast<Label*>(W(page, "text_multichage_remnum"))->getString(), "今日已充值：19元");
  check(1, {false, false, true, false}, "recharged");
  check(2, {false, true, false, false}, "recharged");
  check(3, {false, false, false, true}, "recharged");
  ASSERT_TRUE(XUI::SimulateClick(W(row(1), "btn_get_multi")));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView33>(sink()),
            (nlohmann::json{{"act_type", 3}, {"param1", 2}, {"param2", 0}}));

  // No entries: an empty list and 0.
  Store(kView33, 3, OtMultiStageEntry{});
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_EQ(dynamic_cast<Label*>(W(page, "text_multichage_remnum"))->getString(), "今日已充值：0元");
}

// View 33's three-day recharge (tab 5, act type 5): day d's targets are rows 2d - 1 and 2d, of
// 100 d and 300 d. Today is day 2, with 600 recharged and day 2's first target claimed.
TEST_F(OtRechargePages, ThreeDayColumnsClaimOnlyTodaysNextTarget) {
  data().SetOpenDay(kView33, 2);
  auto* page = Shown<Recharge3DayView>(kView33, 5);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetList());
  OtDayListEntry e;
  e.open_day = 2;
  e.nowValue = 600;
  e.ary = std::vector<int32_t>{0, 0, 1, 0};
  Store(kView33, 5, e);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  EXPECT_EQ(dynamic_cast<Label*>(W(page, "lbl_total"))->getString(), "今日已充值：600元宝");
  struct Column {
    int day;
    bool shown, enabled, label1, label2;
    int claims;  // the target the button claims
  } columns[] = {{1, true, false, false, false, 1}, {2, true, true, true, false, 2}, {3, true, false, false, false, 1}};
  for (const Column& c : columns) {
    auto* col = dynamic_cast<LXRechargeItem*>(page->GetList()->GetItemAt(c.day));
    ASSERT_TRUE(col) << c.day;
    auto* btn = dynamic_cast<Button*>(W(col, "btn_lingqu"));
    EXPECT_EQ(btn->isVisible(), c.shown) << c.day;
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.day;
    EXPECT_EQ(W(col, "txt_ylq")->isVisible(), c.label1) << c.day;
    EXPECT_EQ(W(col, "txt_ylq1")->isVisible(), c.label2) << c.day;
    EXPECT_EQ(col->ClaimTarget(), c.claims) << c.day;
    EXPECT_NE(dynamic_cast<ImageView*>(W(col, "img_day"))->getTexturePath().find("txt_day_" + std::to_string(c.day)),
              std::string::npos);
  }
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(2), "btn_lingqu")));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView33>(sink()),
            (nlohmann::json{{"act_type", 5}, {"param1", 4}, {"param2", 0}}));

  // Both of today's targets claimed: no button, both labels.
  e.ary = std::vector<int32_t>{0, 0, 1, 1};
  Store(kView33, 5, e);
  auto* today = page->GetList()->GetItemAt(2);
  EXPECT_FALSE(W(today, "btn_lingqu")->isVisible());
  EXPECT_TRUE(W(today, "txt_ylq")->isVisible() && W(today, "txt_ylq1")->isVisible());

  // The countdown: the host view's remaining time.
  page->Update();
  EXPECT_NE(dynamic_cast<Label*>(W(page, "lbl_countdown"))->getString().find("活动剩余时间："), std::string::npos);
}

std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  if (auto* l = dynamic_cast<Label*>(n)) out = l->getString();
  return out;
}

// The full ranking list: view 32's recharge ranking (tab 3, act type 3, places of 9800, 3000 and
// 600) asks for its ranking at every show of its tab; view 28's (tab 3) never does. The own lines
// come from the page's own record.
TEST_F(OtRechargePages, TotalRankAsksInView32AtEveryShowAndDrawsItsOwnLines) {
  const nlohmann::json ask = {{"act_type", 3}, {"param1", 0}, {"param2", 0}};
  CommonOTActivityView* v32 = OpenView(kView32, 3);
  ASSERT_TRUE(v32);
  auto* page = dynamic_cast<OTTotalRank*>(v32->GetShownPage());
  ASSERT_TRUE(page);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView32>(sink()), ask) << "the first show asks";
  v32->GetTabbar()->SelectIndex(1);
  RunFrames(2);
  const size_t before = Sent();
  v32->GetTabbar()->SelectIndex(3);
  RunFrames(2);
  EXPECT_EQ(Sent(), before + 1);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView32>(sink()), ask) << "and every later show";

  OtRankEntry e;
  e.rankAry = std::vector<OtRankPlayer>{{"甲", 9800}, {"{color;FF0000;乙}", 3000}, {"", 600}};
  e.myRankVal = 600;
  e.myRank = 3;
  e.open_day = 1;
  e.configIndex = 1;
  Store(kView32, 3, e);
  EXPECT_EQ(TextOf(W(page, "rich_consume_curConsume")), "当前累计充值：600元宝");
  EXPECT_EQ(TextOf(W(page, "rich_my_consume")), "我的排名：3");
  EXPECT_EQ(TextOf(W(page, "rich_neetConsume")), "") << "no consolation amount";
  ASSERT_TRUE(page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  struct Row {
    int place;
    const char* name;
  } rows[] = {{1, "甲"}, {2, "{color;FF0000;乙}"}, {3, "虚位以待"}};
  for (const Row& r : rows) {
    BaseRender* row = page->GetList()->GetItemAt(r.place);
    ASSERT_TRUE(row) << r.place;
    EXPECT_EQ(TextOf(W(row, "lab_consume_userName")), r.name) << "names as written, an empty one as no holder";
    EXPECT_TRUE(W(row, "img_consume_rank")->isVisible()) << r.place;
    EXPECT_NE(dynamic_cast<ImageView*>(W(row, "img_consume_rank"))->getTexturePath().find("img_rank_" + std::to_string(r.place)),
              std::string::npos);
    EXPECT_FALSE(W(row, "lab_consume_rank")->isVisible()) << r.place;
  }
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(1), "rich_consumeTips")), "充值达到9800元宝上榜");

  // Not ranked: the no-place text.
  e.myRank.reset();
  Store(kView32, 3, e);
  EXPECT_EQ(TextOf(W(page, "rich_my_consume")), "我的排名：未上榜");

  // View 28: its tab shown twice, never asked for.
  CommonOTActivityView* v28 = OpenView(kView28, 3);
  ASSERT_TRUE(v28);
  ASSERT_TRUE(dynamic_cast<OTTotalRank*>(v28->GetShownPage()));
  v28->GetTabbar()->SelectIndex(1);
  RunFrames(2);
  v28->GetTabbar()->SelectIndex(3);
  RunFrames(2);
  EXPECT_NE(SentLastFields<CSReqCommonNewActivityView28>(sink()), ask);
}

// The consumption ranking (view 28 tab 5, kind 38, view 28's own ranking table) words its lines
// as spending.
TEST_F(OtRechargePages, ConsumptionRankingWordsItsLinesAsSpending) {
  CommonOTActivityView* v28 = OpenView(kView28, 5);
  ASSERT_TRUE(v28);
  auto* page = dynamic_cast<OTTotalRank*>(v28->GetShownPage());
  ASSERT_TRUE(page);
  OtRankEntry e;
  e.rankAry = std::vector<OtRankPlayer>{{"甲", 9800}};
  e.myRankVal = 120;
  e.open_day = 1;
  Store(kView28, 5, e);
  EXPECT_EQ(TextOf(W(page, "rich_consume_curConsume")), "当前累计消费：120元宝");
  ASSERT_TRUE(page->GetList()->GetItemAt(1));
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(1), "rich_consumeTips")).rfind("消费达到", 0), 0u);
}

// View 34's fireworks ranking (tab 8, act type 8, rank type 1; places of 9800, 3000 and 600):
// the holder reaching a place, an empty name and no holder both read as the no-holder text.
TEST_F(OtRechargePages, CompetitionRankingRowsAndTheOwnTotal) {
  data().SetActTypeAry(kView34, 1);
  auto* page = Shown<AthleticsRankView>(kView34, 8);
  ASSERT_TRUE(page);
  OtRankEntry e;
  e.rankAry = std::vector<OtRankPlayer>{{"{wordcolor;FF0000;甲}", 9800}, {"", 3000}};
  e.myRankVal = 600;
  e.open_day = 1;
  Store(kView34, 8, e);
  EXPECT_EQ(TextOf(W(page, "rich_totle_xh")), "我的积分：600");
  ASSERT_TRUE(page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  const char* names[] = {"{wordcolor;FF0000;甲}", "虚位以待", "虚位以待"};
  for (int place = 1; place <= 3; ++place) {
    BaseRender* row = page->GetList()->GetItemAt(place);
    ASSERT_TRUE(row) << place;
    EXPECT_EQ(TextOf(W(row, "label_name")), names[place - 1]) << place;
    EXPECT_TRUE(W(row, "img_rank")->isVisible()) << place;
    EXPECT_FALSE(W(row, "label_rank")->isVisible()) << place;
    EXPECT_EQ(TextOf(W(row, "rich_type")), "排行类型：烟花燃放") << place;
  }
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(1), "rich_need")), "积分达到9800上榜");
}

// View 29's recharge podium (tab 4, act type 4; places of 9800, 3000 and 600, no fourth row):
// asked for once when made; the winner's head and escaped name; the first player below place 1
// but above place 2 takes place 2; the own lines.
TEST_F(OtRechargePages, PodiumPlacesHeadsNamesAndOwnLines) {
  const nlohmann::json ask = {{"act_type", 0}, {"param1", 4}, {"param2", 0}};
  auto* page = Shown<OtRechargeRankView>(kView29, 4);
  ASSERT_TRUE(page);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView29>(sink()), ask) << "asked when made";
  ASSERT_TRUE(XUI::SimulateClick(W(page, "lbl_pay_link")));
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip")) << "the link leads to the recharge store";
  OtRankEntry e;
  e.rankAry = std::vector<OtRankPlayer>{{"{wordcolor;FF0000;甲}", 9800, 2, 1}, {"乙", 3000}};
  e.myRankVal = 3000;
  e.myRank = 2;
  e.open_day = 1;
  e.configIndex = 1;
  Store(kView29, 4, e);
  auto* head = dynamic_cast<ImageView*>(W(page, "img_head"));
  ASSERT_TRUE(head);
  EXPECT_TRUE(head->isVisible());
  EXPECT_NE(head->getTexturePath().find("big_2_1"), std::string::npos) << head->getTexturePath();
  EXPECT_EQ(TextOf(W(page, "rich_first_name")), "{wordcolor;FF0000;甲}") << "the name as written";
  EXPECT_EQ(TextOf(W(page, "rich_first_hint")), "");
  ASSERT_TRUE(page->GetFirstAwards());
  EXPECT_EQ(page->GetFirstAwards()->GetCount(), 3);
  EXPECT_EQ(TextOf(W(page, "rich_rank_total_num")), "3000");
  EXPECT_EQ(TextOf(W(page, "rich_myRank")), "2");
  ASSERT_TRUE(page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(1), "rich_name")), "乙");
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(2), "rich_name")), "");
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(2), "rich_hint")), "充值600元宝可上榜");
  EXPECT_NE(dynamic_cast<ImageView*>(W(page->GetList()->GetItemAt(2), "img_ranking"))->getTexturePath().find("img_rank_3"),
            std::string::npos);

  // The first player short of place 1: no winner, the hint of place 1; place 2 is theirs. Not
  // ranked: the no-place text. The request is not repeated by a redraw.
  const size_t sent = Sent();
  e.rankAry = std::vector<OtRankPlayer>{{"丙", 5000}};
  e.myRank.reset();
  Store(kView29, 4, e);
  EXPECT_FALSE(head->isVisible());
  EXPECT_EQ(TextOf(W(page, "rich_first_name")), "虚位以待");
  EXPECT_EQ(TextOf(W(page, "rich_first_hint")), "充值9800元宝可上榜");
  EXPECT_EQ(TextOf(W(page->GetList()->GetItemAt(1), "rich_name")), "丙");
  EXPECT_EQ(TextOf(W(page, "rich_myRank")), "未上榜");
  EXPECT_EQ(Sent(), sent);
}

}  // namespace
