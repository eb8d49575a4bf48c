// GuajiCtrl: the skill choice of the automatic attack — due buffs, priority skills, and the
// choice between the group and the single-target skill by the monsters around the target.
#include "config/tables/guaji_table.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/scene/main_role.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"

namespace {
// Chooses the skill for an automatic attack on a target and queues it with FightCtrl.
// DoAttackTarget asks GetGuaJiSkillByTarget, which goes through the skill lists in order of
// priority and stops looking once a skill is found. A range of 0 with a skill means a cast on the
// spot, for which the target is dropped. The choice mostly reads shared scene and skill data; the
// state it changes itself is the controller's mark for the first summon.
constexpr int ROLE_PROF_1 = 1;
constexpr int ROLE_PROF_3 = 3;

int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
bool Usable(int skill_id) { return skill_id > 0 && GuajiCtrl::CanAutoUseSkill(skill_id).first; }
// A missing entry reads as 0, which the callers take as no skill or switched off, so short rows in
// the lists do no harm.
int At(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }
}  // namespace

bool GuajiCtrl::CanNotUseSkillScene() { return Scene::Instance && Scene::Instance->GetSceneId() == kNoSkillScene; }

// Gives whether the skill may be cast automatically now, and its range. The range is meaningful
// only together with true.
std::pair<bool, int> GuajiCtrl::CanAutoUseSkill(int skill_id) {
  if (CanNotUseSkillScene() || !SkillData::Instance || !SkillData::Instance->GetSkillAuto(skill_id)) return {false, 0};
  return SkillData::Instance->CanUseSkill(skill_id);
}

// Returns the first skill in the list whose buff is missing and which can be cast, or 0. Rows hold
// the skill id and then its buff group.
int GuajiCtrl::GetCanUseBuffSkill(const std::vector<std::vector<int32_t>>& list) {
  const SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return 0;
  const int summon = SkillData::Prof3BuffSkillId();
  for (const auto& pair : list) {
    const int skill = At(pair, 0);
    if (skill == 0) continue;
    if (summon != 0 && skill == summon) {
      // The summon is judged by the pet, not by a buff. The first check tries it even if a pet is
      // already there; after that it is due only without one. The mark is cleared even when the
      // cast turns out not to be possible.
      const bool first = buff_skill_one.has_value();
      if (role->GetAttr("pet_obj_id") == 0 || first) {
        buff_skill_one.reset();
        if (CanAutoUseSkill(skill).first) return skill;
      }
      continue;
    }
    if (!role->HasBuffByGroup(At(pair, 1)) && CanAutoUseSkill(skill).first) return skill;
  }
  return 0;
}

// Each stage below runs only while no skill has been found, so their order is the priority. Skill
// 0 means that nothing was usable.
std::tuple<int, int, int> GetGuaJiSkillByTarget(SceneObj* target) {
  GuajiCtrl* ctrl = GuajiCtrl::Instance;
  const SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (target && target->IsGatherMonster())
    return {ctrl && ctrl->guaji_cfg ? ctrl->guaji_cfg->COLLECT_MONSTER_ID : 0, 1, 0};
  if (!SkillData::Instance || !role || !ctrl) return {0, 1, 0};
  SkillData& data = *SkillData::Instance;
  const SkillGuaJiLists& lists = data.GetSkillGuaJiData();
  int prof = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB));
  // The base profession applies only while no transfer job is set.
  if (prof == 0) prof = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
  int skill = 0, range = 1;

  // The multi-player idle map's own skill.
  if (ctrl->guaji_cfg && Scene::Instance) {
    const MultiGuajiCfg& multi = ctrl->guaji_cfg->MultiGuajiConfig;
    // A scene id of 0 in the table switches this stage off; otherwise both the scene and the
    // dungeon must match.
    if (multi.sceneId != 0 && Scene::Instance->GetSceneId() == multi.sceneId &&
        Scene::Instance->GetCurFbId() == multi.fubenId && data.GetSkillAuto(GuajiCtrl::kMultiGuajiSkill)) {
      auto [ok, r] = data.CanUseSkill(GuajiCtrl::kMultiGuajiSkill);
      range = r;
      if (ok) skill = GuajiCtrl::kMultiGuajiSkill;
    }
  }
  if (skill == 0 && !lists.PRI_FIRST_LIST.empty()) {
    for (const auto& entry : lists.PRI_FIRST_LIST) {
      // Two numbers are a skill and its buff group, cast on the spot while that buff is missing. A
      // single number is a skill used with its own range.
      if (entry.size() >= 2) {
        if (!role->HasBuffByGroup(entry[1]) && Usable(entry[0])) {
          skill = entry[0];
          range = 0;
        }
      } else if (entry.size() == 1) {
        auto [ok, r] = GuajiCtrl::CanAutoUseSkill(entry[0]);
        if (ok) {
          skill = entry[0];
          range = r;
          break;
        }
      }
    }
  }
  if (skill == 0 && !lists.BUFF_SKILL.empty()) {
    if (int buff = ctrl->GetCanUseBuffSkill(lists.BUFF_SKILL)) {
      skill = buff;
      range = 0;
    }
  }
  if (skill == 0) {
    for (int id : lists.PRI_LIST) {
      auto [ok, r] = GuajiCtrl::CanAutoUseSkill(id);
      if (ok) {
        skill = id;
        range = r;
        break;
      }
    }
  }
  if (skill == 0 && target) {
    const int many = At(lists.MANY_TARGET, 0), one = At(lists.ONE_TARGET, 0);
    const bool many_on = At(lists.MANY_TARGET, 1) == 1, one_on = At(lists.ONE_TARGET, 1) == 1;
    // Changes the choice only on success, so that a failed attempt leaves the way free for the
    // other skill.
    auto take = [&](int id) {
      auto [ok, r] = GuajiCtrl::CanAutoUseSkill(id);
      if (!ok || id <= 0) return false;
      skill = id;
      range = r;
      return true;
    };
    if (many_on && one_on) {
      auto [tx, ty] = target->GetFightPos();
      auto [rx, ry] = role->GetFightPos();
      int count = 1;
      const int poison = At(lists.MANY_TARGET, 2);
      // Profession 1 counts only neighbours its swing can hit, seen from the role's side of the
      // target. Profession 3 with a poison set treats a target not yet poisoned as 2, which
      // favours the group skill, and a poisoned one as 1. The rest count neighbours in any
      // direction.
      if (prof == ROLE_PROF_1) count = ctrl->GetTargetAroundMonsterCount(target, tx, ty, GuajiCtrl::TileDir(rx - tx, ry - ty));
      else if (prof == ROLE_PROF_3 && poison > 0) count = target->IsPoisoning(poison) ? 1 : 2;
      else count = ctrl->GetTargetAroundMonsterCount(target, tx, ty, -1);
      // The count sets only which skill is tried first; if that one can't be cast, the other gets
      // its turn.
      if (count > 1) {
        if (!take(many)) take(one);
      } else if (!take(one)) {
        take(many);
      }
    } else if (many_on) {
      take(many);
    } else if (one_on) {
      take(one);
    }
  }
  const SkillCfg* cfg = skill > 0 ? SkillData::GetSkillCfg(skill) : nullptr;
  return {skill, range, cfg ? cfg->rangeType : 0};
}

// The result isn't a full count: 1 means the target stands alone and 2 means at least one other
// monster is near, which is all the choice needs.
int GuajiCtrl::GetTargetAroundMonsterCount(SceneObj* target, int tx, int ty, int dir) const {
  if (!Scene::Instance) return 1;
  const SceneObj* role = Scene::Instance->GetMainRole();
  const int64_t pet = role ? role->GetAttr("pet_obj_id") : 0;
  // Another monster next to the target (one the role's swing from `dir` would not miss).
  const SceneObj* other = Scene::Instance->FindObj(SceneObjType::Monster, [&](const SceneObj* m) {
    if (m == target || m->IsRealDead() || m->IsPet() || m->IsTombstoneMonster()) return false;
    if (pet != 0 && m->GetObjId() == pet) return false;
    auto [mx, my] = m->GetFightPos();
    // Near means within 2 tiles on each axis: for a target at (10,10), columns and rows 8 to 12.
    if (mx < tx - 2 || mx > tx + 2 || my < ty - 2 || my > ty + 2) return false;
    if (dir < 0) return true;
    bool banned = false;
    // The table holds, for each direction, offsets from the target that the swing misses. A
    // monster at (11,10) beside a target at (10,10) has offset (1,0) and is left out if that pair
    // is listed. A direction outside the table excludes nothing.
    if (guaji_cfg && dir + 1 >= 1 && static_cast<size_t>(dir + 1) <= guaji_cfg->BAN_YUE_NO_ATK_POINT_LIST.size()) {
      for (const auto& off : guaji_cfg->BAN_YUE_NO_ATK_POINT_LIST[dir])
        if (off.size() >= 2 && off[0] == mx - tx && off[1] == my - ty) banned = true;
    }
    return !banned;
  });
  return other ? 2 : 1;
}

void GuajiCtrl::DoAttackTarget(SceneObj* target) {
  auto [skill, range, range_type] = GetGuaJiSkillByTarget(target);
  int x = 0, y = 0;
  // A skill cast on the spot is queued without target or position, which lets CheckHasUseSelfSkill
  // carry it out without a walk.
  if (skill > 0 && range == 0) target = nullptr;
  else if (target) std::tie(x, y) = target->GetFightPos();
  const int dir = GetMainRoleDir(x, y);
  const bool prof1 = RoleAttr(OBJ_ATTR::ACTOR_PROF) == ROLE_PROF_1;
  // Only profession 1 has a plain attack to fall back on.
  if (!prof1 && skill == 0) return;
  // Once it has learnt a skill and the group or single skill is switched on, profession 1 waits
  // for that skill instead of making a plain attack.
  if (prof1 && skill == 0 && SkillData::Instance && SkillData::Instance->HasLearnSkill()) {
    const SkillGuaJiLists& lists = SkillData::Instance->GetSkillGuaJiData();
    if (At(lists.MANY_TARGET, 1) == 1 || At(lists.ONE_TARGET, 1) == 1) return;
  }
  if (FightCtrl::Instance) FightCtrl::Instance->DoAtkOperate(skill, x, y, target, dir, range, range_type);
}

// Tells whether at least two enemies stand within range of the tile on both axes.
bool GuajiCtrl::IsMultiTarget(int x, int y, int range) {
  Scene* scene = Scene::Instance;
  if (!scene) return false;
  int count = 0;
  const auto second_enemy = [&](const SceneObj* o) {
    if (!scene->IsEnemy(o)) return false;
    auto [ox, oy] = o->GetFightPos();
    // The counter rises only for enemies in range, and the second one ends the search. It is
    // shared by both searches, so one monster and one role together make two.
    return std::abs(ox - x) <= range && std::abs(oy - y) <= range && ++count >= 2;
  };
  return scene->FindObj(SceneObjType::Monster, second_enemy) || scene->FindObj(SceneObjType::Role, second_enemy);
}
