#pragma once
// The devserver's boss answers, from the boss list and the cross boss table, with no game rules:
// - CSCrossBossReq {0, kind}: SCCrossBossInfo {kind, that kind's bosses with refreshTime 0 (or
//   the scenario's revival, fixed at the role's first answer naming the boss), fightNum 3 and
//   the role's reminder}; {1, boss id}: the role is placed in that boss's scene; {2, boss id,
//   on}: the reminder is stored (1) or dropped (0), nothing answered;
// - CSTreasureBossReq {1, 1}: SCTreasureBossInfo (one challenge left, refreshed, per boss);
//   {2}: SCTreasureBossKillRecord with the kill records; {3, scene}: the role is placed in that
//   scene (a treasure boss's);
// - CSPersonalBossReq {1, 0}: SCPersonalBossInfo, SCPersonalBossRefreshInfo (zeros) and
//   SCPersonalBossFirstEnterInfo;
// - CSWorldBossReq {1}: SCWorldBossInfo {1} (every boss up) and {2}; {2, index}: the role is
//   placed in that world boss's scene, where it gets SCWorldBossInfo {4} (its hurt, rank 2 and a
//   ranking of three) every few seconds while it stays;
// - CSShanHaiBossReq {1}: SCShanHaiBossCountInfo and SCShanHaiBossInfo {1};
// - CSShenShouBossReq {2}: SCShenShouBossInfo {1} (the role's followed bosses), {2} and {5};
//   {3, boss, on}: the boss is followed (1) or not (0), then {1} with the new list; {5}:
//   SCShenShouBossInfo {7} with the kill records; {4, kind}: SCShenShouBossInfo
//   {6} with a scripted damage ranking of that kind (the role second); {1, area}: the role is
//   placed in that area's scene (the first area's when there is none);
// - CSZhuanShengBossReq {1, position}: the role is placed in that boss row's floor, then
//   SCZhuanShengBossInfo {2} lists the floor's bosses, all up; the role's kill and bought
//   counts come as SCZhuanShengBossInfo {1} after its information at login (ZhuanShengCounts);
// - CSWildBossReq {1}: SCWildBossBossCountInfo, one boss per area; {2, group, area}: the role is
//   placed in that area's scene;
// - CSHistoryBossReq {2}: SCHistoryBossInfo {1} (the bosses at odd positions k reviving 5 k min
//   from now, the others up) and {2} with the role's reminders; {1, position}: the
//   role is placed in that boss's scene, then SCHistoryBossInfo {5} names the boss to find;
//   {3, boss id, on}: the reminder is stored (1) or dropped (0), then {2} with the new list; {4}:
//   SCHistoryBossInfo {4} with the kill records;
// - CSShanHaiBossReq {2, boss, area}: the role is placed in that area's scene, where a scripted
//   fight sends SCShanHaiBossInfo {2, boss, time} every 3 s (time from 30 down by 3) for the
//   scenario's number of messages while the role stays; {3}: SCShanHaiBossKillRecord with the
//   kill records.
// The kill records are the scenario's "boss_kill_records", or two scripted ones.
// A personal-boss dungeon's last scripted kill is followed by SCFuBenBossReward with the row's
// award. Every other boss request is accepted and logged. /dev/send pushes any boss message.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/boss_msg.h"

struct RoleBoss {
  // What a role keeps between boss requests.
  struct State {
    std::vector<int32_t> history_reminds;  // boss ids
    std::set<int32_t> cross_reminds;       // boss ids
    std::map<int32_t, double> cross_refresh;  // boss id -> its revival (mini time)
    // The ShanHai fight under way: its boss, scene, messages left, the next one's time and the
    // time left it tells.
    int shanhai_boss = 0, shanhai_scene = 0, shanhai_left = 0, shanhai_time = 0;
    double shanhai_next = 0;
    std::map<int32_t, int32_t> shenshou_reminds;  // boss id -> 1 while followed
    // Today's rebirth-boss kills and bought kills: one of the three a day made, one bought.
    int zhuansheng_kills = 1, zhuansheng_bought = 1;
  };
  // What a request may read besides its fields.
  struct Context {
    State& state;
    int64_t now_mini = 0;  // the server time in the messages' unit
    double now = 0;        // the devserver clock
    const std::vector<MsgBossKillRecord>* kill_records = nullptr;
    int shanhai_fight_messages = 4;
    const std::map<int32_t, int>* cross_boss_refresh = nullptr;  // boss id -> seconds
  };
  static constexpr double kShanHaiFightEvery = 3;
  static constexpr int kShanHaiFightFrom = 30;
  // The kill records of a scenario's list; throws naming the field that does not fit.
  static std::vector<MsgBossKillRecord> KillRecords(const nlohmann::json& list);
  // The records when a scenario names none: one of them with a name holding markup.
  static std::vector<MsgBossKillRecord> ScriptedKillRecords();
  // The next ShanHai countdown message when one is due for a role standing in `scene_id`.
  static std::optional<std::string> ShanHaiFight(State& state, int scene_id, double now);

  struct Answer {
    std::vector<std::string> frames;
    std::optional<int> enter_scene;  // a scene to place the role in
    std::vector<std::string> after_entry;  // frames that follow the role's placing
  };
  // Nothing for a message that is no boss request.
  static std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, const std::string& assets_dir,
                                      const Context& ctx);
  // SCZhuanShengBossInfo {1, the role's kill count, its bought count}.
  static std::string ZhuanShengCounts(const State& state);
  // SCFuBenBossReward {the dungeon, its personal boss row's award} for a cleared dungeon.
  static std::string PersonalBossReward(const std::string& assets_dir, int fuben_id);
  // SCWorldBossInfo {4} for a role in a world boss's scene; nothing in any other scene.
  static std::optional<std::string> WorldBossRanking(int scene_id, const std::string& role_name);
  // Some boss of the boss list stands in the scene.
  static bool IsBossScene(int scene_id);
  // The monsters of the boss list standing in the scene (wild areas name none).
  static std::vector<int> MonstersOfScene(int scene_id);
  // The boss ids of a cross kind, in table order (read once from the cross boss table).
  static std::vector<int> CrossBossesOfKind(const std::string& assets_dir, int kind);
};
