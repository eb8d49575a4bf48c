// The guild windows host's set-up, compiled once for every test file that uses it (see
// guild_window_host.h).
#include "guild_window_host.h"

// The config tables are in place before the model and the controller are constructed. The role
// starts at level 30 and the server opened an hour ago, so of the boss gate's two conditions it is
// the level that tests raise.
GuildWindowHost::GuildWindowHost() {
  role().SetAttr(OBJ_ATTR::ENTITY_ID, kMe);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 30);
  const double now = 1'700'000'000;
  TimeService::Instance->SyncServerTime(now);
  other_->SetOpenServerTime(now - 3600);
  GuildBossTable boss;
  boss.limitLevel = kBossLevel;
  boss.openServerDay = 1;
  GuildBossConfig = std::make_shared<const GuildBossTable>(boss);
  GuildBossCfgNewTable teams;
  teams.TeamMaxNum = 5;
  GuildBossCfgNew = std::make_shared<const GuildBossCfgNewTable>(teams);
  guild_ = std::make_unique<GuildData>();
  team_ = std::make_unique<GuildTeamCtrl>();
}
// Tears down in reverse order, and clears the global tables so that they do not carry over into
// the next test.
GuildWindowHost::~GuildWindowHost() {
  team_.reset();
  guild_.reset();
  GuildBossCfgNew.reset();
  GuildBossConfig.reset();
}

GuildMemberInfo GuildWindowHost::Member(int64_t role_id, const char* name, int online, int prof, int level) {
  GuildMemberInfo m;
  m.role_id = role_id;
  m.name = name;
  m.is_online = online;
  m.prof = prof;
  m.level = level;
  return m;
}
