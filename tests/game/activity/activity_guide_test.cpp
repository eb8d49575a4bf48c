// The in-activity guides in the task tracker's panes: the ten activities' panes from full and
// empty reports, the seclusion's sums and fly effects, the escort's lines and buttons, leaving,
// the walk back to the escort car and the camp battle's death countdown.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity_guide_host.h"
#include "config/tables/item_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "protocol/activity_msg.h"
#include "protocol/fuhuo_msg.h"
#include "support/scoped_table.h"
#include "runtime/count_down.h"
#include "runtime/models/task_types.h"
#include "runtime/status.h"

namespace {

using guide_test::Text;
constexpr const char* L = OTHER_TASK_GUIDE::LEFT;
constexpr const char* R = OTHER_TASK_GUIDE::RIGHT;
constexpr const char* B = OTHER_TASK_GUIDE::BOTTOM;

// A report with nothing but its id set. The tests use it as the empty report, to pin what a guide
// shows when the other fields keep their defaults.
MsgActData Rep(int32_t id) {
  MsgActData d;
  d.act_id = id;
  return d;
}
// The params are read by position, and their meaning changes with the activity. A LooseValue can
// hold a number, a text or null, which lets a case put the wrong kind in a place.
MsgActData WithParams(int32_t id, std::vector<LooseValue> params) {
  MsgActData d = Rep(id);
  d.params = std::move(params);
  return d;
}

class ActivityGuide : public GuideHost {
 protected:
  void SetUp() override { BuildHud(); }
  // The visible lines of a pane, by line number.
  std::map<int, std::string> Lines(const char* slot) {
    std::map<int, std::string> out;
    // Hidden and empty lines are left out of the map, so comparing it whole also proves that no
    // unexpected line is showing.
    for (int line = 1; line <= BaseTaskGuideRender::kMaxLine; ++line)
      if (std::string t = LineText(slot, line); !t.empty()) out[line] = t;
    return out;
  }
  // The slot is compared as text, not as a pointer. Any slot other than the left one reads the
  // right tab, so the bottom strip has no answer of its own here.
  std::string TabImage(const char* slot) {
    auto* img = dynamic_cast<ImageView*>(slot == std::string(L) ? panel().GetLeftTab() : panel().GetRightTab());
    return img && img->isVisible() ? img->getTexturePath() : std::string();
  }
  // Empties the panes through the main view's own flush key and runs frames for it to take effect.
  // It does not send an exit, so it is no substitute for leaving an activity.
  void ClearPanes() {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
    RunFrames(2);
  }
};

// What one pane must show. The defaults are expectations as well: a row that stops after its lines
// demands no items, no item lines and no visible help button.
struct PaneWant {
  const char* slot;
  const char* guide;
  const char* tab;  // null for the bottom strip
  const char* render;
  std::map<int, std::string> lines;
  size_t items = 0;
  size_t item_lines = 0;
  bool tips = false;
};
// One report with its outcome. When leave is set, panes must not be empty, because the bottom
// strip's guide name is compared with that of the first pane.
struct GuideCase {
  const char* name;
  MsgActData report;
  std::vector<PaneWant> panes;  // the panes the report fills; every other slot stays as it was
  bool leave = false;
};

TEST_F(ActivityGuide, EachActivityBuildsItsPanes) {
  MsgActData mobai = Rep(DAILY_ACTIVITY_TYPE::MO_BAI);
  mobai.paodian_exp = 100;
  mobai.cur_times = 2;
  mobai.max_times = 5;
  mobai.worship_exp = 300;
  mobai.total_exp = 400;
  mobai.act_left_time = 10;
  MsgActData bi = Rep(DAILY_ACTIVITY_TYPE::BI_GUAN);
  bi.total_exp = 30000;
  bi.material = 7;
  bi.act_left_time = 100;
  MsgActData jumo = Rep(DAILY_ACTIVITY_TYPE::JU_MO);
  jumo.act_left_time = 65;
  MsgActData yuanbao = WithParams(DAILY_ACTIVITY_TYPE::YUAN_BAO, {3, 15});
  yuanbao.act_left_time = 50;
  // The siege's params are the owner's name and the seconds to confirm it, 12 here; the 70 seconds
  // left, shown as 00:01:10, come from act_left_time.
  MsgActData gongcheng = WithParams(DAILY_ACTIVITY_TYPE::GONG_CHENG, {"{wordcolor;ff0000;坏}", 12});
  gongcheng.act_left_time = 70;
  const std::string act = ResPath::GetMainui("task_btn_activity");

  // After the lines, each pane row gives the item count, the item line count and whether the help
  // button shows. The empty reports pin the fallbacks: the gold waves start at wave 1 with 20
  // seconds, the siege shows owner 111 with 20 seconds. The camp battle reads three ranks, the own
  // score and the seconds left, so {300, 200, 100, 50, 60} ends in 00:01:00; with a text, a null
  // and three values absent, all five read 0.
  const std::vector<GuideCase> cases = {
      {"seclusion", bi,
       {{L, "act_bi_guan", "task_btn_activity", "BaseTaskGuideRender", {{6, "收益统计"}, {1, "剩余时间：00:01:40"}}, 2, 0, true}},
       true},
      {"seclusion, empty", Rep(DAILY_ACTIVITY_TYPE::BI_GUAN),
       {{L, "act_bi_guan", "task_btn_activity", "BaseTaskGuideRender", {{6, "收益统计"}, {1, "剩余时间：00:00:00"}}, 2, 0, true}},
       true},
      {"demons", jumo, {{L, "act_ju_mo", "task_btn_activity", "ActJuMoRender", {{1, "剩余时间：00:01:05"}}, 2, 0, true}}, true},
      {"demons, empty", Rep(DAILY_ACTIVITY_TYPE::JU_MO),
       {{L, "act_ju_mo", "task_btn_activity", "ActJuMoRender", {{1, "剩余时间：00:00:00"}}, 2, 0, true}},
       true},
      {"worship", mobai,
       {{R, "act_mo_bai", "task_btn_activity", "BaseTaskGuideRender",
         {{6, "收益统计"}, {5, "泡点经验：100"}, {4, "膜拜次数：2/5"}, {3, "膜拜经验：300"}, {2, "累计经验：400"}, {1, "剩余时间：00:00:10"}}}}},
      {"worship, empty", Rep(DAILY_ACTIVITY_TYPE::MO_BAI),
       {{R, "act_mo_bai", "task_btn_activity", "BaseTaskGuideRender",
         {{6, "收益统计"}, {5, "泡点经验：0"}, {4, "膜拜次数：0/0"}, {3, "膜拜经验：0"}, {2, "累计经验：0"}, {1, "剩余时间：00:00:00"}}}}},
      {"martial contest", WithParams(DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA, {30}),
       {{L, "act_wulin_zheng_ba", "task_btn_win", "ActWLZBRender", {{6, "冠军奖励"}, {1, "剩余时间：00:00:30"}}, 0, 3, true},
        {R, "act_wulin_zheng_ba", "task_btn_partake", "ActWLZBRender", {{6, "参与奖励"}, {1, "剩余时间：00:00:30"}}, 0, 1, true}},
       true},
      {"gold waves", yuanbao,
       {{R, "act_yuan_bao", "task_btn_activity", "BaseTaskGuideRender",
         {{7, "当前波数：3"}, {6, "下一波：00:00:15"}, {1, "剩余时间：00:00:50"}}, 1, 0, true}}},
      {"gold waves, empty", Rep(DAILY_ACTIVITY_TYPE::YUAN_BAO),
       {{R, "act_yuan_bao", "task_btn_activity", "BaseTaskGuideRender",
         {{7, "当前波数：1"}, {6, "下一波：00:00:20"}, {1, "剩余时间：00:00:00"}}, 1, 0, true}}},
      {"camp battle", WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {300, 200, 100, 50, 60}),
       {{L, "act_zhen_ying", "task_btn_rank", "BaseTaskGuideRender",
         {{6, "积分排名"}, {5, "第一名：300"}, {4, "第二名：200"}, {3, "第三名：100"}, {2, "我的积分：50"}, {1, "剩余时间：00:01:00"}}, 0, 0, true},
        {R, "act_zhen_ying", "task_btn_reward", "BaseTaskGuideRender",
         {{6, "排名奖励"}, {5, "第一名：荣誉1188 经验2288"}, {4, "第二名：荣誉988 经验1688"}, {3, "第三名：荣誉888 经验1288"},
          {2, "参与奖励：荣誉88 经验188"}, {1, "剩余时间：00:01:00"}}, 0, 0, true}},
       true},
      // A text where a number is wanted reads the default.
      {"camp battle, texts", WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {"x", nullptr}),
       {{L, "act_zhen_ying", "task_btn_rank", "BaseTaskGuideRender",
         {{6, "积分排名"}, {5, "第一名：0"}, {4, "第二名：0"}, {3, "第三名：0"}, {2, "我的积分：0"}, {1, "剩余时间：00:00:00"}}, 0, 0, true}},
       true},
      {"royal city", WithParams(DAILY_ACTIVITY_TYPE::WANG_CHENG, {2, 10, 90}),
       {{R, "act_wang_cheng", "task_btn_activity", "ActWCWJRender",
         {{7, "当前波数：2"}, {6, "下一波：00:00:10"}, {5, "怪物掉落："}, {1, "剩余时间：00:01:30"}}, 0, 2, true}}},
      {"guild revel", WithParams(DAILY_ACTIVITY_TYPE::HANG_HUI, {2, 40}),
       {{L, "act_hang_hui", "task_btn_activity", "BaseTaskGuideRender", {{6, "当前关数：2"}, {1, "剩余时间：00:00:40"}}, 1, 0, true}},
       true},
      {"guild revel, empty", Rep(DAILY_ACTIVITY_TYPE::HANG_HUI),
       {{L, "act_hang_hui", "task_btn_activity", "BaseTaskGuideRender", {{6, "当前关数：1"}, {1, "剩余时间：00:00:00"}}, 0, 0, true}},
       true},
      // The owner is player text: its markup shows as text.
      {"siege", gongcheng,
       {{R, "act_gong_cheng", "task_btn_activity", "BaseTaskGuideRender",
         {{6, "归属确认：00:00:12"}, {5, "当前归属：{wordcolor;ff0000;坏}"}, {1, "剩余时间：00:01:10"}}, 0, 0, true}}},
      {"siege, empty", Rep(DAILY_ACTIVITY_TYPE::GONG_CHENG),
       {{R, "act_gong_cheng", "task_btn_activity", "BaseTaskGuideRender",
         {{6, "归属确认：00:00:20"}, {5, "当前归属：111"}, {1, "剩余时间：00:00:00"}}, 0, 0, true}}},
  };
  for (const GuideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a pane left by the case before could satisfy the checks, above all where a
    // full and an empty report of one activity follow each other.
    ClearPanes();
    Report(c.report);
    EXPECT_TRUE(data().IsOnActivity(c.report.act_id));
    for (const PaneWant& p : c.panes) {
      SCOPED_TRACE(p.slot);
      EXPECT_EQ(panel().GetTaskGuideName(p.slot), p.guide);
      BaseTaskGuideRender* pane = Pane(p.slot);
      // This must stop the test, since the pane is dereferenced below. It also ends the whole
      // loop, so the cases after a missing pane are not run.
      ASSERT_NE(pane, nullptr);
      EXPECT_STREQ(pane->KindName(), p.render);
      EXPECT_EQ(TabImage(p.slot), ResPath::GetMainui(p.tab));
      EXPECT_EQ(Lines(p.slot), p.lines);
      EXPECT_EQ(pane->GetItemNames().size(), p.items);
      EXPECT_EQ(pane->GetItemTextLines().size(), p.item_lines);
      EXPECT_EQ(Button(p.slot, "tips") != nullptr, p.tips);
    }
    // Checked for all cases, so an activity with leave unset, such as the worship, must show no
    // leave button at all.
    Node* out = Button(B, "out");
    EXPECT_EQ(out != nullptr, c.leave);
    if (c.leave) {
      EXPECT_EQ(panel().GetTaskGuideName(B), panel().GetTaskGuideName(c.panes[0].slot));
      // The leading colons are needed: inside the fixture, Button names the inherited lookup
      // method and hides the widget class.
      EXPECT_EQ(dynamic_cast<::Button*>(out)->getTitleText(), "离开活动");
    }
  }
  // The double-experience activity takes part without a guide.
  ClearPanes();
  Report(Rep(DAILY_ACTIVITY_TYPE::SHUANG_BEI));
  EXPECT_TRUE(data().IsOnActivity(DAILY_ACTIVITY_TYPE::SHUANG_BEI));
  // The names task and team are what the left and right slots fall back to once cleared, so they
  // show that this report put no guide there.
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
}

TEST_F(ActivityGuide, HelpButtonOpensTheRules) {
  Report(WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {}));
  TapNode(Button(L, "tips"));
  // The text is the activityCfg of the camp battle's row in GuideRows; changing it there breaks
  // this check.
  EXPECT_EQ(DescTipService::Instance->GetContent(), "阵营规则");
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "活动说明");
  EXPECT_EQ(dynamic_cast<::Button*>(Button(L, "tips"))->getNormalTexturePath(), ResPath::GetCommon("part_100"));
}

TEST_F(ActivityGuide, SeclusionSumsItsGainsAndFlies) {
  // The two items have their configurations, so their descriptions are drawn.
  ItemConfigRecord exp, material;
  // Ids 37 and 164 are the two awardIcons of the seclusion's row. They must agree for the names to
  // be found when the item lines are drawn.
  exp.id = 37;
  exp.name = "经验";
  material.id = 164;
  material.name = "材料";
  ScopedTable item_rows(StdItems, ItemRowTable{{37, exp}, {164, material}});
  // A fixed seed keeps the random part of the flights the same from run to run.
  data().fly_random().Seed(7);
  MsgActData first = Rep(DAILY_ACTIVITY_TYPE::BI_GUAN);
  first.total_exp = 30000;
  first.material = 2;
  Report(first);
  EXPECT_EQ(scene_entry().fly_effects_played(), 1);
  EXPECT_TRUE(overlays().IsRewardBarOpen());
  MsgActData second = first;
  second.total_exp = 80000;
  second.material = 3;
  Report(second);
  // The counter runs on over the test: one effect for the first report and two for this one make
  // 3. The last report adds three more and makes 6.
  EXPECT_EQ(scene_entry().fly_effects_played(), 3);
  const ActivityData::ActInfo* rec = data().GetActInfo(DAILY_ACTIVITY_TYPE::BI_GUAN);
  ASSERT_NE(rec, nullptr);
  // Reports carry gains, not totals, so the record adds them up: 30000 + 80000 = 110000 experience
  // and 2 + 3 = 5 material.
  EXPECT_EQ(rec->total_exp, 110000);
  EXPECT_EQ(rec->material, 5);
  const std::vector<RichText*> names = Pane(L)->GetItemNames();
  ASSERT_EQ(names.size(), 2u);
  // Just the ending is compared, as the item's name comes before the amount. The amount is the sum
  // so far, not the last report's gain.
  EXPECT_TRUE(guide_test::Text(names[0]).ends_with("x110000")) << guide_test::Text(names[0]);
  EXPECT_TRUE(guide_test::Text(names[1]).ends_with("x5"));
  // A third report of more than 100000 plays three; nothing gained yet plays none.
  MsgActData big = first;
  big.total_exp = 200000;
  Report(big);
  EXPECT_EQ(scene_entry().fly_effects_played(), 6);
}

TEST_F(ActivityGuide, SeclusionWithoutItsRowSumsButShowsNothing) {
  // Replaces the rows the constructor installed with an empty table, so the lookup of the
  // activity's row finds nothing.
  SetTable({});
  MsgActData nothing = Rep(DAILY_ACTIVITY_TYPE::BI_GUAN);
  Report(nothing);
  EXPECT_EQ(scene_entry().fly_effects_played(), 0) << "nothing summed yet";
  MsgActData r = nothing;
  r.total_exp = 40000;
  // The same report is sent twice on purpose. Equal reports are not merged: 40000 + 40000 gives
  // 80000, and each send plays one effect.
  Report(r);
  Report(r);
  EXPECT_EQ(data().GetActInfo(DAILY_ACTIVITY_TYPE::BI_GUAN)->total_exp, 80000);
  EXPECT_EQ(scene_entry().fly_effects_played(), 2);
  EXPECT_FALSE(overlays().IsRewardBarOpen());
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  // The demons keep their left time without a row too.
  MsgActData j = Rep(DAILY_ACTIVITY_TYPE::JU_MO);
  j.act_left_time = 30;
  Report(j);
  EXPECT_EQ(data().GetActInfo(DAILY_ACTIVITY_TYPE::JU_MO)->act_left_time, 30);
}

TEST_F(ActivityGuide, BadReportsChangeNothingElse) {
  // Fills the left pane first, so the later checks can tell an untouched pane from one that was
  // cleared or replaced.
  Report(WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {}));
  Report(Rep(0));
  EXPECT_FALSE(data().IsOnActivity(0));
  EXPECT_TRUE(LogHas("without an activity id"));
  Report(Rep(777));  // no handler: the record alone
  EXPECT_TRUE(data().IsOnActivity(777));
  EXPECT_EQ(panel().GetTaskGuideName(L), "act_zhen_ying");
  // Leaving an activity never reported, or one without a guide row, leaves the panes.
  Inject(SCExitActivity{.act_id = DAILY_ACTIVITY_TYPE::HANG_HUI});
  Inject(SCExitActivity{.act_id = 777});
  EXPECT_FALSE(data().IsOnActivity(777));
  EXPECT_EQ(panel().GetTaskGuideName(L), "act_zhen_ying");
}

TEST_F(ActivityGuide, EscortLinesAndDoubleTime) {
  // For the escort, act_left_time is what remains of the double time and esc_left_time what
  // remains for the car: 5 gives 00:00:05 and 600 gives 00:10:00. The braces in the car's name
  // must come through as plain text.
  MsgActData car = Rep(DAILY_ACTIVITY_TYPE::YA_SONG);
  car.act_left_time = 5;
  car.esc_left_time = 600;
  car.is_double = 1;
  car.is_buy_insure = 1;
  car.car_name = "金{车}";
  Report(car);
  EXPECT_EQ(panel().GetTaskGuideName(R), "act_ya_song");
  EXPECT_EQ(TabImage(R), ResPath::GetMainui("task_btn_yabiao"));
  EXPECT_EQ(Lines(R), (std::map<int, std::string>{{1, "双倍剩余：00:00:05"},
                                                  {2, "镖车剩余：00:10:00"},
                                                  {3, "护送奖励：当前为双倍时间"},
                                                  {4, "护送保险：已购买保险"},
                                                  {5, "镖车品质：金{车}"},
                                                  {6, "镖车状态：护送中"}}));
  // When the double time ends, the same report is shown again: not double, no line 1.
  Step(5.5);
  RunFrames(2);
  EXPECT_EQ(LineText(R, 1), "");
  EXPECT_EQ(LineText(R, 3), "护送奖励：当前不是双倍时间");
  // After 5.5 seconds about 594 of the 600 are left, so the line starts with 00:09:5. The last
  // digit is left out of the comparison, as it depends on how the frames fall.
  EXPECT_EQ(LineText(R, 2).substr(0, std::string("镖车剩余：00:09:5").size()), "镖车剩余：00:09:5");
  // A report whose double time already ran out by its arrival stamp.
  car.act_left_time = 0;
  // is_double is still 1 in this report; with no time left the line must say not double all the
  // same.
  Report(car);
  EXPECT_EQ(LineText(R, 1), "");
  EXPECT_EQ(LineText(R, 3), "护送奖励：当前不是双倍时间");
}

TEST_F(ActivityGuide, EscortButtons) {
  MsgActData car = Rep(DAILY_ACTIVITY_TYPE::YA_SONG);
  Report(car);
  ASSERT_NE(Button(B, "continue"), nullptr);
  ASSERT_NE(Button(B, "give_up"), nullptr);
  EXPECT_EQ(Button(B, "out"), nullptr);
  auto* go_on = dynamic_cast<::Button*>(Button(B, "continue"));
  EXPECT_EQ(go_on->getNormalTexturePath(), ResPath::GetFCommon("img9_109"));
  // Drops what was sent while the panes were built, so the counts below belong to the taps alone.
  sink().ClearSent();
  TapNode(go_on);
  EXPECT_EQ(sink().SentCount(msg_type::CSContinueEscortReq), 1u);
  EXPECT_NE(go_on->getNormalTexturePath(), ResPath::GetFCommon("img9_109")) << "the highlight goes with the click";
  // Give up asks; cancel sends nothing, confirm sends the request.
  TapNode(Button(B, "give_up"));
  EXPECT_EQ(data().GetConfirm()->GetLableString(), "放弃后本次护送失败，确定要放弃吗？");
  // Cancelling comes first, so the zero count is checked before a request has been sent. The
  // dialog must then open again for the second tap.
  Answer(false);
  EXPECT_EQ(sink().SentCount(msg_type::CSQuitEscortReq), 0u);
  TapNode(Button(B, "give_up"));
  Answer(true);
  EXPECT_EQ(sink().SentCount(msg_type::CSQuitEscortReq), 1u);
  // A result other than 1 changes nothing; 1 clears the escort's panes.
  Inject(SCQuitEscortResultPost{.result = 0});
  EXPECT_EQ(panel().GetTaskGuideName(R), "act_ya_song");
  Inject(SCQuitEscortResultPost{.result = 1});
  RunFrames(2);
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
  EXPECT_EQ(panel().GetTaskGuideName(B), "null");
}

// The camp battle fills the left, right and bottom slots. An escort success must leave them alone
// while the escort holds none, and must clear the right and bottom ones after the escort's report
// has taken them over.
TEST_F(ActivityGuide, EscortSuccessClearsOnlyTheEscortPanes) {
  Report(WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {}));
  GlobalEventSystem::Fire(OtherEventType::SUCCESS_ESCORT);
  RunFrames(2);
  EXPECT_EQ(panel().GetTaskGuideName(R), "act_zhen_ying");
  EXPECT_EQ(panel().GetTaskGuideName(B), "act_zhen_ying");
  Report(Rep(DAILY_ACTIVITY_TYPE::YA_SONG));
  GlobalEventSystem::Fire(OtherEventType::SUCCESS_ESCORT);
  RunFrames(2);
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
  EXPECT_EQ(panel().GetTaskGuideName(B), "null");
  EXPECT_EQ(panel().GetTaskGuideName(L), "act_zhen_ying") << "the left pane is not the escort's";
}

// Leaving takes two steps: confirming the dialog sends the request, and the reply injected below
// is what the test expects to end the activity, restore the task list and close the reward bar.
TEST_F(ActivityGuide, LeavingAskThenClears) {
  EXPECT_FALSE(data().IsOnActivity(DAILY_ACTIVITY_TYPE::BI_GUAN));
  Report(Rep(DAILY_ACTIVITY_TYPE::BI_GUAN));
  ASSERT_TRUE(overlays().IsRewardBarOpen());
  sink().ClearSent();
  TapNode(Button(B, "out"));
  EXPECT_EQ(data().GetConfirm()->GetLableString(), "确定要离开活动吗？");
  Answer(true);
  ASSERT_EQ(sink().SentCount(msg_type::CSExitActivity), 1u);
  EXPECT_EQ(sink().SentLast<CSExitActivity>()->act_id, DAILY_ACTIVITY_TYPE::BI_GUAN);
  Inject(SCExitActivity{.act_id = DAILY_ACTIVITY_TYPE::BI_GUAN});
  EXPECT_FALSE(data().IsOnActivity(DAILY_ACTIVITY_TYPE::BI_GUAN));
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_EQ(panel().GetTaskGuideName(B), "null");
  EXPECT_TRUE(panel().IsTaskListVisible());
  EXPECT_FALSE(overlays().IsRewardBarOpen());
  // The demons' exit keeps the reward bar.
  overlays().OpenRewardBar(10);
  Report(Rep(DAILY_ACTIVITY_TYPE::JU_MO));
  Inject(SCExitActivity{.act_id = DAILY_ACTIVITY_TYPE::JU_MO});
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_TRUE(overlays().IsRewardBarOpen());
}

TEST_F(ActivityGuide, ExitAndAnotherReportInOneFrameEndCleared) {
  Report(Rep(DAILY_ACTIVITY_TYPE::JU_MO));
  // Both messages go to the sink back to back, with no frames run by the test until the second is
  // in.
  sink().Inject(SCExitActivity{.act_id = DAILY_ACTIVITY_TYPE::JU_MO});
  SCRefreActivityData other;
  other.act_data_t = WithParams(DAILY_ACTIVITY_TYPE::WANG_CHENG, {1, 2, 3});
  sink().Inject(other);
  RunFrames(3);
  EXPECT_TRUE(data().IsOnActivity(DAILY_ACTIVITY_TYPE::WANG_CHENG));
  // The clearing wins over the newer report: the royal city is recorded as joined, yet its right
  // pane is back to team. A change in the order of the two would show here.
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
}

// Adds three tasks of which 503 alone is both a day task and tied to NPC 82: 501 has the NPC but
// is a main task, 502 is a day task of NPC 17. A lookup that tests one condition alone can pick
// the wrong one.
class EscortWalk : public ActivityGuide {
 protected:
  void SetUp() override {
    ActivityGuide::SetUp();
    tasks().AddTask(WithNpc(MakeTask(501, TaskType::Main, 1), 82));
    tasks().AddTask(WithNpc(MakeTask(502, TaskType::Day, 1), 17));
    tasks().AddTask(WithNpc(MakeTask(503, TaskType::Day, 1), 82));
    // Forgets calls recorded during the setup, so Moves starts out empty.
    guaji().calls.clear();
  }
  std::vector<std::string> Moves() {
    std::vector<std::string> out;
    for (const std::string& c : guaji().calls)
      if (c.rfind("MoveToPos", 0) == 0) out.push_back(c);
    return out;
  }
};

// Each call restarts the wait and replaces the target. The first would be due at 0.3 s, but the
// second comes at 0.2 s and moves that to 0.5 s: nothing at 0.4 s, one move at 0.55 s, to the
// second position.
TEST_F(EscortWalk, OneMoveAfterTheLastCall) {
  Inject(SCMoveToEsCarNear{.scene_id = 2, .pos_x = 10, .pos_y = 11});
  EXPECT_TRUE(Moves().empty());
  Step(0.2);
  Inject(SCMoveToEsCarNear{.scene_id = 2, .pos_x = 30, .pos_y = 31});
  Step(0.2);
  EXPECT_TRUE(Moves().empty()) << "the second call waits its own 0.3 s";
  Step(0.15);
  EXPECT_EQ(Moves(), std::vector<std::string>{"MoveToPos(2,30,31,3)"});
  EXPECT_EQ(MoveCache::end_type, MoveEndType::OtherOpt);
  EXPECT_FALSE(act().IsEscortMovePending());
  // A third call after the move arms a new one.
  Inject(SCMoveToEsCarNear{.scene_id = 3, .pos_x = 5, .pos_y = 6});
  Step(0.35);
  EXPECT_EQ(Moves().size(), 2u);
  EXPECT_EQ(Moves().back(), "MoveToPos(3,5,6,3)");
}

TEST_F(EscortWalk, ArrivalClicksTheEscortDayTask) {
  Inject(SCMoveToEsCarNear{.scene_id = 2, .pos_x = 10, .pos_y = 11});
  Step(0.35);
  // The walk leaves its arrival callback in the static MoveCache. It must be set before the test
  // calls it, since calling an empty std::function throws.
  ASSERT_TRUE(MoveCache::param1_fn);
  guaji().calls.clear();
  // Stands in for the arrival, as no character walks here. The callback has to choose among the
  // three tasks of the setup.
  MoveCache::param1_fn();
  RunFrames(2);
  // The day task of NPC 82 walks to its NPC (5, 6 of scene 1).
  EXPECT_EQ(MoveCache::task_id, 503);
}

// Adds nothing to its base; it gives the camp battle tests a suite name of their own.
class CampBattle : public ActivityGuide {};

// Two clocks start together: the overlay counts 5 seconds, while the revive request goes out after
// 3. The steps at 2.9 and 3.1 seconds close in on the request from both sides and also show that
// it is sent once.
TEST_F(CampBattle, OverlayCountsFiveAndTheReviveLeavesAfterThree) {
  Report(WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {}));
  sink().ClearSent();
  ActivityData::ShowZhenyingFuhuoCountdown();
  EXPECT_EQ(overlays().GetCountdownLeft(ActivityData::kZhenyingMiddle), 5);
  EXPECT_NE(overlays().GetCountdownFrame(ActivityData::kZhenyingMiddle), nullptr);
  Advance(2.9);
  EXPECT_EQ(sink().SentCount(msg_type::CSFuhuoReq), 0u);
  Advance(0.2);
  ASSERT_EQ(sink().SentCount(msg_type::CSFuhuoReq), 1u);
  EXPECT_EQ(sink().SentLast<CSFuhuoReq>()->fuhuo_type, REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  // 3.1 of the 5 seconds are gone, and the remaining 1.9 count as 2. The next 2.1 seconds pass the
  // end, at 5.2, where the view must be gone.
  EXPECT_EQ(overlays().GetCountdownLeft(ActivityData::kZhenyingMiddle), 2);
  Advance(2.1);
  EXPECT_FALSE(overlays().HasCountdownView(ActivityData::kZhenyingMiddle));
}

// The exit takes the overlay down at once but does not cancel the pending revive, so the request
// still goes out after 3 seconds. Tying the request to the overlay's life would break this.
TEST_F(CampBattle, LeavingTakesTheOverlayButTheReviveStillLeaves) {
  Report(WithParams(DAILY_ACTIVITY_TYPE::ZHEN_YING, {}));
  sink().ClearSent();
  ActivityData::ShowZhenyingFuhuoCountdown();
  Inject(SCExitActivity{.act_id = DAILY_ACTIVITY_TYPE::ZHEN_YING});
  EXPECT_FALSE(overlays().HasCountdownView(ActivityData::kZhenyingMiddle));
  Advance(3.1);
  EXPECT_EQ(sink().SentCount(msg_type::CSFuhuoReq), 1u);
}

TEST(ChineseNumerals, Simplified) {
  // The pairs cover the irregular forms: 10 and 12 drop the leading one, but 110 keeps it after
  // the hundred; a skipped place puts in a single zero, as in 105, 1001 and 10010; 120000 is read
  // as twelve ten-thousands; a negative number gets a prefix.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "零"},       {1, "一"},           {3, "三"},           {10, "十"},          {12, "十二"},
      {20, "二十"},    {105, "一百零五"},   {110, "一百一十"},   {1001, "一千零一"},  {10000, "一万"},
      {10010, "一万零一十"}, {120000, "十二万"}, {100000000, "一亿"}, {-3, "负三"},
  };
  for (const auto& [n, want] : cases) EXPECT_EQ(CommonDataManager::GetSimplifiedCHNNum(n), want) << n;
}

}  // namespace
