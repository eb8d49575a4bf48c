/*
 * Handles combat in both directions. Server messages are looked up by object id, checked and then
 * applied to the scene object, while the main role's attacks go out as requests. DoAtkOperate only
 * queues an attack in AtkCache; the Send methods transmit one and restart the attack clock, except
 * for collecting. Sending also starts a wait on the main role that ShowAttack ends once the server
 * shows that attack. Messages for objects not in the scene are dropped.
 */
#include "game/fight/fight_ctrl.h"

#include "game/fight/fight_text.h"

#include <cmath>

#include "base/log.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/boss/boss_ctrl.h"
#include "game/audio/audio_manager.h"
#include "game/common/alert.h"
#include "game/common/frame_time.h"
#include "game/common/res_path_anim.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocol/scene_msg.h"
#include "runtime/event_types.h"
#include "runtime/game_math.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"
#include "runtime/view/view_manager.h"

namespace {
// EffectType of an effect played once where it is shown.
constexpr int kExplodeEffect = 1;
constexpr const char* kVipView = "Vip";
constexpr int kVipChargeTab = 1;

// Null without a scene as well as for an unknown id, so handlers need a single null check.
SceneObj* Obj(int64_t obj_id) { return Scene::Instance ? Scene::Instance->GetObjectByObjId(obj_id) : nullptr; }
// The object a combat message names; one that never came into sight is logged by the message.
SceneObj* ObjOf(int64_t obj_id, const char* msg) {
  SceneObj* obj = Obj(obj_id);
  if (!obj) Log("[FightCtrl] ", msg, ".obj_id ", obj_id, " not in sight, dropped");
  return obj;
}
// Hits and buff values above this are refused: an object's HP is an amount up to it, so a sum
// or a negation of the two never overflows.
constexpr int64_t kMaxCombatValue = int64_t{1} << 53;
// Both bounds are inclusive. At the limit, 2^53 + 2^53 = 2^54, far below the 2^63 where int64_t
// ends.
bool ValueInRange(int64_t v) { return v >= -kMaxCombatValue && v <= kMaxCombatValue; }
// A buff lasts at most a year; a longer time is cut to it.
constexpr double kMaxBuffSeconds = 365.0 * 24 * 3600;
// Null when there is no scene or its main object is not a MainRole, so each use has to check it.
MainRole* Role() { return Scene::Instance ? dynamic_cast<MainRole*>(Scene::Instance->GetMainRole()) : nullptr; }
bool ValidDir(int dir) { return dir >= GameMath::DirUp && dir <= GameMath::DirUpLeft; }
}  // namespace

FightData::FightData() : Singleton(this, "[FightData]:Attempt to create singleton twice!") {}

// The protocol pool must exist before this controller is made: the constructor uses its instance
// unconditionally, whereas the Send methods check for it.
FightCtrl::FightCtrl() : Singleton(this, "[FightCtrl] attempt to create singleton twice!") {
  data = std::make_unique<FightData>();
  RegisterProtocol(&FightCtrl::OnPerformSkill);
  RegisterProtocol(&FightCtrl::OnNearAtk);
  RegisterProtocol(&FightCtrl::OnChangeDir);
  RegisterProtocol(&FightCtrl::OnChongFeng);
  RegisterProtocol(&FightCtrl::OnFindTargetSound);
  RegisterProtocol(&FightCtrl::OnDogDie);
  RegisterProtocol(&FightCtrl::OnAddBuff);
  RegisterProtocol(&FightCtrl::OnDelBuff);
  RegisterProtocol(&FightCtrl::OnDelBuffByType);
  RegisterProtocol(&FightCtrl::OnUpdateBuffValue);
  RegisterProtocol(&FightCtrl::OnAttackOutput);
  RegisterProtocol(&FightCtrl::OnEntityBeHit);
  RegisterProtocol(&FightCtrl::OnEntityShangBi);
  RegisterProtocol(&FightCtrl::OnChangeDoubleHitCD);
  RegisterProtocol(&FightCtrl::OnPetChangeAtkType);
  RegisterProtocol(&FightCtrl::OnHitFly);
  RegisterProtocol(&FightCtrl::OnChongFeng2);
  RegisterProtocol(&FightCtrl::OnSuckBloodAtk);
  // The requests are registered with their objects made: the auto-battle's first attack sends
  // from the middle of a frame, which then allocates nothing for it.
  ProtocolPool::Instance->GetProtocol<CSUseSkillReq>();
  ProtocolPool::Instance->GetProtocol<CSNearAttackReq>();
  ProtocolPool::Instance->GetProtocol<CSCollectingReq>();
}

FightCtrl::~FightCtrl() {
  FightTextMgr::DeleteCallBack();
  data.reset();
}

// ---- messages ----

void FightCtrl::ShowAttack(int64_t obj_id, int dir, int skill_id, int skill_level, int sound_id, const char* dir_error) {
  SceneObj* obj = Obj(obj_id);
  if (!obj || !obj->IsCharacter()) return;
  // A bad direction is logged but does not cancel the attack; the object plays it with the facing
  // it already has.
  if (ValidDir(dir)) obj->SetDirNumber(dir);
  else ErrorLog(dir_error, " ", dir);
  obj->DoAttack(skill_id, skill_level, sound_id);
  // The server showed the main role's own attack: its wait for the answer is over.
  if (MainRole* role = Role(); role && obj == role) role->m_nSkillWaitingTime = 0;
}

void FightCtrl::OnPerformSkill(const SCPerformSkill& msg) {
  ShowAttack(msg.obj_id, msg.dir, msg.skill_id, msg.skill_level, msg.sound_id, "OnPerformSkill dir error");
}

void FightCtrl::OnNearAtk(const SCNearAtk& msg) {
  // A plain attack is shown as skill 0, the same id SendNearAttackReq stores as the role's
  // performed skill.
  ShowAttack(msg.obj_id, msg.dir, 0, msg.skill_level, msg.sound_id, "OnNearAtk dir error");
}

void FightCtrl::OnChangeDir(const SCChangeDir& msg) {
  SceneObj* obj = Obj(msg.obj_id);
  if (!obj) return;
  if (ValidDir(msg.dir)) {
    obj->SetDirNumber(msg.dir);
    // A standing object has its animation refreshed at once so that the new direction shows.
    if (obj->IsStand()) obj->RefreshAnimation();
  } else if (obj->IsCharacter()) {
    // An invalid direction turns nothing; a character goes back to its common state, and other
    // objects are left as they are.
    obj->ChangeToCommonState();
  }
}

void FightCtrl::OnChongFeng(const SCChongFeng& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCChongFeng");
  if (!obj || !obj->IsCharacter()) return;
  // The map check needs the scene controller; without one the target tile is taken as sent.
  if (SceneCtrlEntry::Instance && !SceneCtrlEntry::Instance->InsideMap(msg.target_pos_x, msg.target_pos_y)) {
    ErrorLog("[FightCtrl] SCChongFeng target_pos_x, target_pos_y: object ", msg.obj_id, " dashes to tile (",
             msg.target_pos_x, ",", msg.target_pos_y, ") outside the map, dropped");
    return;
  }
  obj->DoSpecialMove(msg.target_pos_x, msg.target_pos_y, 50);
}

void FightCtrl::OnFindTargetSound(const SCFindTargetSound& msg) {
  if (AudioManager::Instance)
    AudioManager::Instance->PlayEffect(ResPath::GetAudioEffectResPath(msg.sound_id), AudioInterval::FindTarget);
}

void FightCtrl::OnDogDie(const SCDogDie&) {
  // The message names no object here: it is the main role's link to its pet that is cleared.
  if (SceneObj* role = Role()) role->SetAttr("pet_obj_id", 0);
}

void FightCtrl::OnAddBuff(const SCAddBuff& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCAddBuff");
  if (!obj || !obj->IsCharacter()) return;
  // NaN has to be caught here, because it compares false with everything and would slip past both
  // the negative check and the cut below.
  if (!std::isfinite(msg.buff_time) || msg.buff_time < 0) {
    ErrorLog("[FightCtrl] SCAddBuff.buff_time ", msg.buff_time, " of buff ", msg.buff_id, " on object ", msg.obj_id,
             " is no time, dropped");
    return;
  }
  if (!ValueInRange(msg.buff_value)) {
    ErrorLog("[FightCtrl] SCAddBuff.buff_value ", msg.buff_value, " of buff ", msg.buff_id, " out of range, dropped");
    return;
  }
  double time = msg.buff_time;
  // For example, 40,000,000 seconds becomes 31,536,000. A time that is too long is shortened,
  // whereas a value out of range drops the whole buff.
  if (time > kMaxBuffSeconds) {
    ErrorLog("[FightCtrl] SCAddBuff.buff_time ", time, " of buff ", msg.buff_id, " cut to ", kMaxBuffSeconds, " s");
    time = kMaxBuffSeconds;
  }
  obj->AddBuff(BuffVo{msg.buff_id, msg.buff_type, msg.buff_group, msg.buff_value, time, msg.buff_icon});
  // Fired after the buff is added, so listeners that read the object find it there.
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, obj);
}

void FightCtrl::OnDelBuff(const SCDelBuff& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCDelBuff");
  if (!obj || !obj->IsCharacter()) return;
  // Removes by type and group together; OnDelBuffByType goes by the type alone.
  obj->DelBuff(msg.buff_type, msg.buff_group);
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, obj);
}

void FightCtrl::OnDelBuffByType(const SCDelBuffByType& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCDelBuffByType");
  if (!obj || !obj->IsCharacter()) return;
  obj->DelBuffByType(msg.buff_type);
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, obj);
}

void FightCtrl::OnUpdateBuffValue(const SCUpdateBuffValue& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCUpdateBuffValue");
  if (!obj || !obj->IsCharacter()) return;
  if (!ValueInRange(msg.buff_value)) {
    ErrorLog("[FightCtrl] SCUpdateBuffValue.buff_value ", msg.buff_value, " of buff ", msg.buff_id, " out of range, dropped");
    return;
  }
  // Finds the buff by its id and changes its value only. Unlike adding and deleting, this fires no
  // OBJ_BUFF_CHANGE.
  obj->UpdateBuffValue(msg.buff_id, msg.buff_value);
}

// Decides whether OnAttackOutput goes on with a result of 0. Kinds not listed are dropped there
// before the hit reaction, the number and the HUD icon.
bool FightCtrl::IsZeroShown(int t) {
  using namespace ATK_TYPE;
  switch (t) {
    case SHANBI: case IMMUNE: case ARMOR_BREAK: case DOUBLE_DROP: case ATKSWIFTRING: case SLOW_SPEED:
    case BRUNING: case HeJi: case THOUDER: case LIGHTNING: case CURSE: case REVERSE_DAMAGE: case SHADOW_HURT:
    case ELEMENT_ATTACK: case ELEMENT_BAOJI_HURT: case DIZZY: case SKINTHIRTEENATTACK: case SECONDKILL:
    case DOUBLEKILL: case LIFEPAYBACK: case LIFERECOVER: case GODDOWN: case BLOOD: case CHOPKILL:
    case AtkPanGuAttach: case AtkTcHuaShenFire: case AtkTcHuaShenIce: case AtkTcHuaShenThunder:
    case AtkTcHuaShenEarth: case CUTTING: case AtkShenSkill1: case AtkShenSkill2: case AtkShenSkill3:
    case AtkShenSkill4: case AtkShenSkill5: case AtkShenSkill6: case AtkShenSkill8: case AtkShenSkill9:
    case AtkShenShengHitAttack: case AtkedLockHp:
      return true;
    default:
      return false;
  }
}

// These kinds keep their positive sign in OnAttackOutput, while the others are negated into a
// loss. SUCK_BLOOD is the one heal kind that IsZeroShown does not list, so a heal of 0 of that
// kind is dropped.
bool FightCtrl::IsHealKind(int t) {
  return t == ATK_TYPE::SUCK_BLOOD || t == ATK_TYPE::BLOOD || t == ATK_TYPE::LIFERECOVER || t == ATK_TYPE::LIFEPAYBACK;
}

void FightCtrl::OnAttackOutput(const SCAttackOutput& msg) {
  SceneObj* obj = ObjOf(msg.obj_id, "SCAttackOutput");
  if (!obj) return;
  if (!ValueInRange(msg.hurt_value)) {
    ErrorLog("[FightCtrl] SCAttackOutput.hurt_value ", msg.hurt_value, " on object ", msg.obj_id, " out of range, dropped");
    return;
  }
  if (msg.hurt_value == 0 && !IsZeroShown(msg.atk_type)) return;
  // From here on the sign carries the meaning: a hurt_value of 250 becomes +250 for BLOOD and -250
  // for a kind that does not heal. The range check above must come first, as it keeps the negation
  // from overflowing.
  const int64_t value = IsHealKind(msg.atk_type) ? msg.hurt_value : -msg.hurt_value;
  obj->OnBeHit(msg.atker_obj_id, msg.nMusicId);
  const SceneObjType type = obj->GetType();
  const bool role_kind = type == SceneObjType::MainRole || type == SceneObjType::Role;
  // Players, the main role included, get the hit reaction and the number, but their HP is not
  // changed here. AVOID_INJURY likewise shows its number without touching the HP of any object.
  if (!role_kind && msg.atk_type != ATK_TYPE::AVOID_INJURY) obj->ChangeHp(value);
  auto [px, py] = obj->GetRealPos();
  const SceneObj* role = Role();
  // False without a main role, so the HUD part below is skipped as well.
  const bool hit_me = role && role->GetObjId() == msg.obj_id;
  if (type == SceneObjType::Monster)
    FightTextCache::Add(px, py, value, msg.atk_type, hit_me, msg.atker_obj_id, msg.nAtkObjType);
  else
    FightTextMgr::OnChangeHp(px, py, value, msg.atk_type, hit_me, msg.atker_obj_id, msg.nAtkObjType);
  // Only a real loss plays the hurt effect: heals are above 0, and a shown zero is not below it.
  if (type == SceneObjType::Monster && value < 0)
    obj->AddEffect(MonsterBeHurtEffect(), kExplodeEffect, FrameTime::Run, 1, kBeHurtScale, obj->GetHeight() / 2);
  // Another player hit the main role: the HUD shows who.
  if (hit_me) {
    const SceneObj* atker = Obj(msg.atker_obj_id);
    // An attacker that is out of sight, is not another player or has role id 0 gets no icon.
    if (atker && atker->GetType() == SceneObjType::Role && atker->GetVo().role_id != 0 && MainuiCtrl::Instance)
      if (MainuiView* hud = MainuiCtrl::Instance->GetView())
        if (MainuiSmallParts* parts = hud->GetSmallparts())
          parts->CreateBeAttackedIcon(atker->GetVo().role_id, atker->GetVo().prof);
  }
}

int FightCtrl::MonsterBeHurtEffect() {
  // A result of 0 is cached too, so a missing table or entry is looked up once and not again on
  // each hit.
  if (!be_hurt_effect_) {
    const auto cfg = GetEffectConfig();
    be_hurt_effect_ = cfg ? EffectIdByName(cfg->SceneObjEffect, "MonsterBeHurt") : 0;
  }
  return *be_hurt_effect_;
}

// These five messages are logged and change no state.
void FightCtrl::OnChangeDoubleHitCD(const SCChangeDoubleHitCD&) { DebugLog("======OnChangeDoubleHitCD"); }
void FightCtrl::OnPetChangeAtkType(const SCPetChangeAtkType&) { DebugLog("======OnPetChangeAtkType"); }
void FightCtrl::OnHitFly(const SCHitFly&) { DebugLog("======OnHitFly"); }
void FightCtrl::OnChongFeng2(const SCChongFeng2&) { DebugLog("======OnChongFeng2"); }
void FightCtrl::OnSuckBloodAtk(const SCSuckBloodAtk&) { DebugLog("======OnSuckBloodAtk"); }

// ---- requests ----

void FightCtrl::SendPerformSkillReq(int skill_id, int64_t obj_id, int x, int y, int dir) {
  const double now = Status::NowTime;
  // Set before the request is filled, as its now_time is derived from this value. The clock
  // restarts even when there is no pool to send through.
  GlobalData::last_atk_time = now;
  if (MainRole* role = Role()) {
    role->m_nPerformSkillId = skill_id;
    // The wait runs to one second from now unless ShowAttack resets it to 0 first.
    role->m_nSkillWaitingTime = now + 1;
  }
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSUseSkillReq>();
    req.skill_id = skill_id;
    req.obj_id = obj_id;
    req.pos_x = x;
    req.pos_y = y;
    req.dir = dir;
    // Hundredths of a second, rounded down: a time of 12.345 is sent as 1234.
    req.now_time = static_cast<int64_t>(std::floor(GlobalData::last_atk_time * 100));
    req.EncodeAndSend();
  }
  if (SkillData::Instance) SkillData::Instance->OnUseSkill(skill_id);
  Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, skill_id);
}

void FightCtrl::SendNearAttackReq(int64_t obj_id) {
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSNearAttackReq>();
    req.obj_id = obj_id;
    req.EncodeAndSend();
  }
  const double now = Status::NowTime;
  if (MainRole* role = Role()) {
    // 0 marks a plain attack and replaces the id of the last skill.
    role->m_nPerformSkillId = 0;
    role->m_nSkillWaitingTime = now + 1;
  }
  GlobalData::last_atk_time = now;
}

void FightCtrl::SendUseCollectSkillReq(int64_t obj_id, int x, int y, int dir) {
  // The price check comes first and may open its alert; in that case nothing is sent. Collecting
  // leaves the attack clock alone.
  if (NotContinueCollect() || !ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCollectingReq>();
  req.target_id = obj_id;
  req.pos_x = x;
  req.pos_y = y;
  req.dir = dir;
  req.EncodeAndSend();
}

// With the last attack at 10.0 and an interval of 0.8 this gives 10.8.
double FightCtrl::NextAttackTime() { return GlobalData::last_atk_time + GetAtkSpeed(); }

// Checks an attack and stores it in AtkCache for later execution; nothing is sent from here. A
// refused attack returns before is_valid is set, so it does not queue itself.
void FightCtrl::DoAtkOperate(int skill_id, int x, int y, SceneObj* target_obj, int dir, int range, int range_type) {
  const SkillCfg* cfg = SkillData::GetSkillCfg(skill_id);
  // With the last attack at 10.0, a skill on the common cooldown is held back until 10.8 + 0.2 =
  // 11.0 and only remembered as the ready skill. Skills without a config row or marked
  // isNotShareComomCd skip this wait.
  if (cfg && !cfg->isNotShareComomCd && Status::NowTime < NextAttackTime() + kCommonCdSlack) {
    if (SkillData::Instance) SkillData::Instance->SetCurReadySkillId(skill_id);
    return;
  }
  // The pending move is dropped from here on, even if a check below refuses the attack.
  MoveCache::is_valid = false;
  const int64_t target_id = target_obj ? target_obj->GetObjId() : INVALID_OBJID;
  // Coordinates of 0, 0 with a target mean no position was given, so the target's own is used.
  if (target_obj && x == 0 && y == 0) std::tie(x, y) = target_obj->GetFightPos();
  AtkCache::isUseFriendOrSelf = cfg ? cfg->isUseFriendOrSelf : false;
  // This check must precede the next, which reads cfg. Without a target only a configured skill
  // whose spell type is not TARGET can go ahead.
  if (!target_obj && !cfg) return;
  if (!target_obj && cfg->skillSpellType == SKILL_SPELL_TYPE::TARGET) return;
  if (target_obj && target_obj->IsDead()) return;
  AtkCache::is_valid = true;
  AtkCache::skill_id = skill_id;
  AtkCache::x = x;
  AtkCache::y = y;
  AtkCache::dir = dir;
  AtkCache::target_obj_id = target_id;
  AtkCache::cd_end_time = NextAttackTime();
  AtkCache::range = range < 0 ? 1 : range;
  AtkCache::offset_range = 0;
  AtkCache::rangeType = range_type < 0 ? 0 : range_type;
  // A range above 3 is split: 5 becomes range 4 with offset 1, while 3 stays 3 with offset 0.
  if (AtkCache::range > 3) {
    AtkCache::range -= 1;
    AtkCache::offset_range = 1;
  }
  const SceneObj* role = Role();
  // The main role as its own target is neither clicked nor made the auto-battle's target.
  if (target_obj && target_obj != role) {
    target_obj->OnClick();
    GuajiCache::target_obj_id = target_id;
    MoveCache::task_id = 0;
  }
  // Clears the id that the cooldown branch may have remembered, now that an attack is queued.
  if (SkillData::Instance) SkillData::Instance->SetCurReadySkillId(-1);
  if (target_obj && target_obj->GetType() == SceneObjType::Monster && BossCtrl::Instance && Scene::Instance &&
      BossCtrl::Instance->data->IsShenShouBossFuBen(Scene::Instance->GetSceneId()))
    Fire(OtherEventType::ATTACK_OBJ_MONSTER_ID, target_obj->GetVo().monster_id);
}

void FightCtrl::ClearOperateCache() { AtkCache::is_valid = false; }

// True means collecting must stop, and the alert has then been opened. With a price of 500, 300
// gold stops it and 500 gold does not. Outside a treasure place, or without its price, collecting
// goes on.
bool FightCtrl::NotContinueCollect() {
  if (!FubenCtrl::Instance) return false;
  const CommonLeftViewData& view = *FubenCtrl::Instance->GetData()->GetCommonLeftViewData();
  // A treasure place's panel: its second param is the gold price.
  if (view.viewType != ViewType::PreciousPlaceInfo || !HasParam(view.params, 2)) return false;
  const int64_t price = ParamInt(view.params, 2);
  // Without role data the gold is 0, so a positive price stops the collecting.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (gold >= price) return false;
  Alert* alert = FubenCtrl::Instance->GetTipsAlert();
  const Language* lang = Language::Instance;
  // Missing language data or a short button list gives empty texts rather than an index out of
  // range.
  const std::vector<std::string> buttons = lang ? lang->List("BaoZang", "TipsButtons") : std::vector<std::string>{};
  alert->SetLableString(lang ? lang->Format("BaoZang", "TipsContent", price) : std::string());
  alert->SetOkString(buttons.size() > 0 ? buttons[0] : std::string());
  alert->SetCancelString(buttons.size() > 1 ? buttons[1] : std::string());
  alert->SetOkFunc([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(kVipView, kVipChargeTab);
  });
  // The alert belongs to FubenCtrl, so both handlers are set on each use; cancelling runs no extra
  // action.
  alert->SetCancelFunc(nullptr);
  alert->Open();
  return true;
}
