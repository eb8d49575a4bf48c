// The task click dispatch: a click on a task takes the role to what the task asks for. It writes
// the pending move and auto-battle records (MoveCache, GuajiCache) before it asks for a move; the
// moves complete later through the auto-battle controller, which reads them.
#include <charconv>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/server/npc_teleport_tables.h"
#include "config/server/task_tables.h"
#include "core/gamemap_helper.h"
#include "core/story_player.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/common/common_struct.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/map/map_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sw_task/sw_task_data.h"
#include "game/task/task_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {

// The whole string must be a decimal number that fits an int; anything else gives def. "12" gives
// 12, while "12a", " 12", an empty string and an overflowing number give def, since the end
// pointer or the error code fails the test.
int ToInt(const std::string& s, int def = 0) {
  int v = def;
  const char* b = s.data();
  auto [p, ec] = std::from_chars(b, b + s.size(), v);
  return ec == std::errc() && p == b + s.size() ? v : def;
}

void StopRole() {
  if (MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr) role->StopMove();
}

void Walk(int scene_id, int x, int y) {
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(scene_id, x, y, 1);
}

// Opens the window when it is one of ours.
void OpenView(const std::string& name, std::optional<int> tab = std::nullopt, const ViewValue& param = ViewValue()) {
  // Names come from config rows as well as from ViewName, so one that isn't listed is dropped here
  // without a message.
  if (!ViewName::Known(name) || !ViewManager::Instance) return;
  ViewManager::Instance->Open(name, tab, param);
}

// Known tab names win over numbers. Failing that, "3" becomes tab 3, while "-2" and "abc" give no
// tab, because ToInt falls back to -1 for what it can't read.
std::optional<int> Tab(const std::string& name) {
  if (auto t = TabIndex::Find(name)) return t;
  const int n = ToInt(name, -1);
  return n >= 0 && !name.empty() ? std::optional<int>(n) : std::nullopt;
}

void SelectForTask(SceneObj* obj) { GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, obj, std::string("task")); }

SceneObj* NpcInScene(int npc_id) { return Scene::Instance ? Scene::Instance->GetNpcByNpcId(npc_id) : nullptr; }

// Talking to NPC n: select it when it stands in this scene (true: done); else the arrival
// action becomes the talk.
bool TalkToNpc(int npc_id, int task_id) {
  // Both fields are set on either path and before the select event goes out, so they already name
  // this NPC and task when its listeners run.
  MoveCache::param1 = npc_id;
  MoveCache::task_id = task_id;
  if (SceneObj* npc = NpcInScene(npc_id)) {
    SelectForTask(npc);
    return true;
  }
  // The caller has to start the walk when this returns false; nothing here moves the role.
  MoveCache::end_type = MoveEndType::NpcTask;
  return false;
}

// The result points into the config table itself. It is null both for a missing table and for a
// task without a row.
const TaskOpenRow* OpenRow(int task_id) {
  if (!taskOpenConfig) return nullptr;
  auto it = taskOpenConfig->find(task_id);
  return it == taskOpenConfig->end() ? nullptr : &it->second;
}

void OpenQuickPanel(const TaskOpenRow& row, int task_id) {
  if (!TaskCtrl::Instance) return;
  TaskQuickPanel* panel = TaskCtrl::Instance->GetQuickPanelHandle();
  // The panel gets its data type and task before Open, so it opens on this task. A param that
  // isn't a number selects type 0.
  panel->SetDataType(ToInt(row.param));
  panel->setTaskId(task_id);
  panel->Open();
  // The view name serves only as a switch here: a non-empty value flushes TakeonEquipsTask,
  // whatever name it holds.
  if (!row.openViewName.empty() && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::TakeonEquipsTask, 0);
}

void FlyToNpc(const TaskNpcVo& npc) {
  if (MapCtrl::Instance) MapCtrl::Instance->FlyTo(TelePort::enTpToNpcAtSameScene, npc.id, npc.scene_id);
}

int CurFbId() { return Scene::Instance ? Scene::Instance->GetCurFbId() : 0; }
int CurTaskClickSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// The "SpecialFlyNpc" click of a client-only row.
void SpecialFlyNpc(const TaskVo& task) {
  StopRole();
  if (!task.npc) return;
  MoveCache::param1 = task.npc->id;
  MoveCache::task_id = task.task_id;
  if (SceneObj* npc = NpcInScene(task.npc->id)) {
    SelectForTask(npc);
    return;
  }
  // Unlike the "FlyNpc" click, an NPC that isn't in this scene is reached by FlyTo instead of a
  // walk.
  FlyToNpc(*task.npc);
}

// A not-complete task. True when the click is done after the target table.
bool TargetAction(TaskVo& task) {
  // The target must be set; ClickNotComplete tests it first. Returning false hands the click on to
  // the taskOpenConfig row and then to the walk.
  TaskTargetVo& g = *task.target;
  auto boss = [](std::optional<std::string_view> tab) {
    OpenView(ViewName::Boss, tab ? TabIndex::Find(*tab) : std::nullopt);
    return true;
  };
  switch (g.target_type) {
    case TaskTarget::Monster:
    case TaskTarget::OneOfMonsters: MainuiTaskItemReander::OnTaskMonster(task); return true;
    case TaskTarget::Collect:
      MoveCache::end_type = MoveEndType::CollectById;
      MoveCache::param1 = g.id;
      return false;
    // These targets use up the click without any action, and their taskOpenConfig row is not
    // looked at.
    case TaskTarget::Consume:
    case TaskTarget::Send:
    case TaskTarget::FreeCostFirstCharge: return true;
    case TaskTarget::Dialog:
    case TaskTarget::recovereyEquip:
      // g refers into the task, so the NPC's id replaces the dialog target's own id for later
      // clicks too. A recovereyEquip target keeps the id it came with.
      if (g.target_type == TaskTarget::Dialog && task.npc) g.id = task.npc->id;
      StopRole();
      MoveCache::param1 = g.id;
      if (SceneObj* npc = NpcInScene(g.id)) {
        // task_id is needed here because this path ends the click; on the other path
        // ClickNotComplete sets it before the walk.
        MoveCache::task_id = task.task_id;
        SelectForTask(npc);
        return true;
      }
      MoveCache::end_type = MoveEndType::NpcTask;
      return false;
    case TaskTarget::EnterGuild: OpenView(ViewName::Guild); return true;
    case TaskTarget::KillBoss:
    case TaskTarget::KillBoss2: return boss(std::nullopt);
    case TaskTarget::WingLevel: OpenView(ViewName::Wing); return true;
    case TaskTarget::CountEquipStrengthen: OpenView(ViewName::Equipment, TabIndex::Find("equipment_qianghua")); return true;
    case TaskTarget::WorldBoss: return boss("boss_world");
    case TaskTarget::qtCircleBoss: return boss("boss_shenxiao");
    case TaskTarget::RedPacket: OpenView(ViewName::TakeRedenvelopeView); return true;
    case TaskTarget::qtZhuanShengBoss: {
      const bool in_scene = BossCtrl::Instance && BossCtrl::Instance->data &&
                            BossCtrl::Instance->data->IsInZhuanShengBossMainTaskFuBen(CurTaskClickSceneId());
      // Inside one of these dungeon scenes the click is used up without opening the window.
      if (!in_scene) boss("boss_zhuansheng");
      return true;
    }
    case TaskTarget::TreasureStore:
    case TaskTarget::qtTSDropMaterial: OpenView(ViewName::TreasureStoreView); return true;
    case TaskTarget::LilianLayerCross:
    case TaskTarget::LilianAddLayerNum: OpenView(ViewName::LiLianView); return true;
    case TaskTarget::KillBossGroupNum: OpenView(ViewName::Boss, std::nullopt, ViewValue(g.id)); return true;
    default: return false;
  }
}

// The taskOpenConfig step of a not-complete task. True when the click is done.
bool OpenConfigAction(TaskVo& task) {
  const TaskOpenRow* row = OpenRow(task.task_id);
  if (!row) return false;
  switch (row->opType) {
    case TaskOpType::OpenView:
      // param names the tab. An empty viewParam is sent as nil, not as an empty string.
      OpenView(row->openViewName, Tab(row->param),
               row->viewParam.empty() ? ViewValue() : ViewValue(row->viewParam));
      return true;
    case TaskOpType::OpenQuickPanel: OpenQuickPanel(*row, task.task_id); return true;
    case TaskOpType::OpenAlert: {
      Alert* alert = FubenCtrl::Instance ? FubenCtrl::Instance->GetExitFubenAlert() : nullptr;
      if (!alert) return true;
      alert->SetLableString(row->param);
      alert->SetShowCancelBtn(!row->useOne);
      // The button callback runs later, when the TaskVo may have changed or gone, so it holds the
      // id and a copy of the target instead of a reference to the task.
      const int task_id = task.task_id;
      std::optional<TaskTargetVo> target = task.target;
      alert->SetOkFunc([task_id, target] {
        MoveCache::task_id = task_id;
        if (target) Walk(target->scene_id, target->x, target->y);
      });
      alert->Open();
      return true;
    }
    case TaskOpType::TalkWithNpc: {
      StopRole();
      const int npc_id = ToInt(row->param);
      if (SceneObj* npc = NpcInScene(npc_id)) {
        MoveCache::task_id = task.task_id;
        SelectForTask(npc);
        return true;
      }
      // Returning false keeps this arrival action, while the destination still comes from
      // ClickNotComplete: a SpecialMainTask row, or else the target's coordinates.
      MoveCache::param1 = npc_id;
      MoveCache::end_type = MoveEndType::NpcTask;
      return false;
    }
    case TaskOpType::OpenViewAndGuide:
      if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(ToInt(row->param));
      OpenView(row->openViewName);
      return true;
    default: return false;  // not one of the kinds: the row does nothing
  }
}

void ClickNotComplete(TaskVo& task) {
  // This table goes before the other steps and works even for a task without a target. A row reads
  // as NPC id, then scene id; one with fewer than two numbers is ignored.
  if (auto it = Config.SpecialHandleMainTask.find(task.task_id);
      it != Config.SpecialHandleMainTask.end() && it->second.size() >= 2) {
    if (MapCtrl::Instance) MapCtrl::Instance->FlyTo(TelePort::enTpToNpcAtSameScene, it->second[0], it->second[1]);
    return;
  }
  if (!task.target) return;
  if (TargetAction(task)) return;
  if (OpenConfigAction(task)) return;
  MoveCache::task_id = task.task_id;
  if (auto it = Config.SpecialMainTask.find(task.task_id);
      it != Config.SpecialMainTask.end() && it->second.size() >= 4) {
    // In an NPC teleport dungeon the click ends without a walk; task_id has already been written
    // by then.
    if (NpcTeleSceneIdList && IsInNpcTeleDungeon(*NpcTeleSceneIdList, CurFbId())) return;
    const auto& r = it->second;
    // A row {5, 100, 20, 30} talks to NPC 5 after a walk to (20, 30) in scene 100. It overrides
    // the param1 and end_type that an earlier step chose.
    MoveCache::param1 = r[0];
    MoveCache::end_type = MoveEndType::NpcTask;
    MoveCache::task_id = task.task_id;
    Walk(r[1], r[2], r[3]);
    return;
  }
  // A Collect target, for example, gets here with CollectById set by TargetAction, provided no
  // taskOpenConfig row took the click over.
  Walk(task.target->scene_id, task.target->x, task.target->y);
}

void ClientRowClick(TaskVo& task) {
  auto it = Config.ClientShowTaskCfg.find(task.task_id);
  if (it == Config.ClientShowTaskCfg.end()) return;
  const auto& row = it->second;
  if (row.clickOper == "openView") {
    OpenView(row.openView, row.openIndex);
  } else if (row.clickOper == "FlyNpc") {
    StopRole();
    // TalkToNpc returns true when the NPC stood in this scene and was selected, so the walk starts
    // only for one elsewhere.
    if (task.npc && !TalkToNpc(task.npc->id, task.task_id)) Walk(task.npc->scene_id, task.npc->x, task.npc->y);
  } else if (row.clickOper == "openQuickPanel") {
    const TaskOpenRow* open = OpenRow(task.task_id);
    // The client row asks for the panel, but the taskOpenConfig row must agree through its opType,
    // since it supplies the panel's data type.
    if (open && open->opType == TaskOpType::OpenQuickPanel) OpenQuickPanel(*open, task.task_id);
  } else if (row.clickOper == "SpecialFlyNpc") {
    SpecialFlyNpc(task);
  } else if (row.clickOper == "StartStory") {
    if (!StoryPlayer::Instance) return;
    // The story may end after this call has returned, so the callback owns a copy; a captured
    // reference to task could dangle.
    const TaskVo copy = task;
    StoryPlayer::Instance->TaskStart(task.task_id, [copy] { SpecialFlyNpc(copy); });
  }
  // Any other value is not a click of ours.
}

void ClickOtherState(TaskVo& task) {
  if (task.task_state == TaskState::Complete) {
    const TaskOpenRow* row = OpenRow(task.task_id);
    // A completed task closes the window its row names, and the click then goes on below.
    if (row && row->opType == TaskOpType::OpenView && ViewManager::Instance &&
        ViewManager::Instance->IsOpen(row->openViewName))
      ViewManager::Instance->Close(row->openViewName);
  }
  if (task.task_type == TaskType::ClintShowTask) return ClientRowClick(task);
  if (ViewManager::Instance) {
    // For run and book tasks an already open dialog swallows the click, so the role isn't sent to
    // the NPC again.
    if (task.task_type == TaskType::Run && ViewManager::Instance->IsOpen(ViewName::TaskRun)) return;
    if (task.task_type == TaskType::Book && ViewManager::Instance->IsOpen(ViewName::BookTaskNpcDialog)) return;
  }
  // The last operand itself acts on the click, so it must come after the IsSwTask test. When it
  // answers false, the click falls through to the NPC.
  if (task.task_state == TaskState::Accept && SwTaskData::Instance && SwTaskData::Instance->IsSwTask(task.task_id) &&
      SwTaskData::Instance->HandleSwTaskClick())
    return;
  if (task.npc) {
    StopRole();
    if (!TalkToNpc(task.npc->id, task.task_id)) Walk(task.npc->scene_id, task.npc->x, task.npc->y);
    return;
  }
  const QuestViewValue view = TaskData::GetSpecialQuestsOpenView(task.task_id);
  if (!std::holds_alternative<std::monostate>(view)) {
    const std::string* text = std::get_if<std::string>(&view);
    if (!text) {
      DebugLog("Error:task openView is not string");
      return;
    }
    // "Boss#boss_world" splits into the window "Boss" and the tab name "boss_world". Without '#',
    // substr takes the whole text, as npos means up to the end. Unlike in Tab, a number after '#'
    // doesn't go through ToInt.
    const size_t hash = text->find('#');
    const std::string key = text->substr(0, hash);
    const std::optional<int> tab = hash == std::string::npos ? std::nullopt : TabIndex::Find(text->substr(hash + 1));
    OpenView(key, tab);
    return;
  }
  // With neither an NPC nor a view there is nowhere to go, so the task list is flushed for this id
  // instead.
  if (TaskCtrl::Instance) TaskCtrl::Instance->CSFlushTaskList(task.task_id);
  DebugLog("Error:task commit npc nil");
}

}  // namespace

// Clicks are dropped during a story and during the delay after a monster's death. Both tests come
// before MoveCache is touched, so a pending move stays as it is.
void MainuiTaskItemReander::OnClickTask(TaskVo& task) {
  if (StoryPlayer::IsStoring()) return;
  if (GuajiOperate::Instance && GuajiOperate::Instance->IsInMonsterDieDelay()) return;
  if (task.task_state == TaskState::NotComplete)
    ClickNotComplete(task);
  else
    ClickOtherState(task);
}

void MainuiTaskItemReander::OnTaskMonster(TaskVo& task) {
  if (!task.target) return;
  TaskTargetVo& g = *task.target;
  std::shared_ptr<const SceneRecord> scene =
      ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(g.scene_id) : nullptr;
  // Missing scene data ends the click before GuajiCache and MoveCache change; the monster spots
  // below are read from this record.
  if (!scene) return;
  if (SpecialMainTaskCfg) {
    auto it = SpecialMainTaskCfg->find(task.task_id);
    // Such a task belongs to one dungeon. From elsewhere the click asks to enter it and leaves the
    // caches alone.
    if (it != SpecialMainTaskCfg->end() && it->second != CurFbId()) {
      if (FubenCtrl::Instance) FubenCtrl::Instance->SendReqEnterTaskFubenOperate(task.task_id);
      return;
    }
  }
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::Monster);
  GuajiCache::monster_id = g.id;
  MoveCache::task_id = task.task_id;
  MoveCache::param1 = g.id;
  MoveCache::param2 = true;
  if (Scene::Instance) {
    // A monster within reach is selected at once, so neither an arrival action nor a walk is
    // needed.
    if (SceneObj* m = Scene::Instance->SelectMinDisMonster(g.id, COMMON_CONSTS::SELECT_OBJ_DISTANCE)) {
      SelectForTask(m);
      return;
    }
  }
  int x = g.x, y = g.y;
  // A zero in either coordinate counts as unset, so (0, 35) is looked up among the scene's monster
  // spots as well.
  if (x == 0 || y == 0) {
    for (const SceneSpot& m : scene->monsters) {
      if (m.id != g.id) continue;
      // Beside the monsters' spot, unless that tile blocks.
      if (!GameMapHelper::IsBlock(m.x + 3, m.y - 4)) {
        // A spot at (40, 60) sends the role to (43, 56).
        x = m.x + 3;
        y = m.y - 4;
      }
      // Only the first spot with this id is tried.
      break;
    }
  }
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  Walk(g.scene_id, x, y);
}
