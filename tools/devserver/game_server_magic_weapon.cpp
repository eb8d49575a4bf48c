// The game server's side of the magic-key treasures (role_magic_weapon.h): each role's state, its
// frames after the main role's information and the answers of its requests.
#include "game_server.h"
#include "game_server_session.h"

namespace {

const MagicWeaponShape& Shape(const std::string& assets_dir) {
  static const MagicWeaponShape shape = MagicWeaponShape::Read(assets_dir);
  return shape;
}

}  // namespace

RoleMagicWeapon& GameServer::MagicWeaponOf(int64_t role_id) {
  auto it = world_.role_magic_weapon.find(role_id);
  if (it == world_.role_magic_weapon.end())
    it = world_.role_magic_weapon.emplace(role_id, RoleMagicWeapon::Starting(scenario_.magic_weapon)).first;
  return it->second;
}

void GameServer::SendMagicWeaponLoginFrames(const std::shared_ptr<Session>& s) {
  RoleMagicWeapon& m = MagicWeaponOf(s->role_id);
  for (auto& out : m.LoginFrames()) s->Send(std::move(out));
  // Only the level attributes the role does not hold yet go out (none for a role without
  // treasures).
  std::map<int, int64_t> changed;
  auto& held = world_.role_attrs[s->role_id].attrs;
  for (const auto& [key, value] : m.LevelAttrs(Shape(world_.assets_dir))) {
    auto it = held.find(key);
    if ((it == held.end() ? 0 : it->second) != value) changed[key] = value;
  }
  if (!changed.empty()) ChangeRoleAttrs(s->role_id, changed, {});
}

bool GameServer::MagicWeaponRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  RoleMagicWeapon& m = MagicWeaponOf(s->role_id);
  const std::map<int, int64_t> before = m.LevelAttrs(Shape(world_.assets_dir));
  auto answer = m.Handle(name, f, Shape(world_.assets_dir));
  if (!answer) return false;
  for (auto& out : *answer) s->Send(std::move(out));
  // The levels the role's attributes carry follow the treasures.
  std::map<int, int64_t> changed;
  for (const auto& [key, value] : m.LevelAttrs(Shape(world_.assets_dir)))
    if (before.at(key) != value) changed[key] = value;
  if (!changed.empty()) ChangeRoleAttrs(s->role_id, changed, {});
  return true;
}

int GameServer::MagicWeaponControl(const std::string& account, const nlohmann::json& fields) {
  // Checked whole before anything changes: a member that does not fit throws.
  const RoleMagicWeapon state = RoleMagicWeapon::Starting(fields);
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    world_.role_magic_weapon[s->role_id] = state;
    SendMagicWeaponLoginFrames(s);
    ++sent;
  }
  return sent;
}
