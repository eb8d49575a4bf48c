// Death and revive: what a fall of the main role's HP opens in each situation, the dialog's
// kinds, its cost line and button rule, the countdown, and the revive that closes it.
#include <gtest/gtest.h>

#include "config/server/fuben_activity_tables.h"

#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "game/activity/activity_data.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/cross_msg.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "support/cross_arena.h"

namespace {

// Plays out deaths of the main role and reads back what the revive dialog shows and what requests
// leave for the server. The fixture fills the config tables, builds the models and creates the
// dialog's controller last; a helper then injects the death notice, drops HP to 0 and runs frames
// so the dialog can load. The scene ids here are the keys put into those tables, so entering one
// picks the situation under test. Gold, paid count, scene and activity state last through a test,
// so the order of its steps matters, and HP is raised again between most deaths to make the next
// one a real fall.
constexpr int kWarfare = 160, kCampWar = 170, kDemonBoss = 180, kLimit = 188, kArena = 190;

class Fuhuo : public ItemWindowHost {
 protected:
  // The tables are in place before the controllers that depend on them, and the role object exists
  // before its attributes are set. Those come after ctrl_, so the controller starts with a living
  // role.
  Fuhuo() {
    auto relive = std::make_shared<ReliveConfigTable>();
    // Prices by paid count, taken from position 0: count 1 costs 20, count 2 costs 50, and a
    // larger count stays at the last price. The 10 shows while no count has arrived, because a
    // count of 0 means free.
    relive->placeReliveConsumeZs = {10, 20, 50};
    // Two rows without a usable day range come first on purpose: if either matched, the day test
    // would get 9 or 8 instead of the counts for days 1-7 and 8-30.
    relive->placeReliveCount = {{std::nullopt, 9}, {std::vector<int32_t>{}, 8}, {std::vector<int32_t>{1, 7}, 3},
                                {std::vector<int32_t>{8, 30}, 5}};
    ReliveConfig = relive;
    auto global = std::make_shared<GlobalConfigTable>();
    global->ReliveLimitSceneList[kLimit] = true;
    GlobalConfig = global;
    WarfareFieldCfg = std::make_shared<WarfareFieldTable>(WarfareFieldTable{kWarfare});
    // The second value is the price shown in the camp war dialog; 20 turns up in its text as 20元宝.
    CampWarConfig = std::make_shared<CampWarTable>(CampWarTable{kCampWar, 20});
    vo_ = std::make_unique<GameVoManager>();
    scene_ = std::make_unique<Scene>();
    other_ = std::make_unique<OtherData>();
    cross_ = std::make_unique<LoginCrossCtrl>();
    king_ = std::make_unique<CrossKingBattleCtrl>();
    Cross1v1Cfg = std::make_shared<const Cross1v1CfgTable>(ArenaCfg(kArena));
    kill_boss_ = std::make_unique<CrossKillBossCtrl>();
    // The second instance, scene 1170, lies outside the camp war table until a test moves that
    // table onto it, which makes both tables claim one scene.
    DemonBossConfig = std::make_shared<const DemonBossTable>(DemonBossTable{{{kDemonBoss}, {kCampWar + 1000}}});
    activity_ = std::make_unique<ActivityData>();
    overlays_ = std::make_unique<UiInstanceMgr>();
    SceneObjVo role_vo;
    role_vo.obj_id = 5;
    scene_->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, role_vo));
    ctrl_ = std::make_unique<FuhuoCtrl>();
    // Full HP makes the first death a fall from above 0, and 1000 gold covers every price in the
    // list until a test lowers it.
    role().SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 100);
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 1000);
  }
  // The dialog's controller goes first, then the other controllers and models in reverse of their
  // creation, with vo_ last. Most tables are released only after that, so they can still be read
  // while the objects are destroyed. Keep this order when adding a member.
  ~Fuhuo() override {
    ctrl_.reset();
    overlays_.reset();
    activity_.reset();
    kill_boss_.reset();
    king_.reset();
    Cross1v1Cfg.reset();
    cross_.reset();
    other_.reset();
    scene_.reset();
    vo_.reset();
    ReliveConfig.reset();
    GlobalConfig.reset();
    WarfareFieldCfg.reset();
    CampWarConfig.reset();
    DemonBossConfig.reset();
  }

  FuhuoView& view() { return *ctrl_->GetFuhuoView(); }
  void Enter(int scene_id) { scene_->ChangeScene(scene_id, 0, ""); }
  // The server's death notice, then the fall of HP to 0.
  void Die(int seconds = 10, const std::string& killer = "怪物") {
    SCFuhuoAck ack;
    ack.killer_name = killer;
    ack.auto_fuhuo_time = seconds;
    sink().Inject(ack);
    // The notice has to be handled before HP falls, so that the killer's name and the time are
    // known when the dialog opens.
    RunFrames(1);
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 0);
    // Gives the dialog time to open and load its widgets; the tests read them straight after.
    RunFrames(3);
  }
  // Sets the count behind the price: 0 makes the next in-place revive free, and a higher count
  // picks a later price.
  void Paid(int count) {
    SCPlaceReliveConsumeDouble msg;
    msg.place_relive_consume_double = count;
    sink().Inject(msg);
    RunFrames(1);
  }
  Node* W(const char* name) { return view().GetWidget(name); }
  // The name must belong to a loaded Label, since the cast result is used directly; the same holds
  // for Color.
  std::string Text(const char* name) { return dynamic_cast<Label*>(W(name))->getString(); }
  // Drops the alpha so the result compares with the three-part colour constants.
  C3b Color(const char* name) {
    Color4B c = dynamic_cast<Label*>(W(name))->getTextColor();
    return {c.r, c.g, c.b};
  }
  // A widget that does not exist counts as hidden, so a negative check also passes on a misspelt
  // name.
  bool Shown(const char* name) { return W(name) && W(name)->isVisible(); }
  // Joins the text of all rich elements, so the result does not depend on how the line is split
  // into coloured parts; an empty tip gives "".
  std::string Tip() {
    std::string out;
    for (const RichElement& e : dynamic_cast<RichText*>(W("rich_tips"))->getElements()) out += e.text;
    return out;
  }
  // Reading also empties the sink, for messages of every type. Each call therefore reports only
  // the requests since the last clearing, in the order they were sent.
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const CSFuhuoReq& r : sink().Sent<CSFuhuoReq>()) out.push_back(r.fuhuo_type);
    sink().ClearSent();
    return out;
  }
  // Calls the handler directly instead of touching the widget, so it also works for a button whose
  // layout is hidden, as in the scene kinds below.
  void Click(int kind) {
    view().OnClickFuhuoBtn(kind);
    RunFrames(1);
  }

  static constexpr int kHere = REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD;
  static constexpr int kHome = REALIVE_TYPE::REALIVE_TYPE_BACK_HOME;

  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<LoginCrossCtrl> cross_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
  std::unique_ptr<CrossKillBossCtrl> kill_boss_;
  std::unique_ptr<ActivityData> activity_;
  std::unique_ptr<UiInstanceMgr> overlays_;
  std::unique_ptr<FuhuoCtrl> ctrl_;
};

// No death notice is sent here: the fall of HP alone opens the dialog.
TEST_F(Fuhuo, AFallToZeroOpensAndARiseClosesAndClearsThePet) {
  struct Case {
    int64_t from;
    bool opens;
  } cases[] = {{2, true}, {1, true}};  // a fall from exactly 1 HP opens as well
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::CREATURE_HP, c.from);
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 0);
    RunFrames(3);
    EXPECT_EQ(view().IsOpen(), c.opens) << c.from;
    // Set while the role is dead, so only the rise that follows can bring it back to 0.
    scene_->GetMainRole()->SetAttr("pet_obj_id", 42);
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 10);
    RunFrames(1);
    EXPECT_FALSE(view().IsOpen()) << c.from;
    EXPECT_EQ(scene_->GetMainRole()->GetAttr("pet_obj_id"), 0) << c.from;
  }
  // A rise from 0 with the dialog closed still clears the pet.
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 0);
  view().Close();
  RunFrames(1);
  scene_->GetMainRole()->SetAttr("pet_obj_id", 42);
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 10);
  // Checked without running a frame: the pet is cleared during the attribute change itself.
  EXPECT_EQ(scene_->GetMainRole()->GetAttr("pet_obj_id"), 0);
}

// The row without a count has to come first, because a count stays in force for the rows after it.
// In the fourth row 49 gold is one short of 50, which turns the line red but keeps it visible.
TEST_F(Fuhuo, TheCostLineFollowsThePaidCountAndTheGold) {
  struct Case {
    int paid;  // -1: no count message yet
    int64_t gold;
    bool line;
    const char* text;
    bool green;
  } cases[] = {
      {-1, 1000, true, "需要10元宝", true},  // before any count: the first price
      {1, 1000, true, "需要20元宝", true},
      {5, 1000, true, "需要50元宝", true},   // beyond the list: the last price
      {2, 49, true, "需要50元宝", false},
      {0, 0, false, nullptr, false},        // free
  };
  for (const Case& c : cases) {
    if (c.paid >= 0) Paid(c.paid);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    Die();
    ASSERT_TRUE(view().IsLoaded()) << c.paid;
    EXPECT_EQ(Shown("layout_need_yuanbao"), c.line) << c.paid;
    EXPECT_FALSE(Shown("txt_desc"));
    if (c.line) {
      EXPECT_EQ(Text("txt_yuanbao"), c.text) << c.paid;
      EXPECT_EQ(Color("txt_yuanbao"), c.green ? COLOR3B.COLOR_1CF21C : COLOR3B.COLOR_FF3934) << c.paid;
    }
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
    RunFrames(1);
  }
}

// With no gold at all the in-place request still goes out. Both buttons are shown, so the left one
// sits at x 98; when the right one is hidden it moves to 168.
TEST_F(Fuhuo, AFreeReviveShowsItsCountAndSkipsTheGoldCheck) {
  Paid(0);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
  Die();
  EXPECT_TRUE(Shown("lab_free_count"));
  EXPECT_EQ(Text("lab_free_count"), "免费次数：1");
  EXPECT_EQ(Text("lab_free_fuohuo"), "免费复活");
  EXPECT_TRUE(Shown("layout_right_fuhuo"));
  EXPECT_EQ(W("layout_left_fuhuo")->getPosition(), (Vec2{98, 68}));
  Click(kHere);
  EXPECT_EQ(Sent(), std::vector<int>{kHere});
}

TEST_F(Fuhuo, ShortOfGoldTheInPlaceButtonSaysSoAndTheOtherStillSends) {
  Paid(1);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5);
  Die();
  // Throws away earlier hints, so the single hint counted below comes from the click.
  TakeHints();
  Click(kHere);
  EXPECT_TRUE(Sent().empty());
  auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "元宝不足");
  EXPECT_TRUE(view().IsOpen());
  Click(kHome);
  EXPECT_EQ(Sent(), std::vector<int>{kHome});
  // A bag change of the revive item or of the whole list redraws the line with the new gold.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  ItemData::Instance->NoticeItemChange(ITEM_CHANGE_TYPE::LIST);
  RunFrames(3);
  EXPECT_EQ(Color("txt_yuanbao"), COLOR3B.COLOR_1CF21C);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5);
  ItemData::Instance->NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, FuhuoView::FUHUO_ITEM);
  RunFrames(3);
  EXPECT_EQ(Color("txt_yuanbao"), COLOR3B.COLOR_FF3934);
}

// Both buttons are pressed in every scene, although the right one is hidden, to pin down which
// request each handler sends: only the camp war keeps the two apart.
TEST_F(Fuhuo, TheSceneChoosesTheKind) {
  struct Case {
    int scene;
    FuhuoViewType kind;
    std::vector<int> sent;  // in-place button, then the revive-point button
    const char* right_text;
  } cases[] = {
      {kWarfare, FuhuoViewType::WarfareFuhuo, {kHere, kHere}, "免费次数：0"},
      {kCampWar, FuhuoViewType::CampWarFuhuo, {kHere, kHome}, "原地复活需要20元宝"},
      {kDemonBoss, FuhuoViewType::Kftm, {kHere, kHere}, ""},
      {kCampWar + 1000, FuhuoViewType::Kftm, {kHere, kHere}, ""},  // a demon-boss instance wins
  };
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);  // no gold check in any of them
  for (const Case& c : cases) {
    Enter(c.scene);
    // Puts the camp war on the demon boss scene 1170, so both tables match and the expected kind
    // shows which one takes precedence.
    if (c.scene == kCampWar + 1000) CampWarConfig = std::make_shared<CampWarTable>(CampWarTable{kCampWar + 1000, 20});
    Die();
    EXPECT_EQ(view().fuhuo_type, c.kind) << c.scene;
    EXPECT_FALSE(Shown("layout_right_fuhuo")) << c.scene;
    EXPECT_FALSE(Shown("layout_need_yuanbao")) << c.scene;
    EXPECT_EQ(W("layout_left_fuhuo")->getPosition(), (Vec2{168, 68})) << c.scene;
    EXPECT_EQ(Text("lab_free_count"), c.right_text) << c.scene;
    Click(kHere);
    Click(kHome);
    EXPECT_EQ(Sent(), c.sent) << c.scene;
    role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
    RunFrames(1);
  }
  Enter(kCampWar);
  // The loop's last row moved the camp war to scene 1170, so it is put back before this death.
  // Changing it after entering the scene is enough, as the death comes later.
  CampWarConfig = std::make_shared<CampWarTable>(CampWarTable{kCampWar, 20});
  Die();
  EXPECT_EQ(Color("lab_free_count"), COLOR3B.COLOR_FF3934);
  EXPECT_TRUE(Shown("lab_free_count"));
  Enter(kDemonBoss);
  Die();
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_fuhuodian"))->getTitleText(), "复活");
}

TEST_F(Fuhuo, TheCampBattleShowsItsOwnCountdown) {
  // The camp battle is activity 10; the double-experience activity (5) keeps the revive window.
  ASSERT_EQ(DAILY_ACTIVITY_TYPE::ZHEN_YING, 10);
  activity_->SetActData(MsgActData{.act_id = DAILY_ACTIVITY_TYPE::SHUANG_BEI});
  Die();
  EXPECT_TRUE(view().IsOpen());
  EXPECT_FALSE(overlays_->HasCountdownView(ActivityData::kZhenyingMiddle));
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);  // risen again
  RunFrames(2);
  EXPECT_FALSE(view().IsOpen());
  activity_->InitGuideData(DAILY_ACTIVITY_TYPE::SHUANG_BEI);
  activity_->SetActData(MsgActData{.act_id = DAILY_ACTIVITY_TYPE::ZHEN_YING});
  Die();
  EXPECT_FALSE(view().IsOpen());
  EXPECT_TRUE(overlays_->HasCountdownView(ActivityData::kZhenyingMiddle));
  EXPECT_TRUE(Sent().empty());
  // Just past the delay, the request to revive at home goes out with no click; the check before it
  // shows that nothing was sent earlier.
  Step(ActivityData::kReviveDelay + 0.1);
  EXPECT_EQ(Sent(), std::vector<int>{kHome});
}

TEST_F(Fuhuo, TheCrossServerArenaShowsNothingAndAMatchIsCancelledFirst) {
  vo_->GetUserVo().plat_server_id = 10001;
  // Stays set through both deaths: the one in the arena must leave the match alone, and the one in
  // an ordinary scene must send a single cancel and still open the dialog.
  king_->is_matching = true;
  LoadScene(kArena);
  Die();
  EXPECT_FALSE(view().IsOpen());
  EXPECT_TRUE(sink().Sent<CSCrossKingBattleReq>().empty());
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  LoadScene(1);
  Die();
  auto cancels = sink().Sent<CSCrossKingBattleReq>();
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0].opType, CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME);
  EXPECT_TRUE(view().IsOpen());
}

TEST_F(Fuhuo, TheTipCountsDownToZeroAndStays) {
  Die(10, "<b>{r;1;x}</b>");
  EXPECT_EQ(Tip(), "你被<b>{r;1;x}</b>击败了，10秒后自动复活");  // the markup shows as text
  for (int left : {9, 8}) {
    Step(1);
    EXPECT_EQ(Tip(), "你被<b>{r;1;x}</b>击败了，" + std::to_string(left) + "秒后自动复活");
  }
  // Two seconds of the ten are gone, so eight more steps reach 0; the three after that show that
  // the time does not go negative.
  for (int i = 0; i < 8; ++i) Step(1);
  EXPECT_EQ(view().auto_fuhuo_time, 0);
  for (int i = 0; i < 3; ++i) Step(1);
  EXPECT_EQ(Tip(), "你被<b>{r;1;x}</b>击败了，0秒后自动复活");
  EXPECT_EQ(view().auto_fuhuo_time, 0);
}

TEST_F(Fuhuo, ALimitSceneTipDoesNotCountAndNoTimeDrawsNoTip) {
  Die(0, "甲");
  EXPECT_EQ(Tip(), "");
  // 0 means that no countdown timer is running. The limit scene below has none either, although
  // its notice carries 10 seconds, so the time is still 10 after two seconds.
  EXPECT_EQ(view().fuhuo_timer, 0u);
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  Enter(kLimit);
  Die(10, "甲");
  EXPECT_EQ(Tip(), "你被甲击败了");
  EXPECT_EQ(view().fuhuo_timer, 0u);
  Step(2);
  EXPECT_EQ(view().auto_fuhuo_time, 10);
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  Enter(1);
  // A notice without a killer shows an empty name.
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  Die(5, "");
  EXPECT_EQ(Tip(), "你被击败了，5秒后自动复活");
}

TEST_F(Fuhuo, LoginDeadRevivesAtHomeWithoutADialog) {
  role().SetAttr(OBJ_ATTR::CREATURE_HP, 0);
  RunFrames(3);
  // Leaves a dead role with no dialog, the state a login would find; the clearing below drops
  // requests made on the way there.
  view().Close();
  RunFrames(1);
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(3);
  EXPECT_FALSE(view().IsOpen());
  EXPECT_EQ(Sent(), std::vector<int>{kHome});

  // Information before the attributes: the check waits for them, then sends once.
  role().SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(1);
  EXPECT_TRUE(Sent().empty());
  role().SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 100);
  RunFrames(1);
  EXPECT_EQ(Sent(), std::vector<int>{kHome});
  // HP is still 0, but the wait ended with the first request, so a later change of max HP must not
  // send another.
  role().SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 200);
  RunFrames(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Fuhuo, RevivesAllowedByOpenServerDay) {
  constexpr double kDay = 86400, kStart = 1709251200;
  other_->SetOpenServerTime(kStart);
  for (auto [day, count] : {std::pair{1, 3}, {7, 3}, {8, 5}, {30, 5}, {31, 100}}) {
    // Lands 60 seconds into the given day: day 8 is the start plus 7 days and a minute, which
    // falls in the 8-30 row and gives 5. Day 31 matches no row and gives 100.
    TimeService::Instance->SyncServerTime(kStart + (day - 1) * kDay + 60);
    EXPECT_EQ(ctrl_->GetPlaceReliveNum(), count) << day;
  }
}

}  // namespace
