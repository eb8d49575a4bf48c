// The game server's side of the collection and the artifacts (role_collection.h, role_artifact.h):
// each role's state and the answers of their requests.
#include <fstream>

#include "game_server.h"
#include "game_server_session.h"

namespace {

// The first artifact's online award interval in seconds, read once from the shipped table.
int ArtifactInterval(const std::string& assets_dir) {
  // The lambda runs on the first call only; later calls return the stored number and ignore
  // assets_dir, so a changed table needs a new process to be seen.
  static const int interval = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/Artifact/ArtifactConfig.json");
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
    // The checks below then go level by level, since indexing a const json with an absent key is
    // not allowed, and any miss ends in an interval of 0.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("ArtifactConfig") || !j["ArtifactConfig"].contains("artifact") ||
        !j["ArtifactConfig"]["artifact"].is_array() || j["ArtifactConfig"]["artifact"].empty())
      return 0;
    // Row 0 stands for the whole table here; a row without the member also gives 0.
    return j["ArtifactConfig"]["artifact"][0].value("intervalTime", 0);
  }();
  return interval;
}

}  // namespace

// The state is created on first use from the scenario and kept in the world. The result is a
// reference to the stored state, so what a request changes is there for the next one.
RoleCollection& GameServer::CollectionOf(int64_t role_id) {
  auto it = world_.role_collection.find(role_id);
  if (it == world_.role_collection.end())
    it = world_.role_collection.emplace(role_id, RoleCollection::Starting(scenario_.collection, world_.assets_dir)).first;
  return it->second;
}

RoleArtifact& GameServer::ArtifactOf(int64_t role_id) {
  auto it = world_.role_artifact.find(role_id);
  if (it == world_.role_artifact.end()) it = world_.role_artifact.emplace(role_id, RoleArtifact::Starting(scenario_.artifact)).first;
  return it->second;
}

RoleBeGodCloth& GameServer::BeGodClothOf(int64_t role_id) {
  auto it = world_.role_be_god_cloth.find(role_id);
  if (it == world_.role_be_god_cloth.end())
    it = world_.role_be_god_cloth.emplace(role_id, RoleBeGodCloth::Starting(scenario_.be_god_cloth)).first;
  return it->second;
}

// Three scenario sections seed this one state, and they count only when the role has none yet.
RoleRechargeActs& GameServer::RechargeActsOf(int64_t role_id) {
  auto it = world_.role_recharge_acts.find(role_id);
  if (it == world_.role_recharge_acts.end())
    it = world_.role_recharge_acts.emplace(role_id, RoleRechargeActs::Starting(scenario_.continu_recharge, scenario_.conscience_charge, scenario_.gold_packs))
             .first;
  return it->second;
}

// Each feature builds its frames from the role's stored state, creating it if the role is new. The
// clocks differ: artifacts and lantern take the mini time, the cloth and the recharge acts take
// unix time, so they must not be swapped.
void GameServer::SendCollectionLoginFrames(const std::shared_ptr<Session>& s) {
  for (auto& out : CollectionOf(s->role_id).LoginFrames()) s->Send(std::move(out));
  for (auto& out : ArtifactOf(s->role_id).LoginFrames(NowMiniTime())) s->Send(std::move(out));
  s->Send(BeGodClothOf(s->role_id).InfoFrame(NowUnix()));
  // Stamped before the frames are built, so that they come from the stamped state; LanternControl
  // keeps the same order.
  LanternOf(s->role_id).StampFlashTime(NowMiniTime());
  for (auto& out : LanternOf(s->role_id).LoginFrames()) s->Send(std::move(out));
  for (auto& out : RechargeActsOf(s->role_id).LoginFrames(NowUnix())) s->Send(std::move(out));
}

// The request is offered to five features in turn, and the first that returns an answer ends the
// search. An answer with no frames still counts as handled; false means that none of the five knew
// the name.
bool GameServer::CollectionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (auto answer = CollectionOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), world_.assets_dir)) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  if (auto answer = BeGodClothOf(s->role_id).Handle(name, f, NowUnix())) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  if (auto answer = LanternOf(s->role_id).Handle(name, f, NowMiniTime())) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  if (auto answer = RechargeActsOf(s->role_id).Handle(name, f, NowUnix())) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  // Only the artifacts need the award interval and the scenario's time scale, as their times are
  // counted in mini time.
  if (auto answer = ArtifactOf(s->role_id).Handle(name, f, NowMiniTime(), ArtifactInterval(world_.assets_dir),
                                                  scenario_.clock.mini_time_scale)) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  return false;
}

RoleLantern& GameServer::LanternOf(int64_t role_id) {
  auto it = world_.role_lantern.find(role_id);
  if (it == world_.role_lantern.end()) it = world_.role_lantern.emplace(role_id, RoleLantern::Starting(scenario_.lantern)).first;
  return it->second;
}

// Merges the fields into the lantern of the account's roles and returns how many sessions were
// sent the result. Sessions without a role are skipped.
int GameServer::LanternControl(const std::string& account, const nlohmann::json& fields) {
  int sent = 0;
  int64_t role_id = 0;
  std::vector<std::string> frames;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    // Consecutive sessions of one role share a single merge. For roles 7, 7, 9 the fields are
    // merged once into 7, its frames go out twice, then 9 gets its own merge.
    if (role_id != s->role_id) {
      role_id = s->role_id;
      RoleLantern& lantern = LanternOf(role_id);
      lantern.Merge(fields);
      lantern.StampFlashTime(NowMiniTime());
      frames = lantern.LoginFrames();
    }
    // Sent without a move, because the next session of the same role needs the same frames.
    for (const auto& f : frames) s->Send(f);
    ++sent;
  }
  return sent;
}

// Unlike LanternControl this replaces the state: whatever the role had is dropped for one built
// from the fields alone.
int GameServer::ArtifactControl(const std::string& account, const nlohmann::json& fields) {
  const RoleArtifact state = RoleArtifact::Starting(fields);
  int sent = 0;
  int64_t role_id = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      world_.role_artifact[role_id] = state;
    }
    // Built anew for each session, so the frames can be moved out.
    for (auto& out : world_.role_artifact[role_id].LoginFrames(NowMiniTime())) s->Send(std::move(out));
    ++sent;
  }
  return sent;
}

int GameServer::CollectionControl(const std::string& account, const nlohmann::json& fields) {
  // Checked whole before anything changes: a member that does not fit throws.
  const RoleCollection state = RoleCollection::Starting(fields, world_.assets_dir);
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    // A second session of the same role stores the same state again, which changes nothing.
    world_.role_collection[s->role_id] = state;
    for (auto& out : world_.role_collection[s->role_id].LoginFrames()) s->Send(std::move(out));
    ++sent;
  }
  return sent;
}
