#pragma once
// A role's scene as the devserver scripts it: the scene it stands in and its tile, the objects
// it sees (the scene table's NPCs, a few scripted monsters near the entry point of scene 1 and
// the drops they leave), and the scripted answers to the scene and combat requests. No game
// rules: every hit takes kDamage HP, a monster at 0 HP dies and leaves one drop (kDropItemId) on
// its tile, and the first scripted monster comes back kRespawnSeconds after its death.
//
// Attacks are paced by the devserver's own clock (kAttackInterval), never by the client's
// now_time: a request that comes too early is ignored.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleScene {
  static constexpr int kStartScene = 1;
  static constexpr int kStartX = 10, kStartY = 10;
  static constexpr int64_t kDamage = 120;
  static constexpr int kDropItemId = 604;  // ore
  static constexpr double kRespawnSeconds = 8;
  static constexpr double kAttackInterval = 0.5;
  static constexpr int kBuffGroupOfSelfSkills = 11;

  struct Obj {
    int64_t obj_id = 0;
    int obj_type = 0;  // SceneObjType's number
    int entity_type = 0;
    int monster_id = 0;
    int npc_id = 0;
    std::string name;
    int x = 0, y = 0;
    int64_t hp = 0, max_hp = 0;
    int item_id = 0;
    int64_t owner_obj_id = 0;
    bool respawns = false;
  };

  int64_t role_obj_id = 0;
  int prof = 1;
  int scene_id = kStartScene;
  int x = kStartX, y = kStartY;
  std::map<int64_t, Obj> objs;
  std::vector<std::pair<double, Obj>> respawn;  // (due, monster)
  int64_t next_obj_id = 5000001;
  double last_attack = -1e9;

  // The role enters scene_id (the assets folder holds the scene tables): its objects, filled.
  void Enter(const std::string& assets_dir, int scene);
  // SCObjEnter of every object in sight, then the skill list of the role's profession.
  std::vector<std::string> EnterFrames() const;

  struct Answer {
    std::vector<std::string> frames;
    std::optional<int> picked_item;      // an item for the bag
    bool moved = false;                  // the role was placed on another tile of its scene
  };
  // SCObjLeave of every object in sight (the role goes to another scene).
  std::vector<std::string> LeaveFrames() const;
  // The answer to a scene request; nullopt when `name` is none of them. `now` in seconds. The
  // teleports are the scene map's (GameServer::MapRequest), which places the role.
  std::optional<Answer> Handle(const std::string& name, const nlohmann::json& f, double now);
  // Monsters whose respawn is due come back.
  std::vector<std::string> Tick(double now);

 private:
  Answer Hit(int64_t target, int skill_id, double now, bool plain, int dir);
  static std::string EnterFrame(const Obj& o);
};
