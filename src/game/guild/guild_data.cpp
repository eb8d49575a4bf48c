#include "game/guild/guild_data.h"

#include "config/server/fuben_cfg_tables.h"

bool GuildData::IsActivityBossFubenId(int fuben_id) const {
  return GuildBossConfig && GuildBossConfig->fubenId == fuben_id;
}
