// The boss controller on the fight host (scene, auto-battle, message sink, manual clock): what
// it makes and undoes, its requests, the sixteen handlers with the tab each flushes, the 5 s
// cross-boss check, the history-boss walk and the pending personal result.
#include <gtest/gtest.h>

#include "fight_host.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "core/map_data.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "platform/scene/rich_text.h"
#include "config/text/text_tables.h"
#include "support/text_tables_host.h"
#include "protocol/fuben_msg.h"
#include "runtime/ui/list_view.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/time/time_ctrl.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace {

class BossCtrlTest : public FightHost {
 protected:
  BossCtrlTest() {
    boss.reset();
    RegisterUiLayoutModules(registry);
    reminds = std::make_unique<RemindManager>();
    bounty = std::make_unique<BossBountyCtrl>();
    myth = std::make_unique<MythCtrl>();
    rebirth = std::make_unique<ReincarnationCtrl>();
    TimeService::Instance->SyncServerTime(1'700'000'000);
    boss = std::make_unique<BossCtrl>();
    Step(0);
    sink().ClearSent();
  }
  ~BossCtrlTest() override {
    boss.reset();
    rebirth.reset();
    myth.reset();
    bounty.reset();
    reminds.reset();
    CrossBossConfig.reset();
    HistoryBossConfig.reset();
    PersonBossConfig.reset();
  }
  BossData& d() { return *boss->data; }
  BossView& view() { return *boss->view; }
  // Whether a flush of the tab waits in the closed boss window.
  bool Flushed(int tab) const { return boss->view->flush_param_t.count(tab) > 0; }
  bool Recounted() const {
    auto it = boss->view->flush_param_t.find(0);
    return it != boss->view->flush_param_t.end() && it->second.count("remind");
  }
  void ClearFlushes() { boss->view->flush_param_t.clear(); }
  template <class T>
  void Push(const T& msg) {
    sink().Inject(msg);
    Step(0);
  }
  static void Cross(std::vector<CrossBossRow> rows) {
    CrossBossConfig = std::make_shared<const CrossBossTable>(CrossBossTable{std::move(rows)});
  }
  static CrossBossRow CrossRow(int boss_id, int kind) {
    CrossBossRow r;
    r.bossId = boss_id;
    r.crossBossType = kind;
    r.sceneId = 378;
    return r;
  }
  static MsgCrossBossState State(int boss_id, double refresh, int remind) {
    MsgCrossBossState s;
    s.bossId = boss_id;
    s.refreshTime = refresh;
    s.fightNum = 1;
    s.isRemind = remind;
    return s;
  }
  // The boss requests sent so far, by name, in order.
  std::vector<std::string> SentNames() const {
    std::vector<std::string> out;
    for (const auto& f : sink_->sent()) {
      for (auto [type, name] : {std::pair{CSWildBossReq::kMsgType, CSWildBossReq::kMsgName},
                                {CSPersonalBossReq::kMsgType, CSPersonalBossReq::kMsgName},
                                {CSShanHaiBossReq::kMsgType, CSShanHaiBossReq::kMsgName},
                                {CSWorldBossReq::kMsgType, CSWorldBossReq::kMsgName},
                                {CSShenShouBossReq::kMsgType, CSShenShouBossReq::kMsgName},
                                {CSTreasureBossReq::kMsgType, CSTreasureBossReq::kMsgName},
                                {CSCrossBossReq::kMsgType, CSCrossBossReq::kMsgName}})
        if (f.type == type) out.emplace_back(name);
    }
    return out;
  }

  std::unique_ptr<RemindManager> reminds;
  std::unique_ptr<BossBountyCtrl> bounty;
  std::unique_ptr<MythCtrl> myth;
  std::unique_ptr<ReincarnationCtrl> rebirth;
};

TEST_F(BossCtrlTest, MakesItsWindowsTimerReminderAndHandlersAndUndoesThem) {
  // The first four windows are the window manager's; the others only the controller's.
  for (const char* name : {ViewName::Boss, ViewName::WorldBossResultView, ViewName::ShenShouBossTipsView,
                           ViewName::ShenShouBossResultView})
    EXPECT_NE(ViewManager::Instance->GetView(name), nullptr) << name;
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), boss->view.get());
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{boss->bossKillRecordView.get(), boss->bossCountdownView.get(),
                                                            boss->personalBossResultView.get(), boss->bossCrossRefreshTipsView.get()})
    EXPECT_TRUE(v && v->GetViewName().empty());
  EXPECT_TRUE(boss->HasTimer());
  // The reminder is counted through the controller (0 with nothing received) and flushes the window.
  reminds->DoRemind(RemindName::Boss);
  Step(0);
  EXPECT_EQ(reminds->GetRemind(RemindName::Boss), 0);
  EXPECT_TRUE(Recounted());

  // A second controller logs the text and leaves the first in place.
  ClearLog();
  EXPECT_ANY_THROW(BossCtrl second);
  EXPECT_TRUE(LogHas("[BossCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(BossCtrl::Instance, boss.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), boss->view.get());
  boss.reset();
  EXPECT_EQ(BossCtrl::Instance, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Boss), nullptr);
  // Nothing bound, registered or timed reaches the gone controller.
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE);
  SCWildBossBossCountInfo counts;
  counts.bossCountList = {{1}};
  sink().Inject(counts);
  Advance(11);
  EXPECT_TRUE(sink().Sent<CSWildBossReq>().empty());
  EXPECT_TRUE(sink().Sent<CSCrossBossReq>().empty());
  EXPECT_TRUE(sink().Sent<CSTreasureBossReq>().empty());
}

TEST_F(BossCtrlTest, SendersFillTheirDefaults) {
  BossCtrl::ReqWildBossInfo(1);
  BossCtrl::ReqPersonalBossInfo(1);
  BossCtrl::ReqShanHaiBossInfo(3);
  BossCtrl::ReqWorldBossInfo(2, 4);
  BossCtrl::ReqShenShouBossInfo(3, 301);
  BossCtrl::ReqWorldBossBack();
  BossCtrl::ReqTreasureBossInfo(2);
  BossCtrl::ReqCrossBossInfo(0, 4);
  BossCtrl::ReqHistoryBossInfo(1, 7);
  BossCtrl::ReqZhuanShengBossEnter(1);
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
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 77);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"CSTreasureBossReq", "CSPersonalBossReq", "CSWorldBossReq", "CSShanHaiBossReq",
                                             "CSShenShouBossReq"}));
  EXPECT_EQ(sink().Sent<CSTreasureBossReq>().at(0).param, 1);
  EXPECT_EQ(sink().Sent<CSShenShouBossReq>().at(0).opType, BossData::ShenShouBossOp::ReqBossInfo);
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  std::vector<int> kinds;
  for (const CSCrossBossReq& r : sink().Sent<CSCrossBossReq>()) kinds.push_back(r.param);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(SentNames().back(), "CSTreasureBossReq");
}

TEST_F(BossCtrlTest, EachHandlerStoresFlushesItsTabAndRecountsAsItShould) {
  using namespace TabIndex;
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
    ClearFlushes();
    c.push();
    std::vector<int> flushed;
    for (const auto& [tab, keys] : view().flush_param_t)
      if (tab != 0) flushed.push_back(tab);
    std::vector<int> want = c.flushed;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(flushed, want) << c.what;
    EXPECT_EQ(Recounted(), c.recount) << c.what;
    EXPECT_TRUE(c.stored()) << c.what;
  }
  // The myth window's boss tab takes the myth kind.
  Push(cross(5));
  ASSERT_FALSE(myth->view->flushed_tabs.empty());
  EXPECT_EQ(myth->view->flushed_tabs.back(), myth_boss);
}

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
  EXPECT_EQ(rebirth->zs_boss_infos_received, 3);
  // An unknown sub-message stores nothing, reaches no one and leaves a line.
  ClearLog();
  m.msgType = 9;
  m.bossRefreshTimeList = {123};
  Push(m);
  EXPECT_EQ(rebirth->zs_boss_infos_received, 3);
  EXPECT_NE(d().GetWorldBossRefreshTime(1), 123);
  EXPECT_TRUE(LogHas("SCWorldBossInfo of an unknown msgType 9"));
}

TEST_F(BossCtrlTest, RemindedCrossBossComingBackOpensTheRefreshPopupOnce) {
  Cross({CrossRow(241, 2), CrossRow(242, 2), CrossRow(243, 2)});
  const double t0 = TimeCtrl::GetServerMiniTime();
  SCCrossBossInfo info;
  info.crossBossType = 2;
  // 241 reminded, back at t0 + 100; 242 not reminded; 243 reminded and alive already.
  info.bossList = {State(241, t0 + 100, 1), State(242, t0 + 100, 0), State(243, t0 - 10, 1)};
  Push(info);
  ASSERT_FALSE(d().GetCrossBossAliveMap().at(241));
  Advance(5.05);
  EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << "243 was alive when its data came";
  // The check runs every 5 s; until the refresh time has passed the boss is not back.
  for (int i = 0; i < 120 && TimeCtrl::GetServerMiniTime() <= t0 + 100; ++i) {
    EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << TimeCtrl::GetServerMiniTime() - t0;
    Advance(1);
  }
  Advance(5);
  EXPECT_TRUE(boss->bossCrossRefreshTipsView->IsOpen());
  EXPECT_EQ(boss->bossCrossRefreshTipsView->view_param["bossId"].AsInt(), 241);
  boss->bossCrossRefreshTipsView->Close();
  Advance(10);
  EXPECT_FALSE(boss->bossCrossRefreshTipsView->IsOpen()) << "later passes open nothing";
  EXPECT_TRUE(d().GetCrossBossAliveMap().at(241));
  EXPECT_FALSE(d().GetCrossBossAliveMap().at(242)) << "a boss without reminder is not judged again";
}

TEST_F(BossCtrlTest, TwoBossesBackInOnePassShowTheLaterRow) {
  Cross({CrossRow(241, 2), CrossRow(251, 2)});
  const double t0 = TimeCtrl::GetServerMiniTime();
  SCCrossBossInfo info;
  info.crossBossType = 2;
  info.bossList = {State(241, t0 + 1, 1), State(251, t0 + 1, 1)};
  Push(info);
  Advance(6);
  ASSERT_TRUE(boss->bossCrossRefreshTipsView->IsOpen());
  EXPECT_EQ(boss->bossCrossRefreshTipsView->view_param["bossId"].AsInt(), 251);
}

class BossWalkTest : public BossCtrlTest {
 protected:
  BossWalkTest() {
    HistoryBossTable t;
    t.bossList = {HistoryBossRow{1, 801, 1, {}}, HistoryBossRow{1, 802, 9, {}}};
    HistoryBossConfig = std::make_shared<const HistoryBossTable>(std::move(t));
    EnterAs(1, 2, 2);
    sink().ClearSent();
  }
  void FindRequest(int index) {
    SCHistoryBossInfo m;
    m.msgType = 5;
    m.needFindBossIndex = index;
    Push(m);
  }
  void Positions(std::vector<MapBossEntry> list) {
    SCMapBossInfo m;
    m.sceneId = 1;
    m.bossList = std::move(list);
    // As the map controller does with the answer.
    MapData::Instance->SetBossInfo(m);
    // The controller takes the map's word once per frame clock value.
    Step(kFrameSeconds);
    GlobalEventSystem::Fire(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE);
  }
  static MapBossEntry At(int boss_id, int x, int y) {
    MapBossEntry e;
    e.bossId = boss_id;
    e.x = x;
    e.y = y;
    return e;
  }
};

TEST_F(BossWalkTest, ABossOfThisSceneIsWalkedToAndFought) {
  FindRequest(1);
  EXPECT_EQ(sink().Sent<CSMapBossInfoReq>().size(), 1u);
  ASSERT_TRUE(boss->findBossInfo());
  MoveCache::task_id = 5;
  bounty->data->random.Seed(3);
  Positions({At(801, 4, 4), At(700, 6, 6), At(801, 8, 3)});
  EXPECT_FALSE(boss->findBossInfo()) << "one attempt per request";
  EXPECT_EQ(MoveCache::task_id, 0);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Monster);
  EXPECT_EQ(GuajiCache::monster_id, 801);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  EXPECT_EQ(MoveCache::param1, 801);
  EXPECT_EQ(MoveCache::scene_id, 1);
  // The seeded source picks among the two entries of that boss, as the bounty model does.
  RandomSource same(3);
  const int pick = static_cast<int>(same.Range(0, 1));
  EXPECT_EQ(MoveCache::x, pick == 0 ? 4 : 8);
}

// The bounty panel's search walks to a boss of this scene by the same rule, killed or not.
TEST_F(BossWalkTest, TheBountySearchWalksToAPositionOfItsBoss) {
  bounty->data->random.Seed(5);
  Positions({At(801, 4, 4), At(700, 6, 6), At(801, 8, 3)});
  MoveCache::task_id = 7;
  bounty->view->SearchBoss(801);
  EXPECT_EQ(MoveCache::task_id, 0);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Monster);
  EXPECT_EQ(GuajiCache::monster_id, 801);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  EXPECT_EQ(MoveCache::param1, 801);
  RandomSource same(5);
  EXPECT_EQ(MoveCache::x, same.Range(0, 1) == 0 ? 4 : 8);
}

TEST_F(BossWalkTest, ABossElsewhereOrWithoutAPositionEndsTheWalk) {
  FindRequest(2);  // scene 9
  EXPECT_EQ(sink().Sent<CSMapBossInfoReq>().size(), 1u);
  Positions({At(802, 4, 4)});
  EXPECT_NE(GuajiCache::monster_id, 802);
  EXPECT_FALSE(boss->findBossInfo());
  FindRequest(1);
  Positions({At(700, 4, 4)});
  EXPECT_NE(GuajiCache::monster_id, 801);
  EXPECT_FALSE(boss->findBossInfo());
  sink().ClearSent();
  FindRequest(3);  // no such row
  EXPECT_TRUE(sink().Sent<CSMapBossInfoReq>().empty());
  EXPECT_FALSE(boss->findBossInfo());
}

class BossResultTest : public BossCtrlTest {
 protected:
  static constexpr int kPersonalFuben = 31;
  BossResultTest() {
    PersonBossTable t;
    PersonBossRow r;
    r.bossId = 601;
    r.fubenID = kPersonalFuben;
    r.personBossType = 0;
    t.bossList = {r};
    PersonBossConfig = std::make_shared<const PersonBossTable>(std::move(t));
    EnterAs(1, 2, 2);
  }
  void InDungeon(int fb) { scene().ChangeScene(1, fb, "个人首领"); }
  void Reward(int fb, int item) {
    SCFuBenBossReward m;
    m.fubenId = fb;
    m.rewardList = {MsgBossAward{0, item, 1, 0}};
    Push(m);
  }
  const PersonalBossResult* Pending() { return boss->personalBossResultView->GetResult(); }
};

TEST_F(BossResultTest, TheResultWaitsForTheAutoBattleInItsDungeon) {
  InDungeon(kPersonalFuben);
  ASSERT_TRUE(d().IsPersonalBossFuBen(kPersonalFuben));
  const int64_t entered = TimeService::DeviceWholeSeconds();
  Advance(7);
  Reward(99, 1);
  EXPECT_EQ(Pending(), nullptr) << "another dungeon's reward";
  Reward(kPersonalFuben, 100);
  Reward(kPersonalFuben, 200);
  ASSERT_NE(Pending(), nullptr);
  EXPECT_EQ(Pending()->rewardList.at(0).id, 200) << "the second replaces the first";
  EXPECT_EQ(Pending()->fubenId, kPersonalFuben);
  // The clear time is the seconds spent in the dungeon, on the clock the dungeon record uses.
  EXPECT_EQ(Pending()->killTime - entered, 7);
  GuajiCache::guaji_type = GuajiType::Auto;
  boss->OpenPersonalBossResultView();
  EXPECT_TRUE(boss->personalBossResultView->IsOpen());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
}

TEST_F(BossResultTest, TheAutoBattleLoopAsksForTheResultOnlyWithoutAPendingSearch) {
  InDungeon(kPersonalFuben);
  Reward(kPersonalFuben, 100);
  guaji->gj_auto_info = std::pair{3, 3};
  guaji->OnGuaJiSpecialFb();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen()) << "a pending no-target search";
  guaji->gj_auto_info.reset();
  guaji->SetGuajiType(GuajiType::Auto);
  ASSERT_TRUE(RunUntil([&] { return boss->personalBossResultView->IsOpen(); }, 3));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
}

TEST_F(BossResultTest, ASceneChangeOrAnotherDungeonOpensNothing) {
  InDungeon(kPersonalFuben);
  Reward(kPersonalFuben, 100);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, kPersonalFuben, 0);
  EXPECT_EQ(Pending(), nullptr);
  boss->OpenPersonalBossResultView();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen());
  Reward(kPersonalFuben, 100);
  InDungeon(77);
  boss->OpenPersonalBossResultView();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen());
}

// The result window itself, with the shipped texts; the host's dungeon controller takes the
// leave.
class PersonalResultWindow : public BossResultTest {
 protected:
  PersonalResultWindow() {
    if (!Language::Instance) texts.emplace();
  }
  std::optional<TextTablesHost> texts;
  PersonalBossResultView& win() { return *boss->personalBossResultView; }
  void OpenResult() {
    GuajiCache::guaji_type = GuajiType::Auto;
    boss->OpenPersonalBossResultView();
    ASSERT_TRUE(RunUntil([&] { return win().IsOpen() && win().GetWidget("btn_pass_sure"); }, 5));
  }
  std::string Rich(const char* name) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(win().GetWidget(name)))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  std::vector<int> RewardIds() {
    std::vector<int> out;
    for (const ViewValue& v : win().GetRewardList()->GetDataList()) out.push_back(static_cast<int>(v["id"].AsInt()));
    return out;
  }
};

TEST_F(PersonalResultWindow, LeavesAtTheFifthTickOnceAndIsNotShownAgainForTwoSeconds) {
  InDungeon(kPersonalFuben);
  Reward(kPersonalFuben, 100);
  OpenResult();
  ASSERT_NE(win().GetRewardList(), nullptr);
  EXPECT_EQ(RewardIds(), (std::vector<int>{100}));
  sink().ClearSent();
  for (int tick = 1; tick <= 4; ++tick) {
    Advance(1.0);
    EXPECT_TRUE(win().IsOpen()) << "tick " << tick;
  }
  EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty());
  Advance(1.0);
  EXPECT_FALSE(win().IsOpen());
  ASSERT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>()[0].fuben_id, kPersonalFuben);
  EXPECT_EQ(win().GetResult(), nullptr) << "closing drops the result";
  // A late reward before the scene change: the auto-battle does not reopen it within 2 s.
  Reward(kPersonalFuben, 300);
  Advance(1.0);
  boss->OpenPersonalBossResultView();
  EXPECT_FALSE(win().IsOpen());
  EXPECT_TRUE(win().CountsAsOpen());
  Advance(1.5);
  EXPECT_FALSE(win().CountsAsOpen());
  // Within 5 s of the close the layout is still held; the new result is drawn anyway.
  OpenResult();
  EXPECT_EQ(RewardIds(), (std::vector<int>{300}));
  EXPECT_EQ(win().count(), PersonalBossResultView::kCountFrom);
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
}

TEST_F(PersonalResultWindow, TheClearTimeCountsFromTheDungeonRecordOrFromZero) {
  InDungeon(kPersonalFuben);
  struct Case {
    std::optional<int64_t> scTime;
    const char* want;
  } cases[] = {{100, "通关时间：01:00"}, {std::nullopt, "通关时间：02:40"}};
  for (const Case& c : cases) {
    FubenCtrl::Instance->GetData()->GetCommonLeftViewData()->scTime = c.scTime;
    PersonalBossResult r;
    r.rewardList = {MsgBossAward{0, 46001, 1, 0}, MsgBossAward{0, 46001, 1, 0}};
    r.killTime = 160;
    r.fubenId = kPersonalFuben;
    win().SetViewParam(ViewValue::Object(std::move(r)));
    OpenResult();
    EXPECT_EQ(Rich("rich_pass_top"), c.want);
    EXPECT_EQ(RewardIds(), (std::vector<int>{46001, 46001})) << "entries of one item are not merged";
    win().Close();
    Step(kFrameSeconds);
  }
}

}  // namespace
