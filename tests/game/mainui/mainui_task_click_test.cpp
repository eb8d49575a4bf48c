// The task click dispatch over state, target type, taskOpenConfig and ClientShowTaskCfg: what
// it writes into the move records and what it asks of the auto-battle controller, the map, the
// windows and the server.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/tables/map_config_table.h"
#include "config/tables/story_table.h"
#include "core/gamemap_helper.h"
#include "core/story_player.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sw_task/sw_task_ctrl.h"
#include "protocol/fuben_msg.h"
#include "protocol/map_msg.h"
#include "protocol/task_msg.h"
#include "task_host.h"

namespace {

class TaskClick : public TaskHost {
 protected:
  void SetUp() override {
    // The stored rows of the two special main task tables.
    Config.SpecialHandleMainTask = {};
    Config.SpecialHandleMainTask[33] = {170, 2};
    Config.SpecialHandleMainTask[36] = {171, 2};
    Config.SpecialMainTask = {};
    Config.SpecialMainTask[2] = {7, 1, 59, 85};
    Config.SpecialMainTask[3] = {11, 1, 62, 81};
    Config.SpecialMainTask[5] = {126, 1, 65, 77};
    NpcTeleSceneIdList = std::make_shared<const NpcTeleSceneIdTable>([] {
      NpcTeleSceneIdTable t;
      t[7] = 107;
      t[11] = 108;
      t[126] = 109;
      return t;
    }());
    Scene::Instance->ChangeScene(1, 0, "新手村");
    AddObj(SceneObjType::MainRole, 1, 0, 10, 10);
    BuildHud();
    sink().ClearSent();
  }
  void Click(TaskVo t) {
    guaji().calls.clear();
    selects.clear();
    MoveCache::Reset();
    task_ = std::move(t);
    MainuiTaskItemReander::OnClickTask(task_);
  }
  void OpenRow(int task_id, TaskOpenRow row) {
    auto t = taskOpenConfig ? std::make_shared<TaskOpenTable>(*taskOpenConfig) : std::make_shared<TaskOpenTable>();
    (*t)[task_id] = std::move(row);
    taskOpenConfig = t;
  }
  TaskVo task_;
};

TEST_F(TaskClick, NotCompleteByTargetType) {
  struct Case {
    const char* name;
    TaskVo task;
    std::vector<std::string> calls;
    MoveEndType end_type;
    int64_t param1;
  };
  const Case cases[] = {
      {"task 33 teleports whatever its target", WithTarget(MakeTask(33, 1, 0), TaskTarget::Monster, 9001), {}, MoveEndType::Normal, 0},
      {"task 2 walks to the village head", WithTarget(MakeTask(2, 1, 0), TaskTarget::Collect, 604, 0, 1, 1, 3, 4),
       {"MoveToPos(1,59,85,1)"}, MoveEndType::NpcTask, 7},
      {"a gathering walks to the target", WithTarget(MakeTask(40, 2, 0), TaskTarget::Collect, 604, 0, 1, 1, 3, 4),
       {"MoveToPos(1,3,4,1)"}, MoveEndType::CollectById, 604},
      {"a talk to an NPC off screen walks", WithNpc(WithTarget(MakeTask(41, 2, 0), TaskTarget::Dialog, 55, 0, 1, 1, 3, 4), 66),
       {"MoveToPos(1,3,4,1)"}, MoveEndType::NpcTask, 66},
      {"consume does nothing", WithTarget(MakeTask(42, 2, 0), TaskTarget::Consume), {}, MoveEndType::Normal, 0},
      {"no target does nothing", MakeTask(43, 2, 0), {}, MoveEndType::Normal, 0},
      {"another type walks to the target", WithTarget(MakeTask(44, 2, 0), TaskTarget::ActorLevel, 0, 0, 1, 3, 8, 9),
       {"MoveToPos(3,8,9,1)"}, MoveEndType::Normal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink().ClearSent();
    Click(c.task);
    EXPECT_EQ(guaji().calls, c.calls);
    EXPECT_EQ(MoveCache::end_type, c.end_type);
    EXPECT_EQ(MoveCache::param1, c.param1);
    if (!c.calls.empty()) {
      EXPECT_EQ(MoveCache::task_id, c.task.task_id);
    }
  }
  // Task 33's teleport: next to NPC 170 in scene 2.
  Click(WithTarget(MakeTask(33, 1, 0), TaskTarget::Monster, 9001));
  auto tp = sink().SentLast<CSCommonTelePort>();
  ASSERT_TRUE(tp.has_value());
  EXPECT_EQ(tp->transmit_type, TelePort::enTpToNpcAtSameScene);
  EXPECT_EQ(tp->param_value_1, 170);
  EXPECT_EQ(tp->param_value_2, 2);
  EXPECT_EQ(tp->param_value_3, 0);
}

TEST_F(TaskClick, TheFirstMainTaskInsideTheNpcDungeonsDoesNothing) {
  for (int fb : {107, 108, 109}) {
    SCOPED_TRACE(fb);
    Scene::Instance->ChangeScene(1, fb, "");
    Click(WithTarget(MakeTask(2, 1, 0), TaskTarget::Dialog, 7));
    EXPECT_TRUE(guaji().calls.empty());
  }
  Scene::Instance->ChangeScene(1, 110, "");
  Click(WithTarget(MakeTask(2, 1, 0), TaskTarget::Dialog, 7));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(1,59,85,1)"}));
}

TEST_F(TaskClick, ADialogNpcOnScreenIsSelectedAndTakesTheNpcsId) {
  AddObj(SceneObjType::Npc, 501, 66);
  Click(WithNpc(WithTarget(MakeTask(41, 2, 0), TaskTarget::Dialog, 55), 66));
  EXPECT_EQ(selects, (std::vector<std::string>{"501:task"}));
  // The auto-battle's selection handling turns the mode off before it walks to the NPC.
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"SetGuajiType(0)"}));
  EXPECT_EQ(task_.target->id, 66);
  EXPECT_EQ(MoveCache::task_id, 41);
  // recovereyEquip talks to its own target id.
  AddObj(SceneObjType::Npc, 502, 55);
  Click(WithNpc(WithTarget(MakeTask(45, 2, 0), TaskTarget::recovereyEquip, 55), 66));
  EXPECT_EQ(selects, (std::vector<std::string>{"502:task"}));
  EXPECT_EQ(task_.target->id, 55);
}

TEST_F(TaskClick, TheHunt) {
  // A scene without a table: nothing, not even the auto-battle mode.
  Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, 9001, 0, 5, 99999, 3, 4));
  EXPECT_TRUE(guaji().calls.empty());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  // A monster in reach is selected.
  AddObj(SceneObjType::Monster, 601, 9001, 12, 12);
  Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, 9001, 0, 5, 1, 3, 4));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"SetGuajiType(2)"}));
  EXPECT_EQ(selects, (std::vector<std::string>{"601:task"}));
  EXPECT_EQ(GuajiCache::monster_id, 9001);
  EXPECT_EQ(MoveCache::param1, 9001);
  EXPECT_TRUE(MoveCache::param2);
  // Out of reach: walk to the target's place and fight there.
  Scene::Instance->DeleteObj(601);
  Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, 9001, 0, 5, 1, 3, 4));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"SetGuajiType(2)", "MoveToPos(1,3,4,1)"}));
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  // (0, 35) and no monster row for the id in the scene table: the target's own values stay.
  Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, 424242, 0, 5, 1, 0, 35));
  EXPECT_EQ(guaji().calls.back(), "MoveToPos(1,0,35,1)");
  // A task with its own dungeon asks to enter it first.
  SpecialMainTaskCfg = std::make_shared<const SpecialMainTaskTable>([] {
    SpecialMainTaskTable t;
    t[50] = 301;
    return t;
  }());
  Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, 9001, 0, 5, 1, 3, 4));
  EXPECT_TRUE(guaji().calls.empty());
  EXPECT_EQ(sink().SentLast<CSEnterTaskFubenReq>()->taskId, 50);
}

TEST_F(TaskClick, OpenConfigKinds) {
  HudTestWindow* boss = AddWindow(ViewName::Boss);
  OpenRow(60, {TaskOpType::OpenView, "Boss", "boss_world", "", false});
  OpenRow(61, {TaskOpType::OpenView, "NoSuchView", "", "", false});
  OpenRow(62, {TaskOpType::TalkWithNpc, "", "77", "", false});
  OpenRow(63, {TaskOpType::OpenQuickPanel, "", "4", "", false});
  OpenRow(64, {99, "Boss", "", "", false});  // not one of the kinds
  Click(WithTarget(MakeTask(60, 2, 0), TaskTarget::ActorLevel));
  RunFrames(2);
  EXPECT_TRUE(boss->IsOpen());
  EXPECT_EQ(boss->opened_tabs.back(), 1);
  EXPECT_TRUE(guaji().calls.empty());
  ViewManager::Instance->Close(ViewName::Boss);
  RunFrames(2);
  Click(WithTarget(MakeTask(61, 2, 0), TaskTarget::ActorLevel));
  EXPECT_TRUE(guaji().calls.empty());
  Click(WithTarget(MakeTask(62, 2, 0), TaskTarget::ActorLevel, 0, 0, 1, 1, 3, 4));
  EXPECT_EQ(MoveCache::param1, 77);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::NpcTask);
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(1,3,4,1)"}));
  Click(WithTarget(MakeTask(63, 2, 0), TaskTarget::ActorLevel));
  EXPECT_EQ(TaskCtrl::Instance->GetQuickPanelHandle()->GetDataType(), 4);
  EXPECT_EQ(TaskCtrl::Instance->GetQuickPanelHandle()->GetTaskId(), 63);
  Click(WithTarget(MakeTask(64, 2, 0), TaskTarget::ActorLevel, 0, 0, 1, 1, 3, 4));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(1,3,4,1)"}));  // goes on to the walk
  RunFrames(2);
  EXPECT_FALSE(boss->IsOpen());
}

TEST_F(TaskClick, AcceptedAndCompletedTasks) {
  HudTestWindow* run = AddWindow(ViewName::TaskRun);
  HudTestWindow* boss = AddWindow(ViewName::Boss);
  // With an NPC: talk to it.
  Click(WithNpc(MakeTask(70, 2, TaskState::Accept), 20, 3, 8, 9));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(3,8,9,1)"}));
  EXPECT_EQ(MoveCache::end_type, MoveEndType::NpcTask);
  // A running task while its window is open: nothing.
  ViewManager::Instance->Open(ViewName::TaskRun);
  RunFrames(2);
  ASSERT_TRUE(run->IsOpen());
  Click(WithNpc(MakeTask(71, TaskType::Run, TaskState::Complete), 20));
  EXPECT_TRUE(guaji().calls.empty());
  // Without NPC: the special quest's window, "view#tab", only a text and only a known view.
  TaskData::special_quests[72] = OpensView(std::string("Boss#boss_shenxiao"));
  Click(MakeTask(72, 2, TaskState::Complete));
  RunFrames(2);
  ASSERT_TRUE(boss->IsOpen());
  EXPECT_EQ(boss->opened_tabs.back(), TabIndex::Of("boss_shenxiao"));
  TaskData::special_quests[73] = {.open_view = int64_t{5}};
  Click(MakeTask(73, 2, TaskState::Complete));
  EXPECT_TRUE(LogHas("Error:task openView is not string"));
  EXPECT_EQ(sink().SentCount(msg_type::CSFlushTaskList), 0u);
  // Neither: the task list is asked for again.
  Click(MakeTask(74, 2, TaskState::Complete));
  EXPECT_EQ(sink().SentLast<CSFlushTaskList>()->task_id, 74);
  EXPECT_TRUE(LogHas("Error:task commit npc nil"));
  // A chain task the chain takes.
  sw().task_ids = {75};
  sw().click_handler = [] { return true; };
  Click(WithNpc(MakeTask(75, 2, TaskState::Accept), 20));
  EXPECT_TRUE(guaji().calls.empty());
}

TEST_F(TaskClick, ClientRowsByClickOper) {
  HudTestWindow* boss = AddWindow(ViewName::Boss);
  Config.ClientShowTaskCfg[80] = ClientRow("", "openView", "Boss", 3);
  Config.ClientShowTaskCfg[81] = ClientRow("", "FlyNpc");
  Config.ClientShowTaskCfg[82] = ClientRow("", "SpecialFlyNpc");
  Config.ClientShowTaskCfg[83] = ClientRow("", "somethingElse");
  Click(MakeTask(80, TaskType::ClintShowTask, TaskState::Accept));
  RunFrames(2);
  ASSERT_TRUE(boss->IsOpen());
  EXPECT_EQ(boss->opened_tabs.back(), 3);
  Click(WithNpc(MakeTask(81, TaskType::ClintShowTask, TaskState::Accept), 20, 3, 8, 9));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(3,8,9,1)"}));
  sink().ClearSent();
  Click(WithNpc(MakeTask(82, TaskType::ClintShowTask, TaskState::Accept), 20, 3, 8, 9));
  EXPECT_EQ(sink().SentLast<CSCommonTelePort>()->param_value_1, 20);
  EXPECT_EQ(MoveCache::param1, 20);
  Click(WithNpc(MakeTask(83, TaskType::ClintShowTask, TaskState::Accept), 20));
  Click(WithNpc(MakeTask(84, TaskType::ClintShowTask, TaskState::Accept), 20));  // no table row
  EXPECT_TRUE(guaji().calls.empty());
}

TEST_F(TaskClick, ClicksDuringTheMonsterDeathPauseOrAStoryAreDropped) {
  guaji().die_delay = true;
  Click(WithTarget(MakeTask(2, 1, 0), TaskTarget::Dialog, 7));
  EXPECT_TRUE(guaji().calls.empty());
  guaji().die_delay = false;
  StoryPlayer story;
  STORY_LIST = std::make_shared<const StoryList>(StoryList{{7, Story{}}});
  ASSERT_TRUE(story.StartStory(7));
  Click(WithTarget(MakeTask(2, 1, 0), TaskTarget::Dialog, 7));
  EXPECT_TRUE(guaji().calls.empty());
  EXPECT_EQ(MoveCache::task_id, 0);
  story.EndStory();
  STORY_LIST.reset();
  Click(WithTarget(MakeTask(2, 1, 0), TaskTarget::Dialog, 7));
  EXPECT_FALSE(guaji().calls.empty());
}

// A hunt target without a place: the first monster row of the scene table with the target's id
// proposes a point beside it, unless that tile blocks.
TEST_F(TaskClick, TheHuntsFallbackPointFromTheSceneTable) {
  ModuleRegistry::Instance->Register(ConfigManager::ScenePath(1), [](const ModuleSource&, std::string&) {
    auto rec = std::make_shared<SceneRecord>();
    rec->id = 1;
    rec->monsters = {{9100, 20, 30}, {9100, 50, 50}, {9101, 40, 40}};
    Config.scenes[1] = ModuleValue::Table<SceneRecord>(std::shared_ptr<const SceneRecord>(std::move(rec)));
    return ModuleValue::LoadedMark();
  });
  GameMapHelper maps(nullptr);
  maps.ChangeScene(1);
  ASSERT_NE(maps.GetGameMap(), nullptr);
  // A 60 x 60 map whose only blocked tile is (43, 36), beside the row of monster 9101.
  std::string zones;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) zones += (x == 43 && y == 36) ? "1 " : "0 ";
    zones += "\n";
  }
  ASSERT_TRUE(maps.GetGameMap()->LoadFromText(
      "<map><width>3840</width><height>3840</height><logic_width>60</logic_width><logic_height>60</logic_height>"
      "<zones>" + zones + "</zones></map>", "test"));
  ASSERT_TRUE(GameMapHelper::IsBlock(43, 36));
  struct Case {
    const char* what;
    int monster, x, y;
    std::string walk;
  };
  const Case cases[] = {
      {"x 0: beside the first row", 9100, 0, 35, "MoveToPos(1,23,26,1)"},
      {"y 0: the same", 9100, 12, 0, "MoveToPos(1,23,26,1)"},
      {"a blocked proposal keeps the target's own values", 9101, 0, 35, "MoveToPos(1,0,35,1)"},
      {"a place of its own is used as it is", 9100, 7, 8, "MoveToPos(1,7,8,1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(WithTarget(MakeTask(50, 2, 0), TaskTarget::Monster, c.monster, 0, 5, 1, c.x, c.y));
    ASSERT_FALSE(guaji().calls.empty());
    EXPECT_EQ(guaji().calls.back(), c.walk);
    EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  }
}

// The clicks that stop the role before they act, on the scene controller's real main role in the
// first scene: a walking role stands still once the click is handled.
class TaskClickStopsTheRole : public TaskHost {
 protected:
  void SetUp() override {
    entry_ = &UseSceneEntry();
    MainRoleVo& r = vo_main();
    r.role_id = r.obj_id = 7;
    r.scene_id = 1;
    r.pos_x = r.pos_y = 10;
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    RunFrames(2);
    BuildHud();
    ASSERT_NE(Role(), nullptr);
  }
  MainRole* Role() { return entry_->GetMainRole(); }
  // The role is on its way (this host has no tile map to find a path on).
  void StartWalk() {
    Role()->SetState(SceneObj::State::Move);
    ASSERT_TRUE(Role()->IsMoveIng());
  }
  SceneCtrlEntry* entry_ = nullptr;
};

TEST_F(TaskClickStopsTheRole, ATalkToAnNpcOnScreenAndADialogTask) {
  struct Case {
    const char* name;
    TaskVo task;
  };
  AddObj(SceneObjType::Npc, 501, 66, 12, 12);
  // Task 47's open row talks to NPC 66.
  auto rows = std::make_shared<TaskOpenTable>();
  TaskOpenRow talk;
  talk.opType = TaskOpType::TalkWithNpc;
  talk.param = "66";
  (*rows)[47] = talk;
  taskOpenConfig = rows;
  const Case cases[] = {
      {"a talk to an NPC on screen", WithNpc(WithTarget(MakeTask(41, 2, 0), TaskTarget::Dialog, 55), 66)},
      {"an open row's talk to an NPC on screen", WithTarget(MakeTask(47, 2, 0), TaskTarget::ActorLevel)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWalk();
    TaskVo t = c.task;
    MainuiTaskItemReander::OnClickTask(t);
    EXPECT_FALSE(Role()->IsMoveIng());
  }
}

}  // namespace
