/*
 * Carries the main role's walk from the order to its arrival. DoMoveOperate stores the tiles ahead
 * in path_ and the callback in on_arrive_; UpdateMove turns elapsed time into steps, and
 * SetLogicPos and Report pass a step on to the record, the camera, the listeners and the server.
 * StopMove and UpdateMove both finish a walk through EndWalk. reported_ and announced_ hold the
 * last tile sent and the last one fired, so a repeat is dropped.
 */
#include "game/scene/main_role.h"

#include "core/gamemap_helper.h"
#include "config/tables/map_config_table.h"
#include "core/render_unit.h"
#include "game/map/map_ctrl.h"
#include "protocol/scene_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "game/common/frame_time.h"
#include "runtime/game_math.h"
#include "runtime/models/task_data.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"

namespace {
SceneObjVo ObjVoOf(const MainRoleVo& vo) {
  SceneObjVo o;
  o.obj_id = vo.obj_id;
  o.entity_type = 0;
  o.role_id = vo.role_id;
  o.name = vo.name;
  o.pos_x = vo.pos_x;
  o.pos_y = vo.pos_y;
  o.dir = MainRole::kDefaultDir;
  return o;
}

// The direction of a tile step (rows grow downwards, directions are drawn y-up).
int TileDir(int dx, int dy) { return GameMath::GetDirectionNumber(dx, -dy); }
}  // namespace

MainRole::MainRole(const MainRoleVo& vo) : WorldObj(SceneObjType::MainRole, ObjVoOf(vo)) {
  SetBody(static_cast<int>(vo[OBJ_ATTR::ACTOR_PROF]), static_cast<int>(vo[OBJ_ATTR::ACTOR_SEX]));
  // ObjVoOf copies identity and place but no HP, so both values are filled in here.
  GetVo().hp = vo[OBJ_ATTR::CREATURE_HP];
  GetVo().max_hp = vo[OBJ_ATTR::CREATURE_MAX_HP];
}

AnimRes MainRole::BodyAnimOf(std::string_view action) const {
  return ResPath::GetRoleAnimPath(BodyResId(prof_, sex_), action, GetDirNumber());
}

void MainRole::SetBody(int prof, int sex) {
  prof_ = prof;
  sex_ = sex;
  ShowBody(kStandAction);
}

void MainRole::SetLogicPos(int x, int y) {
  WorldObj::SetLogicPos(x, y);
  if (GameVoManager::Instance) {
    MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
    // The record may already belong to another object id; then it is left alone.
    if (vo.obj_id == GetObjId()) {
      vo.pos_x = x;
      vo.pos_y = y;
    }
  }
  if (HandleGameMapHandler) HandleGameMapHandler->ResetViewCenterPoint();
  NotifyPosChange();
}

void MainRole::NotifyPosChange() {
  // Only the scene's own main role speaks for the player's position.
  if (!Scene::Instance || Scene::Instance->GetMainRole() != this) return;
  const auto [x, y] = GetFightPos();
  const PosMark now{Scene::Instance->GetSceneId(), x, y};
  if (now == announced_) return;
  // The mark is set before the event goes out, so a listener that leads back here on the same tile
  // does not fire it again.
  announced_ = now;
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, x, y);
}

void MainRole::MainTaskTelport(int task_id, int scene_id) {
  const TaskVo* task = TaskData::Instance ? TaskData::Instance->GetTaskInfo(task_id) : nullptr;
  if (!task || !task->npc || scene_id <= 0) return;
  StopMove();
  MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, task->npc->id, scene_id);
}

bool MainRole::DoMoveByClick(Vec2 screen_point) {
  const Vec2 world = HandleRenderUnit ? HandleRenderUnit->ScreenToWorld(screen_point) : screen_point;
  const Vec2 tile = RenderUnit::WorldToLogic(world);
  return DoMoveOperate(static_cast<int>(tile.x), static_cast<int>(tile.y), 0, nullptr);
}

std::vector<std::pair<double, double>> MainRole::GetPathPosList() const {
  std::vector<std::pair<double, double>> list;
  list.reserve(path_.size());
  for (auto [x, y] : path_) list.push_back(RenderUnit::LogicToWorldXY(x, y));
  return list;
}

bool MainRole::DoMoveOperate(int x, int y, int range, std::function<void()> on_arrive, bool) {
  if (IsDead()) return false;
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  if (!map || !map->IsLoaded()) return false;
  auto [sx, sy] = GetFightPos();
  // The path is searched to the goal itself, whatever the range, so a blocked goal fails even when
  // a tile near it could be reached.
  if (map->FindPath(sx, sy, x, y, 0) <= 0) return false;
  std::vector<std::pair<int, int>> path = map->GetLastPath();
  // The walk ends at the first tile within range of the goal.
  size_t end = path.size();
  for (size_t i = 0; i < path.size(); ++i) {
    if (TileDistance(path[i].first, path[i].second, x, y) <= range) {
      // If path[2] is the first tile within range, end becomes 3 and tiles 0 to 2 are kept.
      end = i + 1;
      break;
    }
  }
  path.resize(end);
  // The role's own tile is no step. The path may be empty after this; the walk still starts, and
  // the next UpdateMove ends it as arrived.
  if (!path.empty() && path.front() == std::make_pair(sx, sy)) path.erase(path.begin());
  const bool was_moving = IsMoveIng();
  // A walk order repeated while walking (a held joystick repeats it every report) keeps the
  // way already made towards the next tile, or the role would never reach it.
  const bool same_step = was_moving && !path_.empty() && !path.empty() && path.front() == path_.front();
  path_ = std::move(path);
  if (!same_step) progress_ = 0;
  // A new order replaces the callback of the walk before it, which then does not run.
  on_arrive_ = std::move(on_arrive);
  SetState(State::Move);
  if (!was_moving) GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_START);
  return true;
}

void MainRole::DoAttack(int skill_id, int skill_level, int sound_id) {
  if (IsMoveIng()) {
    // The skill is still noted as the last one used, though the attack is not drawn.
    last_skill_id = skill_id;
    return;
  }
  WorldObj::DoAttack(skill_id, skill_level, sound_id);
}

void MainRole::StopMove(bool, bool) {
  if (!IsMoveIng()) return;
  EndWalk(false);
}

void MainRole::UpdateMove(double elapse_time) {
  if (!IsMoveIng()) return;
  if (IsDead()) {
    EndWalk(false);
    return;
  }
  // At 6 tiles a second a frame of 0.25 s adds 1.5: one tile is stepped on and 0.5 stays for the
  // next frame. A long frame can take several steps, each with its own report.
  progress_ += elapse_time * kMoveSpeed;
  while (!path_.empty() && progress_ >= 1) {
    progress_ -= 1;
    auto [x, y] = path_.front();
    path_.erase(path_.begin());
    // The direction comes from the tile being left, so it must be worked out before SetLogicPos
    // changes that tile.
    auto [sx, sy] = GetFightPos();
    SetDirNumber(TileDir(x - sx, y - sy));
    SetLogicPos(x, y);
    // Report reads the role's current tile, so it has to follow SetLogicPos.
    Report(GetDirNumber());
  }
  if (path_.empty()) EndWalk(true);
}

void MainRole::EndWalk(bool arrived) {
  path_.clear();
  progress_ = 0;
  SetState(State::Stand);
  // The callback is taken out and the walk's state cleared before the event and the callback run.
  // Either of them may start a new walk, and its path and callback would otherwise be wiped here.
  std::function<void()> cb = std::move(on_arrive_);
  on_arrive_ = nullptr;
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  if (arrived && cb) cb();
}

void MainRole::Report(int dir) {
  // Without a pool the tile is not marked as reported, so a later call can still send it.
  if (reported_ == GetFightPos() || !ProtocolPool::Instance) return;
  reported_ = GetFightPos();
  auto& req = ProtocolPool::Instance->GetProtocol<CSObjMove>();
  req.pos_x = reported_.first;
  req.pos_y = reported_.second;
  req.dir = dir;
  req.EncodeAndSend();
}

bool MainRole::IsInLastTimeAttack() const { return Status::NowTime < m_nSkillWaitingTime; }

void MainRole::PlayAutoGuajiEffect() {
  auto_guaji_effect_ = true;
  const AnimRes eff = ResPath::GetEffectAnimPath(15);
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect, eff.path, eff.name);
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::GUAJI_EFFECT_CHANGE, true);
}

void MainRole::StopAutoGuajiEffect() {
  auto_guaji_effect_ = false;
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ + 1, InnerLayerType::AutoEffect, "", "");
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::GUAJI_EFFECT_CHANGE, false);
}

void MainRole::AddEffectCallbackFunc(int effect_id, int loops) {
  AddEffect(effect_id, 0, FrameTime::Effect, loops, 1, 0);
  ++ui_effect_count;
  last_ui_effect_id = effect_id;
}

double MainRole::GetLaskAtkTime() const { return GlobalData::last_atk_time; }
