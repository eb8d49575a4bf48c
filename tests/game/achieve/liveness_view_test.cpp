// The liveness window on the headless stage with the real controller and model: the bar over the
// tier thresholds, the tiers' claim, mark, effect and tip, the task rows and their go buttons,
// the reward preview popup, the experience challenge page and its level popup with the jump to
// the first unmet condition's window.
#include <gtest/gtest.h>

#include <map>

#include "achieve_host.h"
#include "base/log.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/time/time_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/map_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

using achieve_test::Prize;
using achieve_test::Task;

std::string Text(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  if (auto* r = dynamic_cast<RichText*>(n)) {
    std::string out;
    for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  return {};
}
std::string Image(Node* n) {
  auto* img = dynamic_cast<ImageView*>(n);
  return img ? img->getTexturePath() : std::string();
}
bool Shown(Node* n) { return n && n->isVisible(); }
bool Enabled(Node* n) {
  auto* w = dynamic_cast<Widget*>(n);
  return w && w->isEnabled();
}

TEST(LivenessBar, EachThresholdOwnsAnEqualSegment) {
  const std::vector<int> tiers = {20, 40, 60, 80, 100};
  struct Case {
    std::vector<int> thresholds;
    int64_t v;
    float percent;
  } cases[] = {
      {tiers, 50, 50}, {tiers, 120, 100}, {tiers, 40, 40}, {tiers, 0, 0}, {tiers, 10, 10},
      {tiers, -5, 0},  {{}, 50, 0},       {{30}, 30, 100}, {{0, 10}, 0, 50},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LivenessView::BarPercent(c.thresholds, c.v), c.percent) << c.v;
}

class LivenessWindow : public AchieveHost {
 protected:
  // Tasks: 36 the multi-player idle row, 37 ten daily tasks (event 5), 41 the treasure task
  // (nine draws in lots of three, event 24), 42 without an operation. Tiers 44..48 at 20..100;
  // tier 44's item is 501, the others have no configuration.
  LivenessWindow() {
    AchieveRow multi = Task(36, true);
    AchieveRow daily = Task(37);
    daily.conds = std::vector<AchieveCond>{{5, 10, {}}};
    daily.awards = {AwardEntry{3, 0, 1000}};
    AchieveRow treasure = Task(41);
    treasure.conds = std::vector<AchieveCond>{{24, 9, {}}};
    treasure.totalNum = 3;
    AchieveRow plain = Task(42);
    std::vector<AchieveRow> rows = {multi, daily, treasure, plain};
    for (int n = 0; n < 5; ++n) {
      AchieveRow p = Prize(44 + n, AchieveHost::kAtomEvents + n);
      p.awards = {AwardEntry{0, n == 0 ? 501 : 0, 1}};
      rows.push_back(p);
    }
    Tables(rows, {20, 40, 60, 80, 100});
    Ctrl();
    role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 50);
    role().SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 320);
  }

  LivenessView& view() { return *Ctrl().liveness_view; }
  AchieveData& model() { return *Ctrl().data; }
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Liveness, tab));
    RunFrames(4);
  }
  template <class Msg>
  void Push(const Msg& msg) {
    sink().Inject(msg);
    RunFrames(3);
  }
  // Flags by id: {finish, reward}.
  static SCAchieveInfo State(std::map<int, std::pair<int, int>> flags, std::vector<MsgAchieveEventCount> counts = {}) {
    std::vector<uint32_t> packed(13, 0);
    for (const auto& [id, f] : flags) {
      const int j = id % 4;
      packed[static_cast<size_t>(id / 4)] |= static_cast<uint32_t>(f.first) << (2 * j) | static_cast<uint32_t>(f.second) << (2 * j + 1);
    }
    return Info(packed, std::move(counts));
  }
  BaseRender* TaskRow(int id) {
    GridScroll* g = view().GetTaskGrid();
    for (int i = 1; g && i <= g->GetCount(); ++i)
      if (BaseRender* r = g->GetItemAt(i))
        if (const AchieveRow* row = r->GetData().AsObject<AchieveRow>(); row && row->id == id) return r;
    return nullptr;
  }
  Node* TaskNode(int id, const char* name) {
    BaseRender* r = TaskRow(id);
    return r ? r->node_t_list[name].get() : nullptr;
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }

  ItemTipService tips_;
  DescTipService desc_;
};

TEST_F(LivenessWindow, TiersClaimShowTheirMarkOrOpenTheTipAndTheBarFollowsTheLiveness) {
  // Tier 44 claimed, 45 finished and unclaimed, the rest unfinished.
  Push(State({{44, {1, 1}}, {45, {1, 0}}}));
  Open(TabIndex::liveness_view);
  EXPECT_EQ(view().GetThresholds(), (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(Text(W("lbl_liveness_prize_3")), "60");
  EXPECT_EQ(view().GetNumber()->GetText(), "50");
  EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), 50);

  EXPECT_FALSE(Enabled(W("btn_liveness_prize_1"))) << "a claimed tier";
  EXPECT_TRUE(Shown(W("img_liveness_got_1")));
  EXPECT_TRUE(Enabled(W("btn_liveness_prize_2")));
  EXPECT_FALSE(Shown(W("img_liveness_got_2")));
  ASSERT_NE(view().GetTierEffect(2), nullptr);
  EXPECT_TRUE(view().GetTierEffect(2)->isVisible());
  EXPECT_EQ(view().GetTierEffect(3), nullptr) << "made on first need only";
  // A tier item without a configuration shows item 978.
  auto* btn3 = dynamic_cast<Button*>(W("btn_liveness_prize_3"));
  ASSERT_NE(btn3, nullptr);
  EXPECT_NE(btn3->getNormalTexturePath().find("978"), std::string::npos);

  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_liveness_prize_2")));
  ASSERT_EQ(sink().Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAchieveRewardReq>()[0].achieve_id, 45);
  const int tips_before = tips_.GetOpenCount();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_liveness_prize_4")));
  EXPECT_EQ(tips_.GetOpenCount(), tips_before + 1) << "an unfinished tier opens its item's tip";
  EXPECT_EQ(tips_.GetLastFrom(), EquipTip::FROM_NORMAL);
  EXPECT_EQ(sink().Sent<CSAchieveRewardReq>().size(), 1u);

  // The claim's result marks the tier and hides its effect; the tab's dot goes with the reminder.
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));
  SCAchieveRewardResult result;
  result.result = 1;
  result.achieve_id = 45;
  Push(result);
  EXPECT_FALSE(Enabled(W("btn_liveness_prize_2")));
  EXPECT_TRUE(Shown(W("img_liveness_got_2")));
  EXPECT_FALSE(view().GetTierEffect(2)->isVisible());
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));

  // The attribute's change redraws number and bar while the window is shown.
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 120);
  RunFrames(2);
  EXPECT_EQ(view().GetNumber()->GetText(), "120");
  EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), 100);
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, -3);
  RunFrames(2);
  EXPECT_EQ(view().GetNumber()->GetText(), "-3") << "the number as sent";
  EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), 0);
}

TEST_F(LivenessWindow, TaskRowsShowTheirCountsAndTheLimitedTabListsNone) {
  // Daily tasks: 4 of 10 counted; treasure: 7 draws (2 lots of 3) of 9; task 42 finished with
  // its event never counted.
  Push(State({{42, {1, 0}}}, {{5, 4}, {24, 7}}));
  Open(TabIndex::liveness_view);
  EXPECT_FALSE(view().IsScrollTopPending()) << "the first refresh scrolled the list to its top";
  ASSERT_NE(TaskRow(36), nullptr);
  EXPECT_EQ(view().GetTaskGrid()->GetDataList().front().AsObject<AchieveRow>()->id, 36) << "the idle row first";
  EXPECT_EQ(Text(TaskNode(37, "lbl_task_progress")), "4/10");
  EXPECT_EQ(Text(TaskNode(37, "lbl_task_points")), "1000");
  EXPECT_TRUE(Shown(TaskNode(37, "btn_task_go")));
  EXPECT_FALSE(Shown(TaskNode(37, "img_task_done")));
  EXPECT_EQ(Text(TaskNode(41, "lbl_task_progress")), "2/3") << "the treasure task counts lots of totalNum";
  EXPECT_EQ(Text(TaskNode(42, "lbl_task_progress")), "1/1") << "a finished task shows N/N";
  EXPECT_TRUE(Shown(TaskNode(42, "img_task_done")));
  EXPECT_FALSE(Shown(TaskNode(42, "btn_task_go")));
  EXPECT_TRUE(TaskNode(42, "img_item_bg")->isGray());
  EXPECT_NE(Image(TaskNode(42, "img_item_bg")).find("f_liveness/bg_00"), std::string::npos);
  // The idle row: the total liveness, no progress, the go button.
  EXPECT_EQ(Text(TaskNode(36, "lbl_multi_num")), "320");
  EXPECT_TRUE(Shown(TaskNode(36, "lbl_multi_num")));
  EXPECT_FALSE(Shown(TaskNode(36, "lbl_task_progress")));
  EXPECT_FALSE(Shown(TaskNode(36, "img_task_done")));
  EXPECT_TRUE(Shown(TaskNode(36, "btn_task_go")));

  view().ChangeToIndex(TabIndex::limit_liveness_view);
  RunFrames(3);
  EXPECT_EQ(view().GetTaskGrid()->GetCount(), 0);
}

TEST_F(LivenessWindow, GoButtonsOpenTheNamedWindowOrTeleportAndUnreadableParametersDoNothing) {
  RecordingWindow guild("Guild");
  struct Case {
    std::optional<AchieveOperation> op;
    bool closes;
    std::optional<int> guild_tab;
    std::optional<std::pair<int, int>> fly;
  } cases[] = {
      {std::nullopt, false, std::nullopt, std::nullopt},
      {AchieveOperation{"view", "Guild#3"}, true, 3, std::nullopt},
      {AchieveOperation{"fly", "7#2"}, true, std::nullopt, std::make_pair(7, 2)},
      {AchieveOperation{"fly", "x#2"}, false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    AchieveRow row = Task(37);
    row.operation = c.op;
    const std::string what = c.op ? c.op->oType + " " + c.op->parames : "none";
    Open(TabIndex::liveness_view);
    BaseRender* r = TaskRow(37);
    ASSERT_NE(r, nullptr) << what;
    r->SetData(ViewValue::Object(row));
    guild.opened_tabs.clear();
    sink().ClearSent();
    ASSERT_TRUE(XUI::SimulateClick(r->node_t_list["btn_task_go"].get())) << what;
    RunFrames(2);
    EXPECT_EQ(!view().IsOpen(), c.closes) << what;
    if (c.guild_tab) EXPECT_EQ(guild.opened_tabs, std::vector<std::optional<int>>{c.guild_tab}) << what;
    else EXPECT_TRUE(guild.opened_tabs.empty()) << what;
    const auto fly = sink().Sent<CSCommonTelePort>();
    if (c.fly) {
      ASSERT_EQ(fly.size(), 1u) << what;
      EXPECT_EQ(fly[0].transmit_type, 7);
      EXPECT_EQ(fly[0].param_value_1, c.fly->first);
      EXPECT_EQ(fly[0].param_value_2, c.fly->second);
    } else {
      EXPECT_TRUE(fly.empty()) << what;
    }
    ViewManager::Instance->Close(ViewName::Liveness);
    RunFrames(2);
  }
}

TEST_F(LivenessWindow, ThePreviewShowsFourRewardsUnderItsTitleAtTheCentreMovedByTheOffset) {
  LivenessPrizeView& p = *Ctrl().liveness_prize_view;
  AwardList five;
  for (int n = 0; n < 5; ++n) five.push_back(AwardEntry{0, 501 + (n % 3), n + 1});
  p.ShowData(five, "", 160, 120);
  RunFrames(3);
  ASSERT_TRUE(p.IsOpen());
  EXPECT_EQ(p.GetTitle(), "奖励预览");
  EXPECT_EQ(Text(p.GetWidget("lbl_prize_title")), "奖励预览");
  ASSERT_NE(p.GetGrid(), nullptr);
  EXPECT_EQ(p.GetGrid()->GetCellCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.GetGrid()->GetCell(i)->HasData()) << i;
  const Vec2 at = p.GetRootNode()->getPosition();
  EXPECT_FLOAT_EQ(at.x, 1136 / 2 + 160);
  EXPECT_FLOAT_EQ(at.y, 640 / 2 + 120);

  p.ShowData({}, "魅力奖励");
  RunFrames(2);
  EXPECT_EQ(Text(p.GetWidget("lbl_prize_title")), "魅力奖励");
  EXPECT_FALSE(p.GetGrid()->GetCell(0)->HasData()) << "no rows: an empty grid";
}

// What a festival milestone hands the preview: an item by its own id, another reward kind by the
// item that shows it; the window is modal and any click closes it.
TEST_F(LivenessWindow, ThePreviewShowsAnItemByItsIdAndAnotherKindByItsVirtualItem) {
  LivenessPrizeView& p = *Ctrl().liveness_prize_view;
  EXPECT_TRUE(p.IsModal());
  struct Case {
    AwardEntry reward;
    int item_id;
  };
  const int gold_item = ItemData::GetVirtualItemId(tagAwardType::qatYuanbao).value_or(0);
  for (const Case& c : {Case{AwardEntry{tagAwardType::qatEquipment, 502, 2}, 502},
                        // The reward's own id is not an item for another kind.
                        Case{AwardEntry{tagAwardType::qatYuanbao, 7, 88}, gold_item}}) {
    SCOPED_TRACE(c.item_id);
    p.ShowData({c.reward}, "累计奖励预览", 160, 120);
    RunFrames(3);
    ASSERT_TRUE(p.IsOpen());
    ASSERT_TRUE(p.GetGrid()->GetCell(0)->HasData());
    EXPECT_EQ(p.GetGrid()->GetCell(0)->GetData()["item_id"].AsInt(), c.item_id);
    EXPECT_EQ(p.GetGrid()->GetCell(0)->GetData()["num"].AsInt(), c.reward.count);
  }
  Tap(5, 5);
  RunFrames(2);
  EXPECT_FALSE(p.IsOpen()) << "any click closes it";
}

// A tier whose event is past the event table; a claim result may name an id that is no tier.
class LivenessBadRows : public AchieveHost {
 protected:
  LivenessBadRows() {
    AchieveRow daily = Task(37);
    daily.conds = std::vector<AchieveCond>{{5, 10, {}}};
    Tables({daily, Prize(44, AchieveHost::kAtomEvents), Prize(45, 900)}, {20});
    logging::StartCapture();
    Ctrl();
    role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 10);
  }
  ~LivenessBadRows() override { logging::StopCapture(); }
  LivenessView& view() { return *Ctrl().liveness_view; }

  ItemTipService tips_;
};

TEST_F(LivenessBadRows, AMissingEventRowIsThresholdZeroAndAClaimOfNoTierOnlyRedraws) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Liveness, TabIndex::liveness_view));
  RunFrames(4);
  // The tier without an event row sorts first at 0 and is reached at once: half the bar, and a
  // quarter more for 10 of the 20 the next tier needs.
  EXPECT_EQ(view().GetThresholds(), (std::vector<int>{0, 20}));
  EXPECT_EQ(Text(view().GetWidget("lbl_liveness_prize_1")), "0");
  EXPECT_TRUE(logging::CapturedContains("tier 45 has no event row")) << "the developer hears of it";
  EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), 75);

  // A claim result for an id that is no tier changes no tier and throws nothing.
  SCAchieveRewardResult result;
  result.result = 1;
  result.achieve_id = 37;
  sink().Inject(result);
  RunFrames(3);
  EXPECT_TRUE(view().IsOpen());
  for (const char* got : {"img_liveness_got_1", "img_liveness_got_2"}) EXPECT_FALSE(Shown(view().GetWidget(got))) << got;
  for (const char* btn : {"btn_liveness_prize_1", "btn_liveness_prize_2"}) EXPECT_TRUE(Enabled(view().GetWidget(btn))) << btn;
  EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), 75);
}

// Ten tasks: five rows of two, more than the list shows at once.
class LivenessLongList : public AchieveHost {
 protected:
  LivenessLongList() {
    std::vector<AchieveRow> rows;
    for (int id = 30; id < 40; ++id) rows.push_back(Task(id));
    rows.push_back(Prize(44, AchieveHost::kAtomEvents));
    Tables(rows, {20});
    Ctrl();
  }
  LivenessView& view() { return *Ctrl().liveness_view; }
  // How far the list is scrolled down from its top.
  float Down() {
    ScrollView* sv = view().GetTaskGrid()->GetView();
    return sv->getInnerContainerPosition().y - (sv->getContentSize().height - sv->getInnerContainer()->getContentSize().height);
  }
};

TEST_F(LivenessLongList, OnlyTheFirstRefreshAfterTheBuildScrollsToTheTopLaterOnesKeepThePlace) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Liveness, TabIndex::liveness_view));
  RunFrames(4);
  ScrollView* sv = view().GetTaskGrid()->GetView();
  ASSERT_GT(sv->getInnerContainer()->getContentSize().height, sv->getContentSize().height) << "the list must scroll";
  EXPECT_FLOAT_EQ(Down(), 0);
  sv->jumpToBottom();
  view().GetTaskGrid()->Refresh();
  const float down = Down();
  ASSERT_GT(down, 0);

  // A finished task and a liveness change each refresh the page while it is shown.
  SCFinishOneAchieve done;
  done.achieve_id = 33;
  sink().Inject(done);
  RunFrames(3);
  EXPECT_FLOAT_EQ(Down(), down) << "a finished task";
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 15);
  RunFrames(3);
  EXPECT_FLOAT_EQ(Down(), down) << "a liveness change";

  // A page built again after the widgets' release starts at the top.
  ViewManager::Instance->Close(ViewName::Liveness);
  Advance(XuiBaseView::kReleaseDelay + 1, 0.5);
  RunFrames(2);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Liveness, TabIndex::liveness_view));
  RunFrames(4);
  EXPECT_FLOAT_EQ(Down(), 0);
}

// ---- the experience challenge page

class ChallengePage : public LivenessWindow {
 protected:
  ChallengePage() {
    // Levels 1..1000 of the host's table, with entry conditions on levels 1 to 20: level 12 needs
    // circle 1 (met) and wing 3 (unmet), level 13 only level and power, one unmet, level 14 all met.
    ChallengeFubenConfigTable ch = *ChallengeFubenConfig.get();
    for (int n = 1; n <= 20; ++n) {
      ch.levelCfg[static_cast<size_t>(n - 1)].enterCond = {{4, 1}};
      ch.levelCfg[static_cast<size_t>(n - 1)].passAwards = {AwardEntry{0, 501, n}};
    }
    ch.levelCfg[11].enterCond = {{5, 1}, {8, 3}};
    ch.levelCfg[12].enterCond = {{4, 1}, {6, 999999}};
    ch.levelCfg[13].enterCond = {{4, 1}, {5, 1}};
    ch.levelCfg[4].enterCond = {{6, 999999}};
    ChallengeFubenConfig = std::make_shared<const ChallengeFubenConfigTable>(std::move(ch));
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  }
  void Experiment(int passed, int reward_level = 0, int64_t ago = 0) {
    SCExperimentInfo m;
    m.nPassLevel = passed;
    m.nRewardLevel = reward_level;
    m.nLastRewardTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) - ago;
    Push(m);
  }
  int CellLevel(int i) {
    const int64_t* lv = view().GetExpGrid()->GetCell(i)->GetData().AsObject<int64_t>();
    return lv ? static_cast<int>(*lv) : 0;
  }
  Node* CellNode(int i, const char* name) { return view().GetExpGrid()->GetCell(i)->node_t_list[name].get(); }
  ExpItemReander* Cell(int i) { return dynamic_cast<ExpItemReander*>(view().GetExpGrid()->GetCell(i)); }
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : TakeHints()) out.push_back(text);
    return out;
  }
};

TEST_F(ChallengePage, TheLadderStartsAtTheBlockOfTheNextLevelAndMarksItsStates) {
  sink().ClearSent();
  Open(TabIndex::experiment_view);
  const auto asked = sink().Sent<CSExperimentReq>();
  ASSERT_EQ(asked.size(), 1u) << "showing the page asks for the challenge state";
  EXPECT_EQ(asked[0].nType, AchieveData::Exp_OpType::REQ_INFO);

  Experiment(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CellLevel(i), i + 1);
  ASSERT_NE(Cell(0)->GetBattleEffect(), nullptr);
  EXPECT_TRUE(Cell(0)->GetBattleEffect()->isVisible());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Shown(CellNode(i, "img_exp_passed"))) << i;
  EXPECT_NE(Image(CellNode(4, "img_exp_chest")).find("img_box_big"), std::string::npos);
  EXPECT_NE(Image(CellNode(9, "img_exp_chest")).find("img_box_big"), std::string::npos);
  EXPECT_NE(Image(CellNode(3, "img_exp_chest")).find("img_box_small"), std::string::npos);
  EXPECT_FLOAT_EQ(CellNode(1, "img_exp_chest")->getPosition().y - CellNode(0, "img_exp_chest")->getPosition().y, 80);
  EXPECT_NE(Image(CellNode(0, "img_exp_pedestal")).find("img_collect_select_bg"), std::string::npos);
  EXPECT_NE(Image(CellNode(1, "img_exp_pedestal")).find("img_collect_item_bg"), std::string::npos);
  EXPECT_EQ(Text(W("rich_exp_income")), "请先通关第1关");
  EXPECT_EQ(Text(W("rich_exp_hangup")), "请先通关第1关");
  EXPECT_FALSE(Shown(W("btn_exp_left")));
  EXPECT_TRUE(Shown(W("btn_exp_right")));

  Experiment(5);
  EXPECT_EQ(CellLevel(0), 6);
  EXPECT_TRUE(Cell(0)->GetBattleEffect()->isVisible());
  Experiment(4);
  EXPECT_EQ(CellLevel(0), 1);
  EXPECT_TRUE(Shown(CellNode(3, "img_exp_passed")));
  EXPECT_FALSE(Shown(CellNode(4, "img_exp_passed")));
  ASSERT_NE(Cell(4)->GetBattleEffect(), nullptr);
  EXPECT_TRUE(Cell(4)->GetBattleEffect()->isVisible());
  EXPECT_FALSE(Cell(0)->GetBattleEffect()->isVisible()) << "the effect moved to the next level";
  EXPECT_EQ(Text(W("lbl_exp_pass_level")), "已通关：第4关");

  // The arrows follow the page.
  XUI::SimulateClick(W("btn_exp_right"));
  EXPECT_EQ(view().GetExpPage(), 2);
  EXPECT_TRUE(Shown(W("btn_exp_left")));
  EXPECT_FALSE(Shown(W("btn_exp_right")));
}

TEST_F(ChallengePage, AShortLadderNeverShowsTheRightArrow) {
  ChallengeFubenConfigTable ch = *ChallengeFubenConfig.get();
  ch.levelCfg.resize(4);
  ChallengeFubenConfig = std::make_shared<const ChallengeFubenConfigTable>(std::move(ch));
  Open(TabIndex::experiment_view);
  Experiment(0);
  EXPECT_FALSE(Shown(W("btn_exp_right")));
  EXPECT_EQ(CellLevel(4), 0);
  EXPECT_FALSE(view().GetExpGrid()->GetCell(4)->GetView()->isVisible()) << "a cell without a level draws nothing";
}

TEST_F(ChallengePage, PassRewardsHangUpIncomeAndTheTwoCollections) {
  Open(TabIndex::experiment_view);
  // Before a pass both collections only float the not-open text.
  Experiment(0);
  TakeHints();
  XUI::SimulateClick(W("btn_exp_collect"));
  XUI::SimulateClick(W("btn_exp_triple"));
  EXPECT_EQ(Hints(), (std::vector<std::string>{"请先通关第1关", "请先通关第1关"}));
  EXPECT_EQ(view().GetCollectAlert(), nullptr);
  EXPECT_TRUE(Shown(W("lbl_exp_no_pass_reward")));

  // Reward level 2, passed 9, 40 portions accumulated.
  Experiment(9, 2, 40 * 300 + 10);
  ListView* chests = view().GetPassRewardList();
  std::vector<int> levels;
  for (const ViewValue& v : chests->GetDataList()) levels.push_back(static_cast<int>(*v.AsObject<int64_t>()));
  EXPECT_EQ(levels, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_TRUE(chests->GetView()->isVisible());
  EXPECT_FALSE(Shown(W("lbl_exp_no_pass_reward")));
  EXPECT_NE(Text(W("rich_exp_hangup")).find("41.7"), std::string::npos) << Text(W("rich_exp_hangup"));
  EXPECT_NE(Text(W("rich_exp_hangup")).find("3小时20分钟"), std::string::npos) << Text(W("rich_exp_hangup"));
  const BaseCell* first = dynamic_cast<BaseCell*>(view().GetExpRewardGrid()->GetCell(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetCellItem().num, 2 * 40) << "each portion row times 40";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_exp_collect")));
  EXPECT_EQ(Text(W("lbl_exp_gold")), "20");

  sink().ClearSent();
  chests->SelectIndex(1);
  ASSERT_EQ(sink().Sent<CSExperimentReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSExperimentReq>()[0].nType, AchieveData::Exp_OpType::REQ_GET_PASS_REWARD);

  for (bool triple : {false, true}) {
    sink().ClearSent();
    XUI::SimulateClick(W(triple ? "btn_exp_triple" : "btn_exp_collect"));
    RunFrames(2);
    Alert* a = view().GetCollectAlert();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetLableString(), triple ? "是否花费元宝领取三倍挂机收益？" : "是否领取挂机收益？");
    ASSERT_TRUE(XUI::SimulateClick(a->GetWidget("btn_alert_ok")));
    RunFrames(2);
    const auto sent = sink().Sent<CSExperimentReq>();
    ASSERT_EQ(sent.size(), 1u) << triple;
    EXPECT_EQ(sent[0].nType, AchieveData::Exp_OpType::REQ_GET_REWARD);
    EXPECT_EQ(sent[0].nParam1, triple ? 1 : 0);
  }

  // A day and more since the last collection: the hour limit (8) caps it, minutes 0.
  Experiment(9, 2, 25 * 3600 + 300);
  EXPECT_NE(Text(W("rich_exp_hangup")).find("8小时0分钟"), std::string::npos) << Text(W("rich_exp_hangup"));
}

TEST_F(ChallengePage, ThePopupEntersTheNextLevelOrSaysWhyAndJumpsToTheFirstUnmetCondition) {
  RecordingWindow wing(ViewName::WingNew);
  RecordingWindow role_window(ViewName::Role);
  Open(TabIndex::experiment_view);
  Experiment(10);
  ExperimentTipsView& tips = *Ctrl().experiment_tips_view;
  struct Case {
    int level;
    const char* hint;        // "" for none
    bool enters;
    bool wing;               // the wing window opened at its upgrade tab
  } cases[] = {
      {9, "该关卡已通关", false, false},
      {14, "请先通关第11关", false, false},  // conditions met, three beyond the passed level
      {5, "未满足挑战条件", false, false},   // passed, with an unmet condition
      {11, "", true, false},
      {12, "", false, true},  // the met circle condition comes first, the unmet wing one leads
      {13, "未满足挑战条件", false, false},  // level and power only, one unmet
      {2000, "未满足挑战条件", false, false},  // no level row
  };
  for (const Case& c : cases) {
    // The ladder's page at the level's block: choose the level through the model.
    model().SetExpCurBattleIndex(c.level);
    ViewManager::Instance->Open(ViewName::ExperimentTipsView);
    RunFrames(3);
    ASSERT_TRUE(tips.IsOpen()) << c.level;
    EXPECT_EQ(Text(tips.GetWidget("lbl_exp_tip_title")), "第" + std::to_string(c.level) + "关挑战");
    TakeHints();
    sink().ClearSent();
    wing.opened_tabs.clear();
    tips.OnClickChallenge();
    RunFrames(2);
    const auto hints = Hints();
    if (*c.hint) EXPECT_EQ(hints, std::vector<std::string>{c.hint}) << c.level;
    else EXPECT_TRUE(hints.empty()) << c.level;
    const auto sent = sink().Sent<CSExperimentReq>();
    if (c.enters) {
      ASSERT_EQ(sent.size(), 1u) << c.level;
      EXPECT_EQ(sent[0].nType, AchieveData::Exp_OpType::REQ_ENTER);
      EXPECT_EQ(sent[0].nParam1, c.level);
      EXPECT_FALSE(view().IsOpen()) << "every window closed";
      EXPECT_FALSE(tips.IsOpen());
      Open(TabIndex::experiment_view);
    } else {
      EXPECT_TRUE(sent.empty()) << c.level;
    }
    if (c.wing) EXPECT_EQ(wing.opened_tabs, std::vector<std::optional<int>>{TabIndex::wing_upgrade_view});
    else EXPECT_TRUE(wing.opened_tabs.empty()) << c.level;
    EXPECT_TRUE(role_window.opened_tabs.empty()) << "never the rebirth tab of a met condition";
    ViewManager::Instance->Close(ViewName::ExperimentTipsView);
    RunFrames(2);
  }

  // Choosing a cell of the ladder stores its level and opens the popup.
  Open(TabIndex::experiment_view);
  view().GetExpGrid()->SelectCellByIndex(0);
  RunFrames(3);
  EXPECT_EQ(model().GetExpCurBattleIndex(), 11);
  EXPECT_TRUE(tips.IsOpen());
  // A level 0 does nothing.
  model().SetExpCurBattleIndex(0);
  TakeHints();
  sink().ClearSent();
  tips.OnClickChallenge();
  EXPECT_TRUE(Hints().empty());
  EXPECT_TRUE(sink().Sent<CSExperimentReq>().empty());
}

}  // namespace
