// The boss window's world and personal tabs and the world boss result on the headless stage: the real
// controller makes both, the shipped layouts, texts and monster table build them, a world boss
// table of three bosses (levels 20, 40 and 60, the third behind a level-200 area) fills the tab,
// and the requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "protocol/bag_msg.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "protocol/fuben_msg.h"
#include "config/tables/further_tables.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "game/common/alert.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

// Ids of rows in the shipped monster table. The number in each name is the level the tests count
// on, so replacing an id means picking another monster of that level.
constexpr int kBoss20 = 235, kBoss40 = 495, kBoss60 = 755;

// One of each id, in the order given. A repeated id stays as two entries, and an empty list gives
// a boss without rewards.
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

// Builds a fresh shop and boss controller for each test over small config tables put into globals.
// Tests feed server messages straight to the handler with Push and read requests back from the
// sink.
class WorldBossTab : public EquipmentHost {
 protected:
  WorldBossTab() {
    RegisterFurtherTables(registry_);  // the shipped monster table
    net_.Connect();
    Step(0);
    // Answers yes for whatever view and tab is asked about, so no function-open condition can keep
    // a window shut here.
    ViewManager::Instance->RegisterCheckFunOpen(
        [](const std::string&, std::optional<int>, bool) { return CanShowResult{true, ""}; });
    NewWorldBossTable w;
    // Rows: boss, scene, kill rewards, join rewards.
    w.bossList = {WorldBossRow{kBoss20, 35, Items({46001, 46002}), Items({46003})},
                  WorldBossRow{kBoss40, 143, Items({46004}), Items({46005, 46006, 46007})},
                  WorldBossRow{kBoss60, 144, {}, {}}};
    // The limit on used recoveries: in the counts test 0 used still shows the recovery time, while
    // 3 used hides it.
    w.recoverCount = 3;
    // Reward indexes in a result message count from 1 into this list: {1, 3} gives 46011 and
    // 46014, and {2} would give both 46012 and 46013.
    w.awardLib = {BossAwardLibRow{Items({46011})}, BossAwardLibRow{Items({46012, 46013})}, BossAwardLibRow{Items({46014})}};
    NewWorldBossCfg = std::make_shared<const NewWorldBossTable>(std::move(w));
    AreaEnterCond high;
    high.levelLimit = 200;
    // Scene 144 belongs to the third boss. With the role at level 45, below 200, that boss's row
    // shows the lock icon even though it has no refresh time.
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{{TeleportSceneRow{144, high}}});
    // Level 45 lies between the second and third boss, so the tab opens on boss 2 unless a test
    // changes the level first.
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 45);
    shop_ = std::make_unique<ShopCtrl>();
    ctrl_ = std::make_unique<BossCtrl>();
    Step(0);
    // Comes last, so that whatever was sent while the controllers were being set up does not count
    // in a test's checks.
    net_.sink().ClearSent();
  }
  // The controllers go before the tables they work with. The tables are globals and would
  // otherwise carry over into the next test.
  ~WorldBossTab() override {
    ctrl_.reset();
    shop_.reset();
    NewWorldBossCfg.reset();
    TeleportSceneConfig.reset();
  }

  BossView& view() { return *ctrl_->view; }
  WorldBossResultView& result() { return *ctrl_->worldBossResultView; }
  // A failed ASSERT here returns from this helper only; the calling test carries on with a tab
  // that may not be built.
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, boss_world));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == boss_world && view().IsLoadedIndex(boss_world); }, 5));
    // One more frame after the tab reports loaded, before the test reads its widgets.
    Step(kFrameSeconds);
  }
  // Calls the handler directly, so the effect on the data is there on return. The msgType picks
  // the part that counts: 1 for refresh times, 2 for counts, 3 for a result.
  void Push(const SCWorldBossInfo& m) { ctrl_->OnSCWorldBossInfo(m); }
  // Joins the text of all elements. A missing widget, or one that is not rich text, also gives "",
  // so an empty result alone does not prove that the widget exists.
  static std::string Rich(XuiBaseView& v, const char* name) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(v.GetWidget(name)))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // Looks at the first element only; a missing or empty text gives the default colour.
  static Color3B RichColour(XuiBaseView& v, const char* name) {
    auto* r = dynamic_cast<RichText*>(v.GetWidget(name));
    return r && !r->getElements().empty() ? r->getElements()[0].color : Color3B{};
  }
  std::string Icon(int row) {
    BaseRender* r = view().GetWorldBossList()->GetItemAt(row);
    auto* img = r ? dynamic_cast<ImageView*>(r->node_t_list["img_icon"].get()) : nullptr;
    return img ? img->getTexturePath() : "<none>";
  }
  // Counts cells whose view exists and is visible, so cells left hidden for want of an item are
  // not counted. Cells are indexed from 0, unlike list rows, and a null grid counts as 0.
  static int ShownCells(BaseGrid* grid) {
    int n = 0;
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (BaseRender* c = grid->GetCell(i); c && c->GetView() && c->GetView()->isVisible()) ++n;
    return n;
  }
  // Requests since the last ClearSent, with the earliest at index 0.
  std::vector<CSWorldBossReq> WorldSent() { return net_.sink().Sent<CSWorldBossReq>(); }

  SinkNet net_;
  std::unique_ptr<ShopCtrl> shop_;
  std::unique_ptr<BossCtrl> ctrl_;
};

// The level bound is inclusive: at 20 the first boss already counts. At 45 levels 20 and 40 fit
// and 60 does not, giving 2; at 5 none fits and the answer falls back to 1.
TEST_F(WorldBossTab, TheJumpIsTheLastBossWithinTheRoleLevelOrTheFirst) {
  // The fixture's bosses are of levels 20, 40 and 60.
  struct Case {
    int level, want;
  } cases[] = {{5, 1}, {20, 1}, {45, 2}, {60, 3}, {99, 3}};
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(BossView::WorldBossJumpIndex(), c.want) << "level " << c.level;
  }
}

TEST_F(WorldBossTab, TheBuildShowsTheListTheSelectedBossAndAsksTheTimes) {
  Open();
  ASSERT_NE(view().GetWorldBossList(), nullptr);
  EXPECT_EQ(view().GetWorldBossList()->GetCount(), 3);
  EXPECT_EQ(view().worldBossShowIndex, 2) << "level 45: the second boss";
  EXPECT_EQ(view().GetWorldBossList()->GetSelectIndex(), 2);
  // The constructor emptied the sink, so this request comes from opening the tab.
  ASSERT_FALSE(WorldSent().empty());
  EXPECT_EQ(WorldSent()[0].opType, BossData::WorldBossOp::ReqBossTime);
  // Boss 2 has three join rewards and one kill reward in the fixture's table.
  EXPECT_EQ(ShownCells(view().GetWorldJoinGrid()), 3) << "only cells with an item";
  EXPECT_EQ(ShownCells(view().GetWorldKillGrid()), 1);
  ASSERT_NE(view().GetWorldDisplay(), nullptr);
  EXPECT_EQ(view().GetWorldDisplay()->GetModel()->GetModelId(), BossData::GetMonsterCfg(kBoss40)->resid);
  // Before any refresh time every boss is alive unless its area is closed; no refresh text.
  EXPECT_NE(Icon(1).find("boss/icon_01"), std::string::npos) << Icon(1);
  EXPECT_NE(Icon(2).find("boss/icon_01"), std::string::npos) << Icon(2);
  EXPECT_NE(Icon(3).find("common/lock_01"), std::string::npos) << Icon(3);
  EXPECT_EQ(Rich(view(), "rich_update_time"), "");
  // A refresh time ahead: waiting, with the countdown in red.
  SCWorldBossInfo times;
  times.msgType = 1;
  const double now = TimeCtrl::GetServerMiniTime();
  // Entries follow the order of the bosses and hold absolute server times. Boss 1 has 0, meaning
  // no wait, boss 2 is due in 125 s, and boss 3 has no entry.
  times.bossRefreshTimeList = {0, now + 125};
  Push(times);
  // Slightly more than a second, so that a one-second update has surely run before the icons and
  // the countdown are read.
  Advance(1.01);
  EXPECT_NE(Icon(2).find("boss/icon_02"), std::string::npos) << Icon(2);
  EXPECT_NE(Icon(1).find("boss/icon_01"), std::string::npos);
  EXPECT_FALSE(Rich(view(), "rich_update_time").empty());
  EXPECT_EQ(RichColour(view(), "rich_update_time"), (Color3B{0xFF, 0, 0}));
  // Selecting another boss redraws the time text and both reward grids at once; no frame is run
  // before the checks below.
  view().SetWorldBossIndex(1);
  EXPECT_EQ(Rich(view(), "rich_update_time"), "") << "a boss without a time ahead shows none";
  EXPECT_EQ(ShownCells(view().GetWorldJoinGrid()), 1);
  EXPECT_EQ(ShownCells(view().GetWorldKillGrid()), 2);
}

// The recovery text needs both a recovery left and a time ahead. {1, 3, 300} fails because 3 of 3
// are used, {2, 1, 0} because no time is set, and {1, 0, 300} passes both.
TEST_F(WorldBossTab, CountsAreRedAtZeroGreenAboveAndTheRecoveryNeedsCountsAndATime) {
  Open();
  struct Case {
    int take, recoverNum;
    double recoverIn;
    bool red, recovery;
  } cases[] = {{0, 0, 0, true, false}, {1, 0, 300, false, true}, {1, 3, 300, false, false}, {2, 1, 0, false, false}};
  for (const Case& c : cases) {
    SCWorldBossInfo counts;
    counts.msgType = 2;
    counts.takeNum = c.take;
    counts.killNum = 1;
    counts.recoverNum = c.recoverNum;
    // The message carries an absolute server time, so the offset is added to now; 0 has to stay 0
    // to mean that no recovery is running.
    counts.recoverTime = c.recoverIn > 0 ? TimeCtrl::GetServerMiniTime() + c.recoverIn : 0;
    Push(counts);
    // Called without an index, it redraws the texts from the counts just pushed.
    view().SetWorldBossIndex();
    EXPECT_EQ(RichColour(view(), "rich_take_num"), c.red ? (Color3B{0xFF, 0, 0}) : (Color3B{0, 0xFF, 0x06}))
        << "take " << c.take;
    EXPECT_EQ(Rich(view(), "rich_take_num"), "参与次数：" + std::to_string(c.take));
    EXPECT_EQ(!Rich(view(), "rich_recover_time").empty(), c.recovery) << "take " << c.take << " used " << c.recoverNum;
  }
}

TEST_F(WorldBossTab, EnterAsksForTheSelectedBossAndKeepsTheWindow) {
  Open();
  // The tab opened on boss 2, so a param1 of 1 below shows that the request follows the selection
  // and not the level's jump.
  view().OnWorldBossListSelect(1);
  // Drops the requests made by opening the tab, so the size check counts the enter request alone.
  net_.sink().ClearSent();
  view().EnterToWorldBossScene();
  ASSERT_EQ(WorldSent().size(), 1u);
  EXPECT_EQ(WorldSent()[0].opType, BossData::WorldBossOp::ReqEnterScene);
  EXPECT_EQ(WorldSent()[0].param1, 1);
  EXPECT_TRUE(view().IsOpen());
}

TEST_F(WorldBossTab, TheItemShortcutOpensTheShopWithoutTheItemAndUsesOneWithIt) {
  Open();
  view().JumpToShop2();
  Step(kFrameSeconds);
  EXPECT_FALSE(view().IsOpen());
  EXPECT_TRUE(shop_->GetShopView()->IsOpen());
  shop_->GetShopView()->Close();
  // The record's series, 777, is what the use request has to carry later, so it must differ from a
  // default value.
  items().AddOneItem(Rec(BossView::kWorldBossItem, 2, 0, 777));
  ASSERT_NE(items().GetOneItem(BossView::kWorldBossItem), nullptr);
  // The first shortcut closed the boss window, so it has to be opened again for the second half.
  Open();
  net_.sink().ClearSent();
  view().JumpToShop2();
  Step(kFrameSeconds);
  Alert* alert = view().GetAlertReward();
  EXPECT_EQ(alert->GetLableString(), "是否进入世界首领？");
  // Showing the question must not spend the item; the use request goes out only after the confirm
  // button.
  EXPECT_TRUE(net_.sink().Sent<CSUseItemReq>().empty());
  // The alert's button exists only once its layout is built, so the click waits for the widget as
  // well as for the open state.
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }, 5));
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  Step(kFrameSeconds);
  const auto used = net_.sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].series, 777);
  EXPECT_EQ(used[0].num, 1);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_TRUE(view().IsOpen());
}

// The result: the counts of the parameter decide which reward lists show.
class WorldBossResult : public WorldBossTab {
 protected:
  // The counts go first because the result view uses them to choose between a reward list and a
  // tip when it is shown. The two index lists count from 1 into the fixture's awardLib.
  void Result(int kill, int take, std::vector<int32_t> take_rewards, std::vector<int32_t> kill_rewards) {
    SCWorldBossInfo counts;
    counts.msgType = 2;
    counts.killNum = kill;
    counts.takeNum = take;
    Push(counts);
    SCWorldBossInfo res;
    res.msgType = 3;
    res.takeRewardIndex = std::move(take_rewards);
    res.killRewardIndex = std::move(kill_rewards);
    Push(res);
    ASSERT_TRUE(RunUntil([&] { return result().IsOpen() && result().GetWidget("btn_exit"); }, 5));
  }
  // A missing widget reads the same as a hidden one, so a false result does not prove that the
  // widget was built.
  bool Shows(const char* name) {
    Node* n = result().GetWidget(name);
    return n && n->isVisible();
  }
  static bool ListShows(ListView* l) { return l && l->GetView() && l->GetView()->isVisible(); }
  // Unlike ListShows this does not accept null, so call it only when the list has been built.
  std::vector<int> Ids(ListView* l) {
    std::vector<int> out;
    for (const ViewValue& v : l->GetDataList()) out.push_back(static_cast<int>(v["id"].AsInt()));
    return out;
  }
  size_t BackSent() { return net_.sink().Sent<CSWorldBossBackReq>().size(); }
};

// The kill count outranks the rewards sent: index 2 names two items, yet with killNum 0 their list
// stays hidden and the tip shows.
TEST_F(WorldBossResult, AZeroKillCountShowsTheKillTipEvenWithKillRewards) {
  Result(0, 1, {1}, {2});
  EXPECT_TRUE(ListShows(result().GetTakeList())) << "the parameter is in place when the layout is built";
  EXPECT_EQ(Ids(result().GetTakeList()), (std::vector<int>{46011}));
  EXPECT_FALSE(Shows("text_take_tips"));
  EXPECT_FALSE(ListShows(result().GetKillList()));
  EXPECT_TRUE(Shows("text_kill_tips"));
}

// Nine one-second ticks leave the view open, and the tenth closes it and sends a single back
// request. The further two seconds check that the stopped count does not send another.
TEST_F(WorldBossResult, LeavesAtTheTenthTickOnceAndASecondResultCountsAgain) {
  Result(1, 1, {1}, {2});
  EXPECT_EQ(result().count(), WorldBossResultView::kCountFrom);
  for (int tick = 1; tick <= 9; ++tick) {
    Advance(1.0);
    EXPECT_TRUE(result().IsOpen()) << "tick " << tick;
  }
  EXPECT_EQ(BackSent(), 0u);
  Advance(1.0);
  EXPECT_FALSE(result().IsOpen());
  EXPECT_EQ(BackSent(), 1u);
  Advance(2.0);
  EXPECT_EQ(BackSent(), 1u) << "once";
  // 3 s after the close, with the layout still held: the new rewards and a count from 10.
  Result(1, 0, {3}, {1, 3});
  EXPECT_EQ(result().count(), WorldBossResultView::kCountFrom);
  EXPECT_FALSE(ListShows(result().GetTakeList()));
  EXPECT_TRUE(Shows("text_take_tips"));
  EXPECT_EQ(Ids(result().GetKillList()), (std::vector<int>{46011, 46014}));
  Advance(1.0);
  EXPECT_TRUE(result().IsOpen()) << "the count did not start at 0";
  EXPECT_EQ(result().count(), WorldBossResultView::kCountFrom - 1);
  // The button leaves at once.
  result().Leave();
  // The second request in total: one came from the countdown running out, this one from leaving by
  // hand.
  EXPECT_FALSE(result().IsOpen());
  EXPECT_EQ(BackSent(), 2u);
}

// Three personal bosses: the second asks awakening stage 2, the third waits 1 s; one entry a day.
class PersonalBossTab : public WorldBossTab {
 protected:
  // Dungeon ids, one per boss, which come back as fuben_id in the enter requests and so tell which
  // boss was entered.
  static constexpr int kFb1 = 31, kFb2 = 32, kFb3 = 33;
  // The base constructor has already made the controller, so its data can be filled in directly
  // here, before the tab is opened.
  PersonalBossTab() {
    PersonBossTable t;
    t.bossList = {Row(kBoss20, kFb1, 0, Items({46001, 46002})), Row(kBoss40, kFb2, 2, Items({46003})), Row(kBoss60, kFb3, 0, {})};
    // With a limit of 1, setting personalBossEnterCount to 1 leaves no daily entry.
    t.dayEnterCount = 1;
    PersonBossConfig = std::make_shared<const PersonBossTable>(std::move(t));
    // Replaces the base fixture's 45. Level 99 is above all three bosses, so only the awakening
    // stage can stop the jump.
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 99);
    BossData& d = *ctrl_->data;
    // These are seconds left, not absolute server times as in the world boss message: the third
    // boss's 1 runs down to 0.
    d.personalBossRefreshTimeList = {0, 0, 1};
    // A 1 means the first entry is used up; 0 means it is still to be had, which the first-entry
    // test sets for boss 1.
    d.personalFirstEnterInfo = {1, 1, 1};
  }
  // Runs before the base destructor, so the table is already gone while the controller is torn
  // down.
  ~PersonalBossTab() override { PersonBossConfig.reset(); }
  static PersonBossRow Row(int boss, int fb, int limit, AwardList award) {
    PersonBossRow r;
    r.personBossType = 0;
    r.bossId = boss;
    r.fubenID = fb;
    r.limitId = limit;
    r.award = std::move(award);
    return r;
  }
  void OpenPersonal() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, boss_personal));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == boss_personal && view().IsLoadedIndex(boss_personal); }, 5));
    Step(kFrameSeconds);
  }
  BaseRender* Entry(int i) { return view().GetPersonalBossList()->GetItemAt(i); }
  // Entries count from 1, and a missing entry or node reads as hidden.
  bool EntryShows(int i, const char* name) {
    Node* n = Entry(i) ? Entry(i)->node_t_list[name].get() : nullptr;
    return n && n->isVisible();
  }
  std::vector<CSGEnterFubenReq> Entered() { return net_.sink().Sent<CSGEnterFubenReq>(); }
};

TEST_F(PersonalBossTab, TheJumpStopsAtALockedStageAndTheEntriesShowLockAndStage) {
  OpenPersonal();
  // Boss 3 has no stage limit and a level within reach, but the jump does not skip past the locked
  // boss 2 to get there.
  EXPECT_EQ(view().personalBossShowIndex, 1) << "the second boss's stage is not unlocked";
  ASSERT_EQ(view().GetPersonalBossList()->GetCount(), 3);
  EXPECT_FALSE(EntryShows(1, "text_limit")) << "limitId 0 never shows the stage";
  EXPECT_FALSE(EntryShows(1, "img_icon"));
  EXPECT_TRUE(EntryShows(2, "text_limit"));
  EXPECT_TRUE(EntryShows(2, "img_icon"));
  auto* limit = dynamic_cast<Label*>(Entry(2)->node_t_list["text_limit"].get());
  ASSERT_NE(limit, nullptr);
  // The limitId of 2 appears in the text as the Chinese numeral.
  EXPECT_EQ(limit->getString(), "完成觉醒二解锁");
  EXPECT_EQ(ShownCells(view().GetPersonalRewardGrid()), 2);
  ASSERT_FALSE(net_.sink().Sent<CSPersonalBossReq>().empty());
}

TEST_F(PersonalBossTab, AWaitingBossCannotBeEnteredAndItsTimeRunsDownToZero) {
  OpenPersonal();
  view().OnPersonalBossListSelect(3);
  view().EnterToPersonalScene();
  // Boss 3 still has its second to wait, so the attempt sends nothing and leaves the window open.
  EXPECT_TRUE(Entered().empty());
  EXPECT_TRUE(view().IsOpen());
  Advance(1.01);
  EXPECT_EQ(ctrl_->data->GetPersonalBossRefreshTime(3), 0);
  // Two more ticks after reaching 0 check that the time does not go on to negative values.
  Advance(2.0);
  EXPECT_EQ(ctrl_->data->GetPersonalBossRefreshTime(3), 0) << "stays at 0";
  view().EnterToPersonalScene();
  ASSERT_EQ(Entered().size(), 1u);
  EXPECT_EQ(Entered()[0].fuben_id, kFb3);
  EXPECT_FALSE(view().IsOpen()) << "entering closes the window";
}

TEST_F(PersonalBossTab, WithNoEntriesLeftAFirstEntryShowsItsTipRaisesTheButtonAndEnters) {
  // Equals the table's dayEnterCount, so only an unused first entry can still let the role in.
  ctrl_->data->personalBossEnterCount = 1;
  ctrl_->data->personalFirstEnterInfo = {0, 1, 1};
  OpenPersonal();
  Node* tip = view().GetWidget("text_first_tips");
  Node* go = view().GetWidget("btn_goto");
  ASSERT_TRUE(tip && go);
  EXPECT_TRUE(tip->isVisible());
  // The button sits 12 units higher while the tip shows, at 131 instead of 119, and drops back
  // when a boss without a first entry is selected.
  EXPECT_EQ(go->getPosition(), Vec2(745, 131));
  view().OnPersonalBossListSelect(3);
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(go->getPosition(), Vec2(745, 119));
  view().OnPersonalBossListSelect(1);
  // Boss 1 is entered although the daily count is spent, because its first entry is unused.
  view().EnterToPersonalScene();
  ASSERT_EQ(Entered().size(), 1u);
  EXPECT_EQ(Entered()[0].fuben_id, kFb1);
}

// 125 s is 2 minutes and 5 seconds. Without the flag the seconds are cut off rather than rounded,
// and a negative time is shown as zero.
TEST(WorldBossTime, MinuteTexts) {
  EXPECT_EQ(TimeUtil::FormatMinStr(125, true), "2分5秒");
  EXPECT_EQ(TimeUtil::FormatMinStr(125), "2分");
  EXPECT_EQ(TimeUtil::FormatMinStr(-3, true), "0分0秒");
}

}  // namespace
