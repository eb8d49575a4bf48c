#pragma once
// GuildData: the guild model, held as `data` of the single GuildCtrl. So far what the dungeon
// layer asks of it: whether a dungeon is the guild activity boss's.
class GuildData {
 public:
  // fubenId of GuildBossConfig.
  bool IsActivityBossFubenId(int fuben_id) const;
};
