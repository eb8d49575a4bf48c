#pragma once
// The devserver's boss answers, from the boss list and the cross boss table, with no game rules:
// - CSCrossBossReq {0, kind}: SCCrossBossInfo {kind, that kind's bosses with refreshTime 0,
//   fightNum 3, isRemind 0};
// - CSTreasureBossReq {1, 1}: SCTreasureBossInfo (one challenge left, refreshed, per boss);
// - CSPersonalBossReq {1, 0}: SCPersonalBossInfo, SCPersonalBossRefreshInfo (zeros) and
//   SCPersonalBossFirstEnterInfo;
// - CSWorldBossReq {1}: SCWorldBossInfo {1} (every boss up) and {2}; {2, index}: the role is
//   placed in that world boss's scene, where it gets SCWorldBossInfo {4} (its hurt, rank 2 and a
//   ranking of three) every few seconds while it stays;
// - CSShanHaiBossReq {1}: SCShanHaiBossCountInfo and SCShanHaiBossInfo {1};
// - CSShenShouBossReq {2}: SCShenShouBossInfo {1}, {2} and {5}; {4, kind}: SCShenShouBossInfo
//   {6} with a scripted damage ranking of that kind (the role second); {1, area}: the role is
//   placed in that area's scene (the first area's when there is none);
// - CSZhuanShengBossReq {1, position}: the role is placed in that boss row's floor, then
//   SCZhuanShengBossInfo {2} lists the floor's bosses, all up;
// - CSWildBossReq {1}: SCWildBossBossCountInfo, one boss per area; {2, group, area}: the role is
//   placed in that area's scene.
// A personal-boss dungeon's last scripted kill is followed by SCFuBenBossReward with the row's
// award. Every other boss request is accepted and logged. /dev/send pushes any boss message.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleBoss {
  struct Answer {
    std::vector<std::string> frames;
    std::optional<int> enter_scene;  // a scene to place the role in
    std::vector<std::string> after_entry;  // frames that follow the role's placing
  };
  // Nothing for a message that is no boss request.
  static std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, const std::string& assets_dir);
  // SCFuBenBossReward {the dungeon, its personal boss row's award} for a cleared dungeon.
  static std::string PersonalBossReward(const std::string& assets_dir, int fuben_id);
  // SCWorldBossInfo {4} for a role in a world boss's scene; nothing in any other scene.
  static std::optional<std::string> WorldBossRanking(int scene_id, const std::string& role_name);
  // Some boss of the boss list stands in the scene.
  static bool IsBossScene(int scene_id);
  // The boss ids of a cross kind, in table order (read once from the cross boss table).
  static std::vector<int> CrossBossesOfKind(const std::string& assets_dir, int kind);
};
