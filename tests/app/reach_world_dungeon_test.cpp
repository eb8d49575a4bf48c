// The dungeon windows a player reaches from the HUD, every step a tap: the god-shield and trial
// entry windows by their HUD icons; the dice board by entering the mount-equipment dungeon from
// the trial window; the summon view, the sky-city panel and the element dungeon's reward choice by
// entering a god-shield dungeon whose server state brings them up; the rebirth temple's hall panel
// through the map window's teleport.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/god_shield/god_shield_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/bag/item_data.h"
#include "game/god_shield/god_shield_view.h"
#include "game/map/map_view.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "reach_world_host.h"

namespace {

class ReachDungeonWorld : public ReachWorld {
 protected:
  static int CurFb() { return Scene::Instance ? Scene::Instance->GetCurFbId() : 0; }

  // The god-shield window from its HUD icon, its first dungeon entered with its enter button and
  // the ticket it asks for.
  void EnterFirstGodShieldDungeon(bool close_entry = true) {
    ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=1076&num=1"), "ok 1");
    ASSERT_TRUE(RunUntil([] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(1076) > 0; }));
    ASSERT_TRUE(TapHudWayTo(*this, ViewName::GodShield)) << "the HUD icon opens the god-shield window";
    GodShieldView& view = *GodShieldCtrl::Instance->GetView();
    ASSERT_TRUE(RunUntil([&] { return view.IsLoaded() && view.GetWidget("btn_enter") && view.GetList() &&
                                      view.GetList()->GetCount() > 0; }));
    Tap(view.GetWidget("btn_enter"));
    ASSERT_TRUE(RunUntil([] { return CurFb() == 47; }))
        << "the first row's dungeon; " << Received("CSGEnterFubenReq").size() << " asked; " << OpenViews();
    if (!close_entry) return;
    // The entry window stays over the dungeon: a tap beside it closes it.
    const Size screen = Director::Instance->GetWinSize();
    TapAt(view.GetRealRootNode()->getParent(), {screen.width - 10, screen.height / 2});
    ASSERT_TRUE(RunUntil([&] { return !view.IsOpen(); }));
  }
};

TEST_F(ReachDungeonWorld, TheGodShieldAndTrialWindowsComeFromTheirHudIcons) {
  ASSERT_TRUE(EnterWorld({.account = "reach_icons"})) << failure();
  SettleNewRole();
  EXPECT_FALSE(TapHudWayTo(*this, ViewName::GodShield)) << "below its opening level the icon stays hidden";
  RaiseLevel(60);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GodShield));
  GodShieldCtrl::Instance->GetView()->Close();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::TrialFbView));
}

// The trial window lists the mount-equipment dungeon first; entering it brings up its dice
// board, which leaving the dungeon takes away again.
TEST_F(ReachDungeonWorld, TheDiceBoardComesUpInTheMountEquipmentDungeon) {
  ASSERT_TRUE(EnterWorld({.account = "reach_dice"})) << failure();
  SettleNewRole();
  RaiseLevel(60);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::TrialFbView));
  TrialFbView& trial = *FubenCtrl::Instance->trial_fb_view;
  ASSERT_TRUE(RunUntil([&] { return trial.IsLoaded() && trial.GetWidget("btn_into2") && trial.GetFuBenId() > 0; }));
  ASSERT_EQ(trial.GetFuBenId(), RideEquipFbConfig->fubenId);
  Tap(trial.GetWidget("btn_into2"));
  MountEquipFBView& board = *FubenCtrl::Instance->mount_equip_fb_view;
  ASSERT_TRUE(RunUntil([&] { return CurFb() == RideEquipFbConfig->fubenId && board.IsOpen(); }))
      << Received("CSGEnterFubenReq").size() << " asked; " << OpenViews();
  EXPECT_FALSE(board.WasOpenedByTap()) << "the dungeon's arrival brings it up, not a tap";
  ASSERT_TRUE(RunUntil([this] { return !Received("CSMountEquipFbRollingDice").empty(); })) << "its state asked";
}

// A resting companion with its three fights left: arriving in a dungeon brings up the summon
// view, whose call sends the companion into the fight and closes it.
TEST_F(ReachDungeonWorld, TheSummonViewComesUpInADungeonWhileTheCompanionRests) {
  ASSERT_TRUE(EnterWorld({.account = "reach_summon",
                          .scenario = R"({"mars": {"fight_god_open": true,
                                                   "mars_list": [{"id": 1, "state": 2, "fight_times": 0},
                                                                 {"id": 2, "state": 0, "fight_times": 0}]}})"}))
      << failure();
  SettleNewRole();
  ASSERT_TRUE(RunUntil([] { return MarsData::Instance && !MarsData::Instance->GetPetData().empty(); }));
  RaiseLevel(60);
  EnterFirstGodShieldDungeon();
  FuBenCallView& summon = *FubenCtrl::Instance->fuben_call_view;
  ASSERT_TRUE(RunUntil([&] { return summon.IsOpen() && summon.GetWidget("btn_call"); }));
  EXPECT_EQ(FuBenCallView::CountLeft(), 3);
  Tap(summon.GetWidget("btn_call"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSSetMarsState").empty(); }));
  EXPECT_FALSE(summon.IsOpen());
}

// The element dungeon's record of a finished run, sent when the role enters a god-shield
// dungeon, brings up the reward choice of the row played.
TEST_F(ReachDungeonWorld, TheElementRewardChoiceFollowsTheRecordOfAFinishedRun) {
  const std::string element_over =
      R"({"msg": "SCCommonLeftViewInfo", "fields": {"info": {"viewType": 34, "openState": 3, "params": [2, 1]}}})";
  ASSERT_TRUE(EnterWorld({.account = "reach_records",
                          .scenario = R"({"replies": [{"when": "CSGEnterFubenReq", "after": true, "send": [)" +
                                      element_over + "]}]}"}))
      << failure();
  SettleNewRole();
  RaiseLevel(60);
  // The reward choice comes up over the entry window at once; it closes by a choice only.
  EnterFirstGodShieldDungeon(false);
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::SpecialRewardDialogView); }));
  EXPECT_EQ(FubenCtrl::Instance->data->GetHuaShenFubenIndex(), 2);
  SpecialRewardDialogView& choice = *FubenCtrl::Instance->special_reward_dialog_view;
  ASSERT_TRUE(RunUntil([&] { return choice.GetList() && choice.GetList()->GetCount() == 3; })) << "the second row's choices";
}

// The map window from the HUD's scene corner; its rebirth temple button takes the role into the
// temple's hall, where the hall's panel comes up.
TEST_F(ReachDungeonWorld, TheRebirthTempleHallPanelComesUpThroughTheMapsTeleport) {
  ASSERT_TRUE(EnterWorld({.account = "reach_temple"})) << failure();
  SettleNewRole();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Map));
  auto* map = dynamic_cast<MapView*>(ViewManager::Instance->GetView(ViewName::Map));
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(RunUntil([&] { return map->IsLoaded() && !map->quick_buttons().empty(); }));
  Node* temple = nullptr;
  for (Node* b : map->quick_buttons())
    if (auto* button = dynamic_cast<Button*>(b); button && button->getTitleText() == "转生神殿") temple = b;
  ASSERT_NE(temple, nullptr) << "the map's teleport to the temple";
  Tap(temple);
  ZhuanShengTempleLeftView& hall = *FubenCtrl::Instance->zhuan_shen_temple_left_view;
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == 565 && hall.IsOpen(); }));
}

}  // namespace
