/*
 * Drives the main role's automatic fighting. On each frame Update either picks something to do (a
 * buff, a drop, a task, a target or a roam) or, once an attack is pending and its cooldown is
 * over, carries that attack on. The parts work together through shared caches: GuajiCache holds
 * the mode and the selected object, MoveCache the pending move and AtkCache the pending attack. A
 * chosen target goes to SkillData, whose hooks, set in the constructor, lead back here to start
 * the attack. Scene events select, deselect or stop in between.
 */
#include "game/guaji/guaji_ctrl.h"

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/tables/guaji_table.h"
#include "core/gamemap_helper.h"
#include "core/story_player.h"
#include "game/boss/boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/fight/fight_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/main_role.h"
#include "runtime/event_types.h"
#include "runtime/game_math.h"
#include "runtime/models/skill_data.h"
#include "runtime/models/task_data.h"
#include "runtime/net/game_net.h"

namespace {
Scene* TheScene() { return Scene::Instance; }
SceneObj* Present(int64_t id) { return FindSceneObj(id); }
int AreaSkillId() { return MainuiData::Instance ? MainuiData::Instance->GetAreaSkillId() : 0; }
// An id missing from the table counts as false.
bool Flag(const ConfigOther::Flags& flags, int id) {
  auto it = flags.find(id);
  return it != flags.end() && it->second;
}
}  // namespace

GuajiCtrl::GuajiCtrl() : Singleton(this, "[GuajiCtrl] attempt to create singleton twice!") {
  // A story that pauses the battle also stops the role where it stands.
  StoryPlayer::services.stop_main_role = [] {
    if (GuajiCtrl::Instance)
      if (MainRole* role = GuajiCtrl::Instance->Role()) role->StopMove();
  };
  Bind(ObjectEventType::MAIN_ROLE_DEAD, [this] { OnMainRoleDead(); });
  Bind(ObjectEventType::BE_SELECT, [this](SceneObj* obj, const std::string& kind) { OnSelectObj(obj, kind); });
  Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj* obj) { OnObjCreate(obj); });
  Bind(ObjectEventType::OBJ_DEAD, [this](SceneObj* obj) { OnObjGone(obj, false); });
  Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj* obj) { OnObjGone(obj, true); });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMoveEnd(); });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_START, [this] { OnMoveStart(); });
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnSceneEntry(); });
  // The world calls the revive clear when the main role lives again.
  Bind(ObjectEventType::MAIN_ROLE_RELIVE, [this] { OnReliveClearGuajiDate(); });
  guaji_cfg = GetGuajiConfig();
  SkillData::attack_target_hook = [](SceneObj* target) { DoAttackTarget(target); };
  // A self skill is aimed at the role; any other skill at the selected object, or at the role when
  // nothing is selected. Without a config row the distance is 1 and the range type 0.
  SkillData::use_skill_hook = [this](int skill_id) {
    MainRole* role = Role();
    if (!role) return;
    const SkillCfg* cfg = SkillData::GetSkillCfg(skill_id);
    SceneObj* target = cfg && cfg->skillSpellType == SKILL_SPELL_TYPE::SELF ? role : GuajiCache::target_obj();
    if (!target) target = role;
    auto [x, y] = target->GetFightPos();
    if (FightCtrl::Instance)
      FightCtrl::Instance->DoAtkOperate(skill_id, 0, 0, target, GetMainRoleDir(x, y), cfg ? cfg->distance : 1,
                                        cfg ? cfg->rangeType : 0);
  };
  if (Runner::Instance) Runner::Instance->AddRunObj(this, 4);
  GuajiOperate::Instance = this;
}

// The hooks and the runner outlive this object and one hook holds this, so they are unset here;
// otherwise a later skill or frame would call into a destroyed controller.
GuajiCtrl::~GuajiCtrl() {
  StoryPlayer::services.stop_main_role = nullptr;
  if (GuajiOperate::Instance == this) GuajiOperate::Instance = nullptr;
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  SkillData::attack_target_hook = nullptr;
  SkillData::use_skill_hook = nullptr;
  buff_skill_one = 0;
}

MainRole* GuajiCtrl::Role() const { return TheScene() ? dynamic_cast<MainRole*>(TheScene()->GetMainRole()) : nullptr; }

// ---- mode and pauses ----

void GuajiCtrl::SetGuajiType(GuajiType guaji_type) {
  MainRole* role = Role();
  // A dead role can only be switched to None, so nothing restarts automatic fighting before the
  // revive.
  if (role && role->IsDead() && guaji_type != GuajiType::None) return;
  if (GuajiCache::guaji_type != guaji_type) {
    GuajiCache::guaji_type = guaji_type;
    if (guaji_type == GuajiType::Auto || guaji_type == GuajiType::Monster) {
      if (role) role->PlayAutoGuajiEffect();
      // A leftover area skill would keep Upkeep from casting buffs, as it does so only while this
      // id is 0.
      if (MainuiData::Instance) MainuiData::Instance->SetAreaSkillId(0);
    } else if (role) {
      role->StopAutoGuajiEffect();
    }
    Fire(OtherEventType::GUAJI_TYPE_CHANGE, static_cast<int>(guaji_type));
  }
  // Outside the change test on purpose of effect: even setting the same mode again drops the roam
  // anchor, so the next roam starts from where the role then stands.
  gj_auto_info.reset();
}

bool GuajiCtrl::IsInMonsterDieDelay() const { return Status::NowTime < nMonsterDieDelayTime; }

void GuajiCtrl::SetMonsterDieDelayTime(double seconds) {
  // Stores an end time, not a length: at time 100 a delay of 2 holds until 102. Zero or less ends
  // a running pause at once.
  nMonsterDieDelayTime = seconds > 0 ? Status::NowTime + seconds : 0;
}

void GuajiCtrl::CancelSelect() {
  SceneObj* target = Present(GuajiCache::target_obj_id);
  // When the object is no longer in the scene the cached id is left as it is, so callers that need
  // it gone set INVALID_OBJID themselves.
  if (!target) return;
  target->CancelSelect();
  GuajiCache::target_obj_id = INVALID_OBJID;
}

void GuajiCtrl::OnReliveClearGuajiDate() {
  CancelSelect();
  GuajiCache::target_obj_id = INVALID_OBJID;
  GuajiCache::guaji_type = GuajiType::None;
  AtkCache::is_valid = false;
  MoveCache::is_valid = false;
  // The mode is already None here, so this call fires no change event and only clears the roam
  // anchor.
  SetGuajiType(GuajiType::None);
  if (MainRole* role = Role()) role->StopMove();
}

void GuajiCtrl::OnGuaJiSpecialFb() {
  // A set roam anchor holds this back, so the result view is not opened again on the steps of a
  // roam.
  if (gj_auto_info || !TheScene() || !BossCtrl::Instance) return;
  const int fb = TheScene()->GetCurFbId();
  if (fb <= 0) return;
  const BossData& boss = *BossCtrl::Instance->data;
  if (boss.IsPersonalBossFuBen(fb) || boss.IsInQunXiongBossFuBen(fb) || boss.IsZhuanShengBossMainTaskFuBen(fb))
    BossCtrl::Instance->OpenPersonalBossResultView();
}

// Answers whether the skill can be used now and selects nothing. The skill must be learned,
// configured and usable, and an area skill that is already the current one is refused.
bool GuajiCtrl::SelectAtkTargetBySkillId(int skill_id) {
  if (!SkillData::Instance || !SkillData::Instance->GetSkill(skill_id)) return false;
  const SkillCfg* cfg = SkillData::GetSkillCfg(skill_id);
  if (!cfg || !SkillData::Instance->CanUseSkill(skill_id).first) return false;
  if (cfg->skillSpellType == SKILL_SPELL_TYPE::AREA && AreaSkillId() == skill_id) return false;
  return true;
}

// Picking up is barred only when all four conditions hold: an attack is pending, the mode is Auto,
// it has a target, and that same target is the one marked as limiting pick-up.
bool GuajiCtrl::CanAutoPick() {
  return !(AtkCache::is_valid && GuajiCache::guaji_type == GuajiType::Auto && AtkCache::target_obj_id > 0 &&
           AtkCache::limit_pick_up_obj_id == AtkCache::target_obj_id);
}

bool GuajiCtrl::CanAutoBoss() { return TheScene() && TheScene()->GetSceneId() == kBossScene; }

// ---- the frame step ----

void GuajiCtrl::Update(double now_time, double) {
  if (!GameNet::Instance || !GameNet::Instance->IsGameServerConnected()) return;
  if (!AtkCache::is_valid) {
    if (now_time - last_update_time > kUpkeepInterval) {
      last_update_time = now_time;
      bool end_step = false;
      Upkeep(end_step);
      // A buff was just cast or queued, so neither target choice nor an attack may follow in this
      // frame.
      if (end_step) return;
    }
    if (GuajiCache::guaji_type != GuajiType::None) UpdateGuaji(now_time);
  }
  // Tested afresh rather than as an else branch: UpdateGuaji may just have made an attack valid,
  // and it can then start in the same frame.
  if (AtkCache::is_valid && AtkCache::cd_end_time <= now_time) UpdateAtk(now_time);
}

void GuajiCtrl::Upkeep(bool& end_step) {
  MainRole* role = Role();
  if (!role) return;
  if (role->GetIsPassengerState() || role->GetIsCarrierState()) return;
  // Buffs wait while the role is finding a path, has an area skill current or is moving to another
  // scene.
  if (role->auto_type != AutoType::FindPath && AreaSkillId() == 0 && !MoveCache::cross_scene && SkillData::Instance) {
    const int skill = GetCanUseBuffSkill(SkillData::Instance->GetSkillGuaJiData().BUFF_SKILL);
    if (skill > 0) {
      // A running role only has the buff queued as its current skill; the last step of this method
      // casts it once the role stands. Otherwise it is cast on the role at once.
      if (role->InRun()) {
        SkillData::Instance->SetCurUseSkillId(skill);
      } else if (FightCtrl::Instance) {
        FightCtrl::Instance->DoAtkOperate(skill, 0, 0, role, role->GetDirNumber(), 0);
      }
      end_step = true;
      return;
    }
  }
  if (role->IsStand() && SkillData::Instance && SkillData::Instance->GetCurUseSkillId() >= 0)
    SkillData::Instance->RealUseSkill(SkillData::Instance->GetCurUseSkillId(), true);
}

void GuajiCtrl::UpdateGuaji(double now_time) {
  MainRole* role = Role();
  if (!role || !TheScene()) return;
  // A pending move blocks the choice, except a roam move, which has an anchor and no task. That
  // lets a roaming role still turn to a drop or a target it comes across.
  if (MoveCache::is_valid && (MoveCache::task_id != 0 || !gj_auto_info)) return;
  if (role->IsAtk() || role->IsInLastTimeAttack()) return;
  if (now_time < FightCtrl::NextAttackTime()) return;
  if (now_time - gj_pick_time < kPickPause) return;
  Scene& scene = *TheScene();
  const GuajiType mode = GuajiCache::guaji_type;

  // 1. Pick-up.
  SceneObj* selected = Present(GuajiCache::target_obj_id);
  // A selected object other than a drop takes precedence over picking up. HalfAuto stays with the
  // object it was given and collects nothing.
  if ((!selected || selected->GetType() == SceneObjType::FallItem) && mode != GuajiType::None &&
      mode != GuajiType::HalfAuto) {
    if (SceneObj* drop = scene.SelectMinRemindFallItem(); drop && CanAutoPick()) {
      gj_pick_time = now_time;
      OnSelectObj(drop, "auto_pickup");
      return;
    }
  }
  // 2. Drop wait.
  if (GuideCtrl* guide = GuideCtrl::Instance) {
    // Holds back everything below until the wait has run out since the mark: with a mark of 100
    // and a wait of 3, fighting resumes at 103. A positive mark is then set to 0 so the wait is
    // not served twice.
    if (auto mark = guide->GetIsHaveFallDrop()) {
      if (NOW_TIME - *mark < COMMON_CONSTS::WAIT_FOR_FALL_TAG) return;
      if (*mark > 0) guide->SetPickFallDrop(0);
    }
    // 3. The automatic main task.
    if (guide->GetIsNeedAutoTask()) {
      const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
      // While a task is due but the list is still empty, no target is chosen either; the request
      // stays set and is tried again on a later frame.
      if (!list || list->empty() || !list->front()) return;
      // Copied, because the calls below may change the list it comes from.
      const TaskVo task = *list->front();
      SetGuajiType(GuajiType::None);
      guide->AutoDoTask(task);
      guide->SetIsNeedAutoTask(false);
      return;
    }
  }
  // 4. Monster-death pause.
  if (IsInMonsterDieDelay()) return;
  // 5. Target by mode.
  SceneObj* target = nullptr;
  if (mode == GuajiType::Auto) {
    // A known boss position goes before the nearest enemy. If the boss is not within selecting
    // distance, the role walks to that position instead.
    std::optional<Scene::BossPos> boss = CanAutoBoss() ? scene.GetMinDisBoss() : std::nullopt;
    if (boss) {
      target = scene.SelectMinDisMonster(boss->monster_id, COMMON_CONSTS::SELECT_OBJ_DISTANCE);
      if (!target) {
        // The monster id and end type are set before the move starts, because OnObjCreate compares
        // them with each new object to select the boss when it appears on the way.
        MoveCache::param1 = boss->monster_id;
        MoveCache::end_type = MoveEndType::FightByMonsterId;
        MoveToPos(scene.GetSceneId(), boss->x, boss->y, 1);
        return;
      }
    } else {
      target = SelectAtkTarget(false);
    }
  } else if (mode == GuajiType::Monster) {
    if (GuajiCache::monster_id == 0) {
      SetGuajiType(GuajiType::None);
      return;
    }
    selected = Present(GuajiCache::target_obj_id);
    // The monster already selected is kept while it is still the right kind and an enemy, so the
    // role does not switch whenever another comes nearer.
    if (selected && selected->GetType() == SceneObjType::Monster && selected->GetMonsterId() == GuajiCache::monster_id &&
        scene.IsEnemy(selected)) {
      target = selected;
    } else {
      target = scene.SelectMinDisMonster(GuajiCache::monster_id, COMMON_CONSTS::SELECT_OBJ_DISTANCE);
    }
  } else if (mode == GuajiType::HalfAuto) {
    selected = Present(GuajiCache::target_obj_id);
    // HalfAuto never looks for a new target: when the selected one is gone or no longer an enemy,
    // the mode ends.
    if (selected && scene.IsEnemy(selected)) target = selected;
    else SetGuajiType(GuajiType::None);
  }
  // 6. The skill model starts the attacks on it.
  if (SkillData::Instance) SkillData::Instance->OnSelectAtkObj(target);
  // 7.
  OnGuaJiSpecialFb();
  // 8. Roaming.
  const GuajiType now_mode = GuajiCache::guaji_type;
  if (!target && (now_mode == GuajiType::Auto || now_mode == GuajiType::Monster)) {
    // A pending skill with range 0 is dealt with first, as roaming would move the role instead.
    if (AtkCache::is_valid && AtkCache::skill_id > 0 && AtkCache::range == 0) {
      CheckHasUseSelfSkill();
      return;
    }
    // The anchor is set before NoTargetAutoMode, which gives up without one. Later frames only
    // wait; after kRoamGiveUp the anchor is dropped and the next step roams from the role's new
    // place.
    if (!gj_auto_info && !Flag(Config.CanNotAutoFight, scene.GetCurFbId())) {
      gj_auto_info = role->GetFightPos();
      NoTargetAutoMode(1);
      gj_auto_time = now_time;
    } else if (gj_auto_info && now_time - gj_auto_time >= kRoamGiveUp) {
      gj_auto_info.reset();
    }
    return;
  }
  gj_auto_info.reset();
}

SceneObj* GuajiCtrl::SelectAtkTarget(bool can_select_role, std::optional<int> distance_limit, std::optional<int> range_type) {
  Scene* scene = TheScene();
  MainRole* role = Role();
  if (!scene || !role) return nullptr;
  const int limit = distance_limit.value_or(COMMON_CONSTS::SELECT_OBJ_DISTANCE);
  // In the arena the rival is the target.
  const int arena = CrossKingBattleData::GetKingBattleSceneId();
  if (arena != 0 && scene->GetSceneId() == arena) can_select_role = true;
  SceneObj* selected = Present(GuajiCache::target_obj_id);
  if (selected && scene->IsEnemy(selected)) {
    auto [x, y] = selected->GetFightPos();
    // The selected enemy is kept at any distance unless a positive limit is given; then it must
    // also pass the range check.
    if (!(distance_limit && *distance_limit > 0) || CheckRange(x, y, *distance_limit, range_type)) return selected;
  }
  auto [rx, ry] = role->GetFightPos();
  auto [target, dis] = scene->SelectObjHelper(SceneObjType::Monster, rx, ry, limit, SelectType::Enemy);
  if (can_select_role) {
    // The role search gets the distance the monster search returned, and a role found within it
    // replaces the monster.
    auto [r, rdis] = scene->SelectObjHelper(SceneObjType::Role, rx, ry, dis, SelectType::Enemy);
    if (r) target = r;
  }
  // Comes back through OnSelectObj, which for "select" marks the object but starts no move or
  // attack. A target kept above fires nothing.
  if (target) Fire(ObjectEventType::BE_SELECT, target, std::string("select"));
  return target;
}

// ---- roaming ----

std::pair<int, int> GuajiCtrl::TileStep(int dir) {
  // The sign of y is flipped between DirOffset and tiles, and TileDir flips it again before asking
  // for a direction, so the two must change together.
  const GameMath::Vec2 v = GameMath::DirOffset(dir);
  return {static_cast<int>(v.x), -static_cast<int>(v.y)};
}

int GuajiCtrl::TileDir(int dx, int dy) { return GameMath::GetDirectionNumber(dx, -dy); }

namespace {
// The roam directions 1..8 as tile offsets; any other value counts as 1.
std::pair<int, int> RoamOffset(int dir) {
  static constexpr std::pair<int, int> kDirs[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  return dir >= 1 && dir <= 8 ? kDirs[dir - 1] : kDirs[0];
}
}  // namespace

// Whether a path of more than one point leads from the anchor to (x, y). One flood fill per
// roam step answers every candidate: the tiles reachable from the anchor without leaving the
// square of kRoamReach tiles around it (the longest roam), moving in eight directions without
// cutting corners, as the map's path search does. The square is read from the map once, with a
// blocked border, so the fill itself needs no bounds tests.
bool GuajiCtrl::RoamReachable(int x, int y) {
  if (!gj_auto_info) return false;
  const int ax = gj_auto_info->first, ay = gj_auto_info->second;
  if (x == ax && y == ay) return false;
  // Also keeps slot() inside the array, as it has no bounds test of its own.
  if (std::abs(x - ax) > kRoamReach || std::abs(y - ay) > kRoamReach) return false;
  // With a reach of 25 the square is 51 wide and the border adds one on each side, giving 53. The
  // anchor then falls on slot 26 * 53 + 26 = 1404, the middle of the array.
  constexpr int side = 2 * kRoamReach + 3;  // the square and its border
  auto slot = [&](int tx, int ty) { return (ty - ay + kRoamReach + 1) * side + (tx - ax + kRoamReach + 1); };
  if (!roam_reach_ready_) {
    // Set before the map is checked, so without a loaded map the array stays blocked and the
    // remaining candidates fail quickly.
    roam_reach_ready_ = true;
    enum : uint8_t { kBlocked = 0, kFree = 1, kReached = 2 };
    roam_reach_.assign(static_cast<size_t>(side) * side, kBlocked);
    roam_queue_.clear();
    GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
    if (!map || !map->IsLoaded()) return false;
    const bool ignore = map->GetIgnoreBlock();
    const int w = map->GetLogicWidth(), h = map->GetLogicHeight();
    // The loops are clipped to the map; tiles beyond its edge stay blocked.
    for (int ty = std::max(0, ay - kRoamReach); ty <= std::min(h - 1, ay + kRoamReach); ++ty)
      for (int tx = std::max(0, ax - kRoamReach); tx <= std::min(w - 1, ax + kRoamReach); ++tx)
        if (ignore || !map->IsBlockTile(tx, ty)) roam_reach_[slot(tx, ty)] = kFree;
    // An anchor on a blocked tile leaves the queue empty, so nothing is reachable.
    if (roam_reach_[slot(ax, ay)] == kFree) {
      roam_reach_[slot(ax, ay)] = kReached;
      roam_queue_.push_back(slot(ax, ay));
    }
    uint8_t* cell = roam_reach_.data();
    for (size_t head = 0; head < roam_queue_.size(); ++head) {
      const int i = roam_queue_[head];
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int n = i + dy * side + dx;
          if ((!dx && !dy) || cell[n] != kFree) continue;
          // A diagonal step needs both tiles beside it open: going to (1, 1) requires (1, 0) and
          // (0, 1) to be free or already reached.
          if (dx && dy && (cell[i + dx] == kBlocked || cell[i + dy * side] == kBlocked)) continue;
          // Marked when queued rather than when taken out, so each tile enters the queue once and
          // the loop ends.
          cell[n] = kReached;
          roam_queue_.push_back(n);
        }
      }
    }
  }
  // The 2 is kReached, whose name exists only inside the block above.
  return roam_reach_[slot(x, y)] == 2;
}

void GuajiCtrl::NoTargetAutoMode(int count) {
  Scene* scene = TheScene();
  roam_candidates = 0;
  // The anchor may have moved since the last roam, so the old fill must not be reused.
  roam_reach_ready_ = false;
  if (!scene) return;
  // Each try raises the count first; the loop stands for the system's tries one after another.
  for (;;) {
    // Preset points come first, one for each call. The index counts points already used, so with
    // three points the fourth call is the first to roam at random.
    if (path_pos_index + 1 <= static_cast<int>(path_pos_list.size())) {
      ++path_pos_index;
      auto [x, y] = path_pos_list[path_pos_index - 1];
      MoveToPos(scene->GetSceneId(), x, y, 0);
      return;
    }
    ++count;
    if (!gj_auto_info) return;
    // The scale in tenths: 1 - ceil(max(count - 10, 0) / 8) / 10.
    const int tenths = 10 - (std::max(count - 10, 0) + 7) / 8;
    if (tenths <= 0) return;
    // Drawn on the first try only, as UpdateGuaji starts the count at 1; later tries shorten this
    // same length.
    if (count == 2) rand_limit = static_cast<int>(GuajiRandom().Range(15, 25));
    // Rounded up: 17 at nine tenths is 15.3 and becomes 16.
    const int len = (rand_limit * tenths + 9) / 10;
    ++roam_candidates;
    auto [ox, oy] = RoamOffset(gj_auto_info_dir);
    const int cx = gj_auto_info->first + ox * len, cy = gj_auto_info->second + oy * len;
    // The single-tile test comes first, so the flood fill is built only once a candidate tile is
    // free. On success the direction is kept, and the next roam tries it first.
    if (!GameMapHelper::IsBlock(cx, cy) && len != 20 && RoamReachable(cx, cy)) {
      MoveToPos(scene->GetSceneId(), cx, cy, 1);
      return;
    }
    if (count == 2) {
      // One of the seven other directions.
      int d = static_cast<int>(GuajiRandom().Range(1, 7));
      const int cur = gj_auto_info_dir >= 1 && gj_auto_info_dir <= 8 ? gj_auto_info_dir : 1;
      // Skips the current direction without drawing again: with 3 current, a draw of 2 stays 2 and
      // a draw of 3 becomes 4.
      if (d >= cur) ++d;
      gj_auto_info_dir = d;
    } else {
      // Later failures turn one direction at a time, with 8 going on to 1.
      gj_auto_info_dir = gj_auto_info_dir % 8 + 1;
    }
  }
}

// ---- selection and object events ----

void GuajiCtrl::OnSelectObj(SceneObj* obj, const std::string& select_type) {
  if (!obj) {
    CancelSelect();
    return;
  }
  // The old object must be deselected before the id is overwritten, because CancelSelect finds it
  // by that id.
  if (obj->GetObjId() != GuajiCache::target_obj_id) CancelSelect();
  obj->OnClick();
  GuajiCache::target_obj_id = obj->GetObjId();
  if (select_type == "select") return;
  MainRole* role = Role();
  // Any choice not made for a task gives up the task the current move belongs to.
  if (select_type != "task") {
    MoveCache::task_id = 0;
    if (role) role->StopAutoFindPathEffect();
  }
  Scene* scene = TheScene();
  const SceneObjType type = obj->GetType();
  const bool fighter = type == SceneObjType::Monster || type == SceneObjType::Role;
  // Tested before the enemy check, so a gathering object is collected and not attacked. Returning
  // here also leaves an escort running.
  if (fighter && obj->GetVo().entity_type == EntityType::GatherMonster) {
    MoveCache::end_type = MoveEndType::CollectById;
    MoveToObj(obj, 1, 0);
    return;
  }
  if (fighter && scene && scene->IsEnemy(obj)) {
    AtkCache::is_valid = false;
    // A click in the scene starts HalfAuto only from None; a running mode is kept.
    if (select_type == "scene" && GuajiCache::guaji_type == GuajiType::None) SetGuajiType(GuajiType::HalfAuto);
    if (SkillData::Instance) SkillData::Instance->OnSelectAtkObj(obj);
  } else if (fighter) {
    // A friend is only selected.
  } else if (type == SceneObjType::Npc) {
    ClearAllOperate();
    MoveCache::end_type = MoveEndType::ClickNpc;
    MoveToObj(obj);
  } else if (type == SceneObjType::FallItem) {
    if (select_type != "auto_pickup") ClearAllOperate();
    MoveCache::end_type = MoveEndType::PickItem;
    MoveToObj(obj, 0, 0);
    if (GuideCtrl::Instance) GuideCtrl::Instance->SetPickFallDrop(0);
  }
  if (role) role->StopEscort();
}

// Completes a move begun before its goal was in the scene: when the awaited monster or NPC
// appears, it is selected.
void GuajiCtrl::OnObjCreate(SceneObj* obj) {
  if (!MoveCache::is_valid || !obj) return;
  if (MoveCache::end_type == MoveEndType::FightByMonsterId && MoveCache::param1 != 0 &&
      obj->GetType() == SceneObjType::Monster && obj->GetMonsterId() == MoveCache::param1) {
    const SceneObj* selected = Present(GuajiCache::target_obj_id);
    // A matching monster already selected, or a set param2, keeps the newcomer from taking over.
    if ((selected && selected->GetType() == SceneObjType::Monster && selected->GetMonsterId() == MoveCache::param1) ||
        MoveCache::param2)
      return;
    // For a task the full selection runs and leads on to the attack; otherwise the monster is only
    // marked and the move goes on.
    if (MoveCache::task_id != 0) OnSelectObj(obj, "task");
    else Fire(ObjectEventType::BE_SELECT, obj, std::string("select"));
  } else if ((MoveCache::end_type == MoveEndType::NpcTask || MoveCache::end_type == MoveEndType::ClickNpc) &&
             obj->GetType() == SceneObjType::Npc && obj->GetNpcId() == MoveCache::param1) {
    OnSelectObj(obj, MoveCache::task_id != 0 ? "task" : "");
  }
}

void GuajiCtrl::OnObjGone(SceneObj* obj, bool deleted) {
  if (!obj) return;
  if (obj->GetObjId() == GuajiCache::target_obj_id) {
    CancelSelect();
    // CancelSelect leaves the id alone when the object can no longer be found, so it is cleared
    // here in either case.
    GuajiCache::target_obj_id = INVALID_OBJID;
  }
  // Only removal from the scene resets the gathering time; a death alone does not.
  if (deleted && obj->GetObjId() == MoveCache::target_obj_id && SkillData::Instance) SkillData::Instance->SetGatherTime(0);
}

void GuajiCtrl::OnMainRoleDead() {
  // None is accepted even for a dead role, and this call fires the mode change event if a mode was
  // running.
  SetGuajiType(GuajiType::None);
  if (MainRole* role = Role()) role->StopMove();
}
