/*
 * Builds the boss table once, on first use, and hands out the whole list by reference or one
 * kind's entries as copies.
 */
#include "boss_list.h"

const std::vector<DevBoss>& DevBosses() {
  static const std::vector<DevBoss> list = {
#include "boss_list.inc"
  };
  return list;
}

std::vector<DevBoss> DevBossesOfKind(std::string_view kind) {
  std::vector<DevBoss> out;
  for (const DevBoss& b : DevBosses())
    if (kind == b.kind) out.push_back(b);
  return out;
}
