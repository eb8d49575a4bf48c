/*
 * Puts the state models for roles, scene objects, tasks and the team through the changes a session
 * brings, and reads the result back through their getters. Each case builds its own model on the
 * stack, so the cases share no model. The small builders make records with only the fields a case
 * cares about. The scene case also goes through GuajiCache, whose target id lives outside the
 * scene, so that case resets it itself. The task case writes every notification down as text and
 * compares the whole sequence at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/models/task_data.h"
#include "runtime/models/team_data.h"
#include "support/test_host.h"

namespace {

using GameState = TestHost;

RoleListVo Role(int64_t id, const std::string& name, int level = 0) {
  RoleListVo r;
  r.role_id = id;
  r.role_name = name;
  r.level = level;
  return r;
}

// The title follows from the id, so Task(7) is titled "t7".
TaskVo Task(int id, int state = 0) {
  TaskVo t;
  t.task_id = id;
  t.task_state = state;
  t.title = "t" + std::to_string(id);
  return t;
}

TEST_F(GameState, RoleListOfTheLoginRoad) {
  GameVoManager vo;
  UserVo& user = vo.GetUserVo();
  user.AddRole(Role(11, "甲", 3));
  user.AddRole(Role(12, "乙"));
  user.AddRole(Role(11, "甲", 9));  // listed again: replaced in place
  // Three adds give two roles: the second record for 11 overwrites the first, keeping slot 0 and
  // raising the level from 3 to 9.
  ASSERT_EQ(user.GetRoleList().size(), 2u);
  EXPECT_EQ(user.GetRoleList()[0].level, 9);

  EXPECT_EQ(user.GetNowRole(), 0);
  EXPECT_EQ(user.GetNowRoleInfo(), nullptr);
  // Only the id is set here; the role's record is then found in the list by that id.
  user.SetNowRole(12);
  ASSERT_NE(user.GetNowRoleInfo(), nullptr);
  EXPECT_EQ(user.GetNowRoleInfo()->role_name, "乙");
  // Deleting the current role leaves no current role behind.
  user.RemoveRole(12);
  EXPECT_EQ(user.GetNowRole(), 0);
  EXPECT_EQ(user.GetNowRoleInfo(), nullptr);
  user.SetMinCamp(2);
  EXPECT_EQ(user.GetMinCamp(), 2);
  user.ClearRoleList();
  EXPECT_TRUE(user.GetRoleList().empty());
}

// A role_id or monster_id left at 0 means the object has none.
std::unique_ptr<SceneObj> Obj(SceneObjType t, int64_t id, int64_t role_id = 0, int monster_id = 0) {
  SceneObjVo vo;
  vo.obj_id = id;
  vo.role_id = role_id;
  vo.monster_id = monster_id;
  return std::make_unique<SceneObj>(t, vo);
}

TEST_F(GameState, SceneObjectsByIdKindAndRole) {
  Scene scene;
  scene.ChangeScene(1, 0, "新手村");
  scene.AddObj(Obj(SceneObjType::MainRole, 1, 500));
  scene.AddObj(Obj(SceneObjType::Monster, 7, 0, 9001));
  scene.AddObj(Obj(SceneObjType::Role, 8, 501));
  scene.AddObj(Obj(SceneObjType::Monster, 9, 0, 9002));
  EXPECT_EQ(scene.AddObj(Obj(SceneObjType::Npc, 0)), nullptr);  // no id: refused
  EXPECT_TRUE(LogHas("Scene:AddObj object without an id"));

  ASSERT_NE(scene.GetMainRole(), nullptr);
  EXPECT_EQ(scene.GetMainRole()->GetObjId(), 1);
  EXPECT_EQ(scene.GetObjectByRoleId(501)->GetObjId(), 8);
  // The monsters were added with role_id 0, so a lookup of 0 has to give null and not the first of
  // them.
  EXPECT_EQ(scene.GetObjectByRoleId(0), nullptr);
  std::vector<int> monsters;
  for (SceneObj* m : scene.GetMonsterList()) monsters.push_back(m->GetMonsterId());
  // The comparison is by order too: object 7 comes before object 9.
  EXPECT_EQ(monsters, (std::vector<int>{9001, 9002}));

  // The caches hold ids: a target that left sight reads as none.
  GuajiCache::target_obj_id = 7;
  EXPECT_EQ(GuajiCache::target_obj()->GetMonsterId(), 9001);
  scene.DeleteObj(7);
  EXPECT_EQ(GuajiCache::target_obj(), nullptr);
  // The target id is not part of the local scene and would outlast it, so it is cleared before
  // anything else reads it.
  GuajiCache::Reset();

  // A new scene keeps only the main role.
  scene.ChangeScene(2, 31, "副本");
  EXPECT_EQ(scene.GetSceneId(), 2);
  EXPECT_EQ(scene.GetCurFbId(), 31);
  // Objects 1, 8 and 9 were left after the deletion of 7; the change of scene drops 8 and 9.
  EXPECT_EQ(scene.ObjCount(), 1u);
  EXPECT_NE(scene.GetMainRole(), nullptr);
}

TEST_F(GameState, TaskListenersSeeEveryChangeWithItsReason) {
  TaskData tasks;
  std::vector<std::string> got;
  // A notification becomes reason/id, with /state added only when a state is passed:
  // "set_value/2/1" has one, "finish/1" has none.
  auto cb = std::make_shared<TaskData::ChangeFn>([&](const std::string& r, int id, std::optional<int> state) {
    got.push_back(r + "/" + std::to_string(id) + (state ? "/" + std::to_string(*state) : ""));
  });
  // The second registration of the same shared pointer must add nothing, or each entry in the
  // expected list would appear twice.
  tasks.ListenerTaskChange(cb);
  tasks.ListenerTaskChange(cb);  // the tracker registers on every rebuild
  tasks.SetTaskList({Task(1), Task(2), Task(1, 1)});
  ASSERT_EQ(tasks.GetTaskList().size(), 2u);
  EXPECT_EQ(tasks.GetTaskInfo(1)->task_state, 1);  // listed twice: the last record
  // The pointer is kept across the update on purpose: an update that replaced the record elsewhere
  // would leave it dangling or stale.
  const TaskVo* held = tasks.GetTaskInfo(2);
  tasks.UpdateTask(Task(2, TaskState::Accept));
  EXPECT_EQ(held->task_state, TaskState::Accept);  // updated in place
  tasks.UpdateTask(Task(2, TaskState::Complete));
  EXPECT_TRUE(tasks.GetTaskIsJustComplete(2));
  tasks.AddTask(Task(3));
  // The just-complete mark of task 2 ends with the next change, even though that change concerns
  // task 3.
  EXPECT_FALSE(tasks.GetTaskIsJustComplete(2));
  tasks.FinishTask(1);
  tasks.FinishTask(99);  // not there: no call
  tasks.SetAcceptTaskList({Task(7)});
  // Changes of a whole list carry id 0. The finish of the absent task 99 leaves no entry between
  // "finish/1" and the last one.
  EXPECT_EQ(got, (std::vector<std::string>{"task_list/0", "set_value/2/1", "complete/2/2", "add/3/0", "finish/1",
                                           "add_accept_list/0"}));
  EXPECT_EQ(tasks.GetTaskByTaskId(7)->task_id, 7);  // the acceptable list answers too
  // A finished task is dropped from the list, so pointers to it must not be kept past FinishTask.
  EXPECT_EQ(tasks.GetTaskInfo(1), nullptr);
}

TEST_F(GameState, PartyClearsOnReconnect) {
  TeamData team;
  EXPECT_FALSE(team.HasTeam());
  // Seven blank members go in and the stored list is cut to MaxMemberCount.
  team.SetTeam({.team_id = 5, .leader_id = 11}, std::vector<TeamMemberVo>(7));
  EXPECT_EQ(team.GetMemberList().size(), static_cast<size_t>(TeamData::MaxMemberCount));
  EXPECT_TRUE(team.HasTeam());
  team.ReConnect();
  EXPECT_FALSE(team.HasTeam());
  EXPECT_TRUE(team.GetMemberList().empty());
}

}  // namespace
