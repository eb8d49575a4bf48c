// The experience trial window and the layer tips on the real HUD with the shipped layouts, texts
// and tables (30 layers; layer n yields coin 100 n, and from layer 2 on n experience beads, per
// 60 s period): the page and marks by layers passed, the columns, the fight button after the last
// layer, the amount texts, the membership mark, the refresh and the flight with its curve, and
// the tips by layer.
#include <gtest/gtest.h>

#include "game/lilian/lilian_tips_view.h"
#include "game/vip/vip_ctrl.h"
#include "lilian_host.h"
#include "platform/host/particle_system.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "support/scoped_table.h"

namespace {

// The helpers read the scene's nodes, not the model, so they show what a player would see.
// Positions count from 1 within the page. Mark and LayerText need an open window, as they use its
// list unchecked.
class LilianWindow : public LilianHost {
 protected:
  // The name of the mark's picture without folder and extension, or an empty string where no mark
  // is visible.
  std::string Mark(int position) {
    BaseRender* r = window().GetCheckList()->GetItemAt(position);
    auto* img = r ? dynamic_cast<ImageView*>(r->node_t_list["img_pass"].get()) : nullptr;
    if (!img || !img->isVisible()) return "";
    const std::string path = img->getTexturePath();
    // The 5 taken off is the slash and a four-character extension: "a/b/x.png" has 9 characters
    // and its slash at 3, which leaves 9 - 3 - 5 = 1, the "x".
    return path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
  }
  std::string LayerText(int position) {
    BaseRender* r = window().GetCheckList()->GetItemAt(position);
    auto* l = r ? dynamic_cast<Label*>(r->node_t_list["text_1"].get()) : nullptr;
    return l ? l->getString() : "";
  }
  std::string Rich(const char* name) { return RichOf(window().GetWidget(name)); }
  int PassCellsShown() {
    int n = 0;
    // A cell not made counts as not shown.
    for (int i = 1; i <= 3; ++i) n += window().GetPassCell(i) && window().GetPassCell(i)->GetView()->isVisible();
    return n;
  }
  size_t Particles() {
    size_t n = 0;
    if (Node* page = window().GetWidget("layout_lilian"))
      for (const auto& c : page->getChildren()) n += c->getName() == LiLianView::kParticleName;
    return n;
  }
};

TEST_F(LilianWindow, PagesAndMarksFollowTheLayersPassed) {
  struct Case {
    int passed, page, position, first_layer, shown, pass_cells;
  };
  for (const Case& c : {Case{0, 0, 1, 1, 10, 2}, Case{10, 0, 10, 1, 10, 2}, Case{11, 1, 1, 11, 10, 3},
                        Case{30, 2, 10, 21, 10, 0}, Case{45, 2, 10, 21, 10, 0}}) {
    // Pages count from 0 and positions from 1, ten layers to a page: 10 passed is page 0, position
    // 10, and 11 passed is page 1, position 1. 45 is cut to 30, hence page 2, position 10, with
    // layer 21 first.
    model().SetCheckLevel(c.passed);
    window().Close();
    // Released as well as closed, so that the next opening builds the window from the new count.
    window().Release();
    OpenWindow();
    EXPECT_EQ(window().GetPage(), c.page) << c.passed;
    EXPECT_EQ(window().GetRememberedPos(), c.position) << c.passed;
    EXPECT_EQ(window().GetCheckList()->GetCount(), c.shown) << c.passed;
    EXPECT_EQ(window().GetCheckList()->GetSelectIndex(), c.position) << c.passed;
    EXPECT_EQ(LayerText(1), FormatText("第%d层", c.first_layer)) << c.passed;
    // With 30 passed there is no next layer to reward, so no cell is left showing.
    EXPECT_EQ(PassCellsShown(), c.pass_cells) << c.passed;
  }
  EXPECT_EQ(window().GetCurIndex(), 30) << "a count above the layers is capped";
}

TEST_F(LilianWindow, TenPassedMarksNineAsPassedAndTheTenthAsCurrent) {
  model().SetCheckLevel(10);
  OpenWindow();
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(Mark(p), LilianCheckRender::kPassed) << p;
  EXPECT_EQ(Mark(10), LilianCheckRender::kCurrent);
  model().SetCheckLevel(0);
  // Handed straight to the controller with the window open. With nothing passed no layer has a
  // mark, not even the first.
  ctrl().OnSCLilianInfo(SCLilianInfo{});
  RunFrames(3);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(Mark(p), "") << p;
}

TEST_F(LilianWindow, OnlyAPlayersTapOnTheNextLayerOpensItsTips) {
  OpenWindow();
  EXPECT_FALSE(ctrl().GetTipsView()->IsOpen()) << "the first redraw selects layer 1 and opens nothing";
  Info(0);  // a later full redraw selects it again
  RunFrames(3);
  EXPECT_FALSE(ctrl().GetTipsView()->IsOpen());
  // With nothing passed the next layer is 1, so choosing 2 must be ignored.
  window().OnSelectLayer(2);
  RunFrames(3);
  EXPECT_FALSE(ctrl().GetTipsView()->IsOpen()) << "layer 2 is not the next";
  // Layer 1 is already selected by the redraw; choosing it again must still open the tips.
  window().GetCheckList()->SelectIndex(1);
  ASSERT_TRUE(RunUntil([&] { return ctrl().GetTipsView()->IsOpen() && ctrl().GetTipsView()->GetWidget("rich_condition"); }, 5));
  RunFrames(2);
  EXPECT_EQ(ctrl().GetTipsView()->GetLayer(), 1);
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_condition")), "挑战条件：等级达到31级");
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_condition_2")), "");
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_cur_lilian_reward_2")), "") << "layer 1 yields coin only";
  EXPECT_FALSE(ctrl().GetTipsView()->GetWidget("img_cur_lilian_reward_2")->isVisible());
  // Another layer's tips name its condition apart.
  ctrl().OpenTips(3);
  RunFrames(3);
  // For a layer that is not the next, this text holds the heading alone and the condition moves to
  // the second one.
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_condition")), "通关条件：");
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_condition_2")), "装备总阶数达到3");
  EXPECT_EQ(RichOf(ctrl().GetTipsView()->GetWidget("rich_pass_lilian_reward_1")), "金币x1.5万");
}

TEST_F(LilianWindow, AmountsAndTheMembershipMark) {
  // From 10000 on the amount is told in units of 10000 with one decimal, and a zero decimal is
  // dropped: 25000 is 2.5 and 10000 is 1. Below that the plain number stays.
  EXPECT_EQ(LiLianView::AmountText(25000), "2.5万");
  EXPECT_EQ(LiLianView::AmountText(9999), "9999");
  EXPECT_EQ(LiLianView::AmountText(10000, true), "1万");
  // A period is 60 s, so an hour has 60 of them: 100 a period is 6000.
  EXPECT_EQ(LiLianView::PerHour(100), 6000);
  vip().vip_data->SetBuyPrivilege(true);
  model().SetCheckLevel(5);
  OpenWindow();
  // Layer 5 yields 500 coin a period, 30000 an hour, shown as 3 units. The 20% is named beside the
  // amount and not added to it.
  EXPECT_EQ(Rich("rich_cur_lilian_reward_1"), "金币：3万/小时(会员+20%)");
  EXPECT_EQ(Rich("rich_cur_lilian_reward_2"), "经验珠：300/小时");
  // Layer 6: 600 x 60 = 36000, shown as 3.6.
  EXPECT_EQ(Rich("rich_next_lilian_reward_1"), "金币：3.6万/小时") << "the next column has no mark";
}

TEST_F(LilianWindow, TheFightButtonAfterTheLastLayerRefuses) {
  model().SetCheckLevel(30);
  OpenWindow();
  sink().ClearSent();
  window().OnClickFight();
  // After the last layer the button answers with a hint on the client and sends nothing.
  EXPECT_TRUE(sink().Sent<CSReqLilian>().empty());
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "已通关全部历练关卡");
  EXPECT_EQ(Rich("rich_next_lilian_reward_1"), "");
  model().SetCheckLevel(3);
  Info(3);
  // A grade of 0 would fail layer 3's condition, but with three passed the button is for layer 4,
  // where it does not matter.
  SetAttr(OBJ_ATTR::PROP_ACTOR_ALL_EQUIP_GRADE, 0);
  window().OnClickFight();  // layer 4 asks a wing level: the server's to judge
  ASSERT_EQ(sink().Sent<CSReqLilian>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSReqLilian>()[0].type, LilianCtrl::kChallenge);
}

TEST_F(LilianWindow, TheTakeButtonFollowsTheAccruedList) {
  OpenWindow();
  auto* take = dynamic_cast<Widget*>(window().GetWidget("btn_get_lilian_award"));
  ASSERT_NE(take, nullptr);
  // Nothing accrued yet, so there is nothing to take.
  EXPECT_FALSE(take->isEnabled());
  Rewards({{0, 4, 25000}, {33, 0, 12}, {999999, 0, 1}});
  RunFrames(3);
  EXPECT_TRUE(take->isEnabled());
  // The unknown item keeps its row in the list; only its text stays empty.
  ASSERT_EQ(window().GetRewardList()->GetCount(), 3);
  auto line = [&](int i) { return RichOf(window().GetRewardList()->GetItemAt(i)->node_t_list["rich_cur_lilian_reward_1"].get()); };
  EXPECT_EQ(line(1), "金币x2.5万");
  EXPECT_EQ(line(2), "经验珠x12");
  EXPECT_EQ(line(3), "") << "an item without a config";
  sink().ClearSent();
  window().OnClickTake();
  ASSERT_EQ(sink().Sent<CSReqLilian>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSReqLilian>()[0].type, LilianCtrl::kTake);
}

TEST_F(LilianWindow, RefreshesAndFlightsEveryTenSecondsUntilTheAccrualIsFull) {
  window().flight_random().Seed(7);
  std::vector<std::string> made;
  // Stands in for loading particle files: it notes each file asked for and returns a bare particle
  // system, so the size of made is the number of flights started.
  window().SetParticleFactory([&](const std::string& file) -> std::unique_ptr<Node> {
    made.push_back(file);
    return ParticleSystem::create(ParticleConfig{});
  });
  // Started 100 s ago, so the accrual is not full and the window keeps refreshing.
  Info(3, static_cast<int64_t>(ServerMini()) - 100);
  Rewards({}, 50);
  sink().ClearSent();
  OpenWindow();
  EXPECT_EQ(RefreshesSent(), 1) << "the load asks at once";
  const int boost = model().GetHangUpTriTime();
  Advance(9.5);
  EXPECT_EQ(RefreshesSent(), 1) << "not before 10 s";
  // The wait ends within a frame of the second refresh, which makes that refresh the zero point of
  // the times below.
  ASSERT_TRUE(RunUntil([&] { return RefreshesSent() == 2; }, 5)) << "10 s after the load";
  EXPECT_LT(model().GetHangUpTriTime(), boost) << "the boost counts down";
  EXPECT_TRUE(window().GetWidget("img_reward_times1")->isVisible());
  // Icon i pops up 0.1 + 0.6 (i - 1) s after the refresh for 0.8 s, then its particle flies
  // 0.8 s and stays 0.6 s.
  Advance(1.0);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0], LiLianView::kParticle);
  ASSERT_TRUE(window().GetLastFlightOffset());
  EXPECT_LE(std::abs(window().GetLastFlightOffset()->x), LiLianView::kFlightSpread);
  EXPECT_LE(std::abs(window().GetLastFlightOffset()->y), LiLianView::kFlightSpread);
  // 1.7 s: the second has started, and the first stays until 0.9 + 1.4 = 2.3 s.
  Advance(0.7);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(Particles(), 2u);
  // 2.5 s: the first is gone, the second lasts until 2.9 s.
  Advance(0.8);
  EXPECT_EQ(Particles(), 1u) << "the first arrived 0.8 s after it started and stayed 0.6 s";
  Advance(0.6);
  EXPECT_EQ(Particles(), 0u);
  // The accrual full: no refresh, no flight, the boost frozen, the notice shown.
  Info(3, static_cast<int64_t>(ServerMini()) - ExperienceConfig->hangUpTime - 1);
  RunFrames(2);
  const int frozen = model().GetHangUpTriTime();
  sink().ClearSent();
  // Long enough for two more rounds of 10 s, and far short of the controller's own 300 s refresh,
  // so a request seen here would be the window's.
  Advance(25, 0.25);
  EXPECT_EQ(RefreshesSent(), 0) << "the window asks nothing while the accrual is full";
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(model().GetHangUpTriTime(), frozen);
  EXPECT_TRUE(window().GetWidget("text_lilian_overTips")->isVisible());
}

TEST_F(LilianWindow, TheSameSeedDrawsTheSameCurve) {
  std::vector<Vec2> offsets;
  for (int run = 0; run < 2; ++run) {
    // Seeded again before each run, so both draw from the same start.
    window().flight_random().Seed(42);
    Info(1, static_cast<int64_t>(ServerMini()) - 10);
    OpenWindow();
    // The refresh comes at 10 s and the first particle 0.9 s later, so by now an offset has been
    // drawn.
    Advance(11.5);
    ASSERT_TRUE(window().GetLastFlightOffset());
    offsets.push_back(*window().GetLastFlightOffset());
    window().Close();
    // Release ends the first window's timers and flights, so the second run starts from a newly
    // built window.
    window().Release();
  }
  EXPECT_EQ(offsets[0].x, offsets[1].x);
  EXPECT_EQ(offsets[0].y, offsets[1].y);
}

}  // namespace
