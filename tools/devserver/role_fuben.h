#pragma once
// A role's dungeons as the devserver keeps them: the entries left of each listed dungeon with
// daily entries, the dungeon the role is in and where it came from. No game rules: every entry
// with entries left is granted, and the start messages are built from the dungeon list.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dungeon_list.h"
#include "scene_tables.h"

class RoleFuben {
 public:
  static constexpr int kDailyEntries = 2;
  // Dungeons of these kinds have daily entries (material and above; main-line ones have none).
  static bool HasDailyEntries(const DevDungeon& d) { return d.type >= 2; }

  // SCFuBenEnterInfo: one record per dungeon with daily entries.
  std::string EnterInfoFrame() const;
  // The dungeon entered, with one entry taken; null (and a log line) for an unknown id or one
  // without entries left.
  const DevDungeon* Enter(int fuben_id, const DevPlace& from);
  // SCFuBenEnterTimers, SCEnterFubenInit and, for a material dungeon, SCIntoMaterialFBDataInfo;
  // they follow the main role's information with the dungeon's scene.
  std::vector<std::string> EntryFrames(const DevDungeon& d) const;
  std::vector<std::string> StartFrames(const DevDungeon& d) const;
  // Leaves the dungeon: SCFuBenExit, and where the role goes back to (its place before the
  // dungeon; none when it was in none).
  std::string ExitFrame() const;
  // The tower-defence start: the entry information of the current dungeon again, its time left
  // the tower-defence row's finishTime (900 s in the shipped table); none outside a dungeon.
  std::optional<std::string> TafangStartFrame() const;
  static constexpr int kTafangFinishSeconds = 900;
  std::optional<DevPlace> Leave();
  int fb_id() const { return fb_id_; }

 private:
  int RestOf(int fuben_id) const;
  std::map<int, int> used_;  // dungeon id -> entries taken
  int fb_id_ = 0;
  std::optional<DevPlace> came_from_;
};
