// The expedition hub's model and controller: the hold percent with its degenerate table, the
// totem notices, the siege's view record and point awards, the weekend-boss rule on the server's
// calendar, the handlers of the eight messages, the scene hooks and the totem range check.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "expedition_host.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/cross_kill_boss_left_view.h"
#include "game/fuben/fuben_view/cross_totem_left_view.h"
#include "game/time/time_util.h"
#include "runtime/ui/progress_bar2.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "support/scoped_table.h"

namespace {

// Feeds server messages to the expedition hub and checks what its model, its panels, the reminders
// and the outgoing requests make of them. The fixture builds the HUD and loads the home scene, so
// a test starts outside the totem and siege scenes and enters them itself. Data runs one way: a
// message is sent, the controller stores it in the model and flushes or opens a panel, and the
// test reads the model first and the panel after some frames. Tables, the calendar and the log are
// shared state, so tests set or clear them before the step they measure.
class Expedition : public ExpeditionHost {
 protected:
  Expedition() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // Builds an area record, msgType 3. With the defaults and attacker 0 it is the record of a totem
  // nobody is taking, which closes the hold window.
  static SCCrossTotemInfo Area(int attacker, int percent = 0, int server = 0) {
    SCCrossTotemInfo m;
    m.msgType = 3;
    m.totemAreaInfo = MsgTotemAreaInfo{attacker, percent, server};
    return m;
  }
  // Server 0 stands for a city nobody holds. The opening time is a fixed text that the tests of
  // this class do not check.
  static SCCrossGuildHcWarViewInfo View(int server, std::string guild = "") {
    SCCrossGuildHcWarViewInfo v;
    v.serverId = server;
    v.guildName = std::move(guild);
    v.openTime = "周六 20:00";
    return v;
  }
  // Builds the expected notice from the same language table the model reads, so a change of
  // wording does not break the test. The key has to be a 64-bit integer to match the table path's
  // number type.
  std::string Notice(int k, int64_t seconds) {
    return Language::Instance->FormatAt({"CrossExpedition", "TotemCountDown", static_cast<int64_t>(k)}, TimeUtil::FormatSecond(seconds, 2));
  }
  // This panel and the next are looked up through the hub at each call, so no reference outlives a
  // rebuild of the hub.
  CrossTotemTipsView& hold() { return *hub().GetTotemTipsView(); }
  CrossStormcityLeftView& siege_panel() { return *hub().GetStormcityLeftView(); }
};

TEST_F(Expedition, ASecondControllerIsRefusedWithItsText) {
  ClearLog();
  EXPECT_THROW(CrossExpeditionCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[CrossExpeditionCtrl]:Attempt to create singleton twice!"));
  // The throw comes out of the second constructor, and both singleton pointers must still name the
  // first controller and its model afterwards.
  EXPECT_EQ(CrossExpeditionCtrl::Instance, &hub());
  EXPECT_EQ(CrossExpeditionData::Instance, &model());
}

// The record's percent field is a running count and not a percentage: with the shipped table 30
// gives 100 and 15 gives 50. The result is not capped, so 45 goes past 100 and a reader has to
// cope with that.
TEST_F(Expedition, TheHoldPercentFillsAtOneBelowTheHoldTime) {
  EXPECT_EQ(model().GetHoldTotemPercent(), 0) << "before any area record";
  EXPECT_FALSE(model().GetCurTotemAttacker());
  Send(Area(1001, 30));
  EXPECT_DOUBLE_EQ(model().GetHoldTotemPercent(), 100);
  Send(Area(1001, 45));
  EXPECT_GT(model().GetHoldTotemPercent(), 100);
  Send(Area(1001, 15));
  EXPECT_DOUBLE_EQ(model().GetHoldTotemPercent(), 50);
}

// The divisor is one below the hold time, so a hold time of 1 would divide by zero. The model then
// answers 0 for a count of 0 and 100 for a count above it. The table is copied before the change,
// which leaves the shipped one as it was.
TEST_F(Expedition, AHoldTimeOfOneShowsFullOrEmptyWithOneLogLine) {
  CrossTotemTable t = *CrossTotemConfig;
  t.ZLTotemTime = 1;
  ScopedTable table(CrossTotemConfig, t);
  ClearLog();
  Send(Area(1001, 0));
  EXPECT_EQ(model().GetHoldTotemPercent(), 0);
  Send(Area(1001, 3));
  EXPECT_EQ(model().GetHoldTotemPercent(), 100);
  EXPECT_TRUE(LogHas("ZLTotemTime 1 is below 2"));
  // The log is emptied after the first warning, so a line found after the next call could only be
  // a second one.
  ClearLog();
  model().GetHoldTotemPercent();
  EXPECT_FALSE(LogHas("ZLTotemTime")) << "logged once";
}

// Only the end stamp is set; the start follows from it. The cases place the events at S+60, S+600
// and S+1200: at S+430 the second notice has 600 - 430 = 170 seconds left, and at S+1020 the third
// has 180. At S+60 the first still shows with 0 left, while S+300 and S+601 lie outside the
// windows and give no text.
TEST_F(Expedition, TheTotemNoticeCountsToTheNextEventInItsWindow) {
  // A fight of 30 minutes starting at S: the end stamp is S + 1800.
  const double s = 100000;
  model().crossTotemInfo.actEndStamp = static_cast<int64_t>(s) + 1800;
  struct Case {
    double at;
    std::optional<std::string> text;
  } cases[] = {{s + 30, Notice(1, 30)}, {s + 300, std::nullopt}, {s + 430, Notice(2, 170)}, {s + 1020, Notice(3, 180)},
               {s + 601, std::nullopt}, {s + 60, Notice(1, 0)}};
  for (const Case& c : cases) EXPECT_EQ(model().TotemCountDownAt(c.at), c.text) << c.at - s;
}

// The own server sits in the middle of the match list. With no holder the ranks are the whole
// list; in the two held cases the single name expected is the entry just before the holder, so
// 1003 holding leaves s1002.
TEST_F(Expedition, TheSiegeViewRecordDerivesStatusTextAndRanks) {
  model().SetMatchInfoData({1001, kOwnServer, 1003});
  struct Case {
    const char* what;
    int open;
    int server;
    int status;
    std::vector<std::string> ranks;
    // The holder's text is written with a dot, "s.1002", and the rank names without one. The guild
    // name is sent in the last two cases as well, yet the text stays empty: the server id decides
    // whether there is a holder.
    std::string op;
  } cases[] = {
      {"own server holds", 0, kOwnServer, CrossExpeditionData::FightStatus::WIN, {"s1001"}, "s.1002 行会甲"},
      {"another holds", 1, 1003, CrossExpeditionData::FightStatus::LOST, {"s1002"}, "s.1003 行会甲"},
      {"none while open", 1, 0, CrossExpeditionData::FightStatus::FIGHT, {"s1001", "s1002", "s1003"}, ""},
      {"none while closed", 0, 0, 0, {"s1001", "s1002", "s1003"}, ""},
  };
  for (const Case& c : cases) {
    // The state goes first, so that the view record is derived under this case's open flag. That
    // flag is what tells FIGHT from 0 when nobody holds the city.
    Send(SCCrossGuildHcWarState{c.open});
    Send(View(c.server, "行会甲"));
    const CrossGuildHcWarViewRecord* rec = model().GetCrossGuildHcWarViewInfo();
    ASSERT_NE(rec, nullptr) << c.what;
    EXPECT_EQ(rec->fightStatus, c.status) << c.what;
    EXPECT_EQ(rec->rankInfo, c.ranks) << c.what;
    EXPECT_EQ(rec->opStr, c.op) << c.what;
  }
}

// Statuses are 1 for not reached, 2 for claimable and 3 for claimed. Flag 2 has bit 1 set, so row
// 1 is claimed and bit 0 belongs to no row.
TEST_F(Expedition, PointAwardStatusesReadBitIForRowI) {
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(1), 1) << "before any info";
  const int point_tab = CrossExpeditionData::GetStormcityRewardTabNum();
  // Rows count from 1 and the list from 0, so at(0) is row 1. Reading the list here fills the
  // cache, which the next message has to drop for the later check to see 3.
  ASSERT_EQ(model().GetStormcityRewardData(point_tab).at(0).status, 1) << "cached before any info";
  Send(SCCrossGuildHcWarInfo{2, 50});
  // Row 1 reads claimed though 50 points are too few for the rows after it: the claimed bit is
  // looked at before the points.
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(1), 3);
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(2), 1);
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(3), 1);
  EXPECT_EQ(model().GetStormcityRewardData(point_tab).at(0).status, 3) << "the point tab is rebuilt";
  EXPECT_FALSE(model().IsCanGetPointAward());
  Send(SCCrossGuildHcWarInfo{2, 300});
  // With 300 points row 2 turns claimable and row 3 stays short of its target. One claimable row
  // is enough for the point award and the storm-city dot.
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(2), 2);
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(3), 1);
  EXPECT_TRUE(model().IsCanGetPointAward());
  EXPECT_EQ(model().GetStormcityRemindNum(), 1);
  // A flag with every bit: rows past the table stay unread, bits past 63 read 0.
  CrossGuildHcWarTable t = *CrossGuildHcWarConfig;
  // Seventy rows put row 64 inside the table, so its status 1 comes from the limit of the 64-bit
  // flag and not from a missing row.
  t.pointAwards.resize(70, t.pointAwards.front());
  ScopedTable table(CrossGuildHcWarConfig, t);
  // Flag -1 has all 64 bits set, and 0 points rule out a claimable row: the 3 of row 63 comes from
  // its bit alone.
  Send(SCCrossGuildHcWarInfo{-1, 0});
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(63), 3);
  EXPECT_EQ(model().GetCrossGuildHcWarAwardStatus(64), 1);
}

// Weekday 0 is Sunday and 6 is Saturday. Both conditions must hold: Friday of day 9 fails on the
// weekday, Saturday of day 3 on the open day.
TEST_F(Expedition, TheWeekendBossOpensOnWeekendsFromDayFourAndItsDotGoesOnceLooked) {
  struct Case {
    const char* what;
    int weekday, day;
    bool open;
  } cases[] = {{"Friday", 5, 9, false}, {"Saturday of day 3", 6, 3, false}, {"Saturday of day 4", 6, 4, true},
               {"Sunday of day 5", 0, 5, true}, {"Monday", 1, 6, false}};
  for (const Case& c : cases) {
    SetDay(c.weekday, c.day);
    EXPECT_EQ(CrossExpeditionData::IsCrossBossOpen(), c.open) << c.what;
    EXPECT_EQ(model().GetCrossBossRemindNum(), c.open ? 1 : 0) << c.what;
  }
  // The loop has left the calendar at Monday of day 6, where the boss is closed and the totem
  // open, so the totem does not wait for the weekend.
  EXPECT_TRUE(CrossExpeditionData::IsCrossTotemOpen());
  SetDay(3, 2);
  EXPECT_FALSE(CrossExpeditionData::IsCrossTotemOpen());
  SetDay(6, 4);
  // The boss is open on this date, so the 0 comes from the cleared first-look flag alone.
  model().isFirstLogin1 = false;
  EXPECT_EQ(model().GetCrossBossRemindNum(), 0);
  // A role switch builds a new model: both first-look flags are back.
  RebuildHub();
  EXPECT_TRUE(model().isFirstLogin1);
  EXPECT_TRUE(model().isFirstLogin);
  // The date is still Saturday of day 4, so the dot returns because of the new model's flag.
  EXPECT_EQ(model().GetCrossBossRemindNum(), 1);
}

// Other tests lean on these numbers: the range check on the normal totem's 3 tiles, and the
// countdown on the fight's 1800 seconds. Ids that are no totem, 0 included, read false.
TEST_F(Expedition, TotemLookupsByMonsterId) {
  EXPECT_TRUE(CrossExpeditionData::IsTotem(kNormalTotem));
  EXPECT_TRUE(CrossExpeditionData::IsTotem(kSpecialTotem));
  EXPECT_FALSE(CrossExpeditionData::IsTotem(0));
  EXPECT_FALSE(CrossExpeditionData::IsTotem(1503));
  EXPECT_EQ(CrossExpeditionData::GetTotemRange(kNormalTotem), 3);
  EXPECT_EQ(CrossExpeditionData::GetTotemRange(kSpecialTotem), 5);
  EXPECT_EQ(CrossExpeditionData::GetTotemTotalActTime(), 1800);
  EXPECT_TRUE(CrossExpeditionData::IsCrossTotemFuBen(kTotem));
  EXPECT_FALSE(CrossExpeditionData::IsCrossTotemFuBen(kHome));
}

TEST_F(Expedition, RequestsCarryTheirFieldsWithZeroDefaults) {
  // Drops what the set-up sent, so the counts below belong to the six calls that follow.
  sink().ClearSent();
  CrossExpeditionCtrl::ReqDemonBossMatchInfo();
  CrossExpeditionCtrl::ReqDemonBossHandle(3);
  CrossExpeditionCtrl::ReqTransmitScene(CrossExpeditionData::SceneId);
  CrossExpeditionCtrl::ReqCrossTotem(CrossTotemReqType::EnterScene);
  CrossExpeditionCtrl::ReqCrossGuildHcWar(CrossExpeditionData::ReqType::GET_VIEW_INFO);
  CrossExpeditionCtrl::ReqEnterCrossVillage();
  RunFrames(1);
  EXPECT_EQ(sink().Sent<CSDemonBossMatchInfoReq>().size(), 1u);
  ASSERT_EQ(sink().Sent<CSDemonBossHandleReq>().size(), 1u);
  // Only the op was passed; the parameter left out must go over the wire as 0.
  EXPECT_EQ(sink().Sent<CSDemonBossHandleReq>()[0].param1, 0);
  // at(0) throws when nothing was sent, so a missing request fails the test instead of reading
  // past the end.
  EXPECT_EQ(sink().Sent<CSTransmitSceneReq>().at(0).sceneId, 346);
  EXPECT_EQ(sink().Sent<CSCrossTotemReq>().at(0).nType, 1);
  EXPECT_EQ(sink().Sent<CSCrossGuildHcWarReq>().at(0).nParam1, 0);
  EXPECT_EQ(sink().Sent<CSEnterCrossVillageReq>().at(0).opType, 0);
}

// One message type carries several answers, told apart by its op: 3 and 4 fill rank lists 1 and 2
// of this model, while 2, 5 and 6 are passed on to the kill-boss data.
TEST_F(Expedition, DemonBossAnswersReachTheirHolderByOp) {
  ScopedTable demon(DemonBossConfig, DemonBossTable{{{kKillBoss}}});
  MsgDemonBossLeftInfo rank;
  // The second row has no player name and must be kept all the same, hence the expected size of 2.
  rank.rankList = std::vector<MsgDemonBossRankRow>{{1001, std::string("甲"), 500}, {1002, std::nullopt, 300}};
  Send(SCDemonBossHandleResp{3, rank});
  Send(SCDemonBossHandleResp{4, MsgDemonBossLeftInfo{}});
  ASSERT_EQ(model().GetRankInfoData(1).size(), 2u);
  EXPECT_EQ(model().GetRankInfoData(1)[0].playerName, "甲");
  // The op 4 answer came without rows: its list is empty, and the list of op 3 is left untouched.
  EXPECT_TRUE(model().GetRankInfoData(2).empty());
  MsgDemonBossLeftInfo inspire;
  inspire.count1 = 2;
  Send(SCDemonBossHandleResp{2, inspire});
  // The message sets the first count alone; the other one reads 0.
  EXPECT_EQ(CrossKillBossCtrl::Instance->data->GetComeOnInfo(), std::make_pair(2, 0));
  MsgDemonBossLeftInfo result;
  result.totalStar = 7;
  Send(SCDemonBossHandleResp{6, result});
  ASSERT_NE(CrossKillBossCtrl::Instance->data->GetResultInfo(), nullptr);
  EXPECT_EQ(CrossKillBossCtrl::Instance->data->GetResultInfo()->totalStar, 7);
  // Op 5: the side panel's record, its flush and the boss tips, through this controller.
  MsgDemonBossLeftInfo left;
  left.personal.rank = 4;
  Send(SCDemonBossHandleResp{5, left});
  EXPECT_TRUE(CrossKillBossCtrl::Instance->data->HasLeftViewData());
  EXPECT_EQ(CrossKillBossCtrl::Instance->data->GetPersonalLeftViewData()->rank, 4);
  ClearLog();
  // An op without a reader ends in a log line and not in an exception.
  Send(SCDemonBossHandleResp{9, left});
  EXPECT_TRUE(LogHas("SCDemonBossHandleResp op_type 9 not read"));
}

// Follows the hold window through a whole visit: it opens with the scene, closes and reopens with
// the attacker in the area records, and closes on leaving. The steps build on each other, so their
// order matters.
TEST_F(Expedition, TotemRecordsStoreFlushAndBroadcast) {
  EnterScene(kTotem);
  EXPECT_TRUE(hold().IsOpen()) << "the hold window comes with the totem scene";
  Send(Area(0));
  EXPECT_FALSE(hold().IsOpen()) << "no attacker closes it inside the scene";
  Send(Area(1001, 10, 1003));
  EXPECT_TRUE(hold().IsOpen());
  EXPECT_EQ(model().GetCurTotemAttacker(), 1001);
  EXPECT_EQ(model().GetCurTotemOwner(), 1003);
  // A record without its area reads attacker 0.
  SCCrossTotemInfo bare;
  bare.msgType = 3;
  Send(bare);
  EXPECT_FALSE(hold().IsOpen());
  // A flood within one frame: the last record stands and the bar runs towards it.
  Send(Area(1001, 1));
  // The window is open before its widgets exist, so the bar has to be waited for.
  RunUntil([&] { return hold().GetHoldBar() != nullptr; }, 5);
  RunFrames(2);
  // Nineteen records go in with no frame run between them. The bar must aim at the last, where 20
  // on a scale on which 30 is full gives about 66.7, and not at an earlier one.
  for (int i = 2; i <= 20; ++i) sink().Inject(Area(1001, i));
  RunFrames(3);
  EXPECT_EQ(model().crossTotemInfo.holdPercentInfo->percent, 20);
  EXPECT_FLOAT_EQ(hold().GetHoldBar()->GetTargetPercent(), static_cast<float>(model().GetHoldTotemPercent()));
  EXPECT_TRUE(hold().GetHoldBar()->IsTweening());
  // Shown anew the bar starts from 0; the same answer again leaves it where it runs.
  hub().SetTotemLoadBarVisible(true);
  RunFrames(2);
  EXPECT_TRUE(hold().GetWidget("layout_totem_bar")->isVisible());
  EXPECT_FLOAT_EQ(hold().GetHoldBar()->GetCurPercent(), 0);
  EXPECT_FALSE(hold().GetHoldBar()->IsTweening());
  // The key sets the reset bar running to the model's percent. The wait outlasts the run, so the
  // value read next is at rest and the two frames after the repeated call cannot move it by
  // themselves.
  hold().Flush(0, "flush_loadbar");
  Advance(CrossTotemTipsView::kHoldBarSeconds + 0.1);
  const float shown = hold().GetHoldBar()->GetCurPercent();
  EXPECT_GT(shown, 0);
  hub().SetTotemLoadBarVisible(true);
  RunFrames(2);
  EXPECT_FLOAT_EQ(hold().GetHoldBar()->GetCurPercent(), shown);
  // msgType 4: two broadcast lines.
  const size_t before = SystemHint::Instance->GetHistory().size();
  SCCrossTotemInfo held;
  held.msgType = 4;
  held.holdTotemInfo = MsgHoldTotemInfo{1003, 2};
  Send(held);
  const auto& history = SystemHint::Instance->GetHistory();
  // The history is indexed from the old size, so both new lines must be there before they are
  // read. The first text takes the server id 1003, the second the number 2.
  ASSERT_EQ(history.size(), before + 2);
  EXPECT_EQ(history[before].first, SystemHint::Broadcast);
  EXPECT_EQ(history[before].second, Language::Instance->FormatAt({"CrossExpedition", "HoldTotem", int64_t{1}}, 1003));
  EXPECT_EQ(history[before + 1].second, Language::Instance->FormatAt({"CrossExpedition", "HoldTotem", int64_t{2}}, 2));
  // msgType 2: the rankings and the totem side panel's flush.
  SCCrossTotemInfo ranks;
  ranks.msgType = 2;
  ranks.serverRankInfo.rank = 3;
  Send(ranks);
  EXPECT_TRUE(model().crossTotemInfo.hasRankInfo);
  EXPECT_EQ(model().GetCrossTotemServerRank().rank, 3);
  EnterScene(kHome);
  EXPECT_FALSE(hold().IsOpen()) << "leaving closes it";
  ClearLog();
  SCCrossTotemInfo odd;
  odd.msgType = 7;
  Send(odd);
  EXPECT_TRUE(LogHas("SCCrossTotemInfo msgType 7 not read"));
}

// The panel needs both an open siege and a siege scene. The test takes away each condition in
// turn, and checks on leaving that the panel's tick has stopped too.
TEST_F(Expedition, TheSiegePanelFollowsTheSiegeScenesWhileOpen) {
  EnterScene(kCastle);
  EXPECT_FALSE(siege_panel().IsOpen()) << "closed siege";
  Send(SCCrossGuildHcWarState{1});
  EXPECT_TRUE(siege_panel().IsOpen()) << "the state reruns the scene hook";
  EnterScene(kPalace);
  EXPECT_TRUE(siege_panel().IsOpen());
  EnterScene(kHome);
  EXPECT_FALSE(siege_panel().IsOpen());
  EXPECT_FALSE(siege_panel().IsTickRunning());
  EnterScene(kPalace);
  // Waits until the panel is built, so that the closing state acts on a loaded panel and not on
  // one still loading.
  ASSERT_TRUE(RunUntil([&] { return siege_panel().GetWidget("rich_holder") != nullptr; }, 5));
  Send(SCCrossGuildHcWarState{0});
  EXPECT_FALSE(siege_panel().IsOpen());
}

TEST_F(Expedition, TheLeftViewRecordHidesTheHeadIconsInAnOpenSiegesPalace) {
  Send(SCCrossGuildHcWarState{1});
  EnterScene(kPalace);
  ASSERT_TRUE(RunUntil([&] { return siege_panel().GetWidget("rich_holder") != nullptr; }, 5));
  // The guild name holds rich-text markup, which must show as typed and not colour the line. The
  // end lies 125 seconds ahead, or 02:05; matching "02:0" lets up to five seconds pass.
  SCCrossGuildHcWarLeftViewInfo left{"{wordcolor;ff0000;假}行会", 1003, 1200, static_cast<int64_t>(ServerMini()) + 125};
  Send(left);
  RunFrames(2);
  ASSERT_NE(model().GetCrossGuildHcWarLeftViewInfo(), nullptr);
  EXPECT_EQ(model().GetCrossGuildHcWarLeftViewInfo()->guildName, left.guildName) << "the model keeps the raw name";
  const std::string holder = RichTextOf(siege_panel().GetWidget("rich_holder"));
  EXPECT_NE(holder.find("s1003 {wordcolor;ff0000;假}行会"), std::string::npos) << holder;
  EXPECT_NE(RichTextOf(siege_panel().GetWidget("rich_point")).find("1200"), std::string::npos);
  // A few frames have passed since: two minutes and some seconds are left.
  EXPECT_NE(RichTextOf(siege_panel().GetWidget("rich_time")).find("02:0"), std::string::npos)
      << RichTextOf(siege_panel().GetWidget("rich_time"));
  // The flag belongs to the fuben data, outside this hub, and has to be taken back when the palace
  // is left.
  EXPECT_TRUE(fuben().GetData()->IsInCrossCityWarMap());
  EnterScene(kHome);
  EXPECT_FALSE(siege_panel().IsOpen());
  EXPECT_FALSE(fuben().GetData()->IsInCrossCityWarMap());
}

TEST_F(Expedition, TheVillageStateCountsItsDotUntilLooked) {
  EXPECT_FALSE(model().GetIsCrossVillageOpen());
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossVillage), 0);
  Send(SCCrossVillageState{1});
  // The state message recounts the dot by itself; the test asks for no recount. The group's number
  // follows its member.
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossVillage), 1);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::CrossExpeditionGroup), 1);
  // A reminder name the hub does not know counts 0.
  EXPECT_EQ(hub().GetRemind("Other"), 0);
  EXPECT_TRUE(CrossExpeditionCtrl::IsCrossStormcityLeftView("CrossStormcityLeftView"));
  EXPECT_FALSE(CrossExpeditionCtrl::IsCrossStormcityLeftView("CrossTotemLeftView"));
}

TEST_F(Expedition, TheTotemRangeCheckTellsChangesOnly) {
  EnterScene(kTotem);
  ASSERT_TRUE(RunUntil([&] { return hold().GetRootNode() != nullptr; }, 5));
  RunFrames(2);
  EXPECT_FALSE(hold().IsLoadBarVisible()) << "no totem present";
  Scene& scene = *Scene::Instance;
  SceneObj* role = scene.GetMainRole();
  // The role is made by hand when the scene has none, with the main role's id set to the same 100.
  if (!role) {
    vo_main().obj_id = 100;
    role = scene.AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, SceneObjVo{.obj_id = 100, .pos_x = 20, .pos_y = 20}));
  }
  ASSERT_NE(role, nullptr);
  role->SetLogicPos(20, 20);
  SceneObjVo totem;
  totem.obj_id = 900;
  totem.monster_id = kNormalTotem;
  totem.pos_x = 23;
  totem.pos_y = 18;
  scene.AddObj(std::make_unique<SceneObj>(SceneObjType::Monster, totem));
  // The check hangs on the position event, so the event is fired along with the move. The first
  // step goes to the tile the role already stands on: the event alone makes the hub notice the
  // totem added since.
  auto step_to = [&](int x, int y) {
    role->SetLogicPos(x, y);
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, x, y);
    RunFrames(2);
  };
  step_to(20, 20);
  EXPECT_TRUE(hold().IsLoadBarVisible()) << "three tiles from the normal totem";
  step_to(21, 20);
  EXPECT_TRUE(hold().IsLoadBarVisible());
  step_to(19, 20);
  // The totem stands at (23, 18) with range 3. From (20, 20) the offsets are 3 and 2 and count as
  // in range, so they are not added up; from (19, 20) they are 4 and 2 and the bar goes.
  EXPECT_FALSE(hold().IsLoadBarVisible()) << "four tiles away";
}

}  // namespace
