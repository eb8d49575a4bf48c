/*
 * Keeps one role's scene as a map of objects and turns requests and passing time into encoded
 * message frames for the client. Enter fills the map from the scene's JSON table plus scripted
 * monsters, and EnterFrames describes the result. Handle then changes it by moves, hits and
 * pickups, while Tick brings back monsters that Hit has queued. All of them share objs and one
 * rising id counter. LeaveFrames reads the current map, so it has to be called before Enter
 * replaces the contents.
 */
#include "scene_state.h"

#include "frame.h"
#include "server_table.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "config/server/scene_activity_tables.h"
#include "protocol/scene_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

namespace {
constexpr int kNpc = 4, kMonster = 3, kFallItem = 5;

struct Script {
  int monster_id;
  const char* name;
  int x, y;
  int64_t hp;
  bool respawns;
};
// The scripted monsters of scene 1, a few tiles from the entry point: monsters of the shipped
// monster table, so the client knows them.
constexpr Script kScene1Monsters[] = {
    {1, "稻草人", 14, 12, 300, true},
    {1, "稻草人", 16, 8, 300, false},
    {4, "狼", 13, 16, 480, false},
};

// The camp flag battle's flags: monsters of the battle's table (CampFlagBattleConfig), each at
// the centre of its first range, in the battle's scene. Read once; an unreadable table has none,
// and a row without a place is left out.
struct CampFlags {
  int scene_id = 0;
  std::vector<Script> flags;
};
// The function-local static is filled on the first call, so the assets_dir of that call decides
// the result for the whole process. A failed read is kept too: scene_id stays 0 and the flag list
// empty.
const CampFlags& CampFlagsOf(const std::string& assets_dir) {
  static const CampFlags flags = [&] {
    CampFlags out;
    CampFlagBattleTable table;
    if (!devserver::ReadServerTable(assets_dir, server_path::kCampFlagBattleConfig, "CampFlagBattleConfig", table)) return out;
    out.scene_id = table.activeSceneId;
    for (const CampFlagRow& row : table.campFlag) {
      // Both coordinates come from pos[0] and pos[1], so a shorter position has to be skipped
      // before they are indexed.
      if (row.flagRange.empty() || row.flagRange[0].pos.size() < 2) {
        std::fprintf(stderr, "devserver: camp flag %d has no place; left out\n", row.flagId);
        continue;
      }
      out.flags.push_back({row.flagId, "战旗", row.flagRange[0].pos[0], row.flagRange[0].pos[1], 100000, true});
    }
    return out;
  }();
  return flags;
}
}  // namespace

// Dropping the pending respawns keeps monsters of the old scene from appearing in the new one.
// next_obj_id runs on across scenes, so an id the client has already seen is not given to another
// object. The role's tile and attack timer are left as they were.
void RoleScene::Enter(const std::string& assets_dir, int scene) {
  scene_id = scene;
  objs.clear();
  respawn.clear();
  const std::string path = assets_dir + "/scripts/config/scenes/scene_" + std::to_string(scene) + ".json";
  std::ifstream in(path);
  // With exceptions turned off, a missing or malformed file yields a discarded value, which fails
  // the is_object test and ends in the log line; the scripted monsters are still placed.
  nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_object() && table.contains("npcs") && table["npcs"].is_array()) {
    for (const auto& n : table["npcs"]) {
      if (!n.is_object()) continue;
      Obj o;
      o.obj_id = next_obj_id++;
      o.obj_type = kNpc;
      o.npc_id = n.value("npc_id", 0);
      o.name = n.value("name", "");
      o.x = n.value("x", 0);
      o.y = n.value("y", 0);
      objs[o.obj_id] = o;
    }
  } else {
    std::fprintf(stderr, "devserver: no scene table for scene %d (%s)\n", scene, path.c_str());
  }
  std::vector<Script> monsters;
  if (scene == kStartScene) monsters.assign(std::begin(kScene1Monsters), std::end(kScene1Monsters));
  // The flags replace the list instead of joining it: were the battle set in the start scene, its
  // scripted monsters would not appear.
  if (const CampFlags& camp = CampFlagsOf(assets_dir); scene == camp.scene_id) monsters = camp.flags;
  for (const Script& s : monsters) {
    Obj o;
    o.obj_id = next_obj_id++;
    o.obj_type = kMonster;
    o.monster_id = s.monster_id;
    o.name = s.name;
    o.x = s.x;
    o.y = s.y;
    o.hp = o.max_hp = s.hp;
    o.respawns = s.respawns;
    objs[o.obj_id] = o;
  }
}

std::vector<std::string> RoleScene::LeaveFrames() const {
  std::vector<std::string> out;
  for (const auto& [id, o] : objs) {
    SCObjLeave leave;
    leave.obj_id = id;
    out.push_back(Frame(leave));
  }
  return out;
}

std::string RoleScene::EnterFrame(const Obj& o) {
  SCObjEnter m;
  m.obj_id = o.obj_id;
  m.obj_type = o.obj_type;
  m.entity_type = o.entity_type;
  m.monster_id = o.monster_id;
  m.npc_id = o.npc_id;
  m.name = o.name;
  m.pos_x = o.x;
  m.pos_y = o.y;
  m.dir = 4;
  m.hp = o.hp;
  m.max_hp = o.max_hp;
  m.owner_obj_id = o.owner_obj_id;
  m.item_id = o.item_id;
  return Frame(m);
}

// Objects go out in id order, which is the order they were created in. The skill ids follow from
// the profession: prof 2 gives 201, 202 and 203, each at level 1.
std::vector<std::string> RoleScene::EnterFrames() const {
  std::vector<std::string> out;
  for (const auto& [id, o] : objs) out.push_back(EnterFrame(o));
  SCSkillList skills;
  const int base = prof * 100;
  for (int i = 1; i <= 3; ++i) skills.skill_list.push_back({base + i, 1});
  out.push_back(Frame(skills));
  return out;
}

std::vector<std::string> RoleScene::Tick(double now) {
  std::vector<std::string> out;
  // The index moves on only past entries that are not yet due; after an erase the next entry has
  // slid into the same position.
  for (size_t i = 0; i < respawn.size();) {
    if (respawn[i].first > now) {
      ++i;
      continue;
    }
    Obj o = respawn[i].second;
    respawn.erase(respawn.begin() + static_cast<std::ptrdiff_t>(i));
    if (o.obj_id == 0) continue;
    // The queued copy still carries the dead monster's id and 0 HP. It returns as a new object
    // with a fresh id and full HP, since the client was told that the old one left.
    o.obj_id = next_obj_id++;
    o.hp = o.max_hp;
    objs[o.obj_id] = o;
    out.push_back(EnterFrame(o));
  }
  return out;
}

RoleScene::Answer RoleScene::Hit(int64_t target, int skill_id, double now, bool plain, int dir) {
  Answer a;
  // A hit accepted at 10.0 blocks one at 10.4 and allows one at 10.5. An ignored request leaves
  // last_attack alone, so early requests don't prolong the wait.
  if (now - last_attack < kAttackInterval) return a;  // too early by the server's own clock
  // Set before the target is looked up, so a swing at nothing uses up the interval as well.
  last_attack = now;
  if (plain) {
    SCNearAtk atk;
    atk.obj_id = role_obj_id;
    atk.dir = dir;
    a.frames.push_back(Frame(atk));
  } else {
    SCPerformSkill perform;
    perform.obj_id = role_obj_id;
    perform.dir = dir;
    perform.skill_id = skill_id;
    perform.skill_level = 1;
    a.frames.push_back(Frame(perform));
  }
  // A self-cast skill puts its buff on the role.
  if (!plain && target == 0 && skill_id % 100 == 3) {
    SCAddBuff buff;
    buff.obj_id = role_obj_id;
    buff.buff_id = skill_id;
    buff.buff_type = 1;
    // Skill 203 gives group 21, skill 103 gives group 11.
    buff.buff_group = (skill_id / 100) * 10 + 1;
    buff.buff_time = 60;
    a.frames.push_back(Frame(buff));
    return a;
  }
  auto it = objs.find(target);
  // Without a living monster as target the answer still holds the swing or skill frame, just no
  // damage.
  if (it == objs.end() || it->second.obj_type != kMonster || it->second.hp <= 0) return a;
  Obj& m = it->second;
  // Capped at the HP left, so HP stops at 0: a monster with 300 HP takes 120, 120 and then 60.
  const int64_t dealt = std::min(kDamage, m.hp);
  m.hp -= dealt;
  SCAttackOutput out;
  out.obj_id = m.obj_id;
  out.hurt_value = dealt;
  out.atk_type = 0;
  out.atker_obj_id = role_obj_id;
  a.frames.push_back(Frame(out));
  SCObjAttrChange change;
  change.obj_id = m.obj_id;
  change.attrs.push_back({static_cast<int32_t>(OBJ_ATTR::CREATURE_HP), m.hp});
  a.frames.push_back(Frame(change));
  if (m.hp > 0) return a;
  SCObjDead dead;
  dead.obj_id = m.obj_id;
  dead.killer_obj_id = role_obj_id;
  a.frames.push_back(Frame(dead));
  a.frames.push_back(Frame(SCDropInfoEvent{}));
  SCObjLeave leave;
  leave.obj_id = m.obj_id;
  a.frames.push_back(Frame(leave));
  Obj drop;
  drop.obj_id = next_obj_id++;
  drop.obj_type = kFallItem;
  drop.name = "矿石";
  drop.x = m.x;
  drop.y = m.y;
  drop.item_id = kDropItemId;
  drop.owner_obj_id = role_obj_id;
  a.frames.push_back(EnterFrame(drop));
  // m refers into objs, so it has to be copied into the queue before the erase below destroys it.
  if (m.respawns) respawn.emplace_back(now + kRespawnSeconds, m);
  objs.erase(it);
  objs[drop.obj_id] = drop;
  return a;
}

// An empty Answer means the request was handled but has nothing to send; nullopt tells the caller
// to look elsewhere.
std::optional<RoleScene::Answer> RoleScene::Handle(const std::string& name,
                                                   const nlohmann::json& f, double now) {
  if (name == "CSObjMove") {
    // A coordinate missing from the request keeps its present value.
    x = f.value("pos_x", x);
    y = f.value("pos_y", y);
    return Answer{};
  }
  if (name == "CSUseSkillReq") {
    const int skill = f.value("skill_id", 0);
    return Hit(f.value("obj_id", int64_t{0}), skill, now, false, f.value("dir", 4));
  }
  if (name == "CSNearAttackReq") return Hit(f.value("obj_id", int64_t{0}), 0, now, true, 4);
  if (name == "CSPickUpItem") {
    Answer a;
    auto it = objs.find(f.value("obj_id", int64_t{0}));
    if (it == objs.end() || it->second.obj_type != kFallItem) return a;
    // Read before the erase, which ends the iterator; the caller learns from picked_item what to
    // put in the bag.
    a.picked_item = it->second.item_id;
    SCObjLeave leave;
    leave.obj_id = it->first;
    a.frames.push_back(Frame(leave));
    objs.erase(it);
    return a;
  }
  if (name == "CSQuicklyTransportReq") {
    // Every quick teleport leads back to the start tile of the scene.
    Answer a;
    x = kStartX;
    y = kStartY;
    SCObjMove move;
    move.obj_id = role_obj_id;
    move.pos_x = x;
    move.pos_y = y;
    a.frames.push_back(Frame(move));
    a.moved = true;
    return a;
  }
  return std::nullopt;
}
