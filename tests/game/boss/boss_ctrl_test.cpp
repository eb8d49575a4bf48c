// The boss controller on the fight host (scene, auto-battle, message sink, manual clock): what
// it makes and undoes, its requests, the sixteen handlers with the tab each flushes and the 5 s
// cross-boss check. The history-boss walk and the pending personal result are in
// boss_ctrl_walk_test.cpp.
#include <gtest/gtest.h>

#include "boss_ctrl_host.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/time/time_ctrl.h"
#include "protocol/boss_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

namespace {

// Follows one controller through its whole life: what it registers when built, what a rejected
// second one must not disturb, and what has to be gone after it is destroyed.
TEST_F(BossCtrlTest, MakesItsWindowsTimerReminderAndHandlersAndUndoesThem) {
  // The first four windows are the window manager's; the others only the controller's.
  for (const char* name : {ViewName::Boss, ViewName::WorldBossResultView, ViewName::ShenShouBossTipsView,
                           ViewName::ShenShouBossResultView})
    EXPECT_NE(ViewManager::Instance->GetView(name), nullptr) << name;
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), boss->view.get());
  // These four carry no view name, so they are checked through the controller's own pointers
  // instead of a GetView lookup.
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{boss->bossKillRecordView.get(), boss->bossCountdownView.get(),
                                                            boss->personalBossResultView.get(), boss->bossCrossRefreshTipsView.get()})
    EXPECT_TRUE(v && v->GetViewName().empty());
  EXPECT_TRUE(boss->HasTimer());
  // The reminder is counted through the controller (0 with nothing received) and flushes the window.
  reminds->DoRemind(RemindName::Boss);
  Step(0);
  EXPECT_EQ(reminds->GetRemind(RemindName::Boss), 0);
  // The window is closed, so the flush stays queued in flush_param_t, where Recounted looks for
  // the "remind" key under tab 0.
  EXPECT_TRUE(Recounted());

  // A second controller logs the text and leaves the first in place.
  ClearLog();
  // The constructor throws, so the destructor of second never runs, though members it had already
  // built are destroyed. The checks below prove that this unwinding neither clears Instance nor
  // removes the first controller's window from the manager.
  EXPECT_ANY_THROW(BossCtrl second);
  EXPECT_TRUE(LogHas("[BossCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(BossCtrl::Instance, boss.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), boss->view.get());
  // Destroyed in mid-test on purpose. The fixture's destructor resets the same pointer again,
  // which does nothing on an empty unique_ptr.
  boss.reset();
  EXPECT_EQ(BossCtrl::Instance, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), nullptr);
  // Nothing bound, registered or timed reaches the gone controller.
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // With a live controller, a level change and this login event both send boss requests, so a
  // binding left behind would either show up in the sink or call into freed memory.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE);
  SCWildBossBossCountInfo counts;
  counts.bossCountList = {{1}};
  sink().Inject(counts);
  // Eleven seconds span two periods of the 5 s check, so a timer that survived the controller
  // would fire here.
  Advance(11);
  EXPECT_TRUE(sink().Sent<CSWildBossReq>().empty());
  EXPECT_TRUE(sink().Sent<CSCrossBossReq>().empty());
  EXPECT_TRUE(sink().Sent<CSTreasureBossReq>().empty());
}

// Each sender is called once with its trailing arguments left out, and the table then compares the
// fields of the message that reached the sink. The senders are static, so the calls go through the
// class and not through boss.
TEST_F(BossCtrlTest, SendersFillTheirDefaults) {
  BossCtrl::ReqWildBossInfo(1);
  BossCtrl::ReqPersonalBossInfo(1);
  BossCtrl::ReqShanHaiBossInfo(3);
  BossCtrl::ReqWorldBossInfo(2, 4);
  BossCtrl::ReqShenShouBossInfo(3, 301);
  BossCtrl::ReqWorldBossBack();
  // The odd one out: its omitted argument becomes 1, where the other defaults checked here are 0.
  BossCtrl::ReqTreasureBossInfo(2);
  BossCtrl::ReqCrossBossInfo(0, 4);
  BossCtrl::ReqHistoryBossInfo(1, 7);
  // The 1 passed here does not land in param1, which the last row expects to be 0.
  BossCtrl::ReqZhuanShengBossEnter(1);
  // The got vectors are filled while the array is initialised, so the table has to come after all
  // the calls above. at(0) throws if a request is missing, which fails the test instead of reading
  // past the end.
  struct Row {
    const char* what;
    std::vector<int> got, want;
  } rows[] = {
      {"wild", {sink().Sent<CSWildBossReq>().at(0).opType, sink().Sent<CSWildBossReq>().at(0).param1, sink().Sent<CSWildBossReq>().at(0).param2}, {1, 0, 0}},
      {"personal", {sink().Sent<CSPersonalBossReq>().at(0).opType, sink().Sent<CSPersonalBossReq>().at(0).param1}, {1, 0}},
      {"shanhai", {sink().Sent<CSShanHaiBossReq>().at(0).param1, sink().Sent<CSShanHaiBossReq>().at(0).param2}, {0, 0}},
      {"world", {sink().Sent<CSWorldBossReq>().at(0).param1, sink().Sent<CSWorldBossReq>().at(0).param2}, {4, 0}},
      {"shenshou", {sink().Sent<CSShenShouBossReq>().at(0).param1, sink().Sent<CSShenShouBossReq>().at(0).param2}, {301, 0}},
      {"back", {static_cast<int>(sink().Sent<CSWorldBossBackReq>().size())}, {1}},
      {"treasure takes 1", {sink().Sent<CSTreasureBossReq>().at(0).opType, sink().Sent<CSTreasureBossReq>().at(0).param}, {2, 1}},
      {"cross", {sink().Sent<CSCrossBossReq>().at(0).param, sink().Sent<CSCrossBossReq>().at(0).param2}, {4, 0}},
      {"history sends param as param1", {sink().Sent<CSHistoryBossReq>().at(0).param1, sink().Sent<CSHistoryBossReq>().at(0).param2}, {7, 0}},
      {"rebirth", {sink().Sent<CSZhuanShengBossReq>().at(0).param1}, {0}},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
}

TEST_F(BossCtrlTest, LevelAndLoginAskForTheirKindsInOrder) {
  // No Step follows, so the requests must go out inside the SetAttr call itself.
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 77);
  // The whole list is compared, so this also proves that a level change sends no CSWildBossReq and
  // no CSCrossBossReq, both of which SentNames would report.
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CSTreasureBossReq", "CSPersonalBossReq", "CSWorldBossReq", "CSShanHaiBossReq",
                                             "CSShenShouBossReq"}));
  EXPECT_EQ(sink().Sent<CSTreasureBossReq>().at(0).param, 1);
  EXPECT_EQ(sink().Sent<CSShenShouBossReq>().at(0).opType, BossData::ShenShouBossOp::ReqBossInfo);
  // Without this the login checks would also see the requests of the level change.
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  std::vector<int> kinds;
  for (const CSCrossBossReq& r : sink().Sent<CSCrossBossReq>()) kinds.push_back(r.param);
  // param carries the cross-boss kind. Kinds 3 and 6 have handlers too, as the next test shows,
  // but login does not ask for them.
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(SentNames().back(), "CSTreasureBossReq");
}

// Table-driven: each case pushes one message, then checks which tabs wait for a flush, whether a
// recount was asked for and what was stored. All cases share one controller and run in order, and
// only the flushes are cleared between them, so stored data carries over from case to case.
TEST_F(BossCtrlTest, EachHandlerStoresFlushesItsTabAndRecountsAsItShould) {
  using namespace TabIndex;
  // The same fields are filled whatever the type, so the differing results of "world 1" and "world
  // 2" come from msgType alone: 1 flushes the world tab without a recount, 2 recounts without
  // flushing a tab.
  auto world = [](int type) {
    SCWorldBossInfo m;
    m.msgType = type;
    m.bossRefreshTimeList = {5};
    m.killNum = 2;
    m.takeNum = 1;
    m.takeRewardIndex = {1};
    return m;
  };
  auto shenshou = [](int type) {
    SCShenShouBossInfo m;
    m.msgType = type;
    m.killCount = 3;
    return m;
  };
  auto cross = [](int kind) {
    SCCrossBossInfo m;
    m.crossBossType = kind;
    return m;
  };
  // Kind 0 is stored but flushes nothing, while kind 1 flushes the rebirth tab.
  auto zs = [](int kind) {
    SCZhuanShengBossInfo m;
    m.kind = kind;
    m.killCount = 4;
    return m;
  };
  struct Case {
    const char* what;
    std::function<void()> push;
    std::vector<int> flushed;  // tabs
    bool recount;
    // The getters used here count from one: wild counts pushed as {{{3, 4}}} are read back with
    // GetWildBossCountInfo(1, 2) == 4, the second number of the first list.
    std::function<bool()> stored;
  } cases[] = {
      {"personal info", [&] { Push(SCPersonalBossInfo{2, 1, 0, 0}); }, {boss_personal}, true, [&] { return d().personalBossEnterCount == 2; }},
      {"wild counts", [&] { Push(SCWildBossBossCountInfo{{{3, 4}}}); }, {boss_wild}, false, [&] { return d().GetWildBossCountInfo(1, 2) == 4; }},
      {"personal refresh", [&] { Push(SCPersonalBossRefreshInfo{{9}}); }, {boss_personal}, false, [&] { return d().GetPersonalBossRefreshTime(1) == 9; }},
      {"shanhai counts flush nothing", [&] { Push(SCShanHaiBossCountInfo{{{1}}}); }, {}, false, [&] { return d().shanHaiBossCountList.size() == 1; }},
      {"shanhai 1", [&] {
         SCShanHaiBossInfo m;
         m.msgType = 1;
         m.killCount = 6;
         Push(m);
       }, {boss_shanhai}, true, [&] { return d().shanHaiBossInfo.killCount == 6; }},
      {"world 1", [&] { Push(world(1)); }, {boss_world}, false, [&] { return d().GetWorldBossRefreshTime(1) == 5; }},
      {"world 2", [&] { Push(world(2)); }, {}, true, [&] { return d().GetWorldBossTakeNum().first == 2; }},
      {"first enter", [&] { Push(SCPersonalBossFirstEnterInfo{{1}}); }, {}, false, [&] { return d().personalFirstEnterInfo.size() == 1; }},
      {"shenshou 1", [&] { Push(shenshou(1)); }, {boss_shenshou}, true, [] { return true; }},
      {"shenshou 5", [&] { Push(shenshou(5)); }, {boss_shenshou}, true, [&] { return d().GetShenShouBossInfo().killCount == 3; }},
      {"treasure", [&] { Push(SCTreasureBossInfo{{{2, 0}}}); }, {boss_treasure}, true, [&] { return d().GetTreasureBossChallengeCount(1) == 2; }},
      {"qunxiong", [&] { Push(SCQunXiongBossInfo{{{1, 0}}}); }, {boss_qunxiong, boss_xianyu}, true, [&] { return d().qunXiongBossInfo.size() == 1; }},
      {"cross daqian", [&] { Push(cross(1)); }, {boss_daqian}, true, [] { return true; }},
      {"cross mohua", [&] { Push(cross(2)); }, {boss_mohua}, true, [] { return true; }},
      {"cross xianjin, not mohua", [&] { Push(cross(3)); }, {boss_xianjin}, true, [] { return true; }},
      {"cross yueling", [&] { Push(cross(4)); }, {boss_yueling}, true, [] { return true; }},
      {"cross shenxiao", [&] { Push(cross(6)); }, {boss_shenxiao}, true, [] { return true; }},
      {"history recounts nothing", [&] { Push(SCHistoryBossInfo{1, {7}, {}, {}, {}, 0}); }, {}, false, [&] { return d().GetHisoryBossRefreshTime(1) == 7; }},
      {"rebirth 0 flushes nothing", [&] { Push(zs(0)); }, {}, false, [&] { return d().kind == 0; }},
      {"rebirth 1", [&] { Push(zs(1)); }, {boss_zhuansheng}, false, [&] { return d().GetZhuanShengKillCount() == 4; }},
  };
  for (const Case& c : cases) {
    // Flushes pile up while the window stays closed, so a tab left from the previous case would be
    // counted for this one.
    ClearFlushes();
    c.push();
    std::vector<int> flushed;
    // Key 0 is not a tab of its own but holds the "remind" flush, which Recounted checks
    // separately.
    for (const auto& [tab, keys] : view().flush_param_t)
      if (tab != 0) flushed.push_back(tab);
    std::vector<int> want = c.flushed;
    // The vectors are compared by position and a case may list several tabs, as "qunxiong" does,
    // so the expected ones are put in the ascending order in which the walk over flush_param_t is
    // relied on to yield them.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(flushed, want) << c.what;
    EXPECT_EQ(Recounted(), c.recount) << c.what;
    EXPECT_TRUE(c.stored()) << c.what;
  }
  // The myth window's boss tab takes the myth kind.
  myth->view->flush_param_t.clear();
  // Kind 5 is kept out of the table because its flush lands in the myth view, while the loop above
  // reads only the boss view.
  Push(cross(5));
  EXPECT_EQ(myth->view->flush_param_t.count(myth_boss), 1u) << "the myth window's boss tab is flushed";
}

// Pushes the same result message with and without guild helping, so the flag is the only thing
// that can change whether the window opens. The data must be stored either way.
TEST_F(BossCtrlTest, WorldResultsReachTheRebirthControllerAndSkipTheWindowWhileGuildHelping) {
  EnterAs(1, 5, 5);
  role()->guild_helping = true;
  SCWorldBossInfo m;
  m.msgType = 3;
  m.takeRewardIndex = {2};
  m.killRewardIndex = {1, 3};
  Push(m);
  EXPECT_EQ(d().GetWorldBossInfo().killRewardIndex, (std::vector<int32_t>{1, 3}));
  EXPECT_FALSE(boss->worldBossResultView->IsOpen());
  role()->guild_helping = false;
  Push(m);
  EXPECT_TRUE(boss->worldBossResultView->IsOpen());
  m.msgType = 1;
  Push(m);
  // Two pushes of type 3 and one of type 1 make 3, so the push made while guild helping reached
  // the rebirth controller as well.
  EXPECT_EQ(rebirth->zs_boss_infos_received, 3);
  // An unknown sub-message stores nothing, reaches no one and leaves a line.
  ClearLog();
  m.msgType = 9;
  // The earlier messages left this list empty, so a refresh time of 123 could only come from the
  // unknown message.
  m.bossRefreshTimeList = {123};
  Push(m);
  EXPECT_EQ(rebirth->zs_boss_infos_received, 3);
  EXPECT_NE(d().GetWorldBossRefreshTime(1), 123);
  EXPECT_TRUE(LogHas("SCWorldBossInfo of an unknown msgType 9"));
}

// The popup belongs to the change from dead to alive of a reminded boss. Three bosses separate the
// conditions: 241 meets them all, 242 lacks the reminder and 243 was never seen dead.
TEST_F(BossCtrlTest, RemindedCrossBossComingBackOpensTheRefreshPopupOnce) {
  Cross({CrossRow(241, 2), CrossRow(242, 2), CrossRow(243, 2)});
  const double t0 = TimeCtrl::GetServerMiniTime();
  SCCrossBossInfo info;
  info.crossBossType = 2;
  // 241 reminded, back at t0 + 100; 242 not reminded; 243 reminded and alive already.
  info.bossList = {State(241, t0 + 100, 1), State(242, t0 + 100, 0), State(243, t0 - 10, 1)};
  Push(info);
  // The rest depends on 241 being recorded as dead on arrival, so the test stops here if it is
  // not.
  ASSERT_FALSE(d().GetCrossBossAliveMap().at(241));
  // Just over one period, so one check has run while 241 is still away.
  Advance(5.05);
  EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << "243 was alive when its data came";
  // The check runs every 5 s; until the refresh time has passed the boss is not back.
  for (int i = 0; i < 120 && TimeCtrl::GetServerMiniTime() <= t0 + 100; ++i) {
    EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << TimeCtrl::GetServerMiniTime() - t0;
    Advance(1);
  }
  // The loop may end between two checks, and a full period more guarantees one after the refresh
  // time.
  Advance(5);
  EXPECT_TRUE(boss->bossCrossRefreshTipsView->IsOpen());
  EXPECT_EQ(boss->bossCrossRefreshTipsView->view_param["bossId"].AsInt(), 241);
  // Closed by hand so that a second opening in the next two periods would be noticed.
  boss->bossCrossRefreshTipsView->Close();
  Advance(10);
  EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << "later passes open nothing";
  EXPECT_TRUE(d().GetCrossBossAliveMap().at(241));
  // The alive map is therefore not a live state for every boss: 242 still reads false although its
  // refresh time has passed.
  EXPECT_FALSE(d().GetCrossBossAliveMap().at(242)) << "a boss without reminder is not judged again";
}

TEST_F(BossCtrlTest, TwoBossesBackInOnePassShowTheLaterRow) {
  // The table and the message list the bosses in the same order, so 251 comes last in both.
  Cross({CrossRow(241, 2), CrossRow(251, 2)});
  const double t0 = TimeCtrl::GetServerMiniTime();
  SCCrossBossInfo info;
  info.crossBossType = 2;
  info.bossList = {State(241, t0 + 1, 1), State(251, t0 + 1, 1)};
  Push(info);
  // Both are due at t0 + 1 and the first check comes at about 5 s, so a single pass finds the two
  // together. They share one popup, and the bossId it ends up with is that of the later one.
  Advance(6);
  ASSERT_TRUE(boss->bossCrossRefreshTipsView->IsOpen());
  EXPECT_EQ(boss->bossCrossRefreshTipsView->view_param["bossId"].AsInt(), 251);
}

}  // namespace
