// The guild window's information, join request, activity and build tabs with the donation,
// recruiting and flag tips windows, under the guild controller on the headless stage with the
// shipped guild tables, a server zone other than the machine's and the message sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "config/server/liveness_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"
#include "game/active_degree/active_degree_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_donate_view.h"
#include "game/guild/guild_flag_tips_view.h"
#include "game/guild/guild_recruit_view.h"
#include "game/guild/guild_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "game/guild/guild_consts.h"
#include "game/time/time_util.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/tabbar.h"

namespace {

// Runs the guild window's tabs against the shipped tables, so expected values are read from the
// loaded rows or follow from figures named in the tests. GuildTabsTest holds what is shared: the
// loaded tables, a set server clock, the role, one GuildCtrl, and helpers to fill data, open a
// tab, read widgets and take sent messages. GuildDonateTest adds the donation window and
// GuildBuildTest the build tab's opening. Role and data are set before a tab opens, and frames run
// before its widgets are read. Take empties the whole sink, which decides the order in which
// messages can be checked.
constexpr double kNow = 1'700'000'000;
constexpr int kZone = 5 * 3600 + 1800;  // not the machine's

// Joins the text of the elements and drops their styling, so tests can search the line as plain
// text. A null node or one of another type gives an empty string.
std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
std::string G(const char* key) { return Language::Instance->TextAt({"Guild", key}); }

class GuildTabsTest : public ItemWindowHost {
 protected:
  // The tables are registered and then required, with a check that they loaded, since the tests
  // read their rows directly. The clock is set before the controller is built. The server opened
  // three days before kNow, and the role's level 70 is above the 60 that SetBoss asks for.
  GuildTabsTest() {
    RegisterGuildTables(registry());
    RegisterLivenessTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kGuildConfig)).is_loaded_mark());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kLivenessActivityCfg)).is_loaded_mark());
    zone_ = TimeService::Instance->ServerZoneOffset();
    TimeService::Instance->SetServerZoneOffset(kZone);
    TimeService::Instance->SyncServerTime(kNow);
    other_->SetOpenServerTime(kNow - 3 * 86400);
    role().SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
    ctrl_ = std::make_unique<GuildCtrl>();
  }
  // The controller is destroyed while the tables still exist. The table pointers are global, so
  // they are cleared here to keep a changed table from reaching the next test.
  ~GuildTabsTest() override {
    ctrl_.reset();
    GuildConfig.reset();
    GuildBossConfig.reset();
    LivenessActivityCfg.reset();
    TimeService::Instance->SetServerZoneOffset(zone_);
  }
  GuildView& view() { return *ctrl_->GetView(); }
  GuildData& data() { return *ctrl_->data; }
  // The server clock at a time of day in the server's zone.
  void At(int h, int m, int s = 0) {
    const double day = TimeService::Instance->ServerDayStart(kNow);
    TimeService::Instance->SyncServerTime(day + h * 3600 + m * 60 + s);
  }
  // Sets only the role's attributes. The post inside the guild data is separate and goes in
  // through Info or SetGuildInfo, so tests that need both to agree pass it twice.
  void Member(int64_t post) {
    role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
    role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, post);
  }
  // Both the information and the build tab are flushed, as both draw from the guild data. That
  // lets tests of either tab use this helper.
  void Info(GuildInfo info) {
    data().SetGuildInfo(info, 1);
    view().Flush(TabIndex::guild_info, "all");
    view().Flush(TabIndex::guild_build, "all");
    RunFrames(2);
  }
  void Open(int tab) {
    view().Open(tab);
    RunFrames(5);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  std::string Text(const std::string& name) {
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "<none>";
  }
  bool Shown(const std::string& name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Returns the messages of one type but clears the sink of every type. To check two types sent by
  // one action, read the first with Sent and the last with Take.
  template <class Msg>
  std::vector<Msg> Take() {
    std::vector<Msg> out = sink().Sent<Msg>();
    sink().ClearSent();
    return out;
  }
  Alert* Dialog() { return view().GetAlert(); }
  // A failed ASSERT leaves only this helper, not the test that called it. The dialog must have had
  // frames to load, since no frames are run here.
  static void Press(Alert* a, const char* button) {
    ASSERT_NE(a, nullptr);
    auto* b = dynamic_cast<Widget*>(a->GetWidget(button));
    ASSERT_NE(b, nullptr) << button;
    b->simulateClick();
  }
  static std::string Caption(Alert* a, const char* button) {
    auto* b = a ? dynamic_cast<Button*>(a->GetWidget(button)) : nullptr;
    return b ? b->getTitleText() : "<none>";
  }
  // Builds a fresh table and swaps the shared pointer, since the table in use is const. Level and
  // opening day are set so that the fixture's role and server meet them.
  void SetBoss(std::vector<GuildTimeWindow> windows, std::vector<GuildTimeWindow> pd = {}) {
    GuildBossTable boss;
    boss.limitLevel = 60;
    boss.openServerDay = 1;
    boss.sceneId = 175;
    boss.actTimeRange = std::move(windows);
    boss.guildPaoDian.openTime = std::move(pd);
    boss.guildPaoDian.interval = 10;
    GuildBossConfig = std::make_shared<const GuildBossTable>(boss);
  }

  // Declared before ctrl_, so it is made first and destroyed last. Its initializer has already run
  // when the constructor's body sets the opening time.
  std::unique_ptr<OtherData> other_ = std::make_unique<OtherData>();
  std::unique_ptr<GuildCtrl> ctrl_;
  int zone_ = 0;
};

// ---------------------------------------------------------------------------------- donation

class GuildDonateTest : public GuildTabsTest {
 protected:
  // The window is made once and reused, so a second call in a test reopens the same object. As a
  // member of the derived fixture it is destroyed before the base fixture drops the controller and
  // the tables.
  GulidDonateView& Window() {
    Member(SOCIAL_MASK_DEF::GUILD_COMMON);
    if (!donate_) donate_ = std::make_unique<GulidDonateView>();
    donate_->Open();
    RunFrames(5);
    return *donate_;
  }
  // The message takes the coins before the gold, the reverse of this helper's arguments.
  void Donated(int64_t gold, int64_t coin) {
    sink().Inject(SCTodayMyDonateCount{0, coin, gold});
    RunFrames(1);
  }
  std::unique_ptr<GulidDonateView> donate_;
};

TEST_F(GuildDonateTest, PortionsStopAtTheCurrencyOrTheDayWithTheHintOnlyForTheCurrency) {
  // Row 1: 1000 gold a day in portions of 100 (10), row 2: 2 000 000 coins in 100 000 (20).
  struct Case {
    const char* name;
    int row;
    int64_t gold_done, coin_done, gold, coin;
    int presses;
    int64_t reached;
    bool hint;
  };
  // In the first case 500 gold of the day's 1000 leaves 5 portions, but 350 gold pays for 3, so
  // the fourth press is refused with the hint. In the second 200000 coins are left today, 2
  // portions, and the third press is refused silently. The last case has no portion left, so its
  // press is silent too.
  const Case cases[] = {
      {"gold limits", 1, 500, 0, 350, 0, 4, 3, true},
      {"the day limits", 2, 0, 1'800'000, 0, 99'000'000, 3, 2, false},
      {"nothing left today", 1, 1000, 0, 9999, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    Donated(c.gold_done, c.coin_done);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, c.coin);
    GulidDonateView& w = Window();
    w.SelectRow(c.row);
    // Drops the hints raised so far, so those taken after the presses belong to the presses alone.
    TakeHints();
    for (int i = 0; i < c.presses; ++i) w.ChangeCount(1);
    EXPECT_EQ(w.GetNowCount(), c.reached) << c.name;
    const auto hints = TakeHints();
    EXPECT_EQ(!hints.empty(), c.hint) << c.name;
    if (c.hint && !hints.empty()) {
      // Only the first six bytes are compared, two Chinese characters in UTF-8, which is enough to
      // tell the right text without repeating the rest of it.
      EXPECT_EQ(hints.back().second.substr(0, 6), G(c.row == 1 ? "GuildDonateTips1" : "GuildDonateTips2").substr(0, 6));
    }
    w.Close();
  }
}

// 300 gold donated is 3 of the day's 10 portions, which leaves 7, more than the test uses.
// Selecting a row sets the count to 0; minus works only above 1, so once raised the count does not
// return to 0 by pressing minus.
TEST_F(GuildDonateTest, MinusPlusRowSwitchAndTheTwoDonations) {
  Donated(300, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 5'000'000);
  GulidDonateView& w = Window();
  auto* label = dynamic_cast<Label*>(w.GetWidget("lbl_today_donate1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), Language::Instance->Format("Guild", "GuildTodayDonate", 3, 10));
  ASSERT_NE(w.GetCell(1), nullptr);
  EXPECT_EQ(w.GetCell(1)->GetCellItem().item_id, 303);
  w.ChangeCount(-1);
  EXPECT_EQ(w.GetNowCount(), 0) << "minus after selecting does nothing";
  w.ChangeCount(1);
  w.ChangeCount(-1);
  EXPECT_EQ(w.GetNowCount(), 1) << "minus at 1 keeps 1";
  w.ChangeCount(1);
  w.ChangeCount(1);
  // Three portions of 100 are chosen here, so the gains are drawn for 300 gold: 300 for the person
  // and half of that for the guild.
  EXPECT_EQ(dynamic_cast<Label*>(w.GetWidget("person_exp_num"))->getString(), "300") << "300 × 10000 / 10000";
  EXPECT_EQ(dynamic_cast<Label*>(w.GetWidget("guild_exp_num"))->getString(), "150");
  w.SelectRow(2);
  EXPECT_EQ(w.GetNowCount(), 0) << "another row starts again";
  EXPECT_EQ(dynamic_cast<Label*>(w.GetWidget("person_exp_num"))->getString(), "0");
  // Coming back to row 1 has also reset the count, so three presses are needed to reach 300 gold
  // again.
  w.SelectRow(1);
  for (int i = 0; i < 3; ++i) w.ChangeCount(1);
  sink().ClearSent();
  w.OnClickDonate();
  auto sent = Take<CSDonateGuildBankroll>();
  ASSERT_EQ(sent.size(), 1u);
  // Gold travels in donate_zs and coins in donate_yb, with the other field at 0. The values are
  // amounts, not portions: 3 x 100 here and 2 x 100000 for the second donation.
  EXPECT_EQ(sent[0].donate_zs, 300);
  EXPECT_EQ(sent[0].donate_yb, 0);
  EXPECT_FALSE(w.IsOpen());
  GulidDonateView& again = Window();
  again.SelectRow(2);
  again.ChangeCount(1);
  again.ChangeCount(1);
  again.OnClickDonate();
  sent = Take<CSDonateGuildBankroll>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].donate_yb, 200000);
  EXPECT_EQ(sent[0].donate_zs, 0);
  // With no portion chosen nothing goes.
  Window().OnClickDonate();
  EXPECT_TRUE(Take<CSDonateGuildBankroll>().empty());
}

// Until the day's count has arrived the window cannot know how many portions are left, so it shows
// empty cells, and a press of plus must not lead to a donation.
TEST_F(GuildDonateTest, BeforeTheDaysCountTheCellsAreEmptyAndNothingIsSent) {
  GulidDonateView& w = Window();
  ASSERT_NE(w.GetCell(1), nullptr);
  EXPECT_EQ(w.GetCell(1)->GetCellItem().item_id, 0);
  w.ChangeCount(1);
  w.OnClickDonate();
  EXPECT_TRUE(Take<CSDonateGuildBankroll>().empty());
  // The gain is rounded to two decimals and trailing zeros are dropped, so 1.006 gives 1.01 while
  // 2.5 and 3 stay short.
  EXPECT_EQ(GulidDonateView::GainText(1.006), "1.01");
  EXPECT_EQ(GulidDonateView::GainText(2.5), "2.5");
  EXPECT_EQ(GulidDonateView::GainText(3), "3");
}

// ---------------------------------------------------------------------------------- information

TEST_F(GuildTabsTest, InfoButtonsFollowThePostAndTheOpenDay) {
  // The last four fields say which buttons show: disband is btn_info_2, leave is 3, upgrade is 4
  // and handing over is 5. Buttons 1 and 6 are expected in every case.
  struct Case {
    const char* name;
    int64_t post;
    int open_days;
    bool disband, leave, upgrade, hand_over;
  };
  // The leader has no leave button, and gets disband and hand over only from the second open day.
  // The assistant may upgrade but not disband.
  const Case cases[] = {
      {"leader on day 1", SOCIAL_MASK_DEF::GUILD_LEADER, 1, false, false, true, false},
      {"leader on day 2", SOCIAL_MASK_DEF::GUILD_LEADER, 2, true, false, true, true},
      {"assistant leader", SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER, 4, false, true, true, false},
      {"member", SOCIAL_MASK_DEF::GUILD_COMMON, 4, false, true, false, false},
  };
  for (const Case& c : cases) {
    // Day N starts N - 1 whole days back. The further 60 seconds keep the count off the exact
    // boundary; for day 1 the server opened a minute ago.
    other_->SetOpenServerTime(kNow - (c.open_days - 1) * 86400.0 - 60);
    Member(c.post);
    Open(TabIndex::guild_info);
    Info(GuildInfo{.cur_guild_level = 2, .self_position = c.post});
    EXPECT_EQ(Shown("btn_info_2"), c.disband) << c.name;
    EXPECT_EQ(Shown("btn_info_3"), c.leave) << c.name;
    EXPECT_EQ(Shown("btn_info_4"), c.upgrade) << c.name;
    EXPECT_EQ(Shown("btn_info_5"), c.hand_over) << c.name;
    EXPECT_TRUE(Shown("btn_info_1") && Shown("btn_info_6")) << c.name;
    view().Close();
  }
}

TEST_F(GuildTabsTest, InfoFundsNoticeCountdownAndWars) {
  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open(TabIndex::guild_info);
  // The cost is read from the shipped row for level 2 and checked to be positive, so the bankroll
  // of three times the cost below really covers it.
  const int64_t need = GuildData::GetGuildUpgradeCoin(2);
  ASSERT_GT(need, 0);
  GuildListItem war{201, "敌会"};
  war.war_state = 1;
  war.war_left_time = 60;
  // Still marked as at war but with no time left, so it must be left out of the hostility list by
  // its time and not by its state.
  GuildListItem over{202, "旧敌"};
  over.war_state = 1;
  over.war_left_time = 0;
  data().SetGuildList(0, 1, 1, {war, over});
  const int64_t mini = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime());
  // Three times the cost would be 300 percent, and the bar must stop at 100. The next-leader time
  // lies 90 seconds ahead, which is the 01:30 looked for below.
  Info(GuildInfo{.cur_guild_level = 2, .guild_bankroll = need * 3, .guild_name = "逍遥阁", .self_position =
                     SOCIAL_MASK_DEF::GUILD_LEADER, .private_affiche = "今晚集合", .next_leader_time = mini + 90});
  EXPECT_EQ(Text("lbl_info_bankroll"), std::to_string(need * 3) + "/" + std::to_string(need));
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(W("prog_info_bankroll"))->getPercent(), 100);
  EXPECT_TRUE(dynamic_cast<Button*>(W("btn_info_4"))->isEnabled());
  EXPECT_EQ(Text("lbl_info_affiche"), Language::Instance->Format("Guild", "InputGuildAffiche", 360));
  EXPECT_EQ(view().GetAfficheText(), "今晚集合");
  EXPECT_EQ(Text("lbl_info_guild_level"), Language::Instance->Format("Role", "XXJi", 2));
  EXPECT_TRUE(Shown("rich_next_leader_time"));
  EXPECT_NE(Rich(W("rich_next_leader_time")).find("01:30"), std::string::npos) << Rich(W("rich_next_leader_time"));
  ASSERT_EQ(view().GetHostilityList()->GetCount(), 1) << "a war run out is not listed";
  // The top level (no upgrade row) disables the upgrade whatever the funds; a past next-leader
  // time hides the line.
  Info(GuildInfo{.cur_guild_level = 10, .guild_bankroll = 1'000'000'000, .self_position = SOCIAL_MASK_DEF::GUILD_LEADER,
                 .next_leader_time = mini - 5});
  EXPECT_FALSE(dynamic_cast<Button*>(W("btn_info_4"))->isEnabled());
  // Level 10 has no cost to draw, so the label still holds the text of the draw for level 2.
  EXPECT_EQ(Text("lbl_info_bankroll"), std::to_string(need * 3) + "/" + std::to_string(need)) << "kept";
  EXPECT_FALSE(Shown("rich_next_leader_time"));
}

// Reaches the disband question by a view parameter, first as a member and then as leader. Then it
// goes through the two questions, once cancelling at the second and once confirming both.
TEST_F(GuildTabsTest, DisbandAsksTwiceAndAViewParameterActsOnlyWhereTheButtonShows) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  data().SetGuildInfo(GuildInfo{.cur_guild_level = 2, .self_position = SOCIAL_MASK_DEF::GUILD_COMMON}, 1);
  // The parameter is the button's number, 2 for disband, and is set before the window opens, which
  // acts on it. A common member has no such button, so the parameter must come to nothing.
  view().SetViewParam(ViewValue(int64_t{2}));
  Open(TabIndex::guild_info);
  EXPECT_TRUE(Dialog() == nullptr || !Dialog()->IsOpen()) << "a member reaches no disband question";
  view().Close();
  RunFrames(2);

  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  data().SetGuildInfo(GuildInfo{.cur_guild_level = 2, .self_position = SOCIAL_MASK_DEF::GUILD_LEADER}, 1);
  view().SetViewParam(ViewValue(int64_t{2}));
  Open(TabIndex::guild_info);
  ASSERT_NE(Dialog(), nullptr);
  RunFrames(3);
  EXPECT_TRUE(Dialog()->IsOpen());
  EXPECT_EQ(Dialog()->GetLableString(), G("DelGuildAlert1"));
  sink().ClearSent();
  Press(Dialog(), "btn_alert_ok");
  RunFrames(3);
  EXPECT_TRUE(Dialog()->IsOpen()) << "the second question in the same dialog";
  EXPECT_EQ(Dialog()->GetLableString(), G("DelGuildAlert2"));
  EXPECT_TRUE(Take<CSDeleteGuildReq>().empty());
  Press(Dialog(), "btn_alert_cancel");
  RunFrames(2);
  EXPECT_TRUE(Take<CSDeleteGuildReq>().empty()) << "cancelling sends nothing";
  // Starts again at the first question, since the cancel ended the earlier round. Two
  // confirmations are needed, with frames between them for the second text, and together they send
  // one request.
  view().OnClickBtn(2);
  RunFrames(3);
  Press(Dialog(), "btn_alert_ok");
  RunFrames(3);
  Press(Dialog(), "btn_alert_ok");
  RunFrames(2);
  EXPECT_EQ(Take<CSDeleteGuildReq>().size(), 1u);
}

// ---------------------------------------------------------------------------------- join requests

TEST_F(GuildTabsTest, JoinRequestsTimesApproveAllAndTheDialogsCaptions) {
  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  // With a unit of 1 the mini clock counts whole seconds, so ago can subtract seconds from it
  // directly.
  TimeService::Instance->SetMiniTimeUnit(1'600'000'000, 1);
  const int64_t mini = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime());
  auto ago = [&](double seconds) { return mini - static_cast<int64_t>(seconds); };
  // Eight days are shown as 7, the highest number of days displayed. Below a day the time is cut
  // to the full unit: 30 minutes and 5 seconds give 30 minutes.
  EXPECT_EQ(GuildView::ApplyTimeText(ago(8 * 86400.0)), Language::Instance->Format("Guild", "ApplyTimeDay", 7));
  EXPECT_EQ(GuildView::ApplyTimeText(ago(30 * 60.0 + 5)), Language::Instance->Format("Guild", "ApplyTimeMin", 30));
  EXPECT_EQ(GuildView::ApplyTimeText(ago(3 * 3600.0 + 5)), Language::Instance->Format("Guild", "ApplyTimeHour", 3));

  // The list goes in with the highest level first, so the expected order must come from sorting.
  // The first name holds markup, which the question must show escaped.
  data().SetJoinReqList({GuildJoinReqItem{11, 21, "丙{wordcolor;ff0000;x}", 50}, GuildJoinReqItem{12, 22, "甲", 30},
                         GuildJoinReqItem{13, 23, "乙", 30}});
  Open(TabIndex::guild_join_req_list);
  view().Flush(TabIndex::guild_join_req_list, "all");
  RunFrames(2);
  std::vector<int64_t> order;
  for (const auto& r : data().GetJoinReqList()) order.push_back(r.obj_id);
  EXPECT_EQ(order, (std::vector<int64_t>{12, 13, 11})) << "by level, equal levels kept in order";
  // One application: its own captions, the name escaped in the question.
  view().OnClickJoinReq(data().GetJoinReqList().back());
  RunFrames(3);
  EXPECT_EQ(Caption(Dialog(), "btn_alert_ok"), "通过");
  EXPECT_NE(Dialog()->GetLableString().find(RichTextUtil::EscapeRichText("丙{wordcolor;ff0000;x}")), std::string::npos);
  sink().ClearSent();
  // On a single application the cancel button is an answer, not a way out: it sends result 0, a
  // refusal.
  Press(Dialog(), "btn_alert_cancel");
  RunFrames(2);
  auto results = Take<CSGuildAuditingResult>();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].result, 0);
  // All at once: the dialog's own captions again; one result per application, in order.
  view().OnClickJoinReqHandleAll(1);
  RunFrames(3);
  EXPECT_EQ(Dialog()->GetLableString(), G("RefuseAllAlert2"));
  // The single application gave the shared dialog other captions. They must be set back for this
  // question, or its buttons would still carry the earlier ones.
  EXPECT_EQ(Caption(Dialog(), "btn_alert_ok"), Language::Instance->TextAt({"Common", "Confirm"}));
  EXPECT_EQ(Caption(Dialog(), "btn_alert_cancel"), Language::Instance->TextAt({"Common", "Cancel"}));
  sink().ClearSent();
  Press(Dialog(), "btn_alert_ok");
  RunFrames(2);
  std::vector<int64_t> sent;
  // The loop reads with Sent and leaves the sink full, because the refresh requests are counted
  // after it: three, one for each application answered.
  for (const auto& r : sink().Sent<CSGuildAuditingResult>()) {
    EXPECT_EQ(r.result, 1);
    sent.push_back(r.obj_id);
  }
  EXPECT_EQ(sent, (std::vector<int64_t>{12, 13, 11}));
  EXPECT_EQ(sink().Sent<CSJoinGuildReqInfo>().size(), 3u);
  sink().ClearSent();
  data().SetJoinReqList({});
  view().OnClickJoinReqHandleAll(0);
  RunFrames(3);
  Press(Dialog(), "btn_alert_ok");
  RunFrames(2);
  EXPECT_TRUE(Take<CSGuildAuditingResult>().empty()) << "an empty list sends nothing";
}

// The window edits a pending copy of the stored tick and power. Closing throws the copy away, and
// onSave sends it and closes the window.
TEST_F(GuildTabsTest, RecruitingStartsFromTheModelAndSavesOnlyOnSave) {
  Member(SOCIAL_MASK_DEF::GUILD_LEADER);
  data().SetRecruit(1, 5000);
  GuildRecruitView& w = *ctrl_->GetRecruitView();
  w.Open();
  RunFrames(5);
  EXPECT_TRUE(w.IsTicked());
  EXPECT_EQ(w.GetPendingPower(), 5000);
  // Unticks the box and sets the power to 0, which shows the prompt in place of a number. The
  // reopening below must bring back the tick and 5000 from the model.
  w.onClickCheck();
  w.OnNumCallBack(0);
  EXPECT_EQ(dynamic_cast<Label*>(w.GetWidget("lbl_recruit_power"))->getString(), G("needPowerAlert"));
  w.Close();
  RunFrames(2);
  w.Open();
  RunFrames(3);
  EXPECT_TRUE(w.IsTicked()) << "closing without saving dropped the changes";
  EXPECT_EQ(w.GetPendingPower(), 5000);
  w.OpenKeypadByNum();
  ASSERT_NE(w.GetKeypad(), nullptr);
  // Ten nines go well past the limit, so what arrives shows the keypad's bound and not the digits
  // typed.
  for (int i = 0; i < 10; ++i) w.GetKeypad()->PressDigit(9);
  w.GetKeypad()->PressOk();
  EXPECT_EQ(w.GetPendingPower(), GuildRecruitView::kMaxPower);
  w.OnNumCallBack(0);
  w.onClickCheck();
  sink().ClearSent();
  w.onSave();
  const auto sent = Take<CSSetJoinHandle>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].result, 0);
  EXPECT_EQ(sent[0].need_power, 0);
  EXPECT_FALSE(w.IsOpen());
}

// ---------------------------------------------------------------------------------- activity

TEST_F(GuildTabsTest, BossCountdownRunsToTheNextWindow) {
  const std::vector<GuildView::TimeWindow> windows = {{{12, 0}, {12, 30}}, {{20, 0}, {20, 30}}};
  const auto list = GuildView::BuildCountdownList(windows);
  struct Case {
    int h, m;
    std::optional<int64_t> left;
  };
  // A window includes its start and not its end: at 20:00 nothing is counted, while at 12:30 the
  // countdown runs 7.5 hours to 20:00. After the day's last window it goes on to the next day's
  // first, so 21:00 gives 3 hours to midnight plus 12.
  for (const Case& c : {Case{11, 0, 3600}, Case{12, 10, std::nullopt}, Case{12, 30, 7 * 3600 + 1800},
                        Case{21, 0, 15 * 3600}, Case{20, 0, std::nullopt}})
    EXPECT_EQ(GuildView::CountdownSeconds(list, c.h * 3600 + c.m * 60), c.left) << c.h << ":" << c.m;
  EXPECT_FALSE(GuildView::CountdownSeconds(GuildView::BuildCountdownList({}), 100)) << "no windows: hidden";
  EXPECT_EQ(GuildView::WindowsText(windows), "12:00-12:30、20:00-20:30");

  // On the page, on the server's clock.
  SetBoss(windows);
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  At(11, 0);
  Open(TabIndex::guild_activity);
  EXPECT_TRUE(Shown("rich_boss_revive_time"));
  EXPECT_NE(Rich(W("rich_boss_revive_time")).find("01:00:00"), std::string::npos) << Rich(W("rich_boss_revive_time"));
  At(12, 10);
  // Gives the page's timer time to run again after the clock was moved into a window, where the
  // countdown line hides.
  RunFrames(70);
  EXPECT_FALSE(Shown("rich_boss_revive_time"));
  EXPECT_NE(Rich(W("rich_boss_time")).find("12:00-12:30、20:00-20:30"), std::string::npos);
}

TEST_F(GuildTabsTest, RankingPagesAskOnceAndDrawWhatArrives) {
  SetBoss({{{20, 0}, {20, 30}}});
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open(TabIndex::guild_activity);
  EXPECT_EQ(view().GetBossSubTab(), GuildView::GuildBossTabList::ACT_RULE);
  EXPECT_TRUE(Take<CSGuildBossReq>().empty()) << "the rules sub-tab asks nothing";
  view().Flush(TabIndex::guild_activity, "all");
  RunFrames(2);
  EXPECT_TRUE(Take<CSGuildBossReq>().empty());

  // Selecting the personal ranking asks the server, with nType 2 for the personal kind. That is
  // the same number its answer carries as first field.
  view().GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::PERSON_RANK);
  auto asked = Take<CSGuildBossReq>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].opType, 1);
  EXPECT_EQ(asked[0].nType, 2);
  // The other kind arrives first: the page shows no ranking and asks again next time.
  sink().Inject(SCGuildBossRankInfo{1, 3, 500, {}});
  // An answer of kind 1 must not be drawn on the personal page, so it shows neither the rank 3 nor
  // any rows.
  view().Open(TabIndex::guild_activity);
  RunFrames(3);
  const GuildView::ActRankPage* page = view().GetActRankPage(3);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->no_rank->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(page->own_rank.get())->getString(), G("GuildNoRank"));
  // Drops what reopening the tab sent, so the check after the reselection below sees only new
  // requests.
  Take<CSGuildBossReq>();
  // Four rows are needed to see both forms of the rank: the first has a picture, the fourth a
  // number. The third has an empty name, which must be drawn as empty.
  sink().Inject(SCGuildBossRankInfo{2, 4, 12345, {{1, "甲", 900}, {2, "乙", 800}, {3, "", 700}, {4, "丁", 600}}});
  RunFrames(3);
  EXPECT_EQ(dynamic_cast<Label*>(page->own_rank.get())->getString(), "4");
  EXPECT_FALSE(page->no_rank->isVisible());
  ASSERT_EQ(page->list->GetCount(), 4);
  RunFrames(2);
  auto part = [](BaseRender* r, const char* name) { return r ? r->node_t_list.at(name).get() : nullptr; };
  BaseRender* first = page->list->GetItemAt(1);
  BaseRender* fourth = page->list->GetItemAt(4);
  ASSERT_TRUE(first && fourth);
  EXPECT_TRUE(part(first, "img_rank")->isVisible());
  EXPECT_FALSE(part(first, "lbl_rank")->isVisible());
  EXPECT_FALSE(part(fourth, "img_rank")->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(part(fourth, "lbl_rank"))->getString(), "4");
  EXPECT_EQ(dynamic_cast<Label*>(part(page->list->GetItemAt(3), "lbl_name"))->getString(), "");
  // Its own kind held: selecting it again asks nothing.
  view().GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::ACT_RULE);
  view().GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::PERSON_RANK);
  EXPECT_TRUE(Take<CSGuildBossReq>().empty());
  // The fight button and the guild-dungeon link's hook.
  dynamic_cast<Widget*>(W("btn_goto"))->simulateClick();
  asked = Take<CSGuildBossReq>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].opType, 2);
  ASSERT_TRUE(view().OnClickIntoGuildFuBen);
}

// ---------------------------------------------------------------------------------- guild list

TEST_F(GuildTabsTest, GuildListCountsTheWarDownOnOneTimer) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  ::GuildListItem own{102, "逍遥阁", 5, 3, "逍遥子"};
  ::GuildListItem enemy{101, "青龙会", 3, 3, ""};
  enemy.war_state = 1;
  // Three seconds of war are counted down by hand: 3 to 2, then a new list that again says 2, then
  // 1, which still shows, and 0, which stops the timer.
  enemy.war_left_time = 3;
  data().SetGuildList(0, 1, 1, {own, enemy});
  Open(TabIndex::guild_list);
  view().Flush(TabIndex::guild_list, "all");
  RunFrames(2);
  ListView* list = view().GetGuildListView();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_TRUE(view().IsWarTimerRunning());
  // Rows are found by the name they show, so the test does not depend on their order. A row that
  // is not yet built is passed over, and an unknown name gives null.
  auto row_of = [&](const char* name) -> BaseRender* {
    for (int i = 1; i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i))
        if (dynamic_cast<Label*>(r->node_t_list.at("lbl_list_name").get())->getString() == name) return r;
    return nullptr;
  };
  // Uses the found row without a check, so the enemy's row is asserted before the first use.
  auto war = [&](const char* name) { return dynamic_cast<Label*>(row_of(name)->node_t_list.at("lbl_list_war").get()); };
  ASSERT_NE(row_of("青龙会"), nullptr);
  EXPECT_EQ(dynamic_cast<Label*>(row_of("逍遥阁")->node_t_list.at("lbl_list_rank").get())->getString(), "1")
      << "the own guild with its rank";
  // A guild without a leader's name gets a placeholder text instead of an empty label.
  EXPECT_EQ(dynamic_cast<Label*>(row_of("青龙会")->node_t_list.at("lbl_list_leader").get())->getString(),
            Language::Instance->TextAt({"Common", "NoPost"}));
  EXPECT_TRUE(war("青龙会")->isVisible());
  EXPECT_FALSE(war("逍遥阁")->isVisible());
  EXPECT_FALSE(row_of("青龙会")->node_t_list.at("btn_list_war")->isVisible());
  // Calls the timer's step directly, so the seconds do not depend on how many frames are run.
  view().UpdateWarTime(-1);
  EXPECT_EQ(war("青龙会")->getString(), TimeUtil::FormatSecond2Str(2));
  // A war list during the countdown changes only the times.
  data().UpdateGuildList({GuildWarItem{"青龙会", GUILD_RELATIONSHIP::ENEMY, 2}});
  view().Flush(TabIndex::guild_list, "all");
  RunFrames(2);
  EXPECT_TRUE(view().IsWarTimerRunning());
  view().UpdateWarTime(-1);
  EXPECT_TRUE(war("青龙会")->isVisible());
  view().UpdateWarTime(-1);
  EXPECT_FALSE(view().IsWarTimerRunning()) << "no war left";
  RunFrames(2);
  EXPECT_FALSE(war("青龙会")->isVisible());
}

TEST_F(GuildTabsTest, GuildListWithoutAWarRunsNoTimer) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  data().SetGuildList(0, 1, 1, {::GuildListItem{102, "逍遥阁", 5, 3, "逍遥子"}});
  Open(TabIndex::guild_list);
  EXPECT_FALSE(view().IsWarTimerRunning());
  ASSERT_NE(view().GetGuildListView(), nullptr);
  EXPECT_EQ(view().GetGuildListView()->GetCount(), 1);
}

// ---------------------------------------------------------------------------------- build

class GuildBuildTest : public GuildTabsTest {
 protected:
  // Money is set before the tab opens, and Info then puts in the guild data and flushes the tab.
  // Calling it again in one test replaces the guild data as a whole.
  void OpenBuild(int64_t donated, int64_t bind_coin, int64_t gold) {
    Member(SOCIAL_MASK_DEF::GUILD_COMMON);
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, bind_coin);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, gold);
    Open(TabIndex::guild_build);
    Info(GuildInfo{.cur_guild_level = 2, .guild_exp = 2000, .today_donate_val = donated});
  }
  bool DonateEnabled() { return dynamic_cast<Button*>(W("btn_donate"))->isEnabled(); }
};

TEST_F(GuildBuildTest, TimesAreBoundByMoneyAndTheDaysCap) {
  // coinLimit 10000, ybLimit 100, donateTimes 10 (the shipped table).
  const GuildConfigTable* cfg = GuildData::GetGuildCfg();
  ASSERT_EQ(cfg->global.coinLimit, 10000);
  ASSERT_EQ(cfg->global.donateTimes, 10);
  // 30000 of the day's 100000 is used, so 70000 or 7 times are left, but 25000 bound coins pay for
  // only 2 times. The lower bound wins, which gives a cost of 20000.
  OpenBuild(30000, 25000, 1000);
  EXPECT_EQ(Text("lbl_can_donate"), "70000");
  view().OpenDonateKeypad();
  for (int d : {9, 9}) view().GetBuildKeypad()->PressDigit(d);
  view().GetBuildKeypad()->PressOk();
  EXPECT_EQ(view().donate_times, 2) << "the pad stops at 7, the bound coin at 2";
  EXPECT_EQ(Text("lbl_donate_cost"), "20000");
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 1'000'000);
  OpenBuild(40000, 1'000'000, 1000);
  // The count is written directly, past the bounds of the keypad, to reach an amount over the cap.
  // With 40000 donated 6 times are left, so one step down enables the button again.
  view().donate_times = 7;
  view().FlushDonateSection();
  EXPECT_FALSE(DonateEnabled()) << "70000 counted against 60000";
  view().ChangeDonateTimes(-1);
  EXPECT_TRUE(DonateEnabled());
  view().SelectDonateKind(GuildView::GUILD_DONATE_INDEX::COIN);
  EXPECT_EQ(view().donate_times, 6) << "the same kind keeps the times";
  view().SelectDonateKind(GuildView::GUILD_DONATE_INDEX::GOLD);
  EXPECT_EQ(view().donate_times, 1) << "another kind starts at 1";
  view().ChangeDonateTimes(1);
  view().ChangeDonateTimes(1);
  EXPECT_EQ(Text("lbl_donate_cost"), "300");
  // Gold counts against the day's cap by times and not by its price: 3 times cost 300 gold but use
  // up 30000.
  EXPECT_EQ(GuildView::DonateCountedAmount(GuildView::GUILD_DONATE_INDEX::GOLD, 3), 30000);
  // 3 - 5 would be -2. The step is dropped as a whole, so the count stays at 3 and is not pulled
  // to 1.
  view().ChangeDonateTimes(-5);
  EXPECT_EQ(view().donate_times, 3) << "below 1 is ignored";
  sink().ClearSent();
  view().OnClickBuildDonate();
  const auto sent = Take<CSDonateGuildBankroll>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].donate_yb, 2);
  // The build tab sends the number of times in donate_zs, not the 300 gold they cost; donate_yb
  // carries 2 for the gold kind.
  EXPECT_EQ(sent[0].donate_zs, 3);
  // At the cap: 0 in red, the button off.
  OpenBuild(100000, 1'000'000, 1000);
  EXPECT_EQ(Text("lbl_can_donate"), "0");
  EXPECT_EQ(dynamic_cast<Label*>(W("lbl_can_donate"))->getTextColor().r, COLOR3B.RED.r);
  EXPECT_FALSE(DonateEnabled());
}

TEST_F(GuildBuildTest, LevelRowsLivenessAndTheTopLevel) {
  OpenBuild(0, 0, 0);
  EXPECT_EQ(Text("lbl_build_exp"), "2000/" + std::to_string(GuildData::GetGuildLevelCfgBylevel(2)->needExp));
  // The line for the next level draws from the row after the guild's own, so at level 2 it shows
  // the member limit of level 3.
  EXPECT_NE(Rich(W("rich_next_attr")).find(std::to_string(GuildData::GetGuildLevelCfgBylevel(3)->maxMember)),
            std::string::npos);
  const int32_t limit = GuildView::GUILD_TIMES_LIMIT();
  EXPECT_EQ(limit, 5);
  EXPECT_EQ(Text("lbl_donate_act"), Language::Instance->Format("Guild", "DonateActStr", "0/5")) << "no vitality record";
  EXPECT_FALSE(view().GetFlagModel()->GetAnimNode() && view().GetFlagModel()->GetAnimNode()->isVisible());
  // The top level: labels and bar change, the rest keeps its drawing.
  const std::string attrs = Rich(W("rich_cur_attr"));
  Info(GuildInfo{.cur_guild_level = 10, .guild_bankroll = 77, .guild_exp = 5});
  EXPECT_EQ(Text("lbl_build_level"), "10");
  EXPECT_EQ(Text("lbl_build_bankroll"), "77");
  EXPECT_EQ(Rich(W("rich_cur_attr")), attrs);
}

TEST_F(GuildBuildTest, AZeroNeedFillsTheBarAndAZeroUnitDisablesItsKind) {
  // The loaded table is shared and const, so a copy is changed and the pointer swapped. This
  // happens before the tab opens, which then draws from the changed rows.
  GuildConfigTable cfg = *GuildConfig;
  GuildLevelRow two = *GuildData::GetGuildLevelCfgBylevel(2);
  two.needExp = 0;
  // Row 3 is kept beside the changed row 2, because the tab at level 2 also draws the next level.
  cfg.guildLevel = KeyedRows<int32_t, GuildLevelRow>{{2, two}, {3, *GuildData::GetGuildLevelCfgBylevel(3)}};
  cfg.global.ybLimit = 0;
  GuildConfig = std::make_shared<const GuildConfigTable>(cfg);
  // Money and the day's allowance are ample, so a disabled button can come only from the unit of
  // 0.
  OpenBuild(0, 1'000'000, 1'000'000);
  EXPECT_EQ(Text("lbl_build_exp"), "2000/0");
  // With a need of 0 there is no ratio to form, and the bar is shown full.
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(W("prog_build_exp"))->getPercent(), 100);
  EXPECT_TRUE(DonateEnabled());
  view().SelectDonateKind(GuildView::GUILD_DONATE_INDEX::GOLD);
  EXPECT_EQ(view().donate_times, 0);
  EXPECT_FALSE(DonateEnabled());
  // The handler is called directly, past the disabled button, and must itself refuse a count of 0.
  view().OnClickBuildDonate();
  EXPECT_TRUE(Take<CSDonateGuildBankroll>().empty());
}

TEST_F(GuildBuildTest, FlagLevelsAndTheirTips) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  struct Case {
    int guild_level, flag_level;
  };
  // A flag level spans five guild levels, rounded up: 5 gives 1, 6 gives 2 and 20 gives 4. Guild
  // level 0 gives flag level 0.
  for (const Case& c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}, Case{0, 0}, Case{20, 4}}) {
    data().SetGuildInfo(GuildInfo{.cur_guild_level = c.guild_level}, 1);
    EXPECT_EQ(data().GetGuildFlagLevel(), c.flag_level) << c.guild_level;
    GuildFlagTipsView& tips = *ctrl_->GetFlagTipsView();
    ctrl_->OpenGuildFlagTips();
    RunFrames(4);
    EXPECT_EQ(dynamic_cast<Label*>(tips.GetWidget("lbl_flag_tips_level"))->getString(),
              Language::Instance->Format("Guild", "FlagTipsTitle", c.flag_level));
    const int rows = static_cast<int>(GuildData::GetGuildCfg()->GuildFlagBufs.size());
    // Flag level 0 has no row of its own, so the tips show the first one. The clamp also keeps the
    // index, which is the row less 1, inside the table.
    const int row = std::clamp(c.flag_level, 1, rows);
    const auto& flag = GuildData::GetGuildCfg()->GuildFlagBufs[static_cast<size_t>(row - 1)];
    EXPECT_NE(Rich(tips.GetWidget("rich_flag_attr1")).find(std::to_string(flag.nextAttrs.front().value)),
              std::string::npos)
        << "the second list first";
    tips.Close();
    RunFrames(2);
  }
}

}  // namespace
