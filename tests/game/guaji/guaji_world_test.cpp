// The automatic battle against the devserver on the world fixture: the role stands in the first
// scene with the scripted monsters in sight, walks into range, attacks no faster than the attack
// clock allows until each monster dies, picks up the drops into the bag and roams once nothing
// is left in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/welcome_view.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/world_obj.h"
#include "platform/scene/label.h"
#include "runtime/models/skill_data.h"
#include "runtime/models/task_data.h"
#include "support/world/world_fixture.h"

namespace {

using GuajiWorld = WorldFixture;

constexpr int kOre = 604;

int64_t OreCount() {
  int64_t n = 0;
  for (const auto& [cell, rec] : BagCtrl::Instance->item_data().GetBagItemDataList())
    if (rec->item_id == kOre) n += rec->num;
  return n;
}

size_t MonstersInSight() { return Scene::Instance->GetMonsterList().size(); }

TEST_F(GuajiWorld, AutoBattleKillsTheMonstersPicksUpTheDropsAndRoams) {
  ASSERT_TRUE(EnterWorld({.account = "guaji1"})) << failure();
  ASSERT_TRUE(RunUntil([] { return MonstersInSight() == 3 && SkillData::Instance->HasLearnSkill(); }))
      << "the scripted monsters and the skill list";
  MainRole* role = SceneCtrlEntry::Instance->GetMainRole();
  ASSERT_NE(role, nullptr);
  EXPECT_NE(role->body(), nullptr) << "the role is drawn";
  EXPECT_FALSE(Scene::Instance->GetNpcList().empty()) << "the scene table's NPCs";
  ASSERT_TRUE(RunUntil([] { return BagCtrl::Instance->item_data().GetBagItemDataList().size() >= 5; }));
  const int64_t ore_before = OreCount();
  // The new role's welcome window pauses the battle while it shows; it goes first.
  // The automatic main task would walk the role to its first NPC instead of the monsters.
  ASSERT_TRUE(PassWelcome());

  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  // Two of the three scripted monsters do not come back; the first respawns.
  ASSERT_TRUE(RunUntil([&] { return OreCount() >= ore_before + 3; }, 60)) << "three kills, three drops picked up";

  // Attacks went out no faster than the attack clock allows.
  const auto skills = Received("CSUseSkillReq");
  const auto plains = Received("CSNearAttackReq");
  ASSERT_GE(skills.size() + plains.size(), 3u);
  double last = -1;
  for (const auto& r : skills) {
    const double t = r["fields"]["now_time"].get<double>() / 100;
    if (last >= 0) {
      EXPECT_GE(t - last, FightCtrl::kAtkSpeed - 0.011);
    }
    last = t;
  }
  EXPECT_FALSE(Received("CSPickUpItem").empty());
  EXPECT_FALSE(Received("CSObjMove").empty()) << "the role walked into range";

  // Once the last monster has gone the role roams (until the scripted one respawns).
  ASSERT_TRUE(RunUntil([] { return MonstersInSight() == 0 && GuajiCtrl::Instance->gj_auto_info.has_value(); }, 30));
}

// A click on the tracker's first task, the main task 2, walks the role to NPC 7 of the first
// scene and talks to it.
TEST_F(GuajiWorld, AClickOnTheFirstTaskWalksToItsNpcAndTalks) {
  ASSERT_TRUE(EnterWorld({.account = "guaji2"})) << failure();
  ASSERT_TRUE(RunUntil([] {
    const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
    return list && !list->empty() && Scene::Instance->GetNpcByNpcId(7) != nullptr;
  })) << "the tracker's tasks and NPC 7 in sight";
  TaskPtr first = MainuiTask::Instance->GetTaskList()->front();
  ASSERT_EQ(first->task_id, 2);
  const int64_t npc_obj = Scene::Instance->GetNpcByNpcId(7)->GetObjId();
  MainuiTaskItemReander::OnClickTask(*first);
  ASSERT_TRUE(MoveCache::is_valid) << "the walk began";
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSNpcTalkReq"))
      if (r["fields"]["obj_id"] == npc_obj) return true;
    return false;
  }, 60)) << "the talk request on arrival";
  auto [x, y] = SceneCtrlEntry::Instance->GetMainRole()->GetFightPos();
  EXPECT_LE(std::max(std::abs(x - 59), std::abs(y - 85)), 1);
  EXPECT_FALSE(Received("CSObjMove").empty()) << "the walk reported its tiles";

  // The console's "pos" puts the tile after the role's name and takes it away again.
  auto* board = dynamic_cast<WorldObj*>(SceneCtrlEntry::Instance->GetMainRole())->name_label();
  const std::string name = board->getString();
  ClientCmdCtrl::Instance->Cmd("pos on");
  EXPECT_EQ(board->getString(), name + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
  ClientCmdCtrl::Instance->Cmd("pos off");
  EXPECT_EQ(board->getString(), name);
}

// The loop hands a pending task click back to the guide with the tracker's first task, and the
// automatic battle goes off for it.
TEST_F(GuajiWorld, APendingTaskClickGoesToTheTrackersFirstTask) {
  ASSERT_TRUE(EnterWorld({.account = "guaji3"})) << failure();
  ASSERT_TRUE(RunUntil([] {
    const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
    return list && !list->empty();
  }));
  // The new role's welcome window pauses the automatic main task until it closes by itself, and
  // while it is open it stops the automatic battle every frame: the loop starts after it.
  ASSERT_TRUE(RunUntil([] {
    GuideCtrl* guide = GuideCtrl::Instance;
    return guide->is_welcome_guided && guide->is_auto_task && !guide->GetWelcomeView()->IsOpen();
  }));
  GuideCtrl::Instance->SetIsNeedAutoTask(true);
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  ASSERT_TRUE(RunUntil([&] { return !GuideCtrl::Instance->GetIsNeedAutoTask(); }));
  EXPECT_EQ(MoveCache::task_id, 2) << "the click walks to the first task's NPC";
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
}

}  // namespace
