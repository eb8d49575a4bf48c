// GuajiCtrl: walking to act — the move order's walks, the range test, routing through doors,
// arrival and the end actions, the attack step, the scene entry and the two delayed timers.
#include <cstdlib>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/tables/guaji_table.h"
#include "config/text/text_tables.h"
#include "core/gamemap_helper.h"
#include "core/map_data.h"
#include "game/audio/audio_manager.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sw_task/sw_task_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "game/task/task_ctrl.h"
#include "runtime/models/skill_data.h"

namespace {
// Walks the main role to a position, object or flight destination and runs the end action when it
// gets there. Orders live in the shared MoveCache and AtkCache, so the caller must set the end
// action before it asks for a walk: an order already in range acts inside that same call.
// MoveHelper starts the walk, OnArrive tests the range again and either walks on or hands over to
// OnOperate, which consumes the order. A queued attack joins the same path through UpdateAtk.
// Position and flight orders outlive a scene change and are taken up again by OnSceneEntry.
Scene* MoveTheScene() { return Scene::Instance; }
SceneObj* MovePresent(int64_t id) { return FindSceneObj(id); }
int CurScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }
}  // namespace

// This test has a side effect: a dead role is also stopped, so a walk in progress doesn't go on
// after death. No role at all counts as not dead, so callers check for that themselves.
bool GuajiCtrl::CheckMainRoleIsDead() {
  MainRole* role = Role();
  if (!role || !role->IsDead()) return false;
  role->StopMove();
  return true;
}

void GuajiCtrl::ClearCheckPostion() {
  if (MainRole* role = Role()) role->ClearCheckPostion();
}

// Only a queued attack can make this false, and then only while a move order is pending or the
// role is moving. UpdateAtk relies on it not to restart the walk it has already begun. With no
// attack queued the answer is true, even in the middle of a walk.
bool GuajiCtrl::CanMoveTo() const {
  const MainRole* role = Role();
  return !(AtkCache::is_valid && (MoveCache::is_valid || (role && role->IsMoveIng())));
}

// Distance is counted per axis, so range 2 covers a square of 5 by 5 tiles around the role.
// Without a role nothing is in range.
bool GuajiCtrl::CheckRange(int x, int y, int range, std::optional<int> range_type) {
  const SceneObj* role = MoveTheScene() ? MoveTheScene()->GetMainRole() : nullptr;
  if (!role) return false;
  auto [sx, sy] = role->GetFightPos();
  // Standing on the very tile of a Fight order doesn't count as in range unless the queued skill
  // is one cast on oneself. The end type is read here, so it has to be set before the test.
  if (sx == x && sy == y && MoveCache::end_type == MoveEndType::Fight) {
    const SkillCfg* cfg = SkillData::GetSkillCfg(AtkCache::skill_id);
    if (!cfg || cfg->skillSpellType != SKILL_SPELL_TYPE::SELF) return false;
  }
  // A caller that gives no range type gets the queued attack's type. Up to range 1 the type makes
  // no difference, because each tile of that square already lies on one of the eight lines.
  if (!range_type && range > 1) range_type = AtkCache::rangeType;
  const int dx = std::abs(x - sx), dy = std::abs(y - sy);
  // Type 2 reaches only along the eight straight lines. With range 3, an offset of (3,3) or (3,0)
  // passes, while (3,1) fails although both parts are within 3.
  if (range_type.value_or(0) == 2 && range > 1)
    return dx <= range && dy <= range && (dx == dy || dx == 0 || dy == 0);
  return dx <= range && dy <= range;
}

int GuajiCtrl::GetMainRoleDir(int x, int y) {
  const SceneObj* role = MoveTheScene() ? MoveTheScene()->GetMainRole() : nullptr;
  if (!role) return 0;
  auto [sx, sy] = role->GetFightPos();
  // On the same tile there is no direction to work out, so the role keeps the way it faces.
  if (sx == x && sy == y) return role->GetDirNumber();
  return TileDir(x - sx, y - sy);
}

// Replaces the pending move order with a walk to a tile, in this scene or another. The end type,
// its parameters and the task id are not touched here, so they must already belong to this order.
void GuajiCtrl::MoveToPos(int scene_id, int x, int y, int range, int offset_range) {
  MainRole* role = Role();
  if (!role) return;
  if (CheckMainRoleIsDead()) return;
  // A passenger can't walk by itself: the call only asks to end the shared ride and records no
  // order, so the walk has to be ordered again afterwards.
  if (role->GetIsPassengerState()) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->OnCSCancelDoubleRide();
    return;
  }
  MoveCache::is_valid = true;
  MoveCache::move_type = MoveType::Pos;
  MoveCache::target_obj_id = INVALID_OBJID;
  MoveCache::scene_id = scene_id;
  MoveCache::x = x;
  MoveCache::y = y;
  MoveCache::range = range;
  MoveCache::offset_range = offset_range;
  // Coordinates of another scene mean nothing on the current map, so this branch must come before
  // the range test. The cache keeps the final destination while the role walks to a door.
  if (scene_id != CurScene()) {
    MoveCache::cross_scene = true;
    MoveToScenePos(scene_id, x, y);
    return;
  }
  // The offset is slack for acting, not for walking. With range 1 and offset 1 the role acts at
  // once from 2 tiles away, but from 3 tiles away it sets out for a tile at distance 1.
  if (CheckRange(x, y, range + offset_range)) {
    OnOperate();
    AfterArrive();
    return;
  }
  if (MoveCache::task_id == 0 && GuajiCache::guaji_type != GuajiType::Auto) role->PlayAutoFindPathEffect(true);
  MoveHelper(x, y, range);
}

// Replaces the pending order with a walk to an object, kept by id so that OnArrive can look it up
// again and follow it if it has moved. The cached scene and coordinates are left as they were and
// have no meaning for this type of order.
void GuajiCtrl::MoveToObj(SceneObj* target_obj, int range, int offset_range) {
  MainRole* role = Role();
  if (!role || !target_obj) return;
  if (CheckMainRoleIsDead()) return;
  if (role->GetIsPassengerState()) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->OnCSCancelDoubleRide();
    return;
  }
  MoveCache::is_valid = true;
  MoveCache::move_type = MoveType::Obj;
  MoveCache::target_obj_id = target_obj->GetObjId();
  MoveCache::range = range;
  MoveCache::offset_range = offset_range;
  auto [x, y] = target_obj->GetFightPos();
  // The role itself is accepted without a range test, since CheckRange refuses the role's own tile
  // for a Fight order whose skill isn't cast on oneself.
  if (target_obj == role || CheckRange(x, y, range + offset_range, AtkCache::rangeType)) {
    OnOperate();
    return;
  }
  MoveHelper(x, y, range);
}

void GuajiCtrl::FlyByIndex(int index) {
  if (CheckMainRoleIsDead()) return;
  MoveCache::is_valid = true;
  MoveCache::move_type = MoveType::Fly;
  // For a flight the scene field holds a mark instead of a scene id. The timer in DelayArrive
  // compares it, so an arrival prepared under a different mark is ignored.
  MoveCache::scene_id = NewFlyMark();
  SceneCtrlEntry::SendQuicklyTransportReq(index);
}

// A scene change drops the queued attack and the auto mode but keeps the move order, because
// OnSceneEntry needs it to carry on the route. Otherwise the move order goes too.
void GuajiCtrl::ClearAllOperate(bool is_change_scene) {
  AtkCache::is_valid = false;
  if (!is_change_scene) {
    MoveCache::cross_scene = false;
    MoveCache::is_valid = false;
  }
  SetGuajiType(GuajiType::None);
}

void GuajiCtrl::MoveToScenePos(int scene_id, int x, int y) {
  const int cur = CurScene();
  if (scene_id == cur) {
    MoveHelper(x, y, MoveCache::range);
    return;
  }
  // Door by door: the walk goes to the first door of the route, and the next scene entry asks
  // again from there. No route (a broken table on the way is logged by the search) drops it.
  std::optional<SceneDoor> door;
  if (MapData::Instance) door = MapData::Instance->GetDoorCfg(cur, scene_id);
  if (!door) {
    MoveCache::is_valid = false;
    return;
  }
  // Range 0 asks for the door's own tile, not one near it.
  MoveHelper(door->x, door->y, 0);
}

// Picks the tile to walk to and starts the walk. With a range it tries the tiles on the line from
// the target towards the role, farthest first, and takes the first one that isn't blocked.
void GuajiCtrl::MoveHelper(int x, int y, int range) {
  MainRole* role = Role();
  if (!role) return;
  auto [sx, sy] = role->GetFightPos();
  int gx = x, gy = y, arrive = range;
  if (range > 0) {
    auto [ox, oy] = TileStep(TileDir(sx - x, sy - y));
    for (int i = range; i >= 1; --i) {
      const int cx = x + ox * i, cy = y + oy * i;
      if (!GameMapHelper::IsBlock(cx, cy)) {
        gx = cx;
        gy = cy;
        // What is left of the range becomes the tolerance for the walk. For a target at (10,10), a
        // role at (15,10) and range 3, tile (13,10) is tried first with tolerance 0; if it is
        // blocked, (12,10) follows with tolerance 1. If all are blocked, the goal stays the
        // target's tile with the full range.
        arrive = range - i;
        break;
      }
    }
  }
  // A walk that can't start drops the order; left valid, it would make CanMoveTo refuse a queued
  // attack.
  if (!role->DoMoveOperate(gx, gy, arrive, [this] { OnArrive(); }, false)) MoveCache::is_valid = false;
}

// Decides at the end of a walk whether to act or to walk on. While the move order is valid,
// CanMoveTo is true only without a queued attack, so the first two checks serve plain orders and
// the attack check further down serves attacks.
void GuajiCtrl::OnArrive() {
  if (MoveCache::is_valid && MoveCache::move_type == MoveType::Obj) {
    SceneObj* target = MovePresent(MoveCache::target_obj_id);
    if (target && CanMoveTo()) {
      auto [x, y] = target->GetFightPos();
      if (!CheckRange(x, y, MoveCache::range + MoveCache::offset_range)) {
        MoveToObj(target, MoveCache::range, MoveCache::offset_range);
        return;
      }
    }
  } else if (MoveCache::is_valid && MoveCache::move_type == MoveType::Pos) {
    // The role has reached a door on the way. The order stays valid and its end action waits for
    // OnSceneEntry in the next scene.
    if (MoveCache::task_id == 0 && MoveCache::scene_id != CurScene()) return;
    if (CanMoveTo() && !CheckRange(MoveCache::x, MoveCache::y, MoveCache::range + MoveCache::offset_range)) {
      MoveToPos(MoveCache::scene_id, MoveCache::x, MoveCache::y, MoveCache::range, MoveCache::offset_range);
      return;
    }
  }
  // The attack is measured by its own range and against the target's present tile, so a target
  // that moved away during the walk is followed before the request goes out.
  if (AtkCache::is_valid) {
    if (SceneObj* target = MovePresent(AtkCache::target_obj_id)) {
      auto [x, y] = target->GetFightPos();
      if (!CheckRange(x, y, AtkCache::range + AtkCache::offset_range)) {
        MoveToObj(target, AtkCache::range, AtkCache::offset_range);
        return;
      }
    }
  }
  OnOperate();
  AfterArrive();
}

void GuajiCtrl::AfterArrive() {
  // Every arrival may end next to a known treasure spot: the HUD's skill bar offers the dig.
  MainuiView* view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (MainuiSkillBar* bar = view ? view->GetSkillbar() : nullptr) bar->StartUseTreasureMap();
}

// Runs the end action of the pending order once. A second call finds the order no longer valid and
// does nothing.
void GuajiCtrl::OnOperate() {
  if (!MoveCache::is_valid) return;
  // The order is closed before its action runs, because actions such as DoAttackTarget or a stored
  // callback may place a new one, which clearing afterwards would wipe out. The other fields stay
  // readable for the cases below.
  MoveCache::is_valid = false;
  const MoveEndType end = MoveCache::end_type;
  MoveCache::end_type = MoveEndType::Normal;
  Scene* scene = MoveTheScene();
  MainRole* role = Role();
  SceneObj* move_target = MovePresent(MoveCache::target_obj_id);
  switch (end) {
    case MoveEndType::Normal:
      break;
    case MoveEndType::Fight: {
      if (!AtkCache::is_valid) break;
      // The attack is used up here, even when the target has gone or turns out not to be
      // attackable and no request is sent.
      AtkCache::is_valid = false;
      const int skill = AtkCache::skill_id;
      if (AtkCache::target_obj_id == INVALID_OBJID) {
        if (skill == 0) {
          FightCtrl::SendNearAttackReq(0);
        } else {
          if (role) role->StopMove(false, true);
          FightCtrl::SendPerformSkillReq(skill, 0, AtkCache::x, AtkCache::y, GetMainRoleDir(AtkCache::x, AtkCache::y));
        }
        break;
      }
      SceneObj* target = MovePresent(AtkCache::target_obj_id);
      if (!target || !scene) break;
      auto [x, y] = target->GetFightPos();
      if (scene->IsGather(target)) {
        // A gather already running must not be started a second time.
        if (!SkillData::Instance || SkillData::Instance->GetGatherEndTime() <= 0)
          FightCtrl::SendUseCollectSkillReq(target->GetObjId(), x, y, GetMainRoleDir(x, y));
      } else if (scene->IsEnemy(target) || AtkCache::isUseFriendOrSelf) {
        if (skill == 0) FightCtrl::SendNearAttackReq(target->GetObjId());
        else FightCtrl::SendPerformSkillReq(skill, target->GetObjId(), x, y, GetMainRoleDir(x, y));
      }
      break;
    }
    case MoveEndType::AttackTarget:
      if (move_target) DoAttackTarget(move_target);
      break;
    case MoveEndType::ClickNpc:
      if (move_target) {
        if (guaji_cfg) {
          auto it = guaji_cfg->NpcEffect.find(move_target->GetNpcId());
          if (it != guaji_cfg->NpcEffect.end() && AudioManager::Instance) {
            AudioManager::Instance->StopLastEffect();
            AudioManager::Instance->PlayGuideEffect(ResPath::GetAudioGuideEffectResPath(it->second.effect),
                                                    it->second.interval, true);
          }
        }
        TalkToNpc(move_target->GetObjId());
      }
      break;
    case MoveEndType::NpcTask:
      if (scene) {
        // Looks the NPC up by its NPC id on arrival, so a position order can end in a talk without
        // having known the object.
        if (SceneObj* npc = scene->GetNpcByNpcId(static_cast<int>(MoveCache::param1))) TalkToNpc(npc->GetObjId());
      }
      break;
    case MoveEndType::FightByMonsterId: {
      // With no monster named, the role stops and fights whatever the auto mode chooses.
      if (MoveCache::param1 == 0) {
        if (role) role->StopMove();
        SetGuajiType(GuajiType::Auto);
        break;
      }
      auto it = Config.AutoFightScene.find(CurScene());
      // A scene listed with 0 also goes over to the auto mode; elsewhere the nearest monster with
      // the given id is attacked.
      if (it != Config.AutoFightScene.end() && it->second == 0) {
        SetGuajiType(GuajiType::Auto);
      } else if (scene) {
        DoAttackTarget(scene->SelectMinDisMonster(static_cast<int>(MoveCache::param1), COMMON_CONSTS::SELECT_OBJ_DISTANCE));
      }
      break;
    }
    case MoveEndType::CollectById: {
      if (!move_target || (SkillData::Instance && SkillData::Instance->GetGatherEndTime() > 0)) break;
      if (FubenCtrl::Instance && FubenCtrl::Instance->GetData()->IsMibaoMonster(move_target->GetMonsterId())) {
        const FubenData& fb = *FubenCtrl::Instance->GetData();
        const auto have = fb.GetMibaoFuBenItemNum();
        const auto need = fb.GetMibaoFBKeyConsumeNum();
        // Both counts must be known before this blocks the gather. With 1 item held and 2 needed,
        // the auto mode ends, the purchase view opens and no request is sent.
        if (have && need && *have < *need) {
          SetGuajiType(GuajiType::None);
          FubenCtrl::Instance->OpenMibaoFuQuickBuyView();
          const std::string text = Language::Instance ? Language::Instance->Text("MibaoFBText", "NotItemText") : "";
          if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
          break;
        }
      }
      if (SwTaskData::Instance && !SwTaskData::Instance->GetIsOnSwTaskCollect(move_target->GetMonsterId())) break;
      auto [x, y] = move_target->GetFightPos();
      FightCtrl::SendUseCollectSkillReq(move_target->GetObjId(), x, y, GetMainRoleDir(x, y));
      break;
    }
    case MoveEndType::PickItem:
      if (move_target && Status::NowTime >= move_target->next_pick_time) {
        SceneCtrlEntry::ScenePickItem(move_target->GetObjId());
        // Blocks repeated requests for the same drop: one sent at time 100 allows the next from
        // 102.
        move_target->next_pick_time = Status::NowTime + kPickRepeat;
      }
      break;
    case MoveEndType::OtherOpt:
      if (MoveCache::param1_fn) {
        // The callback is copied first, because it may give a new order that replaces the stored
        // function while it is still running.
        auto fn = MoveCache::param1_fn;
        fn();
      }
      break;
    case MoveEndType::StartEscort:
      if (role) role->StartEscort();
      break;
  }
}

// Casts a queued skill of range 0 on the spot. The move order is marked valid only because
// OnOperate does nothing without one; no walk takes place.
bool GuajiCtrl::CheckHasUseSelfSkill() {
  if (!AtkCache::is_valid || AtkCache::skill_id <= 0 || AtkCache::range != 0) return false;
  MoveCache::is_valid = true;
  MoveCache::end_type = MoveEndType::Fight;
  OnOperate();
  return true;
}

// Turns the queued attack into a walk with the Fight end action. It waits while the role can't use
// skills or is still busy with an earlier move.
void GuajiCtrl::UpdateAtk(double) {
  MainRole* role = Role();
  if (!role || !CanMoveTo() || role->IsCanNotUseSkill()) return;
  // Must be set before the calls below, since CheckRange reads it and a target already in range is
  // attacked inside MoveToObj.
  MoveCache::end_type = MoveEndType::Fight;
  if (CheckHasUseSelfSkill()) return;
  if (AtkCache::target_obj_id != INVALID_OBJID) {
    SceneObj* target = MovePresent(AtkCache::target_obj_id);
    // A target that has vanished or a monster that has died cancels both the attack and the walk
    // towards it.
    if (!target || (target->GetType() == SceneObjType::Monster && target->IsDead())) {
      AtkCache::is_valid = false;
      MoveCache::is_valid = false;
      return;
    }
    MoveToObj(target, AtkCache::range, AtkCache::offset_range);
    return;
  }
  // An attack on the ground needs both coordinates above 0; a 0 counts as no position.
  if (AtkCache::x > 0 && AtkCache::y > 0) MoveToPos(CurScene(), AtkCache::x, AtkCache::y, AtkCache::range, AtkCache::offset_range);
}

void GuajiCtrl::OnSceneEntry() {
  // The route points belong to one scene, so the list and its index are reset together, before any
  // return. A scene without an open entry in the table leaves the list empty.
  path_pos_list.clear();
  path_pos_index = 0;
  if (guaji_cfg) {
    auto it = guaji_cfg->autoFightConfig.find(CurScene());
    if (it != guaji_cfg->autoFightConfig.end() && it->second.isOpenAuto)
      for (const AutoFightPoint& p : it->second.autoFightPos) path_pos_list.emplace_back(p.x, p.y);
  }
  if (!MoveCache::is_valid) return;
  if (MoveCache::move_type == MoveType::Pos) {
    // The tile test counts only in the destination scene. Otherwise the route is asked for again
    // from here, which also covers the last stretch inside the destination scene.
    if (MoveCache::scene_id == CurScene() && CheckRange(MoveCache::x, MoveCache::y, MoveCache::range + MoveCache::offset_range))
      DelayArrive();
    else
      MoveToScenePos(MoveCache::scene_id, MoveCache::x, MoveCache::y);
  } else if (MoveCache::move_type == MoveType::Fly) {
    DelayArrive();
  }
}

// The arrival after a scene entry, half a second later for an end action; a newer order
// cancels an older one's arrival. Position orders are served too (see the header).
void GuajiCtrl::DelayArrive() {
  delay_arrive_.Reset();
  // Without an end action there is nothing to wait for.
  if (MoveCache::end_type == MoveEndType::Normal) {
    OnArrive();
    return;
  }
  // The timer keeps a copy of the order to compare with the cache when it fires. If the role was
  // sent to another tile in the meantime, the old arrival does nothing.
  const MoveType type = MoveCache::move_type;
  const int scene_id = MoveCache::scene_id;
  const int x = MoveCache::x, y = MoveCache::y;
  delay_arrive_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [this, type, scene_id, x, y] {
        if (!MoveCache::is_valid || MoveCache::move_type != type || MoveCache::scene_id != scene_id) return;
        if (type == MoveType::Pos && (MoveCache::x != x || MoveCache::y != y)) return;
        if (type != MoveType::Fly && type != MoveType::Pos) return;
        OnArrive();
      },
      kDelayArrive));
}

// Outside the auto mode, a role that stops on a drop of its own picks it up a second later.
void GuajiCtrl::OnMoveEnd() {
  if (GuajiCache::guaji_type == GuajiType::Auto || !MoveTheScene()) return;
  auto [drop, picked] = MoveTheScene()->SelectOwnPosFallItem();
  auto callback = std::move(picked);
  if (!drop) return;
  // The id is kept rather than the pointer, because the object may be gone by the time the timer
  // fires.
  const int64_t id = drop->GetVo().obj_id;
  delay_pick_.Reset();
  delay_pick_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [id, callback] {
        if (callback) callback();
        SceneCtrlEntry::ScenePickItem(id);
      },
      kDelayPickUp));
}

// Walking off again cancels the pick-up that is still waiting.
void GuajiCtrl::OnMoveStart() { delay_pick_.Reset(); }

void GuajiCtrl::TalkToNpc(int64_t obj_id) {
  if (TaskCtrl::Instance) TaskCtrl::Instance->SendNpcTalkReq(obj_id, "");
}
