// The boss controller on the fight host: the history-boss walk to a boss of the scene or of the
// bounty search and its end, and the pending personal result with its window.
#include <gtest/gtest.h>

#include "boss_ctrl_host.h"
#include "game/guaji/guaji_ctrl.h"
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
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"

namespace {

// Drives the boss controller with pushed server messages and checks what it leaves in the shared
// move and auto-battle caches, in the sent packets and in the result window. A find request makes
// the controller ask for the map's boss positions, and the position event then turns the answer
// into a walk or ends the search. A dungeon reward is kept on the result view until something asks
// for the window to open. The order of steps matters throughout, since the caches are global and
// the tests read them straight after each event.
class BossWalkTest : public BossCtrlTest {
 protected:
  BossWalkTest() {
    HistoryBossTable t;
    // Find indexes count these rows from 1: index 1 is boss 801 in scene 1, index 2 is boss 802 in
    // scene 9, and index 3 has no row.
    t.bossList = {HistoryBossRow{1, 801, 1, {}}, HistoryBossRow{1, 802, 9, {}}};
    HistoryBossConfig = std::make_shared<const HistoryBossTable>(std::move(t));
    EnterAs(1, 2, 2);
    // Entering the game may send packets of its own, so the counts in the tests start from an
    // empty sink.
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
    // The answer is for scene 1 whatever was requested, so a boss whose row names another scene
    // can't be matched by it.
    m.sceneId = 1;
    m.bossList = std::move(list);
    // As the map controller does with the answer.
    MapData::Instance->SetBossInfo(m);
    // The controller takes the map's word once per frame clock value.
    Step(kFrameSeconds);
    // The event carries no positions, so the map data has to be stored before it fires.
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
  // A leftover task id, so that the 0 below shows the walk cleared it.
  MoveCache::task_id = 5;
  bounty->data->random.Seed(3);
  // Boss 700 sits between the two 801 entries. A draw over the unfiltered list could land on x 6,
  // which the check at the end would reject.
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
  // A second source with the same seed repeats the controller's draw: 0 means the entry at x 4, 1
  // the entry at x 8. This holds only while nothing else draws from the bounty model's source
  // after it is seeded.
  const int pick = static_cast<int>(same.Range(0, 1));
  EXPECT_EQ(MoveCache::x, pick == 0 ? 4 : 8);
}

// The bounty panel's search walks to a boss of this scene by the same rule, killed or not.
TEST_F(BossWalkTest, TheBountySearchWalksToAPositionOfItsBoss) {
  bounty->data->random.Seed(5);
  Positions({At(801, 4, 4), At(700, 6, 6), At(801, 8, 3)});
  MoveCache::task_id = 7;
  // No find request precedes this; the search takes its positions from the map data stored above.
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
  // Boss 802 is in the answer, but its row names scene 9, so the request is used up without a
  // walk.
  Positions({At(802, 4, 4)});
  EXPECT_NE(GuajiCache::monster_id, 802);
  EXPECT_FALSE(boss->findBossInfo());
  FindRequest(1);
  // The scene is right this time, but the answer lists no entry for 801.
  Positions({At(700, 4, 4)});
  EXPECT_NE(GuajiCache::monster_id, 801);
  EXPECT_FALSE(boss->findBossInfo());
  // Drops the two earlier requests, so the empty check covers index 3 alone.
  sink().ClearSent();
  FindRequest(3);  // no such row
  EXPECT_TRUE(sink().Sent<CSMapBossInfoReq>().empty());
  EXPECT_FALSE(boss->findBossInfo());
}

// Gives the personal boss table a single row, for dungeon 31, so any other dungeon id is foreign
// to these tests.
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
  // Pushes a reward of one item, which lets a test tell results apart by the id of their first
  // entry.
  void Reward(int fb, int item) {
    SCFuBenBossReward m;
    m.fubenId = fb;
    m.rewardList = {MsgBossAward{0, item, 1, 0}};
    Push(m);
  }
  // Null when no result is held. The view keeps the result while its window is still closed.
  const PersonalBossResult* Pending() { return boss->personalBossResultView->GetResult(); }
};

TEST_F(BossResultTest, TheResultWaitsForTheAutoBattleInItsDungeon) {
  InDungeon(kPersonalFuben);
  ASSERT_TRUE(d().IsPersonalBossFuBen(kPersonalFuben));
  // Taken right after entry. The result's kill time is a point on this clock, not a duration, so
  // the test subtracts: entry plus 7 seconds, minus entry, gives 7.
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
  // Set so that the None checked below can only come from opening the window.
  GuajiCache::guaji_type = GuajiType::Auto;
  boss->OpenPersonalBossResultView();
  EXPECT_TRUE(boss->personalBossResultView->IsOpen());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
}

TEST_F(BossResultTest, TheAutoBattleLoopAsksForTheResultOnlyWithoutAPendingSearch) {
  InDungeon(kPersonalFuben);
  Reward(kPersonalFuben, 100);
  // Any held value counts as a search in progress. The direct call that follows must then leave
  // the window shut although a result is waiting.
  guaji->gj_auto_info = std::pair{3, 3};
  guaji->OnGuaJiSpecialFb();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen()) << "a pending no-target search";
  guaji->gj_auto_info.reset();
  // From here the running auto-battle loop has to ask for the window by itself, with no direct
  // call from the test.
  guaji->SetGuajiType(GuajiType::Auto);
  ASSERT_TRUE(RunUntil([&] { return boss->personalBossResultView->IsOpen(); }, 3));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
}

TEST_F(BossResultTest, ASceneChangeOrAnotherDungeonOpensNothing) {
  InDungeon(kPersonalFuben);
  Reward(kPersonalFuben, 100);
  // The event names the same scene and dungeon, yet it still drops the result, so the open call
  // after it has nothing to show.
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, kPersonalFuben, 0);
  EXPECT_EQ(Pending(), nullptr);
  boss->OpenPersonalBossResultView();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen());
  Reward(kPersonalFuben, 100);
  // The reward belongs to dungeon 31 while the player now stands in 77, so the window must stay
  // shut.
  InDungeon(77);
  boss->OpenPersonalBossResultView();
  EXPECT_FALSE(boss->personalBossResultView->IsOpen());
}

// The result window itself, with the shipped texts; the host's dungeon controller takes the
// leave.
class PersonalResultWindow : public BossResultTest {
 protected:
  PersonalResultWindow() {
    // Text tables are made only when none are loaded; the optional then owns them for the length
    // of the test.
    if (!Language::Instance) texts.emplace();
  }
  std::optional<TextTablesHost> texts;
  PersonalBossResultView& win() { return *boss->personalBossResultView; }
  // Waits for the button as well as the open flag, because the widgets may arrive later than the
  // flag. A failed assertion here returns from this helper only, not from the calling test.
  void OpenResult() {
    GuajiCache::guaji_type = GuajiType::Auto;
    boss->OpenPersonalBossResultView();
    ASSERT_TRUE(RunUntil([&] { return win().IsOpen() && win().GetWidget("btn_pass_sure"); }, 5));
  }
  // Joins the texts of all elements, and gives an empty string when the widget is missing or is
  // not rich text.
  std::string Rich(const char* name) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(win().GetWidget(name)))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // Keeps the order and the duplicates of the list. The list must exist, so call it after the
  // window has opened.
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
  // The fifth second closes the window and sends the one exit request, for the dungeon of the
  // result.
  Advance(1.0);
  EXPECT_FALSE(win().IsOpen());
  ASSERT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>()[0].fuben_id, kPersonalFuben);
  EXPECT_EQ(win().GetResult(), nullptr) << "closing drops the result";
  // A late reward before the scene change: the auto-battle does not reopen it within 2 s.
  Reward(kPersonalFuben, 300);
  // One second after the close the window is shut but still counts as open, which is what refuses
  // the call. The later 1.5 seconds bring the total to 2.5, past the limit of 2.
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
  // Still the request from the first close: reopening restarts the count and sends nothing.
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
}

TEST_F(PersonalResultWindow, TheClearTimeCountsFromTheDungeonRecordOrFromZero) {
  InDungeon(kPersonalFuben);
  struct Case {
    // With a record time of 100 the clear time is 160 - 100 = 60 seconds, shown as 01:00. Without
    // one it is 160 - 0, shown as 02:40.
    std::optional<int64_t> scTime;
    const char* want;
  } cases[] = {{100, "通关时间：01:00"}, {std::nullopt, "通关时间：02:40"}};
  for (const Case& c : cases) {
    FubenCtrl::Instance->GetData()->GetCommonLeftViewData()->scTime = c.scTime;
    // Handed straight to the view instead of through a reward message, so that the kill time can
    // be a fixed number.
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
