// The tabbed side panel: the content the scene chooses, the task rows of the god-demon dungeon and
// the creator battle (finished at or past their targets), the boss rows with their waits and
// links, the tower ranking, the countdown's two texts and the buttons.
#include "fuben_stage_host.h"

#include "config/server/all_round_tower_table.h"
#include "config/server/relive_tables.h"
#include "game/fuben/fuben_view/common_left_tab_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/task_msg.h"
#include "game/task/task_ctrl.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Injects side-panel records into the stage's dungeon controller and reads the result from the
// tabbed panel's widgets. The tables built below give the panel its row formats, targets and
// bosses, and the TabPanel fixture installs them over those of the shared stage. Show is the usual
// way in: it moves to a scene if needed, sends the record and waits until the panel has taken it
// up. List rows are built later than the record arrives, so tests wait for a row before reading
// it.
constexpr int kGodDemonScene = 172, kGenesisScene = 171, kTowerScene = 318;
constexpr int kBossA = 7001, kBossB = 7002;

// Gives every view type a row allowed in any scene, then replaces the three under test. The
// creator and tower rows start as copies of the god-demon row, so a change made to that row before
// the copies also reaches them.
CommonLeftViewConfigTable TabPanels() {
  std::map<std::string, int32_t> names;
  for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const ViewTypeName& v : kViewTypeNames) rows[v.value] = {"", {}, {FubenCtrl::kAnyScene}};
  // The bars separate one title per task, with %s taking either the progress or the finished text:
  // 2 of 5 on the second task reads "B 2/5".
  CommonLeftViewRow god{"A %s|B %s|C %s", {"离开"}, {FubenCtrl::kAnyScene}};
  god.isShowExitBtn = true;
  god.isShowTab = true;
  god.itemdesc = "<%d×%d>";
  god.linkdesc = "{btn;%d;%s} Lv%d %s";
  rows[ViewType::GodDemonFubenInfo] = god;
  CommonLeftViewRow creator = god;
  creator.descrite = "X %s|Y %s";
  creator.content = "我方%d 敌方%d";
  creator.isShowRemainTime = true;
  rows[ViewType::NvWaCreatorInfo] = creator;
  CommonLeftViewRow tower = god;
  tower.descrite = "伤害%d 奖励%s";
  tower.linkdesc = "%s %s";
  tower.isShowRemainTime = true;
  rows[ViewType::AllRoundCrossScene] = tower;
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)};
}

// Task 1 needs 3 and has an award, task 2 needs 5 and has none. The row format names a third title
// that has no condition here, which tests a title without data. The 30 in the second award type is
// the price expected in the reward dialog.
GodDemonFubenTable GodDemon() {
  GodDemonFubenTable t;
  t.sceneId = kGodDemonScene;
  t.finishCondition = {{{3, {{0, 4, 100}}}, {5, {}}}};
  t.bossList = {{kBossA, kGodDemonScene, {10, 20}}, {kBossB, kGodDemonScene, {30, 40}}};
  t.AwardsType = {{{1, {}}, {2, {{10, 0, 30}}}}};
  return t;
}

CrossExpeditionTable Genesis() {
  CrossExpeditionTable t;
  t.GenesisCfg.sceneId = kGenesisScene;
  // Each task holds its target, how often it can be completed, and its awards: the first needs 10
  // and counts twice.
  t.GenesisCfg.taskCfg = {{10, 2, {{4, 0, 1000}}}, {30, 1, {}}};
  return t;
}

AllRoundTowerTable Tower() {
  AllRoundTowerTable t;
  t.CommonServerLayerConfig.sceneId = kTowerScene;
  t.CommonServerLayerConfig.monsterConfig = {{kBossA}};
  // The single boss comes from its own field but is listed after those of monsterConfig, so kBossB
  // is row 2 in the tower.
  t.CommonServerLayerConfig.AllRoundBossConfig.monsterId = kBossB;
  return t;
}

// Joins the text of all elements and drops their colours, so colour checks walk the elements
// themselves. A missing widget also gives an empty string, which lets the wait loops call this
// before the row exists.
std::string TextOf(RichText* rich) {
  std::string out;
  if (rich)
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class TabPanel : public FubenStage {
 protected:
  // The base class has already installed its own panel table and built the controllers when this
  // one goes in. As a member of the derived class it is also destroyed first, so the two
  // installations nest.
  TabPanel()
      : tab_panels_(CommonLeftViewConfig, TabPanels()),
        god_(GodDemonFubenCfg, GodDemon()),
        genesis_(CrossExpeditionConfig, Genesis()),
        tower_(AllRoundTowerConfig, Tower()) {
    // Only kBossA gets a monster row; kBossB stays without one, so the tests can see an empty name
    // and level 0. The global is assigned directly and therefore reset in the destructor.
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(
        KeyedRows<int32_t, StdMonsterRow>(std::map<int32_t, StdMonsterRow>{{kBossA, {2, {}, "魔王", 60}}}));
  }
  ~TabPanel() override { StdMonster.reset(); }
  std::unique_ptr<TaskCtrl> task_ = std::make_unique<TaskCtrl>();

  CommonLeftTabView& panel() { return *fuben_->common_left_tab_view; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  void Show(int scene, int view_type, LooseList params, int64_t remain = 0) {
    // Skipped when the role is already there, so a second record in the same scene arrives without
    // another scene-change event.
    if (Scene::Instance->GetSceneId() != scene) GoTo(scene);
    MsgCommonLeftViewInfo info;
    info.viewType = view_type;
    info.openState = CommonLeftViewStatusTable{}.openView;
    info.params = std::move(params);
    info.remainTime = remain;
    sink().Inject(SCCommonLeftViewInfo{info});
    Step(kFrameSeconds);
    // A failed assertion here returns from Show only, not from the calling test, whose later
    // checks still run.
    ASSERT_TRUE(RunUntil([&] { return panel().GetShownViewType() == view_type; }, 5));
    RunFrames(2);  // the flush's redraw
  }
  // Rows count from 1. The result is null until the list exists and row i has been built, which is
  // why callers test it inside RunUntil.
  TaskItemReander* Task(int i) {
    return panel().GetTaskList() ? dynamic_cast<TaskItemReander*>(panel().GetTaskList()->GetItemAt(i)) : nullptr;
  }
  RichText* Boss(int i) {
    auto* r = panel().GetBossList() ? dynamic_cast<DescItemRender*>(panel().GetBossList()->GetItemAt(i)) : nullptr;
    return r ? r->rich() : nullptr;
  }
  bool Visible(const char* name) { return W(name) && W(name)->isVisible(); }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> tab_panels_;
  ScopedTable<TableGlobal<GodDemonFubenTable>, GodDemonFubenTable> god_;
  ScopedTable<TableGlobal<CrossExpeditionTable>, CrossExpeditionTable> genesis_;
  ScopedTable<TableGlobal<AllRoundTowerTable>, AllRoundTowerTable> tower_;
};

TEST_F(TabPanel, GodDemonTasksAreFinishedAtOrPastTheirCountAndClaimableUntilTaken) {
  // Task 1 past its count (4 of 3) and not taken; task 2 below; the third title has no row.
  Show(kGodDemonScene, ViewType::GodDemonFubenInfo, {4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return Task(3) != nullptr; }, 5));
  EXPECT_TRUE(Visible("layout_task_view"));
  EXPECT_FALSE(Visible("layout_content_view"));
  EXPECT_EQ(TextOf(Task(1)->title()), "A 已完成");
  EXPECT_EQ(TextOf(Task(1)->content()), "  <4×100>");
  // The show type is 2 for a claimable row, 1 once the reward is taken and 0 while the task is
  // unfinished. The effect is visible only for the first of these.
  EXPECT_EQ(Task(1)->GetShowType(), 2);
  EXPECT_TRUE(Task(1)->effect() && Task(1)->effect()->isVisible());
  EXPECT_EQ(TextOf(Task(2)->title()), "B 2/5");
  EXPECT_EQ(Task(2)->GetShowType(), 0);
  EXPECT_EQ(TextOf(Task(3)->title()), "");

  // The claimable row opens the extra reward dialog with its position, awards and price.
  panel().OnTaskClick(1);
  EXPECT_TRUE(fuben_->fuben_get_times_reward_view->IsOpen());
  EXPECT_EQ(fuben_->fuben_get_times_reward_view->GetOpIndex(), 1);
  EXPECT_EQ(fuben_->fuben_get_times_reward_view->GetPrice(), 30);
  fuben_->fuben_get_times_reward_view->Close();

  // Taken (status 1 in params 10): done, no effect.
  Show(kGodDemonScene, ViewType::GodDemonFubenInfo, {4, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0});
  ASSERT_TRUE(RunUntil([&] { return Task(1) && Task(1)->GetShowType() == 1; }, 5));
  EXPECT_FALSE(Task(1)->effect()->isVisible());
}

TEST_F(TabPanel, AGodDemonBossWaitingIsAHuntLinkUntilTheNextFill) {
  // The fourth and fifth values are the bosses' waits in seconds: kBossA has 2 left and kBossB has
  // none, so it already shows as refreshed.
  Show(kGodDemonScene, ViewType::GodDemonFubenInfo, {0, 0, 0, 2, 0});
  panel().OnTabClick(2);
  ASSERT_TRUE(RunUntil([&] { return !TextOf(Boss(2)).empty(); }, 5));
  EXPECT_TRUE(Visible("layout_list_view"));
  EXPECT_EQ(TextOf(Boss(1)), "魔王 lv.60 00:00:02");
  EXPECT_EQ(TextOf(Boss(2)), " Lv0 已刷新") << "a monster without a row: empty name, level 0";
  // Past the wait: the refreshed text in its colour, still behind the link.
  Advance(3);
  // Only the wait text changes when the time runs out. The row keeps the "lv.60" form of the
  // countdown until the tab is filled again and linkdesc writes "Lv60".
  EXPECT_EQ(TextOf(Boss(1)), "魔王 lv.60 已刷新");
  bool green = false;
  for (const RichElement& e : Boss(1)->getElements()) green |= e.text == "已刷新" && e.color == Color3B{0x40, 0xE1, 0x19};
  EXPECT_TRUE(green);
  // The next fill of tab 2 gives the row its own format again.
  panel().OnTabClick(2);
  ASSERT_TRUE(RunUntil([&] { return TextOf(Boss(1)) == "魔王 Lv60 已刷新"; }, 3)) << TextOf(Boss(1));
}

TEST_F(TabPanel, TheCreatorBattleSwitchesToTabTwoOncePerOpening) {
  // The last value, 2, means the battle is running and causes the switch to tab 2. The 120 and 80
  // before it are the two sides' points.
  Show(kGenesisScene, ViewType::NvWaCreatorInfo, {0, 0, 0, 0, 0, 0, 120, 80, 2});
  EXPECT_EQ(panel().GetSelectTab(), 2);
  EXPECT_EQ(TextOf(dynamic_cast<RichText*>(W("rich_content"))), "我方120 敌方80");
  EXPECT_TRUE(Visible("btn_rank")) << "the ranking button on tab 2 while the battle runs";
  EXPECT_FALSE(Visible("btn_menber_list"));
  panel().OnTabClick(1);
  EXPECT_FALSE(Visible("btn_rank"));
  // The same running state arrives again with new points. The switch was already made for this
  // opening, so tab 1, chosen by the player, must stay.
  Show(kGenesisScene, ViewType::NvWaCreatorInfo, {0, 0, 0, 0, 0, 0, 130, 80, 2});
  EXPECT_EQ(panel().GetSelectTab(), 1) << "a later record leaves the player's tab";

  // The rank button asks for the ranking; the exit sends at once.
  panel().OnTabClick(2);
  panel().OnClickRank();
  ASSERT_FALSE(sink().Sent<CSAncientCreatorBattleReq>().empty());
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>().back().nType, 1);
  panel().OnClickExit();
  ASSERT_EQ(sink().Sent<CSComLeftViewOnClkBtn>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSComLeftViewOnClkBtn>()[0].btnIndex, 1);

  // Closed and opened again, the switch comes again.
  Close(ViewType::NvWaCreatorInfo);
  // Closing puts the panel back on tab 1, so the next check shows a new switch and not a tab left
  // over from before.
  EXPECT_EQ(panel().GetSelectTab(), 1);
  Show(kGenesisScene, ViewType::NvWaCreatorInfo, {0, 0, 0, 0, 0, 0, 130, 80, 2});
  EXPECT_EQ(panel().GetSelectTab(), 2);
}

TEST_F(TabPanel, CreatorTasksPastTheirTargetAreFinished) {
  struct Case {
    LooseList params;
    std::string title;
    int show_type;
  };
  // progress, completed count of task 1 (target 10, count 2), battle not running.
  for (const Case& k : {Case{{4, 0}, "X 4/10", 0}, Case{{10, 0}, "X 10/10", 2}, Case{{12, 1}, "X 12/10", 2},
                        Case{{12, 2}, "X 已完成", 1}, Case{{3, 3}, "X 已完成", 0}}) {
    SCOPED_TRACE(k.title);
    // The case is const, so its list is copied and then lengthened to nine values to reach the
    // battle state at index 8. The value 1 there keeps the panel from moving to tab 2.
    LooseList params = k.params;
    params.resize(9);
    params[8] = 1;
    Show(kGenesisScene, ViewType::NvWaCreatorInfo, params);
    // Waits for the title itself, because the row of the previous case is still in place when the
    // new record arrives.
    ASSERT_TRUE(RunUntil([&] { return Task(1) && TextOf(Task(1)->title()) == k.title; }, 5)) << TextOf(Task(1)->title());
    // Title and show type follow different values. {12, 1} is past the target with one completion
    // left, so it is claimable; {12, 2} has used both. {3, 3} reads as finished by its
    // completions, yet stays 0 because 3 is below the target of 10.
    EXPECT_EQ(Task(1)->GetShowType(), k.show_type);
  }
  // A claimable row sends the reward request with its index.
  Show(kGenesisScene, ViewType::NvWaCreatorInfo, {12, 1, 0, 0, 0, 0, 0, 0, 1});
  panel().OnTaskClick(1);
  ASSERT_EQ(sink().Sent<CSAncientCreatorBattleReq>().size(), 1u);
  // The same request type serves the ranking and the rewards: nType 1 asks for the ranking and 2
  // claims, with the row in nParam1.
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>()[0].nType, 2);
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>()[0].nParam1, 1);
}

TEST_F(TabPanel, TheSceneChoosesTheContentWhateverTheViewType) {
  // A god-demon record in the genesis scene fills the creator content; at home no filler runs.
  Show(kGenesisScene, ViewType::GodDemonFubenInfo, {12, 0});
  ASSERT_TRUE(RunUntil([&] { return Task(1) && !TextOf(Task(1)->title()).empty(); }, 5));
  // The title format comes from the god-demon row, but the target of 10 is the creator task's. The
  // god-demon filler would compare 12 with 3 and show the finished text.
  EXPECT_EQ(TextOf(Task(1)->title()), "A 12/10");
  Show(kHome, ViewType::GodDemonFubenInfo, {12, 0});
  EXPECT_FALSE(Visible("layout_task_view"));
  EXPECT_TRUE(Visible("layout_content_view"));
}

TEST_F(TabPanel, TheTowerRankingShowsNoOneForAnEmptyNameAndItsBossesByState) {
  // Values 0 and 1 are the boss states, 9 and 10 the damage and award of the summary line. From 11
  // on come pairs of score and name for three places, which makes 17; the third pair is left
  // unset.
  LooseList params(17);
  params[0] = 1;
  params[1] = 2;
  params[9] = 1234;
  params[10] = 250000;
  params[11] = 300000;
  params[12] = "甲";
  params[13] = 5;
  params[14] = "";
  Show(kTowerScene, ViewType::AllRoundCrossScene, params, 100);
  ASSERT_TRUE(RunUntil([&] { return panel().GetRankList() && panel().GetRankList()->GetItemAt(3); }, 5));
  auto label = [&](int i, const char* name) {
    auto* r = dynamic_cast<RankItemRender*>(panel().GetRankList()->GetItemAt(i));
    auto* l = r ? dynamic_cast<Label*>(r->GetWidget(name)) : nullptr;
    // A missing row or label gives "?", so the comparison fails with a readable value instead of
    // matching an empty text.
    return l ? l->getString() : std::string("?");
  };
  EXPECT_EQ(label(1, "lbl_name"), "甲");
  // Large numbers are shown in units of 万, ten thousand: 300000 becomes 30万 and 250000 becomes
  // 25万, while 5 and 1234 are written out.
  EXPECT_EQ(label(1, "lbl_value"), "30万");
  EXPECT_EQ(label(2, "lbl_name"), "虚位以待");
  EXPECT_EQ(label(2, "lbl_value"), "5");
  EXPECT_EQ(label(3, "lbl_name"), "虚位以待");
  EXPECT_EQ(label(3, "lbl_rank"), "3");
  EXPECT_EQ(TextOf(dynamic_cast<RichText*>(W("rich_content_rank"))), "伤害1234 奖励25万");

  panel().OnTabClick(2);
  ASSERT_TRUE(RunUntil([&] { return !TextOf(Boss(2)).empty(); }, 5));
  // State 1 reads as refreshed and state 2 as killed. The second row begins with a space because
  // kBossB has no name to put before it.
  EXPECT_EQ(TextOf(Boss(1)), "魔王 已刷新");
  EXPECT_EQ(TextOf(Boss(2)), " 已击杀");
  CommonLeftTabView::OnBossLink(2);
  CommonLeftTabView::OnBossLink(3);  // outside the list: nothing
  ASSERT_EQ(sink().Sent<CSPowerTowerReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSPowerTowerReq>()[0].operation, 5);
  EXPECT_EQ(sink().Sent<CSPowerTowerReq>()[0].monster_id, kBossB);
}

TEST_F(TabPanel, TheCountdownTurnsItsTextAt120AndStopsAfterZero) {
  // In the tower layer the remaining time counts from the record's arrival on the device clock.
  Show(kTowerScene, ViewType::AllRoundCrossScene, {}, 121);
  EXPECT_TRUE(panel().IsCountdownRunning());
  auto shown = [&] { return TextOf(dynamic_cast<RichText*>(W("rich_rank_remain_time"))); };
  ASSERT_TRUE(RunUntil([&] { return !shown().empty(); }, 2));
  EXPECT_NE(shown().find("02:00"), std::string::npos) << shown();
  bool green = false;
  for (const RichElement& e : dynamic_cast<RichText*>(W("rich_rank_remain_time"))->getElements())
    green |= e.color == Color3B{0x00, 0xFF, 0x00};
  EXPECT_TRUE(green) << "120 s: the long-time text";
  ASSERT_TRUE(RunUntil([&] { return shown().find("01:59") != std::string::npos; }, 2)) << shown();
  bool red = false;
  for (const RichElement& e : dynamic_cast<RichText*>(W("rich_rank_remain_time"))->getElements())
    red |= e.color == Color3B{0xFF, 0x00, 0x00};
  EXPECT_TRUE(red) << "119 s: the short-time text";
  // The limit of 125 s leaves a little room beyond the 121 s of the record. The final text must
  // remain 00:00 after the timer has stopped.
  ASSERT_TRUE(RunUntil([&] { return !panel().IsCountdownRunning(); }, 125));
  EXPECT_NE(shown().find("00:00"), std::string::npos) << shown();
}

}  // namespace
