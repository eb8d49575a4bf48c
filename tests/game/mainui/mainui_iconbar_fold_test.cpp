// The fold of the icon bar's top area: the arrow, the passive fold of a target head, the
// hidden flag every request sets, boss scenes, record and restore, the simplified HUD and the
// shields.
#include <gtest/gtest.h>

#include "support/boss_scenes_host.h"

#include "config/server/fuben_activity_tables.h"

#include "config/core/config_global.h"
#include "iconbar_host.h"
#include "game/boss/boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"

namespace {

// Folds and unfolds the top area by the arrow, target-head events, flushes, simplified mode and
// shields, and compares what stays on screen. Two flags are watched apart: is_arrow_up is the
// state of the fold, while is_active_hide picks the rule the next re-layout uses, and they can
// disagree. Of the fixture's rows, A is in neither list, Keep is in the show list and OnlyHidden
// is in both. So an unfolded bar reads "A,Keep" and a folded one in a normal scene
// "Keep,OnlyHidden".
class IconbarFoldTest : public IconbarHost {
 protected:
  IconbarFoldTest() {
    auto cfg = IconRows({IconRow("top2", "A", 1), IconRow("top2", "Keep", 1), IconRow("top2", "OnlyHidden", 2),
                         IconRow("top4", "Vip")});
    cfg->MainViewTop2AreaHideShowList = {"Keep", "OnlyHidden"};
    cfg->MainViewTop2AreaOnlyHideShowList = {"OnlyHidden"};
    Build(cfg);
  }
  // Joins the shown views in a fixed order, whatever their places on screen, and gives an empty
  // string when none shows.
  std::string TopShown() {
    std::string s;
    for (const char* v : {"A", "Keep", "OnlyHidden"})
      if (Shown(v)) s += std::string(s.empty() ? "" : ",") + v;
    return s;
  }
};

TEST_F(IconbarFoldTest, TheArrowFoldsAndUnfoldsTheTopArea) {
  EXPECT_TRUE(bar().is_arrow_up);
  EXPECT_TRUE(bar().IsArrowMirrored());
  EXPECT_EQ(TopShown(), "A,Keep");
  // The cell depends on the Boss window, so that has to be there before the re-layout that shows
  // the cell.
  Window(ViewName::Boss);
  Relayout();
  EXPECT_TRUE(bar().GetBossCell()->isVisible());
  bar().OnClickArrow();
  EXPECT_FALSE(bar().is_arrow_up);
  EXPECT_TRUE(bar().is_active_hide);
  EXPECT_FALSE(bar().IsArrowMirrored());
  EXPECT_EQ(TopShown(), "Keep,OnlyHidden") << "folded: the listed views stay, the hidden-only ones come";
  EXPECT_FALSE(bar().GetBossCell()->isVisible());
  EXPECT_TRUE(bar().top2_layout()->isVisible()) << "the layer stays, only its icons hide";
  // With A hidden, Keep is first in row 1: 470 - 30 - 0 * 72 = 440. The boss cell's shift would
  // have put it 90 further left.
  EXPECT_EQ(At("Keep"), Vec2(440, 117)) << "the rows close up without the boss cell's shift";
  // The head's boss layout is switched opposite to the bar: shown on the fold, hidden again on the
  // unfold.
  EXPECT_EQ(log.Count("head.SetBossLayoutVisible(true)"), 1u);
  EXPECT_EQ(log.Count("small.isShowMultiGuajiIcon"), 1u);
  bar().OnClickArrow();
  EXPECT_TRUE(bar().is_arrow_up);
  EXPECT_FALSE(bar().is_active_hide);
  EXPECT_EQ(TopShown(), "A,Keep");
  EXPECT_TRUE(bar().GetBossCell()->isVisible());
  EXPECT_EQ(log.Count("head.SetBossLayoutVisible(false)"), 1u);
  EXPECT_EQ(log.Count("small.VisibleBtnBack(false)"), 1u);
  // A re-layout while hidden keeps the hidden rule.
  bar().HideIconBar();
  Relayout();
  EXPECT_EQ(TopShown(), "Keep,OnlyHidden");
}

TEST_F(IconbarFoldTest, EveryRequestSetsOrClearsTheHiddenFlag) {
  bar().HideIconBar();
  bar().SetFubenShieldVisible(true);  // clears hidden without unfolding
  EXPECT_FALSE(bar().is_active_hide);
  EXPECT_FALSE(bar().is_arrow_up);
  bar().HideIconBar();
  EXPECT_TRUE(bar().is_active_hide) << "a fold of a folded bar still sets hidden";
  // In the cross-server battlefield an unfold changes nothing but hidden.
  CrossKingBattleCtrl::Instance->GetData()->SetCrossServerState(CrossServerState::Battlefield);
  // Empties the log, so the Take after the unfold shows only what that call did.
  log.Take();
  bar().ShowIconBar(false);
  EXPECT_FALSE(bar().is_active_hide);
  EXPECT_FALSE(bar().is_arrow_up);
  EXPECT_TRUE(log.Take().empty());
  // The arrow still points down here. The re-layout goes by the hidden flag, which was cleared,
  // and so brings A back.
  Relayout();
  EXPECT_EQ(TopShown(), "A,Keep") << "the next re-layout shows the top area by the normal rule";
}

TEST_F(IconbarFoldTest, ATargetHeadFoldsAndItsGoingUnfoldsAHiddenBar) {
  bar().OnClickArrow();  // the player folds by hand
  // The pair plays a target head coming and going. The bar was already folded by hand, and the
  // going unfolds it all the same.
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, false);
  EXPECT_TRUE(bar().is_arrow_up) << "hidden is set by every fold, the player's too";
  // Not while the HUD is simplified, nor in multi-player idle.
  view().OnClickJingjian();
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, false);
  EXPECT_FALSE(bar().is_arrow_up);
  // A second click leaves the simplified HUD, and the unfold after it gives the idle case an
  // unfolded bar to start from.
  view().OnClickJingjian();
  bar().ShowIconBar(false);
  MultiGuaJiCtrl::Instance->isGuaJi = 2;
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, false);
  EXPECT_FALSE(bar().is_arrow_up);
  // False marks the unfold as not passive, and idle holds back only the passive kind.
  bar().ShowIconBar(false);
  EXPECT_TRUE(bar().is_arrow_up) << "the player's own unfold is not passive";
}

TEST_F(IconbarFoldTest, APassiveUnfoldFlushedByTheSmallPartsComesOneFrameLater) {
  bar().HideIconBar();
  // The value runs against the bar: is_show false unfolds it and true folds it. The flush is
  // queued, so the arrow is unchanged until frames have run.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "passive_change_iconbar", ViewValue::Map({{"is_show", false}}));
  EXPECT_FALSE(bar().is_arrow_up);
  RunFrames(2);
  EXPECT_TRUE(bar().is_arrow_up);
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "passive_change_iconbar", ViewValue::Map({{"is_show", true}}));
  RunFrames(2);
  EXPECT_FALSE(bar().is_arrow_up);
}

TEST_F(IconbarFoldTest, BossScenesFoldAwayEvenTheListedViews) {
  // The field folded is what shows right after the fold; relayout_hidden is what shows once a
  // re-layout has run with the bar still hidden. They differ only in the last case.
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* folded;
    const char* relayout_hidden;
  };
  const int scene = 2201;
  Scene::Instance->ChangeScene(scene, 0, "");
  const Case cases[] = {
      {"a normal scene", [] {}, "Keep,OnlyHidden", "Keep,OnlyHidden"},
      {"a world boss", [&] { SetWorldBossScenes({scene}); }, "", ""},
      {"a god-beast boss", [&] { SetShenShouBossScenes({scene}); }, "", ""},
      {"a treasure boss", [&] { SetTreasureBossScenes({scene}); }, "", ""},
      {"a cross-server kill boss",
       [&] { DemonBossConfig = std::make_shared<const DemonBossTable>(DemonBossTable{{{scene}}}); }, "", ""},
      // The re-layout does not count these scenes as boss scenes.
      {"MainViewSpHandleSceneId", [&] { Config.MainViewSpHandleSceneId = {{scene, true}}; }, "", "Keep,OnlyHidden"},
  };
  ScopedBossScenes boss_scenes;
  for (const Case& c : cases) {
    // All the sources of boss scenes are emptied, so each case is decided by its own setting and
    // not by one left from the round before.
    ClearBossScenes();
    DemonBossConfig.reset();
    Config.MainViewSpHandleSceneId.clear();
    c.set();
    // Unfolding first makes the next call a real fold in each round.
    bar().ShowIconBar(false);
    bar().HideIconBar();
    EXPECT_EQ(TopShown(), c.folded) << c.what;
    Relayout();
    EXPECT_EQ(TopShown(), c.relayout_hidden) << c.what;
  }
}

TEST_F(IconbarFoldTest, ResetShowStateRestoresTheRecordOrFolds) {
  // Nothing recorded: fold, and the top-left area hides.
  bar().ResetShowState();
  EXPECT_FALSE(bar().is_arrow_up);
  EXPECT_FALSE(bar().top4_layout()->isVisible());
  bar().ShowIconBar(false);
  // The top-left layer is shown by hand, so the record taken next holds both an unfolded bar and a
  // visible layer.
  bar().top4_layout()->setVisible(true);
  // Recorded unfolded with the top-left shown.
  bar().SimplifyMode(true);
  EXPECT_TRUE(bar().simplifyMode);
  EXPECT_FALSE(bar().is_arrow_up);
  EXPECT_FALSE(bar().top4_layout()->isVisible());
  bar().ResetShowState();
  EXPECT_FALSE(bar().simplifyMode);
  EXPECT_TRUE(bar().is_arrow_up);
  EXPECT_TRUE(bar().top4_layout()->isVisible());
  // SimplifyMode (false) records nothing: the older record holds though the layer is hidden.
  bar().SetFubenShieldVisible(false);
  bar().SimplifyMode(false);
  bar().ResetShowState();
  EXPECT_TRUE(bar().is_arrow_up);
  EXPECT_TRUE(bar().top2_layout()->isVisible());
}

TEST_F(IconbarFoldTest, ShieldsHideTheirPartsAndTheFixedIconsGoTogether) {
  bar().SetFubenShieldVisible(false);
  EXPECT_FALSE(bar().top2_layout()->isVisible());
  EXPECT_TRUE(bar().is_active_hide);
  // This shield covers the arrow and its background only; the top area belongs to the one above.
  bar().SetFubenShieldVisibleTwo(false);
  EXPECT_FALSE(bar().GetArrow()->isVisible());
  EXPECT_FALSE(bar().GetArrowBg()->isVisible());
  bar().SetFubenShieldVisibleTwo(true);
  bar().SetMapLayoutVisble(false);
  EXPECT_FALSE(bar().top3_layout()->isVisible());
  bar().SetOtherIconVisible(false);
  EXPECT_FALSE(bar().GetDailyActivityIcon()->IsVisible());
  EXPECT_FALSE(bar().GetLivenessIcon()->IsVisible());
  // This shows both icons at once, which a re-layout does not do: it picks the liveness icon only
  // when the activity one is refused.
  bar().SetOtherIconVisible(true);
  EXPECT_TRUE(bar().GetDailyActivityIcon()->IsVisible());
  EXPECT_TRUE(bar().GetLivenessIcon()->IsVisible());
  bar().SetFubenShieldVisible(true);
  Relayout();
  EXPECT_FALSE(bar().GetLivenessIcon()->IsVisible()) << "the re-layout decides between them again";
  // The third shield of the HUD: the top area, the fold and the arrow go together.
  view().SetFubenShieldVisibleThree(false);
  EXPECT_FALSE(bar().top2_layout()->isVisible());
  EXPECT_FALSE(bar().is_arrow_up);
  EXPECT_FALSE(bar().GetArrow()->isVisible());
  view().SetFubenShieldVisibleThree(true);
  EXPECT_TRUE(bar().top2_layout()->isVisible());
  EXPECT_TRUE(bar().is_arrow_up);
  EXPECT_TRUE(bar().GetArrow()->isVisible());
}

}  // namespace
