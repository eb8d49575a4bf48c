// The achievement window and the hint popup on the headless stage with the real controller: the
// group choice (requested, claimable elsewhere, kept), the rows in their three states, the badges
// and dots from the reminders, the coin recount, the medal tab from activation to the last step
// with its effects, bar, tail and button rule, the guide node, and the popup's countdown, name,
// touch and modality.
#include <gtest/gtest.h>

#include "achieve_host.h"
#include "config/core/config_global.h"
#include "config/server/server_paths.h"
#include "config/tables/funopen_table.h"
#include "game/achieve/achieve_view.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

using achieve_test::Ach;
using achieve_test::Pack;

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

int64_t Medal(int level, int star) { return int64_t{level} << 16 | star; }

class AchieveWindow : public AchieveHost {
 protected:
  AchieveWindow() {
    RegisterFunOpenTables(registry());
    saved_hint_ = Config.AchievesHint;
    // Group 0: 0, 1; group 1: 2; group 3: 3, 4, 5 (5 with a point award and an unknown one).
    AchieveRow with_awards = Ach(5, 3, 7, 4);
    with_awards.awards = {AwardEntry{tagAwardType::qatAchievePoint, 0, 30}, AwardEntry{77, 0, 5}};
    Tables({Ach(0, 0), Ach(1, 0), Ach(2, 1), Ach(3, 3), Ach(4, 3), with_awards});
    Ctrl();
  }
  ~AchieveWindow() override { Config.AchievesHint = saved_hint_; }

  AchieveView& view() { return *Ctrl().view; }
  AchieveHintView& hint() { return *Ctrl().achieve_hint_view; }
  AchieveData& model() { return *Ctrl().data; }
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Achieve, tab));
    RunFrames(4);
  }
  template <class Msg>
  void Push(const Msg& msg) {
    sink().Inject(msg);
    RunFrames(3);
  }
  BaseRender* Row(int i) { return view().GetAchieveList() ? view().GetAchieveList()->GetItemAt(i) : nullptr; }
  Node* RowNode(int i, const char* name) {
    BaseRender* r = Row(i);
    return r ? r->node_t_list[name].get() : nullptr;
  }
  std::vector<int> RowIds() {
    std::vector<int> out;
    ListView* l = view().GetAchieveList();
    for (int i = 1; l && i <= l->GetCount(); ++i)
      if (const AchieveRecord* r = l->GetDataList()[static_cast<size_t>(i - 1)].AsObject<AchieveRecord>()) out.push_back(r->index_id);
    return out;
  }
  // A medal of `levels` levels of `stars` stars, step s needing 100 s points and 1000 s coin.
  void MedalTable(int stars, int steps, std::vector<int> needexp = {}) {
    BadgeConfigTable medal;
    medal.starToLvl = stars;
    medal.openLvl = 1060;
    for (int s = 1; s <= steps; ++s) {
      const int need = s <= static_cast<int>(needexp.size()) ? needexp[static_cast<size_t>(s - 1)] : 100 * s;
      medal.leveldetail.push_back({need, 1000 * s, {AttrEntry{9, 10 * s, {}}}});
    }
    medal.medal[1] = {"青铜", "1"};
    medal.medal[2] = {"白银", "2"};
    medal.GotoGetStuff = std::vector<BadgeGotoEntry>{{"完成成就", "Achieve#1"}, {"仅展示", std::nullopt}};
    BadgeConfig = std::make_shared<const BadgeConfigTable>(std::move(medal));
  }
  Node* W(const char* name) { return view().GetWidget(name); }

 private:
  config_other::AchieveHint saved_hint_;
};

TEST_F(AchieveWindow, TheGroupChoiceTakesTheRequestOnceThenAClaimableGroupAndKeepsAClaimableCurrent) {
  // Achievement 3 of group 3 (button 4) finished.
  Push(Info({Pack({{0, 0}, {0, 0}, {0, 0}, {1, 0}})}));
  Open(TabIndex::achieve_achievement);
  ASSERT_NE(view().GetGroupTabbar(), nullptr);
  EXPECT_EQ(view().GetCurGroup(), 4) << "group 1 has nothing to claim, group 4 has";
  EXPECT_EQ(view().GetGroupTabbar()->GetCurSelectIndex(), 4);
  EXPECT_NE(Image(view().GetGroupTitleImage(4)).find("achieve_tab_4_select"), std::string::npos);
  EXPECT_NE(Image(view().GetGroupTitleImage(1)).find("achieve_tab_1_normal"), std::string::npos);
  EXPECT_EQ(RowIds(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(view().GetAchieveList()->GetSelectIndex(), 1);
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(4), 1);
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(1), 0);
  ViewManager::Instance->Close(ViewName::Achieve);
  RunFrames(2);

  // The hint's request for group 1 (button 2), whose row 2 is not claimable: it wins once.
  model().SetTabbarIndex(2);
  ASSERT_EQ(model().GetTabbarIndex(), 1);
  Open(TabIndex::achieve_achievement);
  EXPECT_EQ(view().GetCurGroup(), 2);
  EXPECT_EQ(RowIds(), (std::vector<int>{2}));
  EXPECT_EQ(model().GetTabbarIndex(), 0) << "the request is cleared";
  // The next refresh goes to the claimable group, not to the request again.
  view().Flush(TabIndex::achieve_achievement, "all");
  RunFrames(2);
  EXPECT_EQ(view().GetCurGroup(), 4);

  // A claimable current group keeps the selection even when another group has more.
  Push(Info({Pack({{1, 0}, {0, 0}, {0, 0}, {1, 0}}), Pack({{1, 0}, {1, 0}, {0, 0}, {0, 0}})}));
  view().GetGroupTabbar()->SelectIndex(1);
  RunFrames(1);
  view().Flush(TabIndex::achieve_achievement, "all");
  RunFrames(2);
  EXPECT_EQ(view().GetCurGroup(), 1);
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(4), 3);
}

TEST_F(AchieveWindow, RowsShowTheirStateAndAClaimMovesTheRowDownWithItsStamp) {
  // Before the first state: group 4's rows are in progress at 0, with no badge.
  ViewManager::Instance->Open(ViewName::Achieve, TabIndex::achieve_achievement);
  RunFrames(4);
  view().GetGroupTabbar()->SelectIndex(4);
  RunFrames(1);
  EXPECT_EQ(view().GetCurGroup(), 4);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Text(RowNode(i, "lbl_achieve_count")).substr(0, 2), "0/") << i;
    EXPECT_FALSE(Shown(RowNode(i, "btn_get_award"))) << i;
    EXPECT_NE(Image(RowNode(i, "img_stamp")).find("button_img/091"), std::string::npos) << i;
    EXPECT_NE(Image(RowNode(i, "img_reach")).find("icon02"), std::string::npos) << i;
  }
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(4), 0);
  EXPECT_FALSE(view().GetCommonTabbar()->GetRemindByIndex(TabIndex::achieve_achievement));

  // Achievement 4 finished; event 6 counted 7 (achievement 3's), event 7 never arrives.
  Push(Info({Pack({{0, 0}, {0, 0}, {0, 0}, {0, 0}}), Pack({{1, 0}, {0, 0}, {0, 0}, {0, 0}})}, {{6, 7}}));
  ASSERT_EQ(RowIds(), (std::vector<int>{4, 3, 5}));
  EXPECT_EQ(Text(RowNode(1, "lbl_achieve_count")), "10/10") << "a finished row shows its target twice";
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(RowNode(1, "prog_achieve"))->getPercent(), 100);
  EXPECT_TRUE(Shown(RowNode(1, "btn_get_award")));
  EXPECT_TRUE(Enabled(RowNode(1, "btn_get_award")));
  EXPECT_TRUE(XUI::HasButtonEffect(RowNode(1, "btn_get_award")));
  EXPECT_FALSE(Shown(RowNode(1, "img_stamp")));
  EXPECT_NE(Image(RowNode(1, "img_reach")).find("icon01"), std::string::npos);
  EXPECT_EQ(Text(RowNode(2, "lbl_achieve_count")), "7/10");
  EXPECT_EQ(Text(RowNode(3, "lbl_achieve_count")), "0/4") << "an event that never arrived";
  EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(RowNode(3, "prog_achieve"))->getPercent(), 0);
  EXPECT_NE(Text(RowNode(1, "rich_achieve_cond")).find("成就4"), std::string::npos);
  EXPECT_TRUE(view().GetCommonTabbar()->GetRemindByIndex(TabIndex::achieve_achievement));
  // Row 5's slots: achievement points, then a kind without an icon of its own.
  BaseRender* row5 = Row(3);
  ASSERT_NE(row5, nullptr);
  std::vector<std::string> icons, counts;
  std::function<void(Node*)> walk = [&](Node* n) {
    for (const auto& c : n->getChildren()) {
      if (!c) continue;
      if (c->getName() == "img_reward_icon" && c->isVisible()) icons.push_back(Image(c.get()));
      if (c->getName() == "lbl_reward_count" && c->isVisible()) counts.push_back(Text(c.get()));
      walk(c.get());
    }
  };
  walk(row5->GetView());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_NE(icons[0].find("common/integral1"), std::string::npos);
  EXPECT_NE(icons[1].find("common/money_1"), std::string::npos);
  EXPECT_EQ(counts, (std::vector<std::string>{"30", "5"}));

  // The button asks; the window itself changes nothing until the result.
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(RowNode(1, "btn_get_award")));
  ASSERT_EQ(sink().Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAchieveRewardReq>()[0].achieve_id, 4);
  RunFrames(2);
  EXPECT_EQ(RowIds(), (std::vector<int>{4, 3, 5}));
  Push(SCAchieveRewardResult{1, 4});
  EXPECT_EQ(RowIds(), (std::vector<int>{3, 5, 4}));
  EXPECT_FALSE(Shown(RowNode(3, "btn_get_award")));
  EXPECT_FALSE(XUI::HasButtonEffect(RowNode(3, "btn_get_award")));
  EXPECT_TRUE(Shown(RowNode(3, "img_stamp")));
  EXPECT_NE(Image(RowNode(3, "img_stamp")).find("common/receive"), std::string::npos);
  EXPECT_NE(Image(RowNode(3, "img_reach")).find("icon01"), std::string::npos);
  // A result for a row that is no longer listed redraws nothing wrong.
  Push(SCAchieveRewardResult{1, 99});
  EXPECT_EQ(RowIds(), (std::vector<int>{3, 5, 4}));
}

TEST_F(AchieveWindow, ARowWhoseTableIsGoneShowsNoRewardSlotsAndSaysSo) {
  // Achievement 5's module cannot be read any more after the model built its lists from it (at
  // their first read): its row still shows, without slots.
  ASSERT_EQ(model().GetAchieveListData(3).size(), 3u);
  ConfigManager::Instance->ClearConfigByLoad(ServerModule(AchievePath(5)));
  registry().Register(ServerModule(AchievePath(5)), [](const ModuleSource&, std::string& error) {
    error = "gone";
    return ModuleValue();
  }, true);
  ClearLog();
  Open(TabIndex::achieve_achievement);
  view().GetGroupTabbar()->SelectIndex(4);
  RunFrames(1);
  ASSERT_EQ(RowIds(), (std::vector<int>{3, 4, 5}));
  ASSERT_NE(Row(3), nullptr);
  EXPECT_EQ(Text(RowNode(3, "lbl_achieve_count")), "0/4");
  int slots = 0;
  std::function<void(Node*)> walk = [&](Node* n) {
    for (const auto& c : n->getChildren()) {
      if (!c) continue;
      if (c->getName() == "img_reward_icon" && c->isVisible()) ++slots;
      walk(c.get());
    }
  };
  walk(Row(3)->GetView());
  EXPECT_EQ(slots, 0);
  EXPECT_TRUE(LogHas("achievement 5 has no table"));
}

TEST_F(AchieveWindow, MoreThanNineGroupsGiveNineButtonsAndTheListMakesTenRowsAStep) {
  std::vector<AchieveGroupRow> names;
  for (int g = 0; g < 11; ++g) names.push_back({"组" + std::to_string(g)});
  AchieveGroups = std::make_shared<const AchieveGroupsTable>(AchieveGroupsTable{names});
  DropCtrl();
  Ctrl();
  Open(TabIndex::achieve_achievement);
  ASSERT_NE(view().GetGroupTabbar(), nullptr);
  EXPECT_EQ(view().GetGroupTabbar()->GetRadioButton().GetCount(), 9);
  EXPECT_EQ(view().GetAchieveList()->GetDelayCreateCount(), AchieveView::kRowsPerStep);

  // The list's delayed creation on its own: 25 rows in view, 10 renders a frame.
  LayoutRecord item;
  item.kind = "layout";
  item.w = 100;
  item.h = 100;
  ListView sized(ScrollDirection::Vertical, [] { return std::make_unique<BaseRender>(); }, &item, 1);
  sized.GetView()->setContentSize(Size(100, 2500));
  sized.AddTo(&ui());
  sized.SetDelayCreateCount(10);
  sized.SetDataList(std::vector<ViewValue>(25, ViewValue(1)));
  EXPECT_EQ(sized.GetRenderCount(), 10u);
  RunFrames(1);
  EXPECT_EQ(sized.GetRenderCount(), 20u);
  RunFrames(2);
  EXPECT_EQ(sized.GetRenderCount(), 25u);
}

TEST_F(AchieveWindow, ReminderKeysRedrawBadgesAndDotsAndACoinChangeReachesTheWindowOnlyWhileOpen) {
  Open(TabIndex::achieve_achievement);
  // A group reminder's change redraws that group's badge from the model.
  Push(Info({Pack({{0, 0}, {0, 0}, {0, 0}, {1, 0}}), Pack({{1, 0}, {0, 0}, {0, 0}, {0, 0}})}));
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(4), 2);
  view().GetGroupTabbar()->SetRemindNumByIndex(4, 0);
  reminds().DoRemind(RemindName::AchieveXYCM);
  RunFrames(3);
  EXPECT_EQ(view().GetGroupTabbar()->GetRemindNumByIndex(4), 2);

  // The medal dot: left alone until a count has arrived, then it follows the count.
  EXPECT_FALSE(view().GetMedalRemindNum());
  view().GetCommonTabbar()->SetRemindByIndex(TabIndex::achieve_medal, true);
  view().Flush(0, "achievemedal");
  RunFrames(2);
  EXPECT_TRUE(view().GetCommonTabbar()->GetRemindByIndex(TabIndex::achieve_medal)) << "no count yet";
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::AchieveMedal), 0);
  RunFrames(2);
  EXPECT_EQ(view().GetMedalRemindNum(), 0);
  EXPECT_FALSE(view().GetCommonTabbar()->GetRemindByIndex(TabIndex::achieve_medal));

  // Coin while open recounts the medal reminder; while closed the window does not hear it.
  int counted = 0;
  reminds().RegisterCheckRemind(
      [&](const std::string&) {
        ++counted;
        return 0;
      },
      RemindName::AchieveMedal);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 500);
  EXPECT_EQ(counted, 1);
  ViewManager::Instance->Close(ViewName::Achieve);
  RunFrames(2);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 800);
  EXPECT_EQ(counted, 1);
}

TEST_F(AchieveWindow, TheMedalFromActivationToTheLastStep) {
  MedalTable(3, 4);
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 5000);
  Open(TabIndex::achieve_medal);
  // Level 0: only the activate button; a press asks whatever the role's level.
  ASSERT_NE(view().GetActivateButton(), nullptr);
  EXPECT_TRUE(Shown(view().GetActivateButton()));
  for (const char* hidden : {"rich_cur_attr", "rich_next_attr", "btn_upgrade", "layout_medal_progress", "lbl_medal_level"})
    EXPECT_FALSE(Shown(W(hidden))) << hidden;
  EXPECT_FALSE(Shown(view().GetMedalEffect()));
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(view().GetActivateButton()));
  EXPECT_EQ(sink().Sent<CSAchieveUpgradeMedal>().size(), 1u);
  EXPECT_EQ(view().OnGetUiNode(NodeName::AchieveActbtn), (std::pair<Node*, bool>{view().GetActivateButton(), true}));

  // Activation: effect 901, step 1 with one lit star.
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, Medal(1, 1));
  RunFrames(3);
  EXPECT_EQ(view().GetLastPlayEffect(), AchieveView::kActivateEffect);
  EXPECT_EQ(view().GetPlayEffect()->GetAnimName(), "effect_ui_901");
  EXPECT_FALSE(Shown(view().GetActivateButton()));
  EXPECT_TRUE(Shown(W("btn_upgrade")));
  EXPECT_EQ(Text(W("lbl_medal_level")), "青铜 1星");
  EXPECT_NE(Image(view().GetStar(1)).find("img_star_3"), std::string::npos);
  EXPECT_NE(Image(view().GetStar(2)).find("img_star_4"), std::string::npos);
  EXPECT_NE(Text(W("rich_cur_attr")).find("10"), std::string::npos);
  EXPECT_NE(Text(W("rich_next_attr")).find("20"), std::string::npos);
  ASSERT_NE(view().GetMedalPicture(), nullptr);
  EXPECT_NE(Image(view().GetMedalPicture()).find("achieve/achieve_1"), std::string::npos);
  EXPECT_EQ(view().GetGotoGrid()->GetCount(), 2);

  // Points short, coin enough: no glow, disabled; the reminder counts the same rule.
  role().SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 50);
  Advance(1);
  EXPECT_EQ(Text(W("lbl_medal_percent")), "50/100");
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_FALSE(Enabled(W("btn_upgrade")));
  EXPECT_EQ(model().GetMedalData(), 0);
  // The tail rides between the ends and hides at them.
  EXPECT_TRUE(Shown(view().GetTailEffect()));
  EXPECT_FLOAT_EQ(view().GetTailEffect()->getPositionX(), 4.4f * 50 - 220);
  // Points equal to the need: full, glowing, enabled with the coin.
  role().SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 100);
  Advance(1);
  EXPECT_FLOAT_EQ(view().GetMedalBar()->GetCurPercent(), 100);
  EXPECT_FALSE(Shown(view().GetTailEffect()));
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_TRUE(Enabled(W("btn_upgrade")));
  EXPECT_EQ(model().GetMedalData(), 1);
  // Points enough, coin short: glowing and disabled.
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 10);
  RunFrames(3);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_FALSE(Enabled(W("btn_upgrade")));
  EXPECT_EQ(model().GetMedalData(), 0);

  // Later steps play 902 and light their stars.
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 50000);
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, Medal(1, 3));
  RunFrames(3);
  EXPECT_EQ(view().GetLastPlayEffect(), AchieveView::kUpgradeEffect);
  for (int s = 1; s <= 3; ++s) EXPECT_NE(Image(view().GetStar(s)).find("img_star_3"), std::string::npos) << s;
  EXPECT_NE(Image(view().GetStar(4)).find("img_star_4"), std::string::npos);

  // The last step (level 2 star 1 = step 4): no next text, disabled without glow, mark hidden,
  // the bar still against the last need.
  role().SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 1000);
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, Medal(2, 1));
  RunFrames(3);
  EXPECT_EQ(Text(W("rich_next_attr")), "");
  EXPECT_FALSE(Enabled(W("btn_upgrade")));
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_FALSE(Shown(W("img_upgrade_remind")));
  EXPECT_EQ(Text(W("lbl_medal_percent")), "1000/400");
  EXPECT_EQ(Text(W("lbl_medal_level")), "白银 1星");
  EXPECT_EQ(model().GetMedalData(), 0);
}

TEST_F(AchieveWindow, AStepWithoutANeedCountsAsReachedAndALevelBeyondTheTableShowsTheLast) {
  MedalTable(1, 2, {0, 100});
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 5000);
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, Medal(1, 1));
  Open(TabIndex::achieve_medal);
  Advance(1);
  EXPECT_FLOAT_EQ(view().GetMedalBar()->GetCurPercent(), 100) << "needexp 0 divides nothing";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_upgrade")));
  EXPECT_TRUE(Enabled(W("btn_upgrade")));

  ClearLog();
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, Medal(9, 1));
  RunFrames(3);
  EXPECT_TRUE(LogHas("is not in the medal table"));
  EXPECT_EQ(Text(W("lbl_medal_level")), " 1星") << "no name past the table";
  EXPECT_EQ(Text(W("rich_next_attr")), "");
  EXPECT_FALSE(Enabled(W("btn_upgrade")));
}

TEST_F(AchieveWindow, TheGuideNodeAndTheGetWays) {
  MedalTable(3, 4);
  EXPECT_EQ(view().OnGetUiNode(NodeName::AchieveActbtn).first, nullptr) << "closed";
  Open(TabIndex::achieve_medal);
  EXPECT_EQ(view().OnGetUiNode(NodeName::AchieveActbtn).first, view().GetActivateButton());
  // A way without a window is drawn and does nothing; one with a window closes this one first.
  ListView* grid = view().GetGotoGrid();
  ASSERT_EQ(grid->GetCount(), 2);
  ASSERT_NE(grid->GetItemAt(2), nullptr);
  EXPECT_EQ(Text(grid->GetItemAt(2)->node_t_list["lbl_goto_name"].get()), "仅展示");
  XUI::SimulateClick(grid->GetItemAt(2)->node_t_list["btn_goto"].get());
  RunFrames(2);
  EXPECT_TRUE(view().IsOpen());
  XUI::SimulateClick(grid->GetItemAt(1)->node_t_list["btn_goto"].get());
  RunFrames(4);
  EXPECT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::achieve_achievement) << "closed, then opened at its own tab 1";
  ViewManager::Instance->Close(ViewName::Achieve);
  RunFrames(2);
  EXPECT_EQ(view().OnGetUiNode(NodeName::AchieveActbtn).first, nullptr);
}

// ---------------------------------------------------------------------------------- hint popup

class AchieveHint : public AchieveWindow {
 protected:
  void ShowHint(int id) {
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    Push(SCFinishOneAchieve{id, 0});
  }
  std::string Line() { return Text(hint().GetWidget("rich_hint_countdown")); }
};

TEST_F(AchieveHint, CountsDownAndClosesAtTheFifthTick) {
  Config.AchievesHint = {{3, 5}, 5};
  ShowHint(3);
  ASSERT_TRUE(hint().IsOpen());
  EXPECT_EQ(Text(hint().GetWidget("lbl_hint_name")), "成就3");
  EXPECT_TRUE(Shown(hint().GetWidget("lbl_hint_name")));
  EXPECT_EQ(hint().GetLocalZOrder(), 7000);
  for (int tick = 1; tick <= 4; ++tick) {
    Advance(1);
    EXPECT_TRUE(hint().IsOpen()) << tick;
    EXPECT_NE(Line().find(std::to_string(5 - tick)), std::string::npos) << Line();
  }
  Advance(1);
  RunFrames(2);
  EXPECT_FALSE(hint().IsOpen());
  // Ticks after the close change nothing; a new opening starts again from the full time.
  Advance(3);
  EXPECT_EQ(model().remain_time, 0);
  ShowHint(5);
  EXPECT_EQ(model().remain_time, 5);
}

TEST_F(AchieveHint, ASecondAchievementReplacesTheNameTheCountdownGoesOnAndATouchOpensItsGroup) {
  Config.AchievesHint = {{2, 4}, 5};
  ShowHint(2);
  Advance(2);
  ShowHint(4);
  EXPECT_EQ(Text(hint().GetWidget("lbl_hint_name")), "成就4");
  EXPECT_EQ(hint().GetAchieveId(), 4);
  EXPECT_EQ(model().remain_time, 3) << "the countdown does not restart";
  hint().OnTouch();
  RunFrames(5);
  EXPECT_FALSE(hint().IsOpen());
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::achieve_achievement);
  EXPECT_EQ(view().GetCurGroup(), 4) << "achievement 4 lies in group 3, button 4";
}

TEST_F(AchieveHint, ATouchOnThePanelOpensTheGroupAndATouchOutsideReachesNothing) {
  Config.AchievesHint = {{0, 2}, 5};
  ShowHint(2);
  bool behind = false;
  auto* button = ui().addChild(Button::create("res/xui/common/btn_101.png"));
  button->setContentSize(Size(40, 40));
  button->setPosition(2, 2);
  button->addClickEventListener([&](Widget*) { behind = true; });
  Tap(10, 10);
  RunFrames(2);
  EXPECT_TRUE(hint().IsOpen());
  EXPECT_FALSE(behind);
  TapNode(hint().GetWidget("layout_achieve_hint"));
  RunFrames(5);
  EXPECT_FALSE(hint().IsOpen());
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetCurGroup(), 2) << "achievement 2 lies in group 1, button 2";
  ViewManager::Instance->Close(ViewName::Achieve);
  RunFrames(2);

  // An achievement of group 0 leaves no request: the window opens at its default group.
  ShowHint(0);
  hint().OnTouch();
  RunFrames(5);
  EXPECT_EQ(view().GetCurGroup(), 1);
}

TEST_F(AchieveHint, NinetySecondsLeftReadEightyNineAfterTheFirstTick) {
  Config.AchievesHint = {{1}, 90};
  ShowHint(1);
  Advance(1);
  EXPECT_NE(Line().find("89"), std::string::npos) << Line();
  EXPECT_TRUE(hint().IsOpen());
}

}  // namespace
