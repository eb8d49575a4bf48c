#pragma once
// The scene and combat: objects entering, changing and leaving sight, the main role's moves and
// skills, drops and pick-ups, and the combat messages with the three attack requests.
//
// Object kinds on the wire (`obj_type`) are the numbers of SceneObjType (runtime/models/scene.h):
// 1 main role, 2 role, 3 monster, 4 NPC, 5 drop, 6 door, 7 gather, 8 pet.
// Positions are tiles; directions 0..7 clockwise from up.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"
#include "protocol/role_msg.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // scene objects and combat (requests from 12001, scene messages from 12101, combat messages
  // from 12151)
  CSObjMove = 12001,
  CSPickUpItem = 12002,
  CSQuicklyTransportReq = 12003,
  CSUseSkillReq = 12004,
  CSNearAttackReq = 12005,
  CSCollectingReq = 12006,
  CSSelectObjReq = 12021,
  CSUpSkillReq = 12041,
  SCObjEnter = 12101,
  SCObjAttrChange = 12102,
  SCObjMove = 12103,
  SCObjDead = 12104,
  SCObjLeave = 12105,
  SCSkillList = 12106,
  SCDropInfoEvent = 12107,
  SCPerformSkill = 12151,
  SCNearAtk = 12152,
  SCChangeDir = 12153,
  SCChongFeng = 12154,
  SCFindTargetSound = 12155,
  SCDogDie = 12156,
  SCAddBuff = 12157,
  SCDelBuff = 12158,
  SCDelBuffByType = 12159,
  SCUpdateBuffValue = 12160,
  SCAttackOutput = 12161,
  SCEntityBeHit = 12162,
  SCEntityShangBi = 12163,
  SCChangeDoubleHitCD = 12164,
  SCPetChangeAtkType = 12165,
  SCHitFly = 12166,
  SCChongFeng2 = 12167,
  SCSuckBloodAtk = 12168,
};
}  // namespace msg_type

// ---- requests ----

// The main role stands on a new tile of its walk: pos_x, pos_y, and the direction it faces.
struct CSObjMove {
  MSG_CLASS(CSObjMove)
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t dir = 0;
  FIELDS(pos_x, pos_y, dir)
};

// Pick up the drop object obj_id.
struct CSPickUpItem {
  MSG_CLASS(CSPickUpItem)
  int64_t obj_id = 0;
  FIELDS(obj_id)
};

// The quick teleport with this index.
struct CSQuicklyTransportReq {
  MSG_CLASS(CSQuicklyTransportReq)
  int32_t index = 0;
  FIELDS(index)
};

// A skill: skill_id; obj_id the target object (0 none); pos_x, pos_y the tile aimed at; dir;
// now_time the client's attack clock in hundredths of a second (the server keeps its own pace).
struct CSUseSkillReq {
  MSG_CLASS(CSUseSkillReq)
  int32_t skill_id = 0;
  int64_t obj_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t dir = 0;
  int64_t now_time = 0;
  FIELDS(skill_id, obj_id, pos_x, pos_y, dir, now_time)
};

// A plain attack on obj_id (0 none).
struct CSNearAttackReq {
  MSG_CLASS(CSNearAttackReq)
  int64_t obj_id = 0;
  FIELDS(obj_id)
};

// Gathering the object target_id standing at pos_x, pos_y, facing dir.
struct CSCollectingReq {
  MSG_CLASS(CSCollectingReq)
  int64_t target_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t dir = 0;
  FIELDS(target_id, pos_x, pos_y, dir)
};

// ---- the scene ----

// An object comes into sight: obj_id; obj_type (kinds above); entity_type (1 gatherable
// monster, 2 tombstone, 3 boss, else 0); monster_id, npc_id, role_id by kind; name; its tile;
// dir; hp, max_hp; level; owner_obj_id (a pet's master, a drop's owner; 0 none); item_id of a
// drop.
struct SCObjEnter {
  MSG_CLASS(SCObjEnter)
  int64_t obj_id = 0;
  int32_t obj_type = 0;
  int32_t entity_type = 0;
  int32_t monster_id = 0;
  int32_t npc_id = 0;
  int64_t role_id = 0;
  std::string name;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t dir = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  int32_t level = 0;
  int64_t owner_obj_id = 0;
  int32_t item_id = 0;
  FIELDS(obj_id, obj_type, entity_type, monster_id, npc_id, role_id, name, pos_x, pos_y, dir, hp, max_hp, level,
         owner_obj_id, item_id)
};

// Attributes of an object change: OBJ_ATTR keys (CREATURE_HP, CREATURE_MAX_HP, CREATURE_LEVEL;
// of roles also ACTOR_PROF, ACTOR_PK_MODE, ACTOR_GUILD_ID, ACTOR_CAMP).
struct SCObjAttrChange {
  MSG_CLASS(SCObjAttrChange)
  int64_t obj_id = 0;
  std::vector<RoleAttrValue> attrs;
  FIELDS(obj_id, attrs)
};

// An object now stands on tile pos_x, pos_y (for the main role: the server placed it there).
struct SCObjMove {
  MSG_CLASS(SCObjMove)
  int64_t obj_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  FIELDS(obj_id, pos_x, pos_y)
};

// An object died; killer_obj_id (0 unknown).
struct SCObjDead {
  MSG_CLASS(SCObjDead)
  int64_t obj_id = 0;
  int64_t killer_obj_id = 0;
  FIELDS(obj_id, killer_obj_id)
};

// An object leaves sight.
struct SCObjLeave {
  MSG_CLASS(SCObjLeave)
  int64_t obj_id = 0;
  FIELDS(obj_id)
};

// One learned skill.
struct SkillInfo {
  int32_t skill_id = 0;
  int32_t level = 0;
  FIELDS(skill_id, level)
};

// The main role's learned skills, the whole list (after the main role's information).
struct SCSkillList {
  MSG_CLASS(SCSkillList)
  std::vector<SkillInfo> skill_list;
  FIELDS(skill_list)
};

// The server dropped items somewhere near the role (no field).
struct SCDropInfoEvent {
  MSG_CLASS(SCDropInfoEvent)
  NO_FIELDS()
};

// ---- combat ----

// obj_id performed skill_id at skill_level facing dir; sound_id its sound (0 none).
struct SCPerformSkill {
  MSG_CLASS(SCPerformSkill)
  int64_t obj_id = 0;
  int32_t dir = 0;
  int32_t skill_id = 0;
  int32_t skill_level = 0;
  int32_t sound_id = 0;
  FIELDS(obj_id, dir, skill_id, skill_level, sound_id)
};

// obj_id made a plain attack facing dir.
struct SCNearAtk {
  MSG_CLASS(SCNearAtk)
  int64_t obj_id = 0;
  int32_t dir = 0;
  int32_t skill_level = 0;
  int32_t sound_id = 0;
  FIELDS(obj_id, dir, skill_level, sound_id)
};

// obj_id turned to dir.
struct SCChangeDir {
  MSG_CLASS(SCChangeDir)
  int64_t obj_id = 0;
  int32_t dir = 0;
  FIELDS(obj_id, dir)
};

// obj_id dashes to tile target_pos_x, target_pos_y.
struct SCChongFeng {
  MSG_CLASS(SCChongFeng)
  int64_t obj_id = 0;
  int32_t target_pos_x = 0;
  int32_t target_pos_y = 0;
  FIELDS(obj_id, target_pos_x, target_pos_y)
};

// A target was found: play sound_id.
struct SCFindTargetSound {
  MSG_CLASS(SCFindTargetSound)
  int32_t sound_id = 0;
  FIELDS(sound_id)
};

// The main role's pet died (no field).
struct SCDogDie {
  MSG_CLASS(SCDogDie)
  NO_FIELDS()
};

// A buff on obj_id: buff_id, buff_type, buff_group, buff_value, buff_time (seconds left).
struct SCAddBuff {
  MSG_CLASS(SCAddBuff)
  int64_t obj_id = 0;
  int32_t buff_id = 0;
  int32_t buff_type = 0;
  int32_t buff_group = 0;
  int64_t buff_value = 0;
  double buff_time = 0;
  int32_t buff_icon = 0;  // the icon the HUD shows for it (0: the default icon)
  FIELDS(obj_id, buff_id, buff_type, buff_group, buff_value, buff_time, buff_icon)
};

// The buff of buff_type and buff_group leaves obj_id.
struct SCDelBuff {
  MSG_CLASS(SCDelBuff)
  int64_t obj_id = 0;
  int32_t buff_type = 0;
  int32_t buff_group = 0;
  FIELDS(obj_id, buff_type, buff_group)
};

// Every buff of buff_type leaves obj_id.
struct SCDelBuffByType {
  MSG_CLASS(SCDelBuffByType)
  int64_t obj_id = 0;
  int32_t buff_type = 0;
  FIELDS(obj_id, buff_type)
};

// The buff buff_id of obj_id now has buff_value.
struct SCUpdateBuffValue {
  MSG_CLASS(SCUpdateBuffValue)
  int64_t obj_id = 0;
  int32_t buff_id = 0;
  int64_t buff_value = 0;
  FIELDS(obj_id, buff_id, buff_value)
};

// A hit result on obj_id: hurt_value (heals carry it as it is), atk_type (ATK_TYPE),
// atker_obj_id, nMusicId (hit sound), nAtkObjType (the attacker's kind).
struct SCAttackOutput {
  MSG_CLASS(SCAttackOutput)
  int64_t obj_id = 0;
  int64_t hurt_value = 0;
  int32_t atk_type = 0;
  int64_t atker_obj_id = 0;
  int32_t nMusicId = 0;
  int32_t nAtkObjType = 0;
  FIELDS(obj_id, hurt_value, atk_type, atker_obj_id, nMusicId, nAtkObjType)
};

// Hit and dodge notices, and server notices the client only logs (no field read).
#define SCENE_EMPTY_MSG(Name) \
  struct Name {               \
    MSG_CLASS(Name)           \
    NO_FIELDS()               \
  };
SCENE_EMPTY_MSG(SCEntityBeHit)
SCENE_EMPTY_MSG(SCEntityShangBi)
SCENE_EMPTY_MSG(SCChangeDoubleHitCD)
SCENE_EMPTY_MSG(SCPetChangeAtkType)
SCENE_EMPTY_MSG(SCHitFly)
SCENE_EMPTY_MSG(SCChongFeng2)
SCENE_EMPTY_MSG(SCSuckBloodAtk)
#undef SCENE_EMPTY_MSG

// The main role's selected object changed: obj_id (0: nothing is selected).
struct CSSelectObjReq {
  MSG_CLASS(CSSelectObjReq)
  int64_t obj_id = 0;
  FIELDS(obj_id)
};

// Learns (or raises) the skill a skill book teaches.
struct CSUpSkillReq {
  MSG_CLASS(CSUpSkillReq)
  int32_t skill_id = 0;
  FIELDS(skill_id)
};

// The messages of this header, each named once, in 2 parts: part k is registered by
// scene_msg.cpp, scene_msg_2.cpp, ... and its codec compiled in scene_msg_codec.cpp, scene_msg_codec_2.cpp, ...;
// every other user of this header only calls the codec.
#define SCENE_MESSAGES_1(X) \
  X(CSObjMove) X(CSPickUpItem) X(CSQuicklyTransportReq) X(CSUseSkillReq) X(CSNearAttackReq) X(CSCollectingReq) \
  X(SCObjEnter) X(SCObjAttrChange) X(SCObjMove) X(SCObjDead) X(SCObjLeave) X(SCSkillList) X(SCDropInfoEvent) \
  X(SCPerformSkill) X(SCNearAtk) X(SCChangeDir) X(SCChongFeng)
#define SCENE_MESSAGES_2(X) \
  X(SCFindTargetSound) X(SCDogDie) X(SCAddBuff) X(SCDelBuff) X(SCDelBuffByType) X(SCUpdateBuffValue) \
  X(SCAttackOutput) X(SCEntityBeHit) X(SCEntityShangBi) X(SCChangeDoubleHitCD) X(SCPetChangeAtkType) \
  X(SCHitFly) X(SCChongFeng2) X(SCSuckBloodAtk) X(CSSelectObjReq) X(CSUpSkillReq)
#define SCENE_MESSAGES(X) SCENE_MESSAGES_1(X) SCENE_MESSAGES_2(X)
SCENE_MESSAGES(MSG_CODEC_EXTERN)
