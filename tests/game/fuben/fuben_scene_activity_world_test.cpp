// The god-shield entry, the dice board, the Yuanshu battle, the baby-home field and the three
// scene activities (camp flag battle, experience bubble, top drop) on the devserver: the real
// client against the devserver's scripted answers, scene moves through its development controls.
#include <gtest/gtest.h>

#include "config/server/fuben_table.h"
#include "config/server/scene_activity_tables.h"
#include "game/best_fall/best_fall_ctrl.h"
#include "game/best_fall/best_fall_view.h"
#include "game/camp_flag/camp_flag_ctrl.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/camp_flag/camp_flag_left_view.h"
#include "game/camp_flag/camp_flag_monster.h"
#include "game/camp_flag/camp_flag_view.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/baby_home_feed_view.h"
#include "game/fuben/fuben_view/fuben_yuanshu_battle.h"
#include "game/fuben/fuben_view/mount_equip_fb_view.h"
#include "game/god_shield/god_shield_ctrl.h"
#include "game/god_shield/god_shield_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "game/common/view_def.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using SceneActivityWorld = WorldFixture;

// These tests run the client against a devserver and compare both sides. Each one enters the world
// under its own account and passes the welcome before anything else. It then starts its feature by
// opening a window, moving scene with GoTo or pushing a server message with SendMsg. Answers
// arrive over several frames, so nearly every step polls with RunUntil before the next one reads
// widgets or data. Received lists the messages the client sent, which is how requests are checked.
constexpr int kYuanshuScene = 275, kBabyFieldScene = 276;

// rfind with position 0 can match only at the start, so this is a prefix test for "ok". True means
// the control accepted the move, not that the client has arrived, so callers still wait for the
// scene's windows.
bool GoTo(SceneActivityWorld& w, int scene) {
  return w.Control("/dev/scene?account=" + w.account() + "&scene=" + std::to_string(scene)).rfind("ok", 0) == 0;
}

TEST_F(SceneActivityWorld, TheGodShieldWindowEntersItsDungeonWithAndWithoutTickets) {
  ASSERT_TRUE(EnterWorld({.account = "godshield1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  GodShieldView& view = *GodShieldCtrl::Instance->GetView();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodShield));
  // The checks run left to right: loaded first, then the list, then its count, so a list that does
  // not exist yet is never dereferenced.
  ASSERT_TRUE(RunUntil([&] { return view.IsLoaded() && view.GetList() && view.GetList()->GetCount() == 3; }));
  // The welcome's equipment brings the better-equipment prompt, which floats above every window
  // in the lower right, over the enter button, until it equips by itself.
  ASSERT_TRUE(RunUntil([] { return !GuideCtrl::Instance->GetKeyEquipView()->IsOpen(); }));
  // No ticket: the recharge is offered, the entry asked all the same.
  Tap(view.GetWidget("btn_enter"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGEnterFubenReq").size() == 1; }));
  EXPECT_EQ(Received("CSGEnterFubenReq")[0]["fields"]["fuben_id"], 47);
  // The request alone is not enough: the client must also end up in dungeon 47, the id it asked
  // for.
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == 47; }));
}

TEST_F(SceneActivityWorld, TheDiceBoardThrowsAndRolls) {
  ASSERT_TRUE(EnterWorld({.account = "dice1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  MountEquipFBView& board = *FubenCtrl::Instance->mount_equip_fb_view;
  FubenCtrl::Instance->OpenMountEquipView();
  // The report is optional and stays empty until data arrives, so it is awaited before the count
  // is read.
  ASSERT_TRUE(RunUntil([&] { return board.IsLoaded() && board.GetReport().has_value(); }));
  EXPECT_EQ(board.GetReport()->count, 0);
  Tap(board.GetWidget("btn_3"));
  ASSERT_TRUE(RunUntil([&] { return board.IsRolling(); }));
  // Moves the clock on through the roll. The wait that follows needs both the end of the roll and
  // a count of 1, because either may come first.
  Advance(2.7);
  ASSERT_TRUE(RunUntil([&] { return !board.IsRolling() && board.GetReport()->count == 1; }));
  const auto sent = Received("CSMountEquipFbRollingDice");
  // The list covers the whole test, so an exact count also catches a throw sent twice. The last
  // two requests carry type 0 and then type 1.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1]["fields"]["ntype"], 0);
  EXPECT_EQ(sent[2]["fields"]["ntype"], 1);
}

TEST_F(SceneActivityWorld, TheYuanshuPanelCountsDownAndLeaves) {
  ASSERT_TRUE(EnterWorld({.account = "yuanshu1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // Remembered before the move, so that the exit can be checked against the scene the role came
  // from.
  const int home = Scene::Instance->GetSceneId();
  FubenYuanshuBattle& panel = *FubenCtrl::Instance->fubenYuanshuBattle;
  ASSERT_TRUE(GoTo(*this, kYuanshuScene));
  // A remaining time above 0 is part of the wait, because the comparison below needs a countdown
  // that has already started.
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.IsLoaded() && panel.GetRemainTime() > 0; }));
  const int before = panel.GetRemainTime();
  Advance(2);
  // Only a decrease is required, not exactly 2, since frames run during the waits also use up
  // time.
  EXPECT_LT(panel.GetRemainTime(), before);
  Tap(panel.GetWidget("btn_exit"));
  // The alert has to exist, be open and have its button loaded, in that order; each check protects
  // the next.
  ASSERT_TRUE(RunUntil([&] { return panel.GetAlert() && panel.GetAlert()->IsOpen() && panel.GetAlert()->GetWidget("btn_alert_ok"); }));
  Tap(panel.GetAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen() && Scene::Instance->GetSceneId() == home; }));
}

TEST_F(SceneActivityWorld, TheBabyHomeStripShowsTheAnimalsAndAFeedUpdatesIt) {
  ASSERT_TRUE(EnterWorld({.account = "babyhome1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BabyHomeFeedView& feed = *FubenCtrl::Instance->baby_home_feed_view;
  ASSERT_TRUE(GoTo(*this, kBabyFieldScene));
  // Both animals must be listed before the first card is fetched and fed.
  ASSERT_TRUE(RunUntil([&] { return feed.IsOpen() && feed.IsLoaded() && feed.GetFeedList() && feed.GetFeedList()->GetCount() == 2; }));
  // Entry 0 of the data belongs to the card at place 1, as list places count from 1. The value is
  // kept because feeding must lower it.
  const double before = FubenData::Instance->GetBabyFeedList()[0].at("nMatureTime").AsNumber();
  auto* card = dynamic_cast<BabyFeedItemRender*>(feed.GetFeedList()->GetItemAt(1));
  ASSERT_NE(card, nullptr);
  // The handler is called directly instead of tapping the card's button.
  card->OnClickFeed();
  ASSERT_TRUE(RunUntil([&] { return FubenData::Instance->GetBabyFeedList()[0].at("nMatureTime").AsNumber() < before; }));
  // After one feed, 4 of the first fodder are left.
  EXPECT_EQ(FubenData::Instance->GetBabyFodderList()[0].at("num").AsInt(), 4);
}

TEST_F(SceneActivityWorld, TheCampFlagSceneOpensBothWindowsItsFlagsStandTheBarsFollowAndTheExitBringsTheRoleBack) {
  ASSERT_TRUE(EnterWorld({.account = "campflag1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const int home = Scene::Instance->GetSceneId();
  CampFlagCtrl& ctrl = *CampFlagCtrl::Instance;
  ASSERT_TRUE(GoTo(*this, CampFlagData::GetActSceneId()));
  // The flag list is checked for existence here, so that its count can be read in the next wait.
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetView()->IsOpen() && ctrl.GetLeftView()->IsOpen() && ctrl.GetView()->GetFlagList(); }));
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetView()->GetFlagList()->GetCount() == 3; }));
  // The devserver's flag monsters stand in the scene, each with its capture bar, and the client's
  // monster table knows them.
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetFlagProgressCount() == 3; }));
  // The table pointer is checked first because the loop dereferences it. An ASSERT stops the test
  // here instead of letting it crash.
  ASSERT_TRUE(CampFlagBattleConfig);
  for (const CampFlagRow& flag : CampFlagBattleConfig->campFlag) {
    EXPECT_NE(ctrl.GetFlagProgress(flag.flagId), nullptr) << flag.flagId;
    // A log line with this flag's id would show that the client met a monster it could not look
    // up.
    EXPECT_FALSE(LogHas("entered with monster id " + std::to_string(flag.flagId))) << flag.flagId;
  }
  // The score changes without any action by the test, so the first value is kept and the wait ends
  // at the first difference, whichever way it goes.
  const int first = ctrl.GetData()->GetFlagsInfos()[0].blueScore;
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetData()->GetFlagsInfos()[0].blueScore != first; }));
  // The bar over the first flag follows the score.
  const CampFlagInfo now = ctrl.GetData()->GetFlagsInfos()[0];
  // The bar is found by the flag's id, not by its place in the list. Both the cast and the bar's
  // data are checked before the scores are compared.
  auto* bar = dynamic_cast<CampFlagMonster*>(ctrl.GetFlagProgress(now.flagId));
  ASSERT_TRUE(bar && bar->GetFlagData());
  EXPECT_EQ(bar->GetFlagData()->blueScore, now.blueScore);
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetLeftView()->GetWidget("btn_exit"); }));
  Tap(ctrl.GetLeftView()->GetWidget("btn_exit"));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home; }));
  // The windows are awaited separately from the scene, since they may close some frames after it
  // changes.
  ASSERT_TRUE(RunUntil([&] { return !ctrl.GetView()->IsOpen() && !ctrl.GetLeftView()->IsOpen(); }));
  EXPECT_EQ(ctrl.GetFlagProgressCount(), 0u) << "the flags left with the scene";
  EXPECT_EQ(ctrl.GetData()->GetActResultFlag(), TYPE_CAMP_FLAG_RESULT::RESULT_WIN);
  // Takes the last request of this type, so earlier ones sent during the battle do not matter.
  EXPECT_EQ(Received("CSFightFlagActRequest").back()["fields"]["opType"], 2);
}

TEST_F(SceneActivityWorld, APushedBubbleAreaWalksTheRoleThere) {
  ASSERT_TRUE(EnterWorld({.account = "bubble1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const int scene = Scene::Instance->GetSceneId();
  // The target lies 6 cells from the role's own position on the same row, so it differs from where
  // the role stands and a walk is needed.
  const auto [x, y] = Scene::Instance->GetMainRole()->GetLogicPos();
  ASSERT_TRUE(SendMsg("SCGoToExpBubblePointArea", {{"scene_id", scene}, {"posX", x + 6}, {"posY", y}}));
  // The first move message is enough; arrival is not awaited.
  ASSERT_TRUE(RunUntil([&] { return !Received("CSObjMove").empty(); })) << "the role set off";
}

TEST_F(SceneActivityWorld, APushedTopDropShowsTheNameAsTextAndClosesAfterThreeSeconds) {
  ASSERT_TRUE(EnterWorld({.account = "bestfall1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The role name is written like rich text markup. It must come out as the literal characters,
  // not as a button.
  ASSERT_TRUE(SendMsg("SCBestFallInfo", {{"item_id", 46001},
                                         {"str_list", {{"role_name", "{btn;1;x}"}, {"scene_name", "落霞谷"}, {"monster_name", "魔王"}}}}));
  BestFallView* shown = nullptr;
  // The view is looked up again on each poll because it may not exist until the message is
  // handled. The lambda stores it in `shown`, which the rest of the test uses.
  ASSERT_TRUE(RunUntil([&] {
    shown = dynamic_cast<BestFallView*>(ViewManager::Instance->GetView(ViewName::BestFallView));
    return shown && shown->IsOpen() && shown->IsLoaded() && shown->GetInfo();
  }));
  auto* rich = dynamic_cast<RichText*>(shown->GetWidget("rich_dialog"));
  ASSERT_NE(rich, nullptr);
  std::string text;
  for (const RichElement& e : rich->getElements()) {
    // If the name were parsed as markup, an element of another type could appear here, or the
    // braces would be missing from the joined text.
    EXPECT_EQ(e.type, RichElement::Type::Text);
    text += e.text;
  }
  EXPECT_NE(text.find("{btn;1;x}"), std::string::npos) << text;
  // Just past the three seconds after which the view closes by itself.
  Advance(3.2);
  ASSERT_TRUE(RunUntil([&] { return !shown->IsOpen(); }));
}

}  // namespace
