/*
 * Serves a fixed dungeon table, built on first use; the lookup scans it and returns null for an
 * unknown id.
 */
#include "dungeon_list.h"

const std::vector<DevDungeon>& DevDungeons() {
  static const std::vector<DevDungeon> list = {
#include "dungeon_list.inc"
  };
  return list;
}

const DevDungeon* DevDungeonById(int id) {
  for (const DevDungeon& d : DevDungeons())
    if (d.id == id) return &d;
  return nullptr;
}
