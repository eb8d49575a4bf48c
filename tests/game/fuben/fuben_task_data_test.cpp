// The task tracker's dungeon panes as the dungeon model builds them (personal-boss and material,
// tower-defence and challenge dungeons, the empty dungeon tab), their buttons, the tower-defence
// result check, and the challenge dungeon's corner countdown, centre notice and level results.
#include "fuben_stage_host.h"

#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_view/strength_result_view.h"
#include "game/fuben/fuben_view/tafang_result_view.h"
#include "game/fuben/task_guide_render.h"
#include "game/strenfth_fb/strenfth_fb_ctrl.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace fuben_stage;

// The ids must agree with the tables and the dungeon rows of the fixture below. The row's fbType
// differs for each of them, and each gets its own kind of pane, with kMain standing for a dungeon
// that has none.
constexpr int kMaterial = 21, kPersonal = 31, kTafang = 41, kStrength = 40, kMain = 1;
const char* R = OTHER_TASK_GUIDE::RIGHT;
const char* B = OTHER_TASK_GUIDE::BOTTOM;

// Finds a text by its line field, not by its key in the table, and returns the first match. The
// result "(none)" for a missing line shows up clearly in a failed comparison.
std::string ContentOf(const ViewValue& pane, int line) {
  for (const auto& [k, t] : pane["render_data"]["texts"].Entries())
    if (t["line"].AsInt() == line) return t["content"].AsString();
  return "(none)";
}
// The pointer leads into the pane, so the pane must stay alive and unchanged while it is used.
// Null means there is no such line, which some tests check for.
const ViewValue* LineOf(const ViewValue& pane, int line) {
  for (const auto& [k, t] : pane["render_data"]["texts"].Entries())
    if (t["line"].AsInt() == line) return &t;
  return nullptr;
}

class TaskData : public FubenStage {
 protected:
  // Each dungeon gets one small configuration row. The material row wants 5 kills and offers a
  // double claim for 50, while the personal boss has no double claim. The challenge has two
  // levels: 10 kills for 1 item, then 15 kills for 2.
  TaskData()
      : award_(FubenAwardCfg, std::vector<FubenTaskRow>{{kMaterial, {{0, 46001, 1, 1}}, 5, DoubleConsume{50}}}),
        personal_(GameFubenCfg, GameFubenTable{{{kPersonal, {{0, 46001, 2, 0}}, 1, std::nullopt}}}),
        tafang_(TafangFubenCfg, TafangFubenTable{kTafang, 2000000, 300, 900, {}, {}, {}}),
        challenge_(challenge_fuben_cfg, ChallengeFubenTable{kStrength, 1076, {{10, 1}, {15, 2}}}) {
    FuBen = std::make_shared<const FuBenTable>(FubenRows(
        R"({"1": {"sceneID": 4, "fbType": 1}, "21": {"sceneID": 44, "fbType": 2}, "31": {"sceneID": 8, "fbType": 3},
            "40": {"sceneID": 11, "fbType": 5}, "41": {"sceneID": 12, "fbType": 6}})"));
    // Fixes the server clock, so the times left that the panes work out do not depend on when the
    // test runs.
    TimeService::Instance->SyncServerTime(1'700'000'000);
  }
  // The role is in the dungeon's scene and the dungeon starts.
  void Enter(int fb, int left, LooseMap info = {}) {
    // The scene changes first and the dungeon's start follows, so the data is handled with the
    // role already inside. The frame after it lets the injected message take effect.
    scene_.ChangeScene(kDungeonScene, fb, "副本");
    sink().Inject(SCEnterFubenInit{fb, "副本", left, std::move(info)});
    Step(kFrameSeconds);
  }
  void Kills(int fb, int n) {
    sink().Inject(SCFubenMonsterNum{fb, n});
    Step(kFrameSeconds);
  }
  // Clicks a pane's button through its event.
  static void Click(const ViewValue& pane, const char* name) {
    // The panes are plain data here and no button is drawn, so the stored function is called
    // directly with a null sender. A failed ASSERT leaves only this helper, not the test.
    const GuideButtonFn* fn = pane["render_data"]["btns"][std::string(name)]["event"].AsObject<GuideButtonFn>();
    ASSERT_TRUE(fn && *fn) << name;
    (*fn)(nullptr);
  }
  // Needs a click that has already created the alert. It then waits for the OK button and steps a
  // frame, so the request sent by the answer can be checked at once.
  void AnswerOk() {
    Alert* a = data().GetTaskAlert();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }, 5));
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
    Step(kFrameSeconds);
  }
  ScopedTable<TableGlobal<std::vector<FubenTaskRow>>, std::vector<FubenTaskRow>> award_;
  ScopedTable<TableGlobal<GameFubenTable>, GameFubenTable> personal_;
  ScopedTable<TableGlobal<TafangFubenTable>, TafangFubenTable> tafang_;
  ScopedTable<TableGlobal<ChallengeFubenTable>, ChallengeFubenTable> challenge_;
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
  std::unique_ptr<StrenfthFbCtrl> strength_ = std::make_unique<StrenfthFbCtrl>();
};

TEST_F(TaskData, OutsideDungeonsNothingAndADungeonWithoutPanesOnlyItsTab) {
  // Before any dungeon is entered the result has no entries at all, not even a tab.
  EXPECT_TRUE(data().GetTaskData().Entries().empty());
  Enter(kMain, 600);
  ViewValue d = data().GetTaskData();
  EXPECT_EQ(d.Entries().size(), 1u);
  EXPECT_EQ(d[R]["btn_path"].AsString(), "task_btn_fuben");
  // The name is the text "null", not an empty value, and stands for a tab without a pane.
  EXPECT_EQ(d[R]["guide_name"].AsString(), "null");
  EXPECT_FALSE(d[R].Has("render_data"));
  // A material dungeon whose configuration row is missing shows the same tab.
  FubenAwardCfg = std::make_shared<const std::vector<FubenTaskRow>>();
  // Clears what the first dungeon left behind, so the second entry is judged by its missing row
  // alone.
  data().InitFubenInfo();
  Enter(kMaterial, 600);
  EXPECT_EQ(data().GetTaskData()[R]["guide_name"].AsString(), "null");
}

TEST_F(TaskData, MaterialPaneCountsToItsTargetAndLeavesOnConfirmation) {
  Enter(kMaterial, 600);
  ViewValue d = data().GetTaskData();
  EXPECT_EQ(d[R]["guide_name"].AsString(), "fb_personal_boss");
  EXPECT_EQ(d[B]["guide_name"].AsString(), "fb_personal_boss");
  // Below the target the count is white (ffffff); at 5/5 it turns green (1eff00).
  EXPECT_EQ(ContentOf(d[R], 6), "击杀怪物：{wordcolor;ffffff;0/5}");
  const ViewValue* time = LineOf(d[R], 1);
  ASSERT_NE(time, nullptr);
  // The text keeps its %s: the seconds travel separately in the timer field, so the line can count
  // down without a new pane.
  EXPECT_EQ((*time)["content"].AsString(), "剩余时间：{wordcolor;ff2828;%s}");
  EXPECT_NEAR((*time)["timer"].AsNumber(), 600, 0.01);
  // The typed index selects an integer key, and these lists count from 1.
  EXPECT_EQ(d[R]["render_data"]["items"][int64_t{1}]["id"].AsInt(), 46001);
  Kills(kMaterial, 5);
  EXPECT_EQ(ContentOf(data().GetTaskData()[R], 6), "击杀怪物：{wordcolor;1eff00;5/5}");
  // Leaving asks first; the answer sends the exit request.
  Click(data().GetTaskData()[B], "out_fuben");
  EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty());
  AnswerOk();
  ASSERT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>()[0].fuben_id, kMaterial);
}

TEST_F(TaskData, AFinishedDungeonOffersItsClaims) {
  struct Case {
    const char* what;
    int fb;
    bool with_double;
  };
  for (const Case& k : {Case{"material with a double claim", kMaterial, true}, Case{"personal boss without", kPersonal, false}}) {
    SCOPED_TRACE(k.what);
    // Both cases share one fixture, so the finish of the first must be wiped before the second
    // dungeon starts.
    data().InitFubenInfo();
    Enter(k.fb, 600);
    // The flag is set by hand in place of a finish message; the next GetTaskData builds the
    // finished form, with claim buttons in place of the leave button.
    data().is_finish = true;
    ViewValue d = data().GetTaskData();
    const ViewValue& btns = d[B]["render_data"]["btns"];
    EXPECT_FALSE(btns.Has("out_fuben"));
    EXPECT_EQ(LineOf(d[R], 1), nullptr) << "no time line once finished";
    ASSERT_TRUE(btns.Has("rec_normal"));
    // Reading a button that is not there gives a nil value, so the same check covers both cases.
    EXPECT_EQ(btns["rec_double"].IsNil(), !k.with_double);
    if (k.with_double) {
      EXPECT_EQ(btns["rec_normal"]["x"].AsNumber(), 62);
      // The two buttons sit at mirrored places in a width of 245: the normal one at 62, the double
      // one at 183. A lone button carries no x at all, as the other case checks.
      EXPECT_EQ(btns["rec_double"]["x"].AsNumber(), 245 - 62);
      EXPECT_FALSE(btns["rec_double"]["effect"].IsNil());
      sink().ClearSent();
      Click(d[B], "rec_double");
      // The 50 comes from the double claim in the material row. The double claim costs something
      // and so asks first.
      EXPECT_EQ(data().GetTaskAlert()->GetLableString(), "是否花费50元宝领取双倍奖励？");
      AnswerOk();
      ASSERT_EQ(sink().Sent<CSRecMaterialFubenReward>().size(), 1u);
      EXPECT_EQ(sink().Sent<CSRecMaterialFubenReward>()[0].reward_type, 2);
      // The normal claim sends type 1 straight from the click; no answer is given between the
      // click and the check.
      Click(d[B], "rec_normal");
      EXPECT_EQ(sink().Sent<CSRecMaterialFubenReward>().back().reward_type, 1);
    } else {
      EXPECT_TRUE(btns["rec_normal"]["x"].IsNil());
    }
  }
}

TEST_F(TaskData, TowerDefenceIsNotOpenUntilItsClockRuns) {
  // A time left of zero means the clock has not been started, so the state line says not open and
  // there is no time line.
  Enter(kTafang, 0, {{"cumulative_exp", LooseValue(0)}});
  ViewValue d = data().GetTaskData();
  EXPECT_EQ(d[R]["guide_name"].AsString(), "fb_tafang");
  EXPECT_FALSE(d.Has(B));
  // The experience still to earn is the table's total less what was gained, here 2000000 - 0.
  EXPECT_EQ(ContentOf(d[R], 3), "未获经验：2000000");
  EXPECT_EQ(ContentOf(d[R], 4), "已获经验：0");
  EXPECT_EQ(ContentOf(d[R], 5), "通关经验：2000000");
  EXPECT_EQ(ContentOf(d[R], 6), "副本状态：{wordcolor;1eff00;未开启}");
  EXPECT_EQ(LineOf(d[R], 2), nullptr);
  // Seconds later it still has not started: no negative clock.
  Advance(3);
  EXPECT_EQ(ContentOf(data().GetTaskData()[R], 6), "副本状态：{wordcolor;1eff00;未开启}");
  // The same dungeon starts again, now with 900 seconds, and the state changes to running. The
  // earlier pane is out of date, so it is fetched anew.
  Enter(kTafang, 900, {{"cumulative_exp", LooseValue(1500)}});
  d = data().GetTaskData();
  EXPECT_EQ(ContentOf(d[R], 6), "副本状态：{wordcolor;ff2828;进行中}");
  EXPECT_EQ(ContentOf(d[R], 4), "已获经验：1500");
  ASSERT_NE(LineOf(d[R], 2), nullptr);
  EXPECT_NEAR((*LineOf(d[R], 2))["timer"].AsNumber(), 900, 0.01);
}

TEST_F(TaskData, TowerDefenceResultOneSecondAfterTheFinishOnlyInItsScene) {
  Enter(kTafang, 900, {{"cumulative_exp", LooseValue(1500)}});
  data().is_finish = true;
  // The call matters for its side effect: building the pane uses up the finish flag and sets the
  // delayed check going.
  data().GetTaskData();
  EXPECT_FALSE(data().is_finish);
  EXPECT_TRUE(data().IsTafangCheckPending());
  Advance(0.6);
  // A second finish replaces the waiting check.
  data().is_finish = true;
  data().GetTaskData();
  // By now 1.2 s have passed since the first finish, whose own check would have come at 1.0 s. The
  // second finish came at 0.6 s, so the result is due at 1.6 s and the next step, to 1.8 s, passes
  // it.
  Advance(0.6);
  // The window may not even have been created yet, so the pointer is tested before IsOpen.
  EXPECT_FALSE(fuben_->tafang_result_view && fuben_->tafang_result_view->IsOpen());
  Advance(0.6);
  ASSERT_TRUE(fuben_->tafang_result_view);
  EXPECT_TRUE(fuben_->tafang_result_view->IsOpen());
  ASSERT_TRUE(fuben_->tafang_result_view->GetData());
  EXPECT_EQ(fuben_->tafang_result_view->GetData()->param_1, 1500);
  // The second value is what was missed: 2000000 - 1500 = 1998500.
  EXPECT_EQ(fuben_->tafang_result_view->GetData()->param_2, 2000000 - 1500);
  fuben_->tafang_result_view->Close();
  // Out of the scene by then: no dialog.
  data().is_finish = true;
  data().GetTaskData();
  // Only the scene changes, with no exit message. The check looks at the scene when it fires, not
  // when it was set.
  scene_.ChangeScene(kHome, 0, "城");
  Advance(1.2);
  EXPECT_FALSE(fuben_->tafang_result_view->IsOpen());
}

// Gives the image path of the leading digit, or an empty string if the countdown, its view or its
// digits are missing. The path tells which digit set is in use.
std::string FirstDigitImage(const char* name) {
  NumberBar* digits = UiInstanceMgr::Instance->GetCountdownDigits(name);
  if (!digits || !digits->GetView() || digits->GetView()->getChildren().empty()) return {};
  auto* s = dynamic_cast<Sprite*>(digits->GetView()->getChildren().front().get());
  return s ? s->getTexturePath() : std::string();
}

TEST_F(TaskData, ChallengeCornerCountdownChangesDigitsAtTen) {
  Enter(kStrength, 15, {{"Level", LooseValue(1)}, {"left_award_num", LooseValue(0)}});
  ASSERT_TRUE(overlays_->HasCountdownView(FubenData::kCornerCountdown));
  EXPECT_EQ(overlays_->GetCountdownLeft(FubenData::kCornerCountdown), 15);
  // The leading digit of 15, 11 and 10 is 1 each time, so between these checks only the set's
  // number in the path can change: 100 above ten, 101 at ten.
  EXPECT_EQ(FirstDigitImage(FubenData::kCornerCountdown), "res/xui/scene/fb_num_100_1.png");
  // The extra 0.05 s carries the clock clearly past the fourth second, so 15 - 4 = 11 does not
  // hang on rounding. One more second gives 10.
  Advance(4.05);
  EXPECT_EQ(overlays_->GetCountdownLeft(FubenData::kCornerCountdown), 11);
  EXPECT_EQ(FirstDigitImage(FubenData::kCornerCountdown), "res/xui/scene/fb_num_100_1.png");
  Advance(1);
  EXPECT_EQ(overlays_->GetCountdownLeft(FubenData::kCornerCountdown), 10);
  EXPECT_EQ(FirstDigitImage(FubenData::kCornerCountdown), "res/xui/scene/fb_num_101_1.png");
  // Leaving the dungeon takes the countdown away.
  sink().Inject(SCFuBenExit{});
  Step(kFrameSeconds);
  EXPECT_FALSE(overlays_->HasCountdownView(FubenData::kCornerCountdown));
}

TEST_F(TaskData, ChallengePaneShowsTheLevelItsKillsAndTheRewardSoFar) {
  // Level 2 takes the table's second row, 15 kills for 2 items, and one item has been won before.
  // The first item entry shows this level's reward, the second the total so far.
  Enter(kStrength, 300, {{"Level", LooseValue(2)}, {"left_award_num", LooseValue(1)}});
  ViewValue d = data().GetTaskData();
  EXPECT_EQ(d[R]["guide_name"].AsString(), "fb_strength");
  EXPECT_EQ(ContentOf(d[R], 6), "击杀怪物：{wordcolor;ffffff;0/15}");
  EXPECT_EQ(ContentOf(d[R], 7), "当前关数：2");
  const ViewValue& items = d[R]["render_data"]["items"];
  EXPECT_EQ(items[int64_t{1}]["count"].AsInt(), 2);
  EXPECT_EQ(items[int64_t{1}]["bind"].AsInt(), 1);
  EXPECT_EQ(items[int64_t{1}]["item_desc_format"].AsString(), "{wordcolor;ffff00;本关奖励}{wordcolor;00ff00;x 2}");
  EXPECT_EQ(items[int64_t{2}]["count"].AsInt(), 1);
  ASSERT_TRUE(data().total_award_data);
  // The total starts at the 1 already won. Once the level's 15 kills are done its 2 items are
  // added, giving the 3 checked further down.
  EXPECT_EQ(data().total_award_data->num, 1);
  EXPECT_EQ(data().total_award_data->item_id, 1076);
  // The level's kills done: green, and the level's items join the total.
  Kills(kStrength, 15);
  d = data().GetTaskData();
  EXPECT_EQ(ContentOf(d[R], 6), "击杀怪物：{wordcolor;1eff00;15/15}");
  EXPECT_EQ(d[R]["render_data"]["items"][int64_t{2}]["count"].AsInt(), 3);
  EXPECT_EQ(data().total_award_data->num, 3);
  // The rules button and the confirmed leave.
  Click(d[R], "tips");
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "挑战副本说明");
  Click(d[B], "out_fuben");
  AnswerOk();
  ASSERT_EQ(sink().Sent<CSBraveMakingBreakthroughReq>().size(), 1u);
  // The challenge dungeon leaves through its own request with op 3, unlike the material dungeon,
  // which sends CSExitFubenAsk.
  EXPECT_EQ(sink().Sent<CSBraveMakingBreakthroughReq>()[0].op, 3);
  // A level beyond the table: only the tab.
  Enter(kStrength, 300, {{"Level", LooseValue(3)}});
  // The table has two rows, so level 3 finds none and the pane falls back to the bare tab.
  EXPECT_EQ(data().GetTaskData()[R]["guide_name"].AsString(), "null");
}

// Sends each of four results in turn. A single level won shows its notice and stays in the
// dungeon; the other three also open the result window and leave after five seconds.
TEST_F(TaskData, LevelResultsShowTheCentreNoticeAndFinalOnesLeave) {
  struct Case {
    int result;
    const char* word;
    // How far the digits stand from the middle of the frame, to leave room beside the word image.
    float dx;
    bool leaves;
    int levels;
  };
  const Case cases[] = {{STRENFTH_FB_STATE::ONE_SUCCESS, "fb_success_word_5", 0, false, 1},
                        {STRENFTH_FB_STATE::ALL_SUCCESS, "fb_success_word_4", 55, true, 1},
                        {STRENFTH_FB_STATE::DEATH_FAIL, "fb_fail_word_3", 55, true, 0},
                        {STRENFTH_FB_STATE::OVERTIME_FAIL, "fb_fail_word_3", 55, true, 0}};
  for (const Case& k : cases) {
    // The two failures share one word image, so the result number is added to tell them apart in a
    // failure message.
    SCOPED_TRACE(k.word + std::to_string(k.result));
    data().InitFubenInfo();
    Enter(kStrength, 300, {{"Level", LooseValue(1)}, {"left_award_num", LooseValue(0)}});
    data().GetTaskData();
    // Dropped just before the result, so the count at the end of the case covers this result
    // alone.
    sink().ClearSent();
    sink().Inject(SCStrengthFbResult{k.result});
    Step(kFrameSeconds);
    // The corner countdown has to give way to the centre notice; the two are not shown together.
    EXPECT_FALSE(overlays_->HasCountdownView(FubenData::kCornerCountdown));
    ASSERT_TRUE(overlays_->HasCountdownView(FubenData::kMiddleCountdown));
    Node* frame = overlays_->GetCountdownFrame(FubenData::kMiddleCountdown);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dynamic_cast<Sprite*>(frame)->getTexturePath(), ResPath::GetScene("fb_bg_101"));
    bool word = false;
    // The word is one child among others, the digits for example, so the children are searched by
    // image path instead of by position.
    for (const auto& c : frame->getChildren())
      if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getTexturePath() == ResPath::GetScene(k.word)) word = true;
    EXPECT_TRUE(word);
    NumberBar* digits = overlays_->GetCountdownDigits(FubenData::kMiddleCountdown);
    ASSERT_NE(digits, nullptr);
    EXPECT_FLOAT_EQ(digits->GetView()->getPositionX(), frame->getContentSize().width / 2 + k.dx);
    // A success counts one level more and a failure none. Without the reset at the top of the
    // loop, an earlier case could affect this number.
    EXPECT_EQ(data().fuben_other_info["add_level_num"].AsInt(), k.levels);
    ASSERT_TRUE(fuben_->strength_result_view);
    // The data is filled in for a single level won as well, although the window then stays closed.
    ASSERT_TRUE(fuben_->strength_result_view->GetData());
    EXPECT_EQ(fuben_->strength_result_view->GetData()->result, k.result);
    EXPECT_EQ(fuben_->strength_result_view->GetData()->award_item_id, 1076);
    EXPECT_EQ(fuben_->strength_result_view->IsOpen(), k.leaves) << "the final results open the result window";
    EXPECT_EQ(data().IsStrengthLeavePending(), k.leaves);
    // Just over the five seconds of the notice, so both its removal and the leave request are due.
    Advance(5.1);
    EXPECT_FALSE(overlays_->HasCountdownView(FubenData::kMiddleCountdown));
    EXPECT_EQ(sink().Sent<CSBraveMakingBreakthroughReq>().size(), k.leaves ? 1u : 0u);
    // Closes the window before the next case, so that its open state there comes from that case's
    // own result.
    if (fuben_->strength_result_view->IsOpen()) fuben_->strength_result_view->Close();
  }
}

TEST_F(TaskData, TheLeaveAfterAResultIsCancelledByTheExitAndReplacedByALaterResult) {
  Enter(kStrength, 300, {{"Level", LooseValue(1)}});
  data().SetStrengthFbResult(STRENFTH_FB_STATE::DEATH_FAIL);
  // The exit comes two seconds into the wait. The four seconds after it bring the total past five,
  // when the leave would have gone out had it not been cancelled.
  Advance(2);
  sink().Inject(SCFuBenExit{});
  Step(kFrameSeconds);
  Advance(4);
  EXPECT_TRUE(sink().Sent<CSBraveMakingBreakthroughReq>().empty()) << "the exit came first";
  // Two results: one leave, 5 s after the second.
  Enter(kStrength, 300, {{"Level", LooseValue(1)}});
  data().SetStrengthFbResult(STRENFTH_FB_STATE::OVERTIME_FAIL);
  Advance(3);
  data().SetStrengthFbResult(STRENFTH_FB_STATE::ALL_SUCCESS);
  // Six seconds after the first result and three after the second: a leave still tied to the first
  // would have been sent at five.
  Advance(3);
  EXPECT_TRUE(sink().Sent<CSBraveMakingBreakthroughReq>().empty());
  // This reaches 5.2 s after the second result. Exactly one request shows that the later result
  // replaced the earlier wait and did not add a second one.
  Advance(2.2);
  EXPECT_EQ(sink().Sent<CSBraveMakingBreakthroughReq>().size(), 1u);
}

}  // namespace
