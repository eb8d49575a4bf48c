// The skill bar's feature buttons: the return-to-city cast, the transformation level, the
// treasure panel (walk, teleport, dig and its reach), the gift tip and the boss bounty.
#include <gtest/gtest.h>

#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/open_service_treasure/open_service_treasure_ctrl.h"
#include "game/rune/rune_ctrl.h"
#include "protocol/bag_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/mainui_msg.h"
#include "skill_bar_host.h"

namespace {

// Checks the feature buttons by calling their handlers and counting the requests that reach the
// sink. The constructor connects the sink, builds the HUD, puts the map item with series 555 into
// the bag and then clears the sink, so counts start from zero. In the treasure tests Spot() sets
// the place, and the walk, the teleport or the dig then acts on it; the latter two ask through an
// alert that Ok() confirms. The spot and the role's tile together decide whether a dig is offered.
class SkillFeatureTest : public SkillBarHost {
 protected:
  SkillFeatureTest() {
    ConnectSink();
    BuildHud();
    items().SetDataList({BagRec(34, 1, 555)});
    RunFrames(2);
    sink().ClearSent();
  }
  FubenData& fb() { return *FubenCtrl::Instance->GetData(); }
  // The default series is that of the map item in the bag, which the dig needs to find; scene 0
  // clears the spot.
  void Spot(int scene, int x, int y, int64_t series = 555) { bar().SetUseTreasureMapInfo(TreasureMapInfo{scene, x, y, series}); }
  size_t UseItems() { return sink().Sent<CSUseItemReq>().size(); }
  Alert* Dig() { return bar().GetDigAlert(); }
  // The alert pointer can be null before a dig is offered, so it is tested first.
  bool DigOffered() { return Dig() && Dig()->IsOpen(); }
  Node* W(Alert* a, const char* name) {
    auto it = a->node_t_list.find(name);
    return it == a->node_t_list.end() ? nullptr : it->second.get();
  }
  // The frames let the alert open before its button is tapped. A failed ASSERT leaves only this
  // helper, and the calling test goes on after it.
  void Ok(Alert* a) {
    RunFrames(3);
    ASSERT_TRUE(a->IsOpen());
    ASSERT_NE(W(a, "btn_alert_ok"), nullptr);
    TapNode(W(a, "btn_alert_ok"));
    RunFrames(1);
  }
  void ConfirmDig() {
    ASSERT_TRUE(DigOffered());
    Ok(Dig());
  }
};

TEST_F(SkillFeatureTest, TheReturnToCityCastBar) {
  struct Case {
    const char* what;
    double zero_after;  // seconds after the start when a state 0 arrives; 0 never
    bool bar_after_5s;
    int effects;
  };
  for (Case c : {Case{"a full fill plays the effect", 0, false, 1}, Case{"a state 0 at 2 s hides it, no effect", 2, false, 0}}) {
    SCOPED_TRACE(c.what);
    // The role is the same in both cases, so the count has to start again.
    role()->ui_effect_count = 0;
    // StartHuiChengProg reads this state: 1 starts the bar and 0 takes it away, so the state is
    // set before each call.
    fb().SetHuiChengType(1);
    bar().StartHuiChengProg();
    EXPECT_TRUE(bar().GetHuiChengBar()->isVisible());
    EXPECT_TRUE(bar().GetHuiChengBarBg()->isVisible());
    if (c.zero_after > 0) {
      Advance(c.zero_after);
      fb().SetHuiChengType(0);
      bar().StartHuiChengProg();
      EXPECT_FALSE(bar().GetHuiChengBar()->isVisible());
    }
    // Brings both cases to 5.2 s after the start, just past the 5 s fill: 5.2 s in one step, or 2
    // s and then 3.2 s.
    Advance(5.2 - c.zero_after);
    EXPECT_EQ(bar().GetHuiChengBar()->isVisible(), c.bar_after_5s);
    EXPECT_EQ(role()->ui_effect_count, c.effects);
    if (c.effects) {
      EXPECT_EQ(role()->last_ui_effect_id, 655);
    }
    // A completed fill puts the state back to 0 by itself; in the other case the test did so.
    EXPECT_EQ(fb().GetHuiChengType(), 0);
  }
  bar().OnTouchHuiChengCell();
  ASSERT_EQ(sink().Sent<CSAncientCreatorBattleReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>()[0].nType, 3);
}

TEST_F(SkillFeatureTest, TransformationLevelAndAnnex) {
  bar().SetHuaShenLv(0);
  EXPECT_FALSE(bar().GetHuaShenLvText()->isVisible());
  bar().SetHuaShenLv(3);
  EXPECT_TRUE(bar().GetHuaShenLvText()->isVisible());
  EXPECT_EQ(static_cast<Label*>(bar().GetHuaShenLvText())->getString(), "LV.3");
  // The counter is static and may already have counted, so only the difference is checked.
  const int sent = RuneCtrl::hua_she_annex_sent;
  bar().GetAnnexIcon()->setVisible(true);
  bar().OnTouchHuaShenCellTwo();
  EXPECT_EQ(RuneCtrl::hua_she_annex_sent, sent + 1);
  EXPECT_FALSE(bar().GetAnnexIcon()->isVisible());
}

TEST_F(SkillFeatureTest, ThePanelWalksTeleportsAndForgets) {
  HudTestWindow* bag = AddWindow(ViewName::Bag);
  bag->Open();
  RunFrames(2);
  Spot(1, 30, 40);
  EXPECT_FALSE(bag->IsOpen()) << "a spot closes the bag window";
  EXPECT_TRUE(bar().zh_layout()->isVisible());
  bar().OnClickZhGo();
  ASSERT_EQ(guaji.moves.size(), 1u);
  // The walk goes to the spot's own scene and tile.
  EXPECT_EQ(guaji.moves[0], (std::array<int, 4>{1, 30, 40, 1}));
  EXPECT_TRUE(role()->IsAutoFindPathEffect());
  // Inside a dungeon the walk is refused.
  Scene::Instance->ChangeScene(1, 9, "");
  bar().OnClickZhGo();
  EXPECT_EQ(guaji.moves.size(), 1u);
  EXPECT_TRUE(Noticed(Language::Instance->Text("MibaoFBText", "NotCanGoTo")));

  // The teleport asks first; with the box ticked it goes at once; a forgotten spot sends nothing.
  bar().OnClickZhGoTz();
  ASSERT_TRUE(bar().GetTzAlert()->IsOpen());
  EXPECT_TRUE(sink().Sent<CSWabaofly>().empty());
  Ok(bar().GetTzAlert());
  ASSERT_EQ(sink().Sent<CSWabaofly>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSWabaofly>()[0].series, 555);
  bar().OnClickZhGoTz();
  RunFrames(3);
  TapNode(W(bar().GetTzAlert(), "img_check_box"));
  ASSERT_TRUE(bar().GetTzAlert()->GetIsNolongerTips());
  // Ticking the box sends nothing by itself; this confirmation sends the second request, and the
  // tick takes effect from the next tap on.
  Ok(bar().GetTzAlert());
  EXPECT_EQ(sink().Sent<CSWabaofly>().size(), 2u);
  bar().OnClickZhGoTz();
  EXPECT_FALSE(bar().GetTzAlert()->IsOpen()) << "the ticked box sends at once";
  EXPECT_EQ(sink().Sent<CSWabaofly>().size(), 3u);
  bar().OnClickZhClose();
  EXPECT_FALSE(bar().zh_layout()->isVisible());
  // The box is still ticked, so a remembered spot would be sent at once; the unchanged count shows
  // that closing the panel forgot it.
  bar().OnClickZhGoTz();
  EXPECT_EQ(sink().Sent<CSWabaofly>().size(), 3u);
  // sceneId 0 hides the panel.
  Spot(1, 30, 40);
  Spot(0, 0, 0);
  EXPECT_FALSE(bar().zh_layout()->isVisible());
  EXPECT_FALSE(bar().GetCellInfo());
}

// The dig is offered only in the spot's scene and within one tile of it, diagonals included. Once
// confirmed it runs for about 2 s and sends the item use at the end.
TEST_F(SkillFeatureTest, TheDigAndItsReach) {
  // A spot in another scene next to the role is not in reach.
  Spot(2, 10, 11);
  bar().StartUseTreasureMap();
  EXPECT_FALSE(DigOffered());
  // Two tiles off: not in reach either.
  Spot(1, 12, 10);
  bar().StartUseTreasureMap();
  EXPECT_FALSE(DigOffered());

  Spot(1, 11, 11);
  bar().StartUseTreasureMap();
  ConfirmDig();
  ASSERT_TRUE(bar().GetDigBar());
  Advance(1);
  EXPECT_EQ(UseItems(), 0u);
  // Now 2.1 s in; the check at 1 s showed that nothing is sent early.
  Advance(1.1);
  ASSERT_EQ(UseItems(), 1u);
  EXPECT_EQ(sink().Sent<CSUseItemReq>()[0].series, 555);
  EXPECT_FALSE(bar().GetDigBar());
  EXPECT_GT(Scene::Instance->GetAutoFightEndTime(), Status::NowTime);

  // Leaving the 3 x 3 tiles breaks the dig off.
  bar().StartUseTreasureMap();
  ConfirmDig();
  Advance(0.5);
  // Three tiles from the spot at (11, 11), so out of reach while the bar is running.
  role()->SetLogicPos(14, 10);
  Advance(0.15);
  EXPECT_FALSE(bar().GetDigBar());
  // Well past the time a whole dig takes, so the unchanged count shows that the dig was dropped
  // and not delayed.
  Advance(2);
  EXPECT_EQ(UseItems(), 1u);

  // The map item gone from the bag: no bar.
  role()->SetLogicPos(10, 10);
  items().SetDataList({});
  RunFrames(2);
  bar().StartUseTreasureMap();
  // The offer does not depend on the item; its absence shows after the confirmation, when no bar
  // appears.
  ConfirmDig();
  EXPECT_FALSE(bar().GetDigBar());
}

TEST_F(SkillFeatureTest, GiftTipAndBossBounty) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);
  data().showRemindAry.push_back(GiftTipRemindCfg{});
  bar().UpdateGiftTip();
  EXPECT_TRUE(bar().GetGiftTipBtn()->isVisible());
  // The shield hides the button without touching the reminder behind it.
  bar().SetFubenShieldVisibleTwo(false);
  EXPECT_FALSE(bar().GetGiftTipBtn()->isVisible());
  bar().SetFubenShieldVisibleTwo(true);
  user().plat_server_id = 10001;
  bar().UpdateGiftTip();
  EXPECT_FALSE(bar().GetGiftTipBtn()->isVisible()) << "hidden on a cross server";
  // Put back so that the bounty checks do not run as if on a cross server.
  user().plat_server_id = 0;

  HudTestWindow* bounty = AddWindow(ViewName::BossBountyView);
  OpenServiceTreasureData::Instance->is_open = true;
  bar().FlushBossBounty();
  EXPECT_TRUE(bar().GetBossBountyIcon()->GetView()->isVisible());
  bounty->Open();
  RunFrames(2);
  // Flags the current scene, so the next flush hides the icon and also closes the bounty window
  // that is already open.
  Config.NoAutoShowBountyScene[1] = true;
  bar().FlushBossBounty();
  EXPECT_FALSE(bar().GetBossBountyIcon()->GetView()->isVisible());
  EXPECT_FALSE(bounty->IsOpen());
}

}  // namespace

namespace {

// The experience skill icon and its background (GetSkillIcon): hidden until a feature shows them,
// shown and hidden together, and the icon's tap opens the first-recharge window by its name.
TEST_F(SkillFeatureTest, TheExperienceSkillIconShowsWithItsBackgroundAndOpensTheFirstRecharge) {
  HudTestWindow* first_charge = AddWindow(ViewName::ChargeFirst);
  const auto [icon, bg] = bar().GetSkillIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(icon->IsVisible());
  EXPECT_FALSE(bg->IsVisible());
  // Ends on true, because the tap below needs the icon to be visible.
  for (bool shown : {true, false, true}) {
    icon->SetVisible(shown);
    bg->SetVisible(shown);
    EXPECT_EQ(icon->IsVisible(), shown);
    EXPECT_EQ(bg->IsVisible(), shown);
  }
  RunFrames(2);
  // Goes through a touch on the icon's layout, so it also checks that the icon takes touches.
  TapNode(icon->GetView()->TextureLayout());
  RunFrames(2);
  EXPECT_TRUE(first_charge->IsOpen());
}

}  // namespace
