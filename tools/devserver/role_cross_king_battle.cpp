/*
 * Holds the scripted arena data of one role and renders it as frames, with two table lookups for
 * the arena's scene and fight length beside it. Starting lays down sample records and then applies
 * the scenario over them, throwing at the first value it cannot accept. The frame methods do not
 * change the state: they copy from it, or in the static ones from their arguments alone. Timing is
 * left to the caller, which reads fight_seconds and match_seconds and passes in the fight's end
 * time.
 */
#include "role_cross_king_battle.h"

#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "json_merge.h"
#include "runtime/models/obj_attr.h"

namespace {

// The fallback is used only when the key is absent; a null, a fraction or a text under the key
// throws.
int32_t WholeOr(const nlohmann::json& o, const char* key, int32_t fallback) {
  if (!o.contains(key)) return fallback;
  if (!o[key].is_number_integer()) throw std::runtime_error(std::string("arena.") + key + " is no whole number");
  return o[key].get<int32_t>();
}

// The shipped server table at `module` (below the server export folder), or null.
nlohmann::json ServerTable(const std::string& assets_dir, const char* module, const char* name) {
  // A file that cannot be opened needs no check of its own: parsing without exceptions turns an
  // empty or malformed stream into a discarded value, which is no object, so the caller gets null.
  std::ifstream in(assets_dir + "/scripts/config/server/config/" + module + ".json");
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_object() && j.contains(name) ? j[name] : nlohmann::json();
}

}  // namespace

RoleCrossKingBattle RoleCrossKingBattle::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleCrossKingBattle r;
  r.personal.my_ranking_info = std::vector<MsgKingBattleMyRank>{{1200, 3}, {300, 0}, {0, 0}};
  r.personal.dailyCount = 2;
  r.personal.my_history_list = std::vector<MsgKingBattleHistory>{{1, 1}, {0, 2}};
  for (int area = 1; area <= 3; ++area) {
    auto& rows = r.ranking[area];
    // Each area's rows fall by 400 points: 2600, 2200, 1800, 1400, 1000. They are stored in
    // ranking order, best first, and nothing sorts them later.
    for (int i = 1; i <= 5; ++i) rows.push_back({"竞技高手" + std::to_string(area) + "-" + std::to_string(i), 3000 - 400 * i});
  }
  // A name as a player may choose it: the client shows it as text.
  r.ranking[1][1].name = "{color;ff0000;红名}";
  if (!scenario) return r;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("arena is not an object");
  // The record, daily count and history stand directly in the scenario object, not in an object of
  // their own, so the whole of `j` is merged into the personal message.
  devserver::MergeInto(j, r.personal, "arena");
  if (j.contains("ranking")) {
    if (!j["ranking"].is_object()) throw std::runtime_error("arena.ranking is not an object of areas");
    // The scenario's areas replace all the sample ones. An area it leaves out has no entry any
    // more, and RankingFrame answers it with an empty list.
    r.ranking.clear();
    for (const auto& [area, rows] : j["ranking"].items()) {
      std::vector<MsgKingBattleRankEntry> list;
      refl::FromJson(rows, list, "arena.ranking");
      // JSON object keys are text while the map is keyed by number, so "2" becomes area 2.
      r.ranking[std::stoi(area)] = std::move(list);
    }
  }
  if (j.contains("rival")) {
    const nlohmann::json& rival = j["rival"];
    if (!rival.is_object()) throw std::runtime_error("arena.rival is not an object");
    r.rival_job = WholeOr(rival, "job", r.rival_job);
    if (rival.contains("name")) {
      if (!rival["name"].is_string()) throw std::runtime_error("arena.rival.name is no text");
      r.rival_name = rival["name"].get<std::string>();
    }
  }
  r.is_open = WholeOr(j, "is_open", r.is_open);
  r.battlefield_state = WholeOr(j, "battlefield_state", r.battlefield_state);
  r.result = WholeOr(j, "result", r.result);
  r.fight_seconds = WholeOr(j, "fight_seconds", r.fight_seconds);
  if (r.fight_seconds < 0) throw std::runtime_error("arena.fight_seconds is below 0");
  r.match_seconds = WholeOr(j, "match_seconds", r.match_seconds);
  if (r.match_seconds < 0) throw std::runtime_error("arena.match_seconds is below 0");
  r.circle = WholeOr(j, "circle", 0);
  r.level = WholeOr(j, "level", 0);
  if (j.contains("battle_power")) {
    // Read apart from WholeOr, which returns 32 bits; a battle power may be larger than that. The
    // type test comes first, so the comparison only ever reads an integer.
    if (!j["battle_power"].is_number_integer() || j["battle_power"].get<int64_t>() < 0)
      throw std::runtime_error("arena.battle_power is no whole number of 0 or more");
    r.battle_power = j["battle_power"].get<int64_t>();
  }
  return r;
}

// Zero means the scenario set no value, so that attribute keeps what the caller already put in the
// map.
void RoleCrossKingBattle::ApplyAttrs(std::map<int, int64_t>& attrs) const {
  if (circle > 0) attrs[static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)] = circle;
  if (level > 0) attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = level;
  if (battle_power > 0) attrs[static_cast<int>(OBJ_ATTR::ACTOR_BATTLE_POWER)] = battle_power;
}

std::vector<std::string> RoleCrossKingBattle::HomeLoginFrames() const {
  SCCrossKingBattleStateInfo state;
  state.isOpen = is_open;
  SCBattlefieldActState act;
  act.nState = battlefield_state;
  return {Frame(state), Frame(act)};
}

std::string RoleCrossKingBattle::RankingFrame(int area) const {
  SCCrossKingBattleRankingInfo msg;
  msg.ranking_index = area;
  // Looked up with find, since operator[] would insert an empty area and cannot be used on a const
  // map.
  auto it = ranking.find(area);
  msg.ranking_info = it == ranking.end() ? std::vector<MsgKingBattleRankEntry>{} : it->second;
  return Frame(msg);
}

std::string RoleCrossKingBattle::PersonalFrame() const { return Frame(personal); }

std::string RoleCrossKingBattle::MatchFrame(int sctype, int result) {
  SCCrossKingBattleMatchInfo msg;
  // The rival's profession and name stay blank here; FightEndFrame is the one that fills them,
  // with sctype 3.
  msg.match_info = MsgKingBattleMatch{sctype, result, 0, ""};
  return Frame(msg);
}

std::string RoleCrossKingBattle::FightEndFrame() const {
  SCCrossKingBattleMatchInfo msg;
  msg.match_info = MsgKingBattleMatch{3, result, rival_job, rival_name};
  return Frame(msg);
}

std::string RoleCrossKingBattle::RivalFrame(int64_t pk_end_time) {
  SCCrossKingBattleMatchRivalInfo msg;
  msg.rival_info = MsgKingBattleRival{pk_end_time};
  return Frame(msg);
}

int DevArenaSceneId(const std::string& assets_dir) {
  // Computed on the first call and kept for the life of the process, the fallback included. A
  // later call with another assets_dir gets the first answer, and a table added while the server
  // runs is not noticed.
  static const int scene = [&] {
    const nlohmann::json t = ServerTable(assets_dir, "Cross/Cross1v1Cfg", "Cross1v1Cfg");
    return t.is_object() && t.contains("SceneId") && t["SceneId"].is_number_integer() ? t["SceneId"].get<int>() : 170;
  }();
  return scene;
}

int64_t DevArenaFightLength(const std::string& assets_dir) {
  // Cached on first use like the scene id, so a changed table takes effect only after a restart.
  static const int64_t length = [&] {
    const nlohmann::json t = ServerTable(assets_dir, "misc/GlobalConfig", "GlobalConfig");
    return t.is_object() && t.contains("Cross1v1ContiueTime") && t["Cross1v1ContiueTime"].is_number_integer()
               ? t["Cross1v1ContiueTime"].get<int64_t>()
               : int64_t{180};
  }();
  return length;
}
