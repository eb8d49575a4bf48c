// The chop-kill tracks against the devserver with the growth tracks' development scenario
// (circle 3, level 100, a server open seven days, 900000 coins, eliminate 20, star palace 29 with
// skills 1, 0, 2, 0, inner demon 39):
// - after the first scene the model holds the three levels and the star palace and inner demon
//   reminders are lit through their encoded function rows (circle x 1000 + level);
// - upgrade results sent by the devserver play their effect on the stage's UI root at the
//   system hints' z-order, each gone after its loop;
// - the HUD icon "37" opens the window on the star palace with the devserver's level; its
//   level-up lights one more star; skill icon 1 opens the skill window, whose upgrade raises the
//   skill; a star palace quick-buy cell buys a stone; the inner demon's level-up activates its
//   first skill and plays the level effect, and a skill icon opens the skill tips; on the
//   eliminate tab the level-up short of coins opens the quick-buy popup and the eliminate's jump
//   row leads to the boss window.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/chop_kill/chop_xing_gong_skill_view.h"
#include "game/chop_kill/chop_xin_mo_tips.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class ChopKillWorld : public WorldFixture {
 protected:
  static ChopKillData& data() { return *ChopKillData::Instance; }
  static ChopKillView& view() { return *ChopKillCtrl::Instance->GetView(); }
  static ChopXingGongSkillView& skills() { return *ChopKillCtrl::Instance->GetSkillView(); }
  // The effect sprites on the stage's UI root: (sheet, position, z-order).
  static int Effects(const std::string& sheet, Vec2 at) {
    int n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet && s->getPosition() == at &&
                                                             s->getLocalZOrder() == COMMON_CONSTS::ZORDER_SYSTEM_HINT)
        ++n;
    return n;
  }
  static int LitStars() {
    const auto& sets = view().GetStarPalaceTab().xgStarList;
    const int g = ChopKillData::GetXGGradeAndStar(data().GetXGLevel()).first;
    if (g < 1 || g > static_cast<int>(sets.size())) return -1;
    int n = 0;
    for (const NodeRef& s : sets[static_cast<size_t>(g - 1)].stars) n += s.get() && s.get()->isVisible() ? 1 : 0;
    return n;
  }
};

TEST_F(ChopKillWorld, TheTracksArriveAndTheResultsPlay) {
  ASSERT_TRUE(EnterWorld({.account = "chopkill1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(RunUntil([] {
    return ChopKillData::Instance && ChopKillData::Instance->GetLevel() == 20 && ChopKillData::Instance->GetXGLevel() == 29 &&
           ChopKillData::Instance->GetXMLevel() == 39;
  })) << "the devserver's three levels";
  EXPECT_EQ(data().GetSkillLevel(3), 2);
  RemindManager& rm = *RemindManager::Instance;
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::StarPalace) == 1 && rm.GetRemind(RemindName::InnerMonster) == 1; }))
      << "lit by the encoded rows (2080, 3001) at circle 3";
  EXPECT_EQ(rm.GetRemind(RemindName::ChopKill), 0) << "900000 coins are short of level 21's price";

  const float w = HandleRenderUnit->GetWidth(), h = HandleRenderUnit->GetHeight();
  ASSERT_TRUE(SendMsg("SCOpResult", {{"opType", 16}, {"nResult", 1}}));
  ASSERT_TRUE(RunUntil([&] { return Effects("res/effect_ui/904.png", Vec2(w / 2, h / 2 + 50)) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return Effects("res/effect_ui/904.png", Vec2(w / 2, h / 2 + 50)) == 0; }))
      << "the sprite leaves the root after its loop";
  ASSERT_TRUE(SendMsg("SCOpResult", {{"opType", 17}, {"nResult", 1}}));
  ASSERT_TRUE(RunUntil([&] { return Effects("res/effect_ui/901.png", Vec2(w / 2, h / 2 - 200)) == 1; }));
  ASSERT_TRUE(SendMsg("SCOpResult", {{"opType", 30}, {"nResult", 0}}));
  ASSERT_TRUE(Sync());

  // The eliminate level-up from the controller: the devserver raises it and answers its result.
  const size_t asked = Received("CSEliminateDataReq").size();
  ChopKillCtrl::SendArtifactReq();
  ASSERT_TRUE(RunUntil([&] { return Received("CSEliminateDataReq").size() == asked + 1; }));
  ASSERT_TRUE(RunUntil([&] { return data().GetLevel() == 21; }));
  ASSERT_TRUE(RunUntil([&] { return Effects("res/effect_ui/904.png", Vec2(w / 2, h / 2 + 50)) == 1; }));
}

TEST_F(ChopKillWorld, TheWindowFromTheHudRaisesTheStarPalaceAndItsSkill) {
  ASSERT_TRUE(EnterWorld({.account = "chopkill2", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return ChopKillData::Instance && ChopKillData::Instance->GetXGLevel() == 29; }));
  ViewManager::Instance->Close("BossBountyView");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemindGroup("EliminateGroup") > 0; })) << "icon 37's dot";

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::ChopKillView)) << "the HUD icon 37";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::star_palace_view) && LitStars() >= 0; }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::star_palace_view);
  EXPECT_EQ(LitStars(), 9) << "level 29: grade 3, star 9";

  // The level-up asks for chapter 1 (level 30 is its last) and the answer lights the tenth star.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSChopXingGongReq").size();
  Tap(view().XGWidget("btn_xg_level_up"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSChopXingGongReq").size() == asked + 1; }));
  EXPECT_EQ(Received("CSChopXingGongReq").back()["fields"].value("nOpType", -1), 1);
  EXPECT_EQ(Received("CSChopXingGongReq").back()["fields"].value("nType", -1), 1);
  ASSERT_TRUE(RunUntil([] { return data().GetXGLevel() == 30 && LitStars() == 10; }));

  // Skill icon 1 opens the skill window on skill 1; its upgrade raises the skill.
  Tap(view().XGWidget("img_sl_skil_1"));
  ASSERT_TRUE(RunUntil([] { return skills().IsOpen() && skills().GetChooseSkillLevel() == 1; }));
  EXPECT_EQ(skills().GetSkillIndex(), 1);
  ASSERT_TRUE(Sync());
  const size_t skill_asked = Received("CSChopXingGongReq").size();
  Tap(skills().SkillWidget("btn_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSChopXingGongReq").size() == skill_asked + 1; }));
  EXPECT_EQ(Received("CSChopXingGongReq").back()["fields"].value("nOpType", -1), 2);
  EXPECT_EQ(Received("CSChopXingGongReq").back()["fields"].value("nType", -1), 1);
  ASSERT_TRUE(RunUntil([] { return data().GetSkillLevel(1) == 2 && skills().GetChooseSkillLevel() == 2; }));
  skills().Close();
  ASSERT_TRUE(RunUntil([] { return !skills().IsOpen(); }));

  // A star palace quick-buy cell buys its stone for coins: into the bag, the coins drop and
  // the cell draws its price against what is left.
  ListView* quick = view().GetStarPalaceTab().quick_buy_list.get();
  ASSERT_TRUE(quick);
  auto* cell = dynamic_cast<chop_kill::QuickBuyCellRenderBase*>(quick->GetItemAt(1));
  ASSERT_TRUE(cell && cell->GetPurchase());
  const int64_t stones = ItemData::Instance->GetItemNumInBagById(5501);
  const int64_t coins = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN);
  ASSERT_TRUE(Sync());
  Tap(cell->node_t_list["btn_purchase"].get());
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(5501) == stones + 1; }))
      << "the stone; requests: " << Received("CSBuyItemFromStore").dump();
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) == coins - 20000; }));

  // The inner demon tab (tapped on the bar): its level-up reaches level 40, which activates
  // skill 1, and plays the level effect on the window; skill icon 2 opens the skill tips.
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::inner_demon_view)->view.get());
  ASSERT_TRUE(RunUntil([] { return view().GetShowIndex() == TabIndex::inner_demon_view && view().IsLoadedIndex(TabIndex::inner_demon_view); }));
  EXPECT_TRUE(view().XMWidget("img_xm_skil_1")->isGray());
  ASSERT_TRUE(Sync());
  const size_t demon_asked = Received("CSChopXinMoReq").size();
  Tap(view().XMWidget("btn_xm_level_up"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSChopXinMoReq").size() == demon_asked + 1; }));
  ASSERT_TRUE(RunUntil([] { return data().GetXMLevel() == 40 && !view().XMWidget("img_xm_skil_1")->isGray(); }));
  auto* effect = dynamic_cast<AnimateSprite*>(view().GetPlayEff());
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->GetSheet(), "res/effect_ui/904.png");
  EXPECT_EQ(effect->getPosition(), Vec2(400, 260));
  Tap(view().XMWidget("img_xm_skil_2"));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::ChopXinMoTips); }));
  EXPECT_EQ(ChopKillCtrl::Instance->GetXinMoTips()->GetIndex(), 2);
  ChopKillCtrl::Instance->GetXinMoTips()->Close();
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::ChopXinMoTips); }));

  // The eliminate tab (tapped on the bar): short of coins, the level-up opens the quick-buy popup.
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::chop_kill_view)->view.get());
  ASSERT_TRUE(RunUntil([] { return view().GetShowIndex() == TabIndex::chop_kill_view && view().IsLoadedIndex(TabIndex::chop_kill_view); }));
  ASSERT_TRUE(Sync());
  const size_t eliminate_asked = Received("CSEliminateDataReq").size();
  Tap(view().ChopWidget("btn_level_up"));
  ASSERT_TRUE(RunUntil([] { return view().GetQuickBuy() && view().GetQuickBuy()->IsOpen(); }));
  EXPECT_EQ(view().GetQuickBuy()->GetData().size(), 3u) << "the eliminate table's three rows";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSEliminateDataReq").size(), eliminate_asked);

  // Its jump row leads to the boss window.
  ListView* jumps = view().GetEliminateTab().jump_list.get();
  ASSERT_TRUE(jumps && jumps->GetItemAt(1));
  Tap(jumps->GetItemAt(1)->node_t_list["btn_tiao_zs"].get());
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::Boss) && !view().IsOpen(); }));
}

}  // namespace
