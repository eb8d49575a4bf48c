// The hundred-server window headless with the real controller, model and window: the opening
// tab and the requests of the tab shows, the tab dots recorded while closed, the countdown and
// what restarts it, the login and surprise buttons in each claim state, and the treasure page's
// way to the treasure hunt window.
#include <gtest/gtest.h>

#include "hund_red_activity_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/sent_fields.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Drives the real window over the host's stage: messages, bag changes and taps go in, and the
// widgets' texts and states, the reminder dots and the sent requests are read back. The fixture
// opens the activity with three days left, and a recording window takes the place of the treasure
// hunt. Pages load over several frames, so a test opens the window with OpenAt, moves on with
// ShowTab, and both wait for a named widget before anything is read. Tests clear the sent requests
// just before the action they measure, because opening a tab may send one itself.
class HundRedWindow : public HundRedHost {
 protected:
  HundRedWindow() : explore_(std::make_unique<RecordingWindow>(ViewName::Explore)) {
    Push(State(1, static_cast<int64_t>(kNow) + 3 * 86400));
  }
  ~HundRedWindow() override { explore_.reset(); }

  // Opens the window (at `tab`) and waits for that tab's widget.
  bool OpenAt(std::optional<int> tab, const char* widget) {
    ViewManager::Instance->Open(ViewName::HundRedActivityView, tab);
    // Gives the page up to 30 frames to appear, so a widget that never comes fails the test
    // instead of hanging it. The three frames after that let the page fill.
    for (int i = 0; i < 30 && !w().GetWidget(widget); ++i) RunFrames(1);
    RunFrames(3);
    return w().IsOpen() && w().GetWidget(widget);
  }
  // Unlike OpenAt this reports nothing: if the widget never appears, the caller's own checks on
  // the page have to fail.
  void ShowTab(int tab, const char* widget) {
    w().ChangeToIndex(tab);
    for (int i = 0; i < 30 && !w().GetWidget(widget); ++i) RunFrames(1);
    RunFrames(3);
  }
  void Release() {
    w().Close();
    // Closing alone keeps the loaded window for kReleaseDelay. Stepping one second past it lets
    // the release happen, so the next opening loads the window again.
    Step(XuiBaseView::kReleaseDelay + 1);
    RunFrames(2);
  }
  Button* Btn(const char* name) { return dynamic_cast<Button*>(w().GetWidget(name)); }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(w().GetWidget(name));
    // A missing widget or one of another kind reads as an empty text, so the comparison fails
    // instead of a null being followed.
    return l ? l->getString() : "";
  }
  std::string TimeLine() {
    auto* r = dynamic_cast<RichText*>(w().GetWidget("rich_common_remTime"));
    std::string out;
    // The line is made of several text pieces, which are joined so that a test can search it
    // whole.
    if (r)
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  static std::string Lang(const char* key) { return Language::Instance->Text("Common", key); }
  static SCHunRedActInfo Login(std::optional<int32_t> can) {
    SCHunRedActInfo msg;
    msg.actType = kLogin;
    // With no value given the record is still present, just without a claim state; that differs
    // from a message without a login record.
    msg.data_list.LoginGiftType = HunRedLoginGiftRecord{can};
    return msg;
  }

  std::unique_ptr<RecordingWindow> explore_;
};

TEST_F(HundRedWindow, OpeningShowsTheLoginTabAndOnlyTheFourRecordTabsAsk) {
  sink().ClearSent();
  // No tab is asked for, so this also checks which one the window picks by itself.
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  EXPECT_EQ(w().GetShowIndex(), TabIndex::hundred_act_login_reward);
  // Exactly one request: the opening must not ask twice for the tab it starts on.
  ASSERT_EQ(sink().Sent<CSReqHunRedActInfo>().size(), 1u);
  EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", kLogin}}));
  ASSERT_NE(w().GetTabbar(), nullptr);
  EXPECT_EQ(w().GetTabbar()->GetRadioButton().GetCount(), HundRedActivityView::kTabs);
  EXPECT_EQ(Text("lab_common_tips"), Language::Instance->List("HundRedAct", "ActivTips")[0]);

  // Together with the login tab these are the four that ask the server for a fresh record when
  // shown.
  const std::pair<int, int> asking[] = {{TabIndex::hundred_act_surprise_gift, kSurprise},
                                        {TabIndex::hundred_act_continue_charge, kConRecharge},
                                        {TabIndex::hundred_act_consume_rank, kRank}};
  for (auto [tab, type] : asking) {
    sink().ClearSent();
    ShowTab(tab, "layout_hundred_common");
    EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", type}})) << tab;
  }
  // Showing any of these five tabs sends nothing.
  for (int tab : {TabIndex::hundred_act_fashion_mall, TabIndex::hundred_act_color_gift,
                  TabIndex::hundred_act_collect_boss, TabIndex::hundred_act_treasure, TabIndex::hundred_act_gold_pig}) {
    sink().ClearSent();
    ShowTab(tab, "layout_hundred_common");
    EXPECT_EQ(w().GetShowIndex(), tab);
    EXPECT_TRUE(sink().Sent<CSReqHunRedActInfo>().empty()) << tab;
  }
  // The tips list counts from 0 and the tabs from 1, so the ninth tab reads entry 8.
  EXPECT_EQ(Text("lab_common_tips"), Language::Instance->List("HundRedAct", "ActivTips")[8]);
}

TEST_F(HundRedWindow, ADotCountedWhileClosedStandsOnItsTabAtTheNextOpening) {
  EXPECT_FALSE(w().IsOpen());
  // One kNeedA and three kNeedB cover rows 1 and 2 but not row 3, hence the count of 2.
  SetBag({{kNeedA, 1}, {kNeedB, 3}});
  RunFrames(2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::HundRedActBossJiZi), 2);
  // The window is closed and has no tab bar to mark, so the count is kept by tab until the next
  // opening puts it there.
  EXPECT_EQ(w().GetRemindTemp().at(TabIndex::hundred_act_collect_boss), 2);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  EXPECT_TRUE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_collect_boss));
  EXPECT_FALSE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_surprise_gift));
  SetBag({});
  RunFrames(3);
  EXPECT_FALSE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_collect_boss)) << "removed at 0";
}

TEST_F(HundRedWindow, TheCountdownIsTakenOncePerLoadAndNeverClosesTheWindow) {
  // Replaces the fixture's end in three days by one that the test can reach.
  Push(State(1, static_cast<int64_t>(kNow) + 3));
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  // Loading takes frames of its own, so the start may be less than 3; the steps below are checked
  // relative to it.
  const int64_t at_load = w().GetRemainTimeCount();
  EXPECT_LE(at_load, 3);
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 1);
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 2);
  EXPECT_NE(TimeLine().find(std::to_string(at_load - 2)), std::string::npos) << TimeLine();
  // A state with a later end while loaded leaves the count.
  Push(State(1, static_cast<int64_t>(kNow) + 500));
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 3);
  // At 0 and below: the HUD re-lays its icons every second; the window stays.
  while (w().GetRemainTimeCount() > 0) Step(1);
  // The state messages flushed the icons as well, so the count is taken here and only the growth
  // is compared.
  const int before = HudFlushes("icon_pos");
  Step(1);
  // A frame after each second delivers that second's flush before the next one is made.
  RunFrames(1);
  Step(1);
  RunFrames(1);
  EXPECT_EQ(HudFlushes("icon_pos"), before + 2);
  EXPECT_TRUE(w().IsOpen());
  // Released and reopened: the count starts again from the model's end.
  Release();
  EXPECT_EQ(w().GetTabbar(), nullptr);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  // The model's end at 500 less the few seconds played and the release delay still leaves more
  // than 400, which the old count of 3 could not give.
  EXPECT_GT(w().GetRemainTimeCount(), 400);
}

TEST_F(HundRedWindow, TheLoginButtonFollowsTheClaimState) {
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  ASSERT_NE(w().GetLoginList(), nullptr);
  EXPECT_EQ(w().GetLoginList()->GetCount(), 1);
  struct Case {
    std::optional<int32_t> can;
    bool enabled;
  };
  // An absent state counts as claimable, like 1. States 0 and 2 both disable the button and show
  // the claimed text.
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{std::nullopt, true}}) {
    Push(Login(c.can));
    RunFrames(2);
    // Looked up anew for each state, after the message has been drawn.
    Button* b = Btn("btn_getAward");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isEnabled(), c.enabled) << c.can.value_or(-1);
    EXPECT_EQ(b->getTitleText(), Lang(c.enabled ? "LingQuJiangLi" : "YiLingQu")) << c.can.value_or(-1);
    ASSERT_NE(w().GetLoginEffect(), nullptr);
    EXPECT_EQ(w().GetLoginEffect()->isVisible(), c.enabled) << c.can.value_or(-1);
  }
  sink().ClearSent();
  // The handler is called directly. The last case left the state absent, and the claim is sent
  // with index and grade 0.
  w().OnClickLoginAward();
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kLogin}, {"index", 0}, {"grade", 0}}));
}

TEST_F(HundRedWindow, TheSurpriseButtonAlwaysSendsAndReadsTheClaimableCount) {
  ASSERT_TRUE(OpenAt(TabIndex::hundred_act_surprise_gift, "btn_getGift"));
  // No surprise record has arrived yet: the count reads 0 and the button offers to recharge, but
  // it stays enabled.
  EXPECT_EQ(Text("lbl_can_get_time"), "0");
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Lang("WoYaoChongZhi"));
  EXPECT_TRUE(Btn("btn_getGift")->isEnabled());
  ASSERT_NE(w().GetSurpriseEffect(), nullptr);
  EXPECT_FALSE(w().GetSurpriseEffect()->isVisible());
  ASSERT_NE(w().GetSurpriseNumber(), nullptr);
  // The amount per gift comes from the table's onceValue, not from a record.
  EXPECT_EQ(w().GetSurpriseNumber()->GetText(), "100");
  sink().ClearSent();
  // Sends even though nothing can be claimed.
  w().OnClickSurpriseGift();
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kSurprise}, {"index", 0}, {"grade", 0}}));

  SCHunRedActInfo msg;
  msg.actType = kSurprise;
  // 250 charged at 100 per gift makes two claimable gifts, which turns the title into the claim
  // text and lights the effect.
  msg.data_list.SurprisedGiftType = HunRedSurprisedGiftRecord{250};
  Push(msg);
  RunFrames(2);
  EXPECT_EQ(Text("lbl_can_get_time"), "2");
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Lang("YiJianLingQu"));
  EXPECT_TRUE(w().GetSurpriseEffect()->isVisible());
}

TEST_F(HundRedWindow, TheTreasurePageOpensTheTreasureHuntOverTheWindow) {
  ASSERT_TRUE(OpenAt(TabIndex::hundred_act_treasure, "btn_treasure"));
  BaseGrid* grid = w().GetTreasureGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), HundRedActivityView::kTreasureCells);
  EXPECT_EQ(grid->GetSelectIndex(), 0);
  w().OnClickTreasure();
  ASSERT_EQ(explore_->opened_tabs.size(), 1u);
  // The recorded tab is an empty optional, meaning that the opening named none.
  EXPECT_FALSE(explore_->opened_tabs[0]) << "its default tab";
  EXPECT_TRUE(w().IsOpen());
  // A later flush leaves the grid as it was built.
  w().Flush(TabIndex::hundred_act_treasure, "all");
  RunFrames(2);
  // The same pointer shows that the flush did not build a second grid.
  EXPECT_EQ(w().GetTreasureGrid(), grid);

  ShowTab(TabIndex::hundred_act_gold_pig, "layout_hundred_gold_pig");
  ASSERT_NE(w().GetGoldPigList(), nullptr);
  // The small table's flushMonCfg holds one award, so the list has one cell.
  EXPECT_EQ(w().GetGoldPigList()->GetCount(), 1);
}

// The boss collection: every exchange row with its reward and needed items against the bag;
// the button glows only while the bag holds them all, stays enabled either way, and a double tap
// sends one exchange (BossJiziType, the row's index, 0); a bag change redraws the tab.
TEST_F(HundRedWindow, TheBossCollectionShowsTheBagAgainstEachRowAndExchangesOnce) {
  // One of each covers row 1 in full, half of row 2's two kNeedB and nothing of row 3.
  SetBag({{kNeedA, 1}, {kNeedB, 1}});
  ASSERT_TRUE(OpenAt(std::nullopt, "layout_hundred_login"));
  ShowTab(TabIndex::hundred_act_collect_boss, "layout_hundred_collect_boss");
  ListView* list = w().GetBossCollectList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 3);
  // The list already knows its count, but the rows and their inner lists need further frames
  // before they can be read.
  RunFrames(3);
  // List items count from 1, so a row's number here is also the index the request carries.
  auto row = [&](int i) { return dynamic_cast<HundRedActBossCollectRender*>(list->GetItemAt(i)); };
  auto button = [&](int i) { return dynamic_cast<Button*>(row(i)->node_t_list.at("btn_boss_collect").get()); };
  auto counts = [&](int i, int k) {
    BaseRender* need = row(i)->GetNeedList()->GetItemAt(k);
    // An item not built yet gives an empty text, which then fails the comparison with the expected
    // count.
    auto* rich = need ? dynamic_cast<RichText*>(need->node_t_list.at("rich_collect").get()) : nullptr;
    std::string out;
    if (rich)
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  };
  ASSERT_TRUE(row(1) && row(2) && row(3));
  const struct {
    int row;
    bool glow;
    std::vector<std::string> counts;
  } rows[] = {{1, true, {"1/1", "1/1"}}, {2, false, {"1/2"}}, {3, false, {"0/1"}}};
  for (const auto& c : rows) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(XUI::HasButtonEffect(button(c.row)), c.glow);
    EXPECT_TRUE(button(c.row)->isEnabled());
    // The expected counts are stored from 0 and the need list counts from 1, hence the shift.
    for (size_t k = 0; k < c.counts.size(); ++k) EXPECT_EQ(counts(c.row, static_cast<int>(k) + 1), c.counts[k]);
  }

  // The button of a row short of items still sends; two taps in one frame send one.
  sink().ClearSent();
  // Row 2 has one of its two needed items, so this also shows that the glow does not decide
  // whether a request is sent.
  TapNode(button(2));
  TapNode(button(2));
  RunFrames(1);
  const auto sent = sink().Sent<CSHunRedActReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actType, kBoss);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_EQ(sent[0].grade, 0);

  // A second needed item in the bag lights row 2 at once.
  SetBag({{kNeedA, 1}, {kNeedB, 2}});
  // The bag is replaced while the tab is shown; no message from the server is involved in the
  // redraw.
  RunFrames(4);
  EXPECT_TRUE(XUI::HasButtonEffect(button(2)));
  EXPECT_EQ(counts(2, 1), "2/2");
}

// The fashion shop: a row the record does not cover shows no count, one with none left shows
// the red count and stays enabled, and a double tap buys once (FashionShopType, the row's
// index, 0).
TEST_F(HundRedWindow, TheFashionShopShowsWhatIsLeftAndBuysOncePerDoubleTap) {
  SCHunRedActInfo info;
  info.actType = kFashion;
  // Two counts for three rows: three left, none left, and no count at all for the third.
  info.data_list.FashionShopType = HunRedFashionShopRecord{{3, 0}};
  Push(info);
  ASSERT_TRUE(OpenAt(std::nullopt, "layout_hundred_login"));
  ShowTab(TabIndex::hundred_act_fashion_mall, "layout_hundred_fashion_mall");
  GridScroll* grid = w().GetFashionGrid();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 3);
  RunFrames(3);
  auto part = [&](int i, const char* name) { return grid->GetItemAt(i)->node_t_list.at(name).get(); };
  auto words = [&](int i, const char* name) {
    // A part that is no rich text reads as empty, just like a row without a count; the checks of
    // rows 1 and 2 show that the part really is one.
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(part(i, name)))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  };
  ASSERT_TRUE(grid->GetItemAt(3));
  EXPECT_EQ(words(1, "rich_new_price"), "100");
  EXPECT_NE(words(1, "rich_left_count").find("3"), std::string::npos);
  EXPECT_NE(words(2, "rich_left_count").find("0"), std::string::npos) << "none left";
  auto* red = dynamic_cast<RichText*>(part(2, "rich_left_count"));
  ASSERT_TRUE(red && !red->getElements().empty());
  // The count is the last piece of the line, so it is the piece whose colour is checked.
  EXPECT_EQ(red->getElements().back().color, (Color3B{0xff, 0x28, 0x28})) << "the red count";
  EXPECT_EQ(words(3, "rich_left_count"), "") << "a row the record does not cover";
  auto* buy = dynamic_cast<Button*>(part(2, "btn_time_limit_buy"));
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->isEnabled());

  sink().ClearSent();
  // Row 2 has none left, yet the tap still sends: the window shows the state and leaves the
  // decision to the server.
  TapNode(buy);
  TapNode(buy);
  RunFrames(1);
  const auto sent = sink().Sent<CSHunRedActReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actType, kFashion);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_EQ(sent[0].grade, 0);
}

}  // namespace

// The continuous recharge: grade 2's days claimed, claimable and not reached each show their
// own button, the grade with a claimable day carries a dot, choosing a grade asks nothing, and
// a claim sends (ConRechargeType, the grade, the day).
TEST_F(HundRedWindow, TheContinuousRechargeDaysFollowTheirStatesAndClaimTheirGradeAndDay) {
  SCHunRedActInfo info;
  info.actType = kConRecharge;
  // Grade 1 has four days not reached; grade 2 has a day claimed (2), a day claimable (1) and a
  // day not reached (0). Grade 3 has no list of days.
  info.data_list.ConRechargeType = std::vector<std::vector<int32_t>>{{0, 0, 0, 0}, {2, 1, 0}};
  info.charge_count = 2;
  Push(info);
  ASSERT_TRUE(OpenAt(std::nullopt, "layout_hundred_login"));
  ShowTab(TabIndex::hundred_act_continue_charge, "layout_hundred_continue_charge");
  Tabbar* bar = w().GetSuccessionTabbar();
  ListView* days = w().GetSuccessionList();
  ASSERT_TRUE(bar && days);
  EXPECT_EQ(w().GetSuccessionRechargeSelectId(), 1);
  // The number of rows comes from the record, not from the seven days of the table.
  EXPECT_EQ(days->GetCount(), 4) << "grade 1's days as the server sent them";
  EXPECT_FALSE(bar->GetRemindByIndex(1));
  // The dot needs a day in state 1, which grade 2 alone has; a grade without a list carries none.
  EXPECT_TRUE(bar->GetRemindByIndex(2));
  EXPECT_FALSE(bar->GetRemindByIndex(3));

  sink().ClearSent();
  RadioButton::Toggle* grade2 = bar->GetToggleOfTab(2);
  ASSERT_TRUE(grade2 && grade2->view);
  // Taps the toggle itself, so the choice goes through the tab bar as it does for a player.
  TapNode(grade2->view.get());
  RunFrames(3);
  EXPECT_TRUE(sink().Sent<CSHunRedActReq>().empty()) << "a grade is drawn from the held record";
  EXPECT_TRUE(sink().Sent<CSReqHunRedActInfo>().empty());
  ASSERT_EQ(w().GetSuccessionRechargeSelectId(), 2);
  // The same list is refilled with grade 2's three days, so the pointer taken above stays in use.
  ASSERT_EQ(days->GetCount(), 3);

  struct Case {
    int day;
    bool shown, enabled, effect, claimed;
    const char* title;
  };
  // The claimed day hides its button and shows the picture instead, and the hidden button has no
  // title. The claimable day's button is enabled and glows; the day not reached keeps a visible
  // but disabled button.
  for (const Case& c : {Case{1, false, false, false, true, ""}, Case{2, true, true, true, false, "LingQuJiangLi"},
                        Case{3, true, false, false, false, "WEIDACHENG"}}) {
    BaseRender* row = days->GetItemAt(c.day);
    ASSERT_TRUE(row) << c.day;
    auto* btn = dynamic_cast<Button*>(row->node_t_list.at("btn_succession_draw").get());
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->isVisible(), c.shown) << c.day;
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.day;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect) << c.day;
    EXPECT_EQ(btn->getTitleText(), *c.title ? Lang(c.title) : "") << c.day;
    EXPECT_EQ(row->node_t_list.at("img_succession_draw")->isVisible(), c.claimed) << c.day;
    auto* r = dynamic_cast<HundRedActContinueRechargeRender*>(row);
    ASSERT_TRUE(r && r->GetNeedNumber() && r->GetAwardList());
    // The table sets 100 times the grade, so grade 2 asks 200, and each of its days shows the same
    // amount.
    EXPECT_EQ(r->GetNeedNumber()->GetText(), "200") << "grade 2's amount";
    EXPECT_EQ(r->GetAwardList()->GetCount(), 1) << c.day;
  }

  // A record refresh keeps the chosen grade.
  Push(info);
  // Falling back to grade 1 here would put its four days under a player who is about to claim from
  // grade 2.
  EXPECT_EQ(w().GetSuccessionRechargeSelectId(), 2);
  EXPECT_EQ(days->GetCount(), 3);

  sink().ClearSent();
  // Day 2 is the claimable one. The request carries the grade as index and the day as grade, which
  // are both 2 here.
  TapNode(days->GetItemAt(2)->node_t_list.at("btn_succession_draw").get());
  RunFrames(1);
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()),
            (nlohmann::json{{"actType", kConRecharge}, {"index", 2}, {"grade", 2}}));
}

namespace {

// The consumption ranking: the participation button in each claim state (a click sends the claim
// whatever it shows), the places with medals or their place text, and an empty place's text.
TEST_F(HundRedWindow, TheConsumptionRankingShowsItsPlacesAndClaimsTheParticipationAward) {
  auto ranking = [](std::optional<int32_t> can) {
    SCHunRedActInfo info;
    info.actType = kRank;
    HunRedConsumeRankRecord r;
    // 60000 meets place 1's 1000 and 900 meets place 2's 500, so the places from 3 on have no
    // entry.
    r.flat_list = {{"天下无双", 60000}, {"路人甲", 900}};
    r.canGet = can;
    r.countNum = 1200;
    info.data_list.ConsumeRankType = r;
    return info;
  };
  Push(ranking(0));
  ASSERT_TRUE(OpenAt(std::nullopt, "layout_hundred_login"));
  ShowTab(TabIndex::hundred_act_consume_rank, "layout_hundred_consume_rank");
  ListView* list = w().GetConsumeRankList();
  ASSERT_TRUE(list && w().GetConsumeAwardCell() && w().GetConsumeEffect());
  // Every place of the table has a row, although the record holds two entries.
  EXPECT_EQ(list->GetCount(), 10);
  EXPECT_TRUE(w().GetConsumeAwardCell()->HasData()) << "the participation award stands on the button";
  EXPECT_FALSE(w().GetConsumeAwardCell()->IsShowTips());

  struct Case {
    int32_t can;
    bool enabled, effect, got;
  };
  // State 0 keeps the button enabled without the effect, 1 adds the effect, and 2 disables the
  // button and shows the claimed picture.
  for (const Case& c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{2, false, false, true}}) {
    Push(ranking(c.can));
    Button* b = Btn("btn_consume_oreward");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->isEnabled(), c.enabled) << c.can;
    EXPECT_EQ(w().GetConsumeEffect()->isVisible(), c.effect) << c.can;
    EXPECT_EQ(w().GetWidget("img_Get")->isVisible(), c.got) << c.can;
  }
  // The loop ended on state 2, which disables the button, so state 0 is restored before the tap.
  Push(ranking(0));
  sink().ClearSent();
  TapNode(Btn("btn_consume_oreward"));
  RunFrames(1);
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kRank}, {"index", 0}, {"grade", 0}}))
      << "state 0 still sends";

  RunFrames(3);
  auto part = [&](int place, const char* name) { return list->GetItemAt(place)->node_t_list.at(name).get(); };
  auto label = [&](int place, const char* name) { return dynamic_cast<Label*>(part(place, name))->getString(); };
  // Place 4 is included to show the change: the first three have a medal, and from there on the
  // place is written as text.
  for (int place = 1; place <= 4; ++place) {
    ASSERT_TRUE(list->GetItemAt(place)) << place;
    EXPECT_EQ(part(place, "img_rank_medal")->isVisible(), place <= 3) << place;
    EXPECT_EQ(part(place, "lbl_rank_place")->isVisible(), place > 3) << place;
  }
  EXPECT_EQ(label(4, "lbl_rank_place"), Language::Instance->Format("OpenServiceAcitivity", "ConsumeRankName", 4));
  EXPECT_EQ(label(1, "lbl_rank_name"), "天下无双");
  const std::string empty = Language::Instance->Text("HundRedAct", "ConsumeRankUserName");
  EXPECT_EQ(label(3, "lbl_rank_name"), empty) << "a place no entry holds";
  auto* row = dynamic_cast<HundRedActRankListRender*>(list->GetItemAt(1));
  ASSERT_TRUE(row && row->GetAwardList());
  EXPECT_GT(row->GetAwardList()->GetCount(), 0);
}

}  // namespace

namespace {

// The bundle shop: before its record the strip is empty and the buy enabled; a bundle past its
// last step is greyed and sold out at the last step's prices and disables the buy while
// selected; a bundle the table lacks shows its painting alone; a double tap on the buy sends
// one purchase of the selected bundle.
TEST_F(HundRedWindow, TheBundleShopShowsEachBundleAtItsStepAndBuysTheSelectedOnce) {
  ASSERT_TRUE(OpenAt(std::nullopt, "layout_hundred_login"));
  ShowTab(TabIndex::hundred_act_color_gift, "layout_hundred_color_gift");
  ListView* list = w().GetProfusionList();
  ASSERT_TRUE(list && w().GetProfusionAwardList());
  // The table already has two bundles, but the strip is filled from the record and so stays empty
  // until one arrives.
  EXPECT_EQ(list->GetCount(), 0);
  ASSERT_TRUE(Btn("btn_profusion_buy"));
  EXPECT_TRUE(Btn("btn_profusion_buy")->isEnabled()) << "no record yet";

  SCHunRedActInfo info;
  info.actType = kGiftShop;
  // Steps count from 1. Bundle 1 is at step 3 of two and so sold out, bundle 2 is at its only
  // step, and bundle 3 is not in the table.
  info.data_list.GiftShopType = std::vector<int32_t>{3, 1, 1};
  Push(info);
  RunFrames(3);
  ASSERT_EQ(list->GetCount(), 3);
  auto part = [&](int n, const char* name) { return list->GetItemAt(n)->node_t_list.at(name).get(); };
  auto label = [&](int n, const char* name) { return dynamic_cast<Label*>(part(n, name))->getString(); };
  auto price = [](const char* key, int64_t yb) { return Language::Instance->Format("HundRedAct", key, yb); };
  struct Case {
    int bundle;
    bool grey;
    std::string old_price, new_price;
  };
  // Bundle 1 falls back to its last step, 600 and 198, because step 3 has no prices of its own.
  // Bundle 2 shows 900 and 298, and bundle 3 has neither price.
  for (const Case& c : {Case{1, true, price("PackListOldPrice", 600), price("PackListNewPrice", 198)},
                        Case{2, false, price("PackListOldPrice", 900), price("PackListNewPrice", 298)},
                        Case{3, false, "", ""}}) {
    ASSERT_TRUE(list->GetItemAt(c.bundle)) << c.bundle;
    EXPECT_EQ(part(c.bundle, "img_profusion_painting")->isGray(), c.grey) << c.bundle;
    EXPECT_EQ(part(c.bundle, "img_profusion_sold_out")->isVisible(), c.grey) << c.bundle;
    EXPECT_EQ(label(c.bundle, "lbl_old_price"), c.old_price) << c.bundle;
    EXPECT_EQ(label(c.bundle, "lbl_new_price"), c.new_price) << c.bundle;
  }
  EXPECT_EQ(list->GetSelectIndex(), 1) << "the first bundle is chosen after a refill";
  EXPECT_FALSE(Btn("btn_profusion_buy")->isEnabled()) << "the chosen bundle is sold out";
  auto first_award = [&] {
    // The award list is refilled over the following frames, so it is read after two of them.
    RunFrames(2);
    auto* cell = dynamic_cast<BaseCell*>(w().GetProfusionAwardList()->GetItemAt(1));
    return cell ? cell->GetCellItem() : CellItem{};
  };
  // Bundle 1's two steps give the same item, one piece and then two, so the number tells which
  // step is shown.
  EXPECT_EQ(first_award().num, 2) << "the last step's awards";

  // Taps the row itself: the selection reaches the model, and the buy button and the awards follow
  // it.
  TapNode(list->GetItemAt(2)->GetView());
  RunFrames(2);
  EXPECT_EQ(m().GetProfusionSelectIndex(), 2);
  EXPECT_TRUE(Btn("btn_profusion_buy")->isEnabled());
  // Item 977 is the award of bundle 2's step, so the list has left bundle 1's awards.
  EXPECT_EQ(first_award().item_id, 977);

  sink().ClearSent();
  TapNode(Btn("btn_profusion_buy"));
  TapNode(Btn("btn_profusion_buy"));
  RunFrames(1);
  const auto sent = sink().Sent<CSHunRedActReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The index is the selected bundle's number. The step is not sent; grade stays 0.
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kGiftShop}, {"index", 2}, {"grade", 0}}));
}

}  // namespace
