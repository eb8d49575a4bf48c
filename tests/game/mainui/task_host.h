#pragma once
// The real task tracker among the HUD's recording fake parts, with the task, chain, party, map
// and dungeon controllers it calls, a recording auto-battle controller, the shipped scene tables
// and texts. Tests fill TaskData through its own operations.
#include <memory>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/server/npc_teleport_tables.h"
#include "config/server/task_tables.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/task/task_ctrl.h"
#include "mainui_host.h"
#include "runtime/ui/list_view.h"

// The controllers the host makes: it is built and torn down in task_host.cpp, so a test file
// includes only those it reads.
class AchieveCtrl;
class AchieveData;
class ConfigManager;
class CrossKingBattleCtrl;
class FubenCtrl;
class FuncOpenPreviewCtrl;
class HeavenGoodGiftCtrl;
class HeavenGoodGiftData;
class ItemData;
class MapCtrl;
class SwTaskCtrl;
class SwTaskData;
class SystemHint;
class TeamCtrl;

// The auto-battle controller's calls, as text.
class RecGuaji : public GuajiCtrl {
 public:
  void SetGuajiType(GuajiType t) override {
    calls.push_back(Str("SetGuajiType(", static_cast<int>(t), ")"));
    GuajiCtrl::SetGuajiType(t);
  }
  void MoveToPos(int scene_id, int x, int y, int range, int) override {
    calls.push_back(Str("MoveToPos(", scene_id, ",", x, ",", y, ",", range, ")"));
  }
  bool IsInMonsterDieDelay() const override { return die_delay; }
  std::vector<std::string> calls;
  bool die_delay = false;
};

inline TaskVo MakeTask(int id, int type, int state, std::string title = "任务") {
  TaskVo t;
  t.task_id = id;
  t.task_type = type;
  t.task_state = state;
  t.title = std::move(title);
  return t;
}

inline TaskVo WithTarget(TaskVo t, int target_type, int id = 0, int64_t cur = 0, int64_t target = 1, int scene = 1,
                         int x = 10, int y = 20, std::string name = "目标") {
  t.target = TaskTargetVo{target_type, id, std::move(name), cur, target, scene, x, y};
  return t;
}

inline TaskVo WithNpc(TaskVo t, int id, int scene = 1, int x = 5, int y = 6, std::string name = "村长") {
  t.npc = TaskNpcVo{id, std::move(name), scene, x, y};
  return t;
}

// Special quests: pinned to the top, or naming a window.
inline TaskData::SpecialQuest Pinned() {
  TaskData::SpecialQuest q;
  q.set_top = true;
  return q;
}
inline TaskData::SpecialQuest OpensView(QuestViewValue v) {
  TaskData::SpecialQuest q;
  q.open_view = std::move(v);
  return q;
}
inline config_other::ClientTask ClientRow(std::string desc, std::string oper = "", std::string view = "", int index = 1) {
  config_other::ClientTask r;
  r.task_desc = std::move(desc);
  r.clickOper = std::move(oper);
  r.openView = std::move(view);
  r.openIndex = index;
  return r;
}

class TaskHost : public MainuiHost {
 public:
  TaskHost();
  ~TaskHost() override;

  ModuleRegistry& registry() { return registry_; }
  TaskData& tasks() { return *TaskData::Instance; }
  SwTaskData& sw();
  RecGuaji& guaji() { return *guaji_; }
  MainuiTask& panel() { return *view().GetTask(); }
  ListView& list() { return *panel().GetTaskListView(); }
  HeavenGoodGiftData& gift();
  AchieveData& achieve();
  CrossKingBattleCtrl& king() { return *king_; }

  // The rows' task ids in list order.
  std::vector<int> Ids() {
    std::vector<int> out;
    if (const TaskList* l = panel().GetTaskList())
      for (const auto& t : *l) out.push_back(t->task_id);
    return out;
  }
  MainuiTaskItemReander* Row(int index) { return dynamic_cast<MainuiTaskItemReander*>(list().GetItemAt(index)); }
  // A scene object standing in the scene.
  SceneObj* AddObj(SceneObjType type, int64_t obj_id, int npc_or_monster_id, int x = 0, int y = 0) {
    SceneObjVo vo;
    vo.obj_id = obj_id;
    vo.pos_x = x;
    vo.pos_y = y;
    if (type == SceneObjType::Npc) vo.npc_id = npc_or_monster_id;
    if (type == SceneObjType::Monster) vo.monster_id = npc_or_monster_id;
    return Scene::Instance->AddObj(std::make_unique<SceneObj>(type, vo));
  }
  // The BE_SELECT events seen so far: "obj_id:kind".
  std::vector<std::string> selects;

 private:
  ModuleRegistry registry_;
  std::shared_ptr<const NpcTeleSceneIdTable> saved_tele_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<TaskCtrl> task_;
  std::unique_ptr<SwTaskCtrl> sw_;
  std::unique_ptr<TeamCtrl> team_;
  std::unique_ptr<RecGuaji> guaji_;
  std::unique_ptr<MapCtrl> map_;
  std::unique_ptr<FubenCtrl> fuben_;
  std::unique_ptr<HeavenGoodGiftCtrl> gift_;
  std::unique_ptr<AchieveCtrl> achieve_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
  std::unique_ptr<FuncOpenPreviewCtrl> preview_;
  ScopedEvent select_event_{GlobalEventSystem::Bind(ObjectEventType::BE_SELECT, [this](SceneObj* obj, std::string kind) {
    selects.push_back(Str(obj ? obj->GetObjId() : 0, ":", kind));
  })};
};
