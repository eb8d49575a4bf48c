#pragma once
// The devserver's dungeon list: per dungeon id its scene, name, seconds of play, FubenType and
// the kills that pass it, and the main id a material layer's entries count under. The generator writes it (dungeon_list.inc) from the client's dungeon
// rows, so the two never disagree.
#include <vector>

struct DevDungeon {
  int id, scene;
  const char* name;
  int seconds, type, kills;
  int main;  // a material layer's material dungeon; the id itself for every other
};

const std::vector<DevDungeon>& DevDungeons();
// The dungeon of an id, or null.
const DevDungeon* DevDungeonById(int id);
