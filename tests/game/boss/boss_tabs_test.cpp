// The boss window's wing, history and ShanHai tabs, the kill record popup and the kill countdown
// bar on the headless stage: the real controller makes them, the shipped layouts, texts and
// monster table build them, small boss tables of the test fill them, the requests go to a
// message sink and the clock is the test's.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "boss_tabs_host.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/time/time_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/boss_msg.h"
#include "protocol/fuben_msg.h"
#include "protocol/guild_msg.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/time_service.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

// Monsters of the shipped table: levels 20, 40 and 60.
constexpr int kBoss20 = 235, kBoss40 = 495, kBoss60 = 755;
// Scene 144 asks level 200.
constexpr int kOpenScene = 35, kOpenScene2 = 143, kClosedScene = 144, kNoTableScene = 99999;

// Builds an award list with a count of one for each id, in the order given.
AwardList Items(std::initializer_list<int> ids) {
  AwardList out;
  for (int id : ids) {
    AwardEntry a;
    a.id = id;
    a.count = 1;
    out.push_back(a);
  }
  return out;
}

// Base fixture of the tab tests. The derived fixtures fill their boss tables after this
// constructor has already made the controller, so the tabs have to read the tables when they are
// built or drawn, not when the controller is created.
class BossTabs : public BossTabsHost {
 protected:
  BossTabs() {
    AreaEnterCond high;
    high.levelLimit = 200;
    // The only teleport row closes kClosedScene to the level-99 role. The other scenes have no row
    // here and count as open.
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{{TeleportSceneRow{kClosedScene, high}}});
    // The wing data is a singleton that may exist already. The fixture makes and owns one only
    // when there is none, otherwise wing_ stays empty.
    if (!WingNewData::Instance) wing_ = std::make_unique<WingNewData>();
    ctrl_ = std::make_unique<BossCtrl>();
    Step(0);
    // Drops whatever the construction and the first step sent, so the tests see only the requests
    // that follow.
    net_.sink().ClearSent();
  }
  // The controller and its views go before the data and tables they read. StdMonster is reset for
  // the tests that call ServerNames, so their names do not reach the next test.
  ~BossTabs() override {
    ctrl_.reset();
    wing_.reset();
    TeleportSceneConfig.reset();
    PersonBossConfig.reset();
    HistoryBossConfig.reset();
    ShanhaiBossConfig.reset();
    StdMonster.reset();
  }
  BossView& view() { return *ctrl_->view; }
  BossData& data() { return *ctrl_->data; }
  // Waits until the tab is both the shown one and built, then runs one more frame before the test
  // reads its widgets. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void Open(int tab, const ViewValue& n = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab, n));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    Step(kFrameSeconds);
  }
  // Gives null for a tab that is not built, which TabUpdatesBeforeTheirBuildDoNothing checks.
  Node* W(const char* layout, const char* name) { return view().TabWidget(layout, name); }
  // Joins the texts of all elements without their colours. A missing widget also gives an empty
  // string, so an empty result alone does not prove that the widget exists.
  static std::string RichOf(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  static std::string TextOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  // Reads the node's own flag. A missing node counts as hidden, so a negative check also passes
  // when the name is not found.
  static bool Shows(Node* n) { return n && n->isVisible(); }
  static Node* Child(BaseRender* r, const char* name) {
    // With a null row the iterator is only a placeholder: the return below tests r first and never
    // compares it.
    auto it = r ? r->node_t_list.find(name) : decltype(r->node_t_list.end()){};
    return r && it != r->node_t_list.end() ? it->second.get() : nullptr;
  }

  // The server's monster table naming a boss otherwise than the client's monster table does.
  static void ServerNames(int monster_id, const char* name, int level) {
    // Replaces the whole server table with a single row, so the other monsters fall back to the
    // client's table.
    KeyedRows<int32_t, StdMonsterRow> monsters;
    StdMonsterRow r;
    r.name = name;
    r.level = level;
    monsters[monster_id] = r;
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(std::move(monsters));
  }

  std::unique_ptr<WingNewData> wing_;
  std::unique_ptr<BossCtrl> ctrl_;
};

// ------------------------------------------------------------------------------ wing tab

// Two wing bosses (dungeons 34 and 35), the second behind a score of 500; two kills a day.
class WingTab : public BossTabs {
 protected:
  // The score of 100 meets the first boss's 0 but not the second's 500. Tests that need the second
  // boss open raise it to 600.
  WingTab() {
    PersonBossTable t;
    t.bossList = {Row(kBoss20, 34, 0, Items({46001, 46002})), Row(kBoss40, 35, 500, Items({46003}))};
    t.SpeDayKillCount = {2};
    PersonBossConfig = std::make_shared<const PersonBossTable>(std::move(t));
    WingNewData::Instance->wing_equip_score = 100;
  }
  static PersonBossRow Row(int boss, int fb, int point, AwardList award) {
    PersonBossRow r;
    r.personBossType = 1;
    r.bossId = boss;
    r.fubenID = fb;
    r.enterPoint = point;
    r.award = std::move(award);
    return r;
  }
  // List items count from 1, like the boss index the view keeps.
  BaseRender* Entry(int i) { return view().GetWingBossList()->GetItemAt(i); }
  std::vector<CSGEnterFubenReq> Entered() { return net_.sink().Sent<CSGEnterFubenReq>(); }
};

TEST_F(WingTab, TheScoreDecidesLockTextRequirementAndJump) {
  Open(boss_wing);
  ASSERT_NE(view().GetWingBossList(), nullptr);
  EXPECT_EQ(view().GetWingBossList()->GetCount(), 2);
  EXPECT_EQ(view().wingBossShowIndex, 1) << "the second boss's score is not reached";
  // Opening the tab asks the server for the personal boss data, from which the wing kill count
  // also comes.
  ASSERT_FALSE(net_.sink().Sent<CSPersonalBossReq>().empty());
  // enterPoint 0: never the score text; below the score: the lock and the text.
  EXPECT_FALSE(Shows(Child(Entry(1), "text_limit")));
  EXPECT_FALSE(Shows(Child(Entry(1), "img_icon")));
  EXPECT_TRUE(Shows(Child(Entry(2), "text_limit")));
  EXPECT_EQ(TextOf(Child(Entry(2), "text_limit")), "翅膀装备评分达到500");
  EXPECT_TRUE(Shows(Child(Entry(2), "img_icon")));
  // Row sets no level, so the line reads level 0. The score clause is added only for a boss with
  // an enterPoint, as the second selection shows with its 500.
  EXPECT_EQ(RichOf(W("layout_boss_wing", "rich_need_level")), "0级开启");
  view().OnWingBossListSelect(2);
  EXPECT_EQ(RichOf(W("layout_boss_wing", "rich_need_level")), "0级且翅膀装备评分500开启");
  EXPECT_FALSE(Shows(W("layout_boss_wing", "img_combat")));
  EXPECT_FALSE(Shows(W("layout_boss_wing", "img_sl_get_item")));
  // A boss the score does not reach is not entered.
  view().EnterToWingScene();
  EXPECT_TRUE(Entered().empty());
  // The score is changed straight in the data, without a redraw. The jump index and the entry must
  // therefore read the current value: 600 reaches 500, so boss 2 can now be entered.
  WingNewData::Instance->wing_equip_score = 600;
  EXPECT_EQ(BossView::GetWingBossJumpIndex(), 2);
  view().EnterToWingScene();
  ASSERT_EQ(Entered().size(), 1u);
  // Dungeon 35 is that of the second row: the selection made before the refused attempt is still
  // in force.
  EXPECT_EQ(Entered()[0].fuben_id, 35);
  EXPECT_FALSE(view().IsOpen()) << "entering closes the window";
}

// The score of 600 opens both bosses, so the used-up daily count is the one thing left to refuse
// the entry.
TEST_F(WingTab, NoKillsLeftRefusesEveryBossAndANewCountShowsWithinATick) {
  WingNewData::Instance->wing_equip_score = 600;
  Open(boss_wing);
  EXPECT_EQ(RichOf(W("layout_boss_wing", "rich_sl_condition")), "2");
  // The count arrives with the personal message, which flushes only the personal tab.
  SCPersonalBossInfo info;
  // Two kills out of the two allowed by SpeDayKillCount leave 2 - 2 = 0.
  info.todayKillWingBoss = 2;
  ctrl_->OnSCPersonalBossInfo(info);
  // Just over a second, so that the window's one-second tick falls inside and redraws the count.
  Advance(1.01);
  EXPECT_EQ(RichOf(W("layout_boss_wing", "rich_sl_condition")), "0");
  for (int boss : {1, 2}) {
    view().OnWingBossListSelect(boss);
    view().EnterToWingScene();
  }
  EXPECT_TRUE(Entered().empty());
  EXPECT_TRUE(view().IsOpen());
}

// Where the two monster tables disagree, the list and the selected boss show the same name and
// the jump reads the level the list shows.
TEST_F(WingTab, TheListAndTheSelectedBossShareOneMonsterName) {
  // The server's level of 120 stands against the client's 20, so the checks show which table was
  // read.
  ServerNames(kBoss20, "羽翼甲", 120);
  Open(boss_wing);
  EXPECT_EQ(TextOf(Child(Entry(1), "text_name")), "羽翼甲");
  EXPECT_EQ(TextOf(Child(Entry(1), "text_lv")), "等级：120");
  EXPECT_EQ(TextOf(W("layout_boss_wing", "text_wing_boss_name")), "羽翼甲");
  EXPECT_EQ(TextOf(Child(Entry(2), "text_name")), BossData::GetMonsterCfg(kBoss40)->name) << "no server row: the client's";
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 119);
  WingNewData::Instance->wing_equip_score = 600;
  // At level 119 the first boss's 120 is not met. The second boss asks only the client's level 40
  // and its score is reached, yet the jump does not skip ahead to it and stays at 1. At 120 both
  // are met and it gives 2.
  EXPECT_EQ(BossView::GetWingBossJumpIndex(), 1);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 120);
  EXPECT_EQ(BossView::GetWingBossJumpIndex(), 2);
}

// ------------------------------------------------------------------------------ history tab

// Kind 1 holds two bosses (the second in a closed area), kind 5 (no group text) one.
class HistoryTab : public BossTabs {
 protected:
  // The accordion numbers groups and bosses in one sequence: node 1 is the group of kind 1, nodes
  // 2 and 3 its bosses, node 4 the group of kind 5 and node 5 its boss. Row ids run 1 to 3 over
  // the bosses alone, so node 3 is row 2.
  HistoryTab() {
    HistoryBossTable t;
    t.bossList = {Row(1, kBoss20, kOpenScene), Row(1, kBoss40, kClosedScene), Row(5, kBoss60, kOpenScene2)};
    HistoryBossConfig = std::make_shared<const HistoryBossTable>(std::move(t));
  }
  static HistoryBossRow Row(int type, int boss, int scene) {
    HistoryBossRow r;
    r.bossType = type;
    r.bossId = boss;
    r.sceneId = scene;
    r.showAwards = Items({46001, 46002, 46003});
    return r;
  }
  AccordionCustom& acc() { return *view().GetHistoryAccordion(); }
  bool Alive(int id) { return Shows(Child(acc().GetTreeNode(id), "img_alive")); }
  std::string Title(int id) { return TextOf(Child(acc().GetTreeNode(id), "text_title")); }
  std::string Refresh() { return RichOf(W("layout_boss_history", "rich_history_time")); }
  bool Bell() { return Shows(W("layout_boss_history", "img_history_bell")); }
  // Hands the message straight to the controller's handler, without the sink or a step, so a test
  // can look at the state before the next redraw.
  void Push(const SCHistoryBossInfo& m) { ctrl_->OnSCHistoryBossInfo(m); }
  std::vector<CSHistoryBossReq> Sent() { return net_.sink().Sent<CSHistoryBossReq>(); }
};

TEST_F(HistoryTab, TheBuildGroupsTheBossesSelectsTheFirstAndAsksForTheData) {
  Open(boss_history);
  ASSERT_NE(view().GetHistoryAccordion(), nullptr);
  // Two groups and three bosses make five nodes.
  ASSERT_EQ(acc().GetNodeCount(), 5);
  EXPECT_EQ(Title(1), "上古");
  EXPECT_EQ(Title(4), "") << "a kind without a group text has an empty title";
  ASSERT_TRUE(view().historySelected());
  // Row id 1 is node 2, the first boss. Node 1 is only its group's title.
  EXPECT_EQ(view().historySelected()->id, 1);
  EXPECT_TRUE(acc().GetTreeNode(2)->IsSelect());
  EXPECT_EQ(TextOf(W("layout_boss_history", "text_history_name")), BossData::GetMonsterCfg(kBoss20)->name);
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent()[0].opType, BossData::HistoryBossOpType::ReqBossInfo);
  // The open area's scene line in green, the closed one's in red.
  auto colour = [&] {
    // Only the first element is read, as the line's colour is set from its start.
    auto* r = dynamic_cast<RichText*>(W("layout_boss_history", "rich_history_map"));
    return r && !r->getElements().empty() ? r->getElements()[0].color : Color3B{};
  };
  EXPECT_EQ(colour(), (Color3B{30, 255, 0}));
  // Node 3 is the boss in kClosedScene, whose level limit of 200 the role does not reach.
  acc().JumpItemByID(3);
  EXPECT_EQ(colour(), (Color3B{255, 40, 40}));
  ASSERT_FALSE(BossView::SceneName(kClosedScene).empty());
  EXPECT_NE(RichOf(W("layout_boss_history", "rich_history_map")).find("刷新地图：" + BossView::SceneName(kClosedScene)),
            std::string::npos);
  // Enter and the record button send the row's id and nothing.
  net_.sink().ClearSent();
  view().ReqEnterHistory();
  view().ReqHistoryKillRecord();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0].opType, BossData::HistoryBossOpType::ReqEnterScene);
  // The request carries row id 2, not the node id 3 used for the jump above.
  EXPECT_EQ(Sent()[0].param1, 2);
  EXPECT_EQ(Sent()[1].opType, BossData::HistoryBossOpType::ReqKillRecord);
}

TEST_F(HistoryTab, ARefreshTimeCountsDownInRedAndTheMarkComesWhenItIsReached) {
  Open(boss_history);
  EXPECT_EQ(Refresh(), "") << "no time: no line";
  EXPECT_TRUE(Alive(2));
  SCHistoryBossInfo times;
  times.msgType = 1;
  // The times follow the order of the rows: the first boss waits three seconds, and a 0 means no
  // wait, so the other two count as alive.
  times.bossRefreshTimeList = {TimeCtrl::GetServerMiniTime() + 3, 0, 0};
  Push(times);
  EXPECT_TRUE(Alive(2)) << "stored without a redraw";
  // The handler only stores the times. The window's next tick hides the mark and writes the line.
  Advance(1.01);
  EXPECT_FALSE(Alive(2));
  const std::string first = Refresh();
  EXPECT_NE(first.find("秒"), std::string::npos) << first;
  auto* r = dynamic_cast<RichText*>(W("layout_boss_history", "rich_history_time"));
  ASSERT_TRUE(r && !r->getElements().empty());
  // The remaining time is the last element of the line, so its colour is checked from the back.
  EXPECT_EQ(r->getElements().back().color, (Color3B{255, 40, 40}));
  Advance(1.0);
  EXPECT_NE(Refresh(), first) << "it counts down";
  // By now 1.01 + 1 + 2 = 4.01 seconds have passed since the message, which is beyond the three of
  // the refresh time.
  Advance(2.0);
  EXPECT_TRUE(Alive(2));
  EXPECT_TRUE(Alive(3));
}

// The line counts seconds of the server's clock whatever the message time unit, and a time the
// server broke (far beyond any revival) shows a capped span instead of an overflowed count.
TEST_F(HistoryTab, TheRefreshLineCountsSecondsOfTheMessageUnitAndCapsABrokenTime) {
  // Ten message units make one second here, so the 50 units of the first case are 5 seconds.
  // Reading them as seconds would show 50 or so instead.
  TimeService::Instance->SetMiniTimeUnit(1600000000, 10);
  Open(boss_history);
  // Redrawn at the window's next second, which comes within the second after the message.
  struct Case {
    double from_now;  // message units
    std::string shown, or_shown;
  } cases[] = {{50, "4秒", "3秒"},
               {1e300, "3650天0小时", "3650天0小时"},
               {std::numeric_limits<double>::infinity(), "3650天0小时", "3650天0小时"}};
  // After 1.01 seconds the first case shows 4 or 3, depending on where the tick falls. The huge
  // and the infinite time both end at the cap of 3650 days, and the boss stays marked as not
  // alive.
  for (const Case& c : cases) {
    SCHistoryBossInfo times;
    times.msgType = 1;
    times.bossRefreshTimeList = {TimeCtrl::GetServerMiniTime() + c.from_now};
    Push(times);
    Advance(1.01);
    const std::string line = Refresh();
    EXPECT_TRUE(line == c.shown || line == c.or_shown) << c.from_now << ": " << line;
    EXPECT_FALSE(Alive(2)) << c.from_now;
  }
}

// The bell has two sources: the player's click, which flips it without waiting for an answer, and
// the server's list, which is read when a boss is selected.
TEST_F(HistoryTab, TheBellFlipsAtOnceAndShowsTheServersListAtTheNextSelection) {
  Open(boss_history);
  EXPECT_FALSE(Bell());
  net_.sink().ClearSent();
  view().ReqSetHistoryRemind();
  EXPECT_TRUE(Bell());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].opType, BossData::HistoryBossOpType::ReqSetRemind);
  // The reminder names the boss by its monster id, unlike the enter request, which sends the row
  // id. The second parameter is the new state, 1 for on.
  EXPECT_EQ(Sent()[0].param1, kBoss20);
  EXPECT_EQ(Sent()[0].param2, 1);
  SCHistoryBossInfo remind;
  remind.msgType = 2;
  remind.remindList = {kBoss60};
  Push(remind);
  Advance(1.01);
  EXPECT_TRUE(Bell()) << "the list alone does not redraw the bell";
  // Selecting the same boss again takes the state from the server's list, which holds only
  // kBoss60, so the bell goes off.
  acc().JumpItemByID(2);
  EXPECT_FALSE(Bell());
  view().ReqSetHistoryRemind();
  view().ReqSetHistoryRemind();
  // The sent messages were not cleared after the first click, so that one is still at index 0 and
  // the two new ones follow it.
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[1].param2, 1);
  EXPECT_EQ(Sent()[2].param2, 0) << "switching a shown bell off";
  // Node 5 is kBoss60, the one boss on the server's list.
  acc().JumpItemByID(5);
  EXPECT_TRUE(Bell());
}

// ------------------------------------------------------------------------------ kill record

TEST_F(BossTabs, TheKillRecordListsEveryRecordAsTextAndKeepsItsRowsWhileOpen) {
  // The popup is never opened by hand here: the record message itself opens it, whether it comes
  // from the history or the ShanHai handler.
  BossKillRecordView& popup = *ctrl_->bossKillRecordView;
  SCHistoryBossInfo empty;
  empty.msgType = 4;
  ctrl_->OnSCHistoryBossInfo(empty);
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen() && popup.GetRecordList(); }, 5));
  EXPECT_EQ(popup.GetRecordList()->GetCount(), 0) << "an empty list opens without rows";
  // The rows are filled at an opening, so the popup has to be closed before the next message can
  // show its records.
  popup.Close();
  Step(kFrameSeconds);

  SCShanHaiBossKillRecord records;
  const double t = 1000;
  // The name is written as rich-text markup. If it were put into the line as it is, the parser
  // would turn it into a link and the player's name would be lost.
  records.killBossRecord.push_back({t, "{link;x;点我}", "谷", "兽", 46001});
  records.killBossRecord.push_back({0, "乙", "山", "龙", 999999});
  for (int i = 0; i < 20; ++i) records.killBossRecord.push_back({t, "丙", "河", "蛟", 46001});
  ctrl_->OnSCShanHaiBossKillRecord(records);
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen(); }, 5));
  Step(kFrameSeconds);
  // The two special records and the twenty equal ones.
  EXPECT_EQ(popup.GetRecordList()->GetCount(), 22) << "more rows than it shows, all in the list";
  const std::string first = BossKillRecordView::RecordText(records.killBossRecord[0]);
  RichText rich;
  RichTextUtil::ParseRichText(&rich, first, 16);
  std::string shown;
  for (const RichElement& e : rich.getElements()) shown += e.text;
  EXPECT_NE(shown.find("{link;x;点我}"), std::string::npos) << "the name shows as text: " << shown;
  // The blank before the name stays even when the time text is empty.
  EXPECT_EQ(BossKillRecordView::RecordText(records.killBossRecord[1]), " 乙在山击杀了龙，获得")
      << "no time and an item without a config leave their texts empty";
  // The time part is twelve bytes: five for the date, a blank, five for the clock and a blank. The
  // record's time is in message time and must be turned into a timestamp before it is formatted.
  EXPECT_EQ(first.substr(0, 12), TimeCtrl::FormatServerTime(TimeCtrl::GetTimeStampByMiniTime(t), "%m-%d %H:%M "));
  // A second message while open leaves the rows.
  SCHistoryBossInfo again;
  again.msgType = 4;
  // A single record, so a rebuilt list would have dropped from 22 rows to 1.
  again.killBossRecord.push_back({t, "丁", "谷", "兽", 46001});
  ctrl_->OnSCHistoryBossInfo(again);
  Step(kFrameSeconds);
  EXPECT_EQ(popup.GetRecordList()->GetCount(), 22);
  XUI::SimulateClick(popup.GetWidget("btn_sure"));
  EXPECT_FALSE(popup.IsOpen());
}

// Times the server may send that name no kill time: the row keeps its other texts.
TEST_F(BossTabs, AKillRecordTimeThatIsNoTimeShowsEmpty) {
  // The loop covers zero, a negative time, values that are not finite and one far too large. All
  // must give the same line, with an empty time before the blank.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double t : {0.0, -5.0, nan, inf, -inf, 1e300}) {
    const std::string text = BossKillRecordView::RecordText({t, "乙", "山", "龙", 999999});
    EXPECT_EQ(text, " 乙在山击杀了龙，获得") << t;
  }
}

// ------------------------------------------------------------------------------ countdown bar

TEST_F(BossTabs, TheCountdownRestartsAtEveryMessageAndClosesFiveSecondsAfterTheLast) {
  BossCountdownView& bar = *ctrl_->bossCountdownView;
  // Sends a new countdown of the given seconds through the controller and runs one frame so the
  // bar can redraw.
  auto push = [&](int time) {
    SCShanHaiBossInfo m;
    m.msgType = 2;
    m.bossIndex = 1;
    m.time = time;
    ctrl_->OnSCShanHaiBossInfo(m);
    Step(kFrameSeconds);
  };
  EXPECT_EQ(data().GetShanHaiBossKillTime(), 60) << "no configuration: a total of 60";
  push(30);
  ASSERT_TRUE(RunUntil([&] { return bar.IsOpen() && bar.GetWidget("prog_bar"); }, 5));
  Step(kFrameSeconds);
  auto* prog = dynamic_cast<LoadingBar*>(bar.GetWidget("prog_bar"));
  ASSERT_NE(prog, nullptr);
  EXPECT_EQ(bar.total(), 60);
  // 30 seconds of the total of 60.
  EXPECT_FLOAT_EQ(prog->getPercent(), 50);
  EXPECT_EQ(TextOf(bar.GetWidget("text_countdown")), "00:30");
  Advance(1.0);
  EXPECT_EQ(bar.count(), 29);
  EXPECT_NEAR(prog->getPercent(), 100.f * 29 / 60, 1e-3);
  // Nine seconds pass in the three rounds, more than the five after which the bar closes. It stays
  // open because each message sets the close count back to full, and the count itself restarts at
  // 20, 19 and 18.
  for (int i = 0; i < 3; ++i) {
    Advance(3.0);
    push(20 - i);
    EXPECT_EQ(bar.count(), 20 - i);
    EXPECT_EQ(bar.close_count(), BossCountdownView::kCloseAfter);
  }
  EXPECT_TRUE(bar.IsOpen());
  Advance(4.0);
  EXPECT_TRUE(bar.IsOpen());
  // Together with the 4.0 before, 5.1 seconds have passed since the last message, which takes in
  // the fifth tick.
  Advance(1.1);
  EXPECT_FALSE(bar.IsOpen()) << "the fifth tick without a message closes it";
  // The closed bar still holds its layout, so the label can be read and must keep its text.
  const std::string shown = TextOf(bar.GetWidget("text_countdown"));
  Advance(2.0);
  EXPECT_EQ(TextOf(bar.GetWidget("text_countdown")), shown) << "ticks after the close change nothing";
  // A message before the release reopens the held layout.
  push(10);
  Step(kFrameSeconds);
  EXPECT_TRUE(bar.IsOpen());
  EXPECT_EQ(TextOf(bar.GetWidget("text_countdown")), "00:10");
  net_.sink().ClearSent();
  XUI::SimulateClick(bar.GetWidget("btn_help"));
  XUI::SimulateClick(bar.GetWidget("btn_help"));
  const auto help = net_.sink().Sent<CSGuildHelpReq>();
  // Each click sends its own request, with no wait between them.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].opType, 1);
  EXPECT_EQ(help[0].id, 0);
}

// With a total of 0 the ratio would be 30 / 0, so Percent has to answer 0 without dividing.
TEST_F(BossTabs, ACountdownTotalOfZeroShowsAnEmptyBar) {
  ShanhaiBossTable t;
  t.bossReHpTime = 0;
  ShanhaiBossConfig = std::make_shared<const ShanhaiBossTable>(std::move(t));
  SCShanHaiBossInfo m;
  m.msgType = 2;
  m.time = 30;
  ctrl_->OnSCShanHaiBossInfo(m);
  BossCountdownView& bar = *ctrl_->bossCountdownView;
  ASSERT_TRUE(RunUntil([&] { return bar.IsOpen() && bar.GetWidget("prog_bar"); }, 5));
  EXPECT_EQ(bar.total(), 0);
  EXPECT_FLOAT_EQ(bar.Percent(), 0);
}

// A countdown time that is not a number counts from 0; a huge one stays a day, so the ticks and
// the bar's ratio never overflow.
TEST_F(BossTabs, ACountdownTimeOutOfRangeStaysWithinADay) {
  BossCountdownView& bar = *ctrl_->bossCountdownView;
  struct Case {
    double time;
    int count;
    float percent;
  } cases[] = {{std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1e300, 86400, 100}, {-1e300, -86400, 0}};
  // The total is 60 for lack of a table, so a count of 86400 would be far above the full bar and
  // is held at 100, while -86400 is held at 0. The value that is not a number starts at 0.
  for (const Case& c : cases) {
    SCShanHaiBossInfo m;
    m.msgType = 2;
    m.time = c.time;
    ctrl_->OnSCShanHaiBossInfo(m);
    ASSERT_TRUE(RunUntil([&] { return bar.IsOpen() && bar.GetWidget("prog_bar"); }, 5));
    Step(kFrameSeconds);
    EXPECT_EQ(bar.count(), c.count) << c.time;
    EXPECT_FLOAT_EQ(bar.Percent(), c.percent) << c.time;
    Advance(1.0);
    // The count goes on below zero, from 0 to -1, so a bound applied at every tick would fail
    // here.
    EXPECT_EQ(bar.count(), c.count - 1) << c.time;
  }
}

// The frame calls a tab's updates only once it is built; called before, they draw and send
// nothing (the window closed, then open at another tab).
TEST_F(BossTabs, TabUpdatesBeforeTheirBuildDoNothing) {
  // Calls the updates and actions of the three tabs directly, as the frame or a click would,
  // without any of those tabs having been built.
  auto poke = [&] {
    view().UpdateWingBossTime();
    view().UpdateWingBossRefreshTime();
    view().SetWingBossIndex(1);
    view().EnterToWingScene();
    view().UpdateHistoryBossRefreshTime();
    view().SetHistoryBossContent();
    view().ReqEnterHistory();
    view().ReqSetHistoryRemind();
    view().UpdateShanHaiBossKillNum();
    view().SetShanHaiBossIndex(1);
    view().ShowShanHaiBossAreaList();
  };
  poke();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, boss_personal));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(boss_personal); }, 5));
  // Drops what opening the personal tab sent, so the checks below see only what the second round
  // of calls might send.
  net_.sink().ClearSent();
  poke();
  Step(kFrameSeconds);
  EXPECT_TRUE(net_.sink().Sent<CSGEnterFubenReq>().empty());
  EXPECT_TRUE(net_.sink().Sent<CSHistoryBossReq>().empty());
  EXPECT_TRUE(net_.sink().Sent<CSShanHaiBossReq>().empty());
  EXPECT_EQ(W("layout_boss_shan_hai", "rich_kill_num"), nullptr);
  EXPECT_EQ(view().GetHistoryAccordion(), nullptr);
  EXPECT_EQ(view().GetWingBossList(), nullptr);
}

// ------------------------------------------------------------------------------ ShanHai tab

// Two bosses: the first (level 10) in an open, a closed and a scene without a table, the second
// asks level 200.
class ShanHaiTab : public BossTabs {
 protected:
  // The level-99 role may enter the first boss but not the second. The first boss's three scenes
  // give the area popup one row each of open, closed and nameless.
  ShanHaiTab() {
    ShanhaiBossTable t;
    t.bossList = {Row(kBoss20, {kOpenScene, kClosedScene, kNoTableScene}, 10), Row(kBoss40, {kOpenScene2}, 200)};
    t.dayKillCount = 3;
    t.recoverCount = 2;
    ShanhaiBossConfig = std::make_shared<const ShanhaiBossTable>(std::move(t));
  }
  static ShanhaiBossRow Row(int boss, std::vector<int32_t> scenes, int level) {
    ShanhaiBossRow r;
    r.bossId = boss;
    r.sceneIds = std::move(scenes);
    r.needLevel = level;
    r.showAwards = Items({46001, 46002});
    return r;
  }
  // Sends the player's state: kills made today, the time of the next restoration in message time,
  // and how many were restored already. The frame after it lets the tab redraw.
  void State(int killed, double recover_at, int recovered) {
    SCShanHaiBossInfo m;
    m.msgType = 1;
    m.killCount = killed;
    m.recoverTime = recover_at;
    m.recoverCount = recovered;
    ctrl_->OnSCShanHaiBossInfo(m);
    Step(kFrameSeconds);
  }
  std::string Recover() { return TextOf(W("layout_boss_shan_hai", "text_recover_time")); }
  // The popup is looked up in the window itself and not through the tab's layout.
  Node* Popup() { return view().GetWidget("layout_boss_area_list"); }
  std::vector<CSShanHaiBossReq> Sent() { return net_.sink().Sent<CSShanHaiBossReq>(); }
};

TEST_F(ShanHaiTab, TheRestorationTextNeedsBothAndDoesNotCountDownByItself) {
  Open(boss_shanhai);
  EXPECT_EQ(RichOf(W("layout_boss_shan_hai", "rich_kill_num")), "今日剩余次数：3");
  const double now = TimeCtrl::GetServerMiniTime();
  struct Case {
    int recovered;
    double at;
    bool shown;
  } cases[] = {{0, 0, false}, {2, now + 120, false}, {0, now + 120, true}};
  for (const Case& c : cases) {
    State(1, c.at, c.recovered);
    EXPECT_EQ(!Recover().empty(), c.shown) << c.recovered << " " << c.at;
  }
  // Three kills a day less the one that State reported.
  EXPECT_EQ(RichOf(W("layout_boss_shan_hai", "rich_kill_num")), "今日剩余次数：2");
  const std::string text = Recover();
  EXPECT_NE(text.find("分"), std::string::npos) << text;
  EXPECT_NE(text.find("后恢复1次（今日还可恢复2次）"), std::string::npos) << text;
  // The text is written when a message comes, not at the window's tick, so three seconds change
  // nothing.
  Advance(3.0);
  EXPECT_EQ(Recover(), text);
}

TEST_F(ShanHaiTab, OpeningOrJumpingWithNSelectsBossN) {
  Open(boss_shanhai, ViewValue(2));
  EXPECT_EQ(view().shanHaiBossShowIndex, 2);
  EXPECT_EQ(view().GetShanHaiBossList()->GetSelectIndex(), 2);
  EXPECT_EQ(RichOf(W("layout_boss_shan_hai", "rich_cond")), "200级开启");
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent()[0].opType, BossData::ShanHaiBossOp::ReqBossCount);
  // The same choice in a window that is already open: "tab1" names the tab and "tab2" the boss.
  view().Flush(boss_shanhai, "jump", ViewValue::Map({{"tab1", boss_shanhai}, {"tab2", 1}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().shanHaiBossShowIndex, 1);
  EXPECT_EQ(TextOf(W("layout_boss_shan_hai", "text_boss_name")), BossData::GetMonsterCfg(kBoss20)->name);
}

TEST_F(ShanHaiTab, TheListAndTheSelectedBossShareOneMonsterName) {
  // Level 15 differs from the client's 20, so the tips line shows which table the list read.
  ServerNames(kBoss20, "山海甲", 15);
  Open(boss_shanhai);
  BaseRender* first = view().GetShanHaiBossList()->GetItemAt(1);
  EXPECT_EQ(TextOf(Child(first, "text_area_name")), "山海甲");
  EXPECT_EQ(TextOf(Child(first, "text_tips")), "等级：15");
  EXPECT_EQ(TextOf(W("layout_boss_shan_hai", "text_boss_name")), "山海甲");
}

TEST_F(ShanHaiTab, TheAreaPopupWantsTheLevelAndItsGoSendsEvenWhenItStays) {
  Open(boss_shanhai);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Shows(Popup())) << "built hidden";
  view().OnShanHaiBossListSelect(2);
  view().ShowShanHaiBossAreaList();
  EXPECT_FALSE(Shows(Popup())) << "level 99 is below 200";
  ASSERT_TRUE(SystemHint::Instance && !SystemHint::Instance->GetHistory().empty());
  // The refusal is a hint to the player, and the newest one is at the end of the history.
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "等级不符");
  view().OnShanHaiBossListSelect(1);
  SCShanHaiBossCountInfo counts;
  // Counts are held by boss and then by area: boss 1 has 2 in its first area and 1 in its second.
  // The third area was not sent and shows 0.
  counts.bossCountList = {{2, 1}};
  ctrl_->OnSCShanHaiBossCountInfo(counts);
  view().ShowShanHaiBossAreaList();
  EXPECT_TRUE(Shows(Popup()));
  ListView& areas = *view().GetShanHaiAreaList();
  ASSERT_EQ(areas.GetCount(), 3);
  Step(kFrameSeconds);
  EXPECT_EQ(TextOf(Child(areas.GetItemAt(1), "text_num")), "2");
  EXPECT_FALSE(TextOf(Child(areas.GetItemAt(1), "text_area_name")).empty());
  EXPECT_EQ(TextOf(Child(areas.GetItemAt(3), "text_area_name")), "") << "a scene without a table has no name";
  EXPECT_EQ(TextOf(Child(areas.GetItemAt(3), "text_num")), "0") << "no count received";
  EXPECT_TRUE(Shows(Child(areas.GetItemAt(1), "btn_go")));
  EXPECT_FALSE(Shows(Child(areas.GetItemAt(1), "text_no_fit_cond")));
  // The second area is kClosedScene, so its button gives way to the text that the condition is not
  // met.
  EXPECT_FALSE(Shows(Child(areas.GetItemAt(2), "btn_go")));
  EXPECT_TRUE(Shows(Child(areas.GetItemAt(2), "text_no_fit_cond")));
  // No kills left: the go keeps the window and still sends.
  State(3, 0, 0);
  net_.sink().ClearSent();
  XUI::SimulateClick(Child(areas.GetItemAt(1), "btn_go"));
  EXPECT_TRUE(view().IsOpen());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].opType, BossData::ShanHaiBossOp::ReqEnterScene);
  // The boss and the area go out as their places in the lists, not as a monster id and a scene id.
  EXPECT_EQ(Sent()[0].param1, 1);
  EXPECT_EQ(Sent()[0].param2, 1);
  // With kills left a fit area closes the window first.
  State(0, 0, 0);
  XUI::SimulateClick(Child(areas.GetItemAt(1), "btn_go"));
  EXPECT_FALSE(view().IsOpen());
  // The earlier request is still in the sink, so this second one shows that the go sends in both
  // cases.
  ASSERT_EQ(Sent().size(), 2u);
}

}  // namespace
