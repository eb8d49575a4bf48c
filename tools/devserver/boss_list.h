#pragma once
// The devserver's boss list: per boss of the client's boss tables its kind (wild, personal,
// wing, world, shanhai, shenshou, treasure, qunxiong, xianyu, cross, history, zhuansheng), its
// position in the kind's list, the monster (0 for a wild area), its scene (0: the dungeon's) and
// its dungeon (0: none). The generator writes it (boss_list.inc) from the same rows as the
// client's tables, so the two never disagree.
#include <string_view>
#include <vector>

struct DevBoss {
  const char* kind;
  int position, monster, scene, dungeon;
};

const std::vector<DevBoss>& DevBosses();
// The bosses of a kind, in list order.
std::vector<DevBoss> DevBossesOfKind(std::string_view kind);
