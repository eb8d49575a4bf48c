#include "game/cross_expedition/cross_expedition_data.h"

#include "config/tables/further_tables.h"
#include "game/boss/boss_data.h"

bool CrossExpeditionData::IsTotem(int boss_id) {
  auto cfg = BossData::GetMonsterCfg(boss_id);
  return cfg && cfg->type == kTotemMonsterType;
}
