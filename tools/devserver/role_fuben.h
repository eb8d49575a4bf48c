#pragma once
// A role's dungeons as the devserver keeps them: the entries left of each listed dungeon with
// daily entries, the dungeon the role is in and where it came from, and the kills scripted in a
// material or personal-boss dungeon. No game rules: every entry with entries left is granted, the
// start messages are built from the dungeon list, a fast completion takes an entry and a claim
// ends the dungeon. The challenge dungeon runs its levels on the kills (a level's result and the
// next level's start at its kill count, the run's result at the last); the practice dungeon's
// side panel counts the waves bought.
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

  // CSFastCompleteFuBenReq: operator 1 takes an entry of the dungeon's main id and answers
  // SCFastCompleteFuBenRet {main id, entries left, the completed id}; operator 2 (taking the
  // completion's reward, once or doubled) answers {main id, entries left, 0}. Nothing (and a log
  // line) for an unknown id or a completion without entries left.
  std::optional<std::string> FastComplete(int fuben_id, int operator_type);
  // The VIP boss dungeon's side-panel record: its opening on entry and its closing on the exit
  // button.
  static constexpr int kVipBossFuben = 88;
  static constexpr int kVipBossViewType = 21;
  std::string VipPanelFrame(bool open, int remain) const;
  // The camp war's side-panel record, sent when the role arrives in the camp-war scene: open,
  // with the change-camp countdown of 90 s in otherParam[1] and no boss time; closed on its
  // button.
  static constexpr int kCampWarScene = 173;
  static constexpr int kCampWarViewType = 4;
  static constexpr int kCampWarSeconds = 90;
  static std::string CampWarFrame(bool open);
  // The secret-treasure dungeon (the one its treasure map row names): the state sent at the
  // start (the panel open, library 1, nothing opened, 300 s) and, on the leave request, the
  // panel's closing.
  static constexpr int kTreasureFuben = 4;
  static constexpr int kTreasureMap = 4001;
  static constexpr int kTreasureSeconds = 300;
  static std::string TreasureFrame(bool open);
  // The tower-defence run after its start: every kTafangTickSeconds before its finish time its
  // experience rises by kTafangExpStep (SCEnterFubenInit with cumulative_exp and the time left);
  // kTafangEndDelay seconds after its finish time the role leaves. None outside the
  // tower-defence dungeon or once the finish time is reached.
  static constexpr double kTafangTickSeconds = 5;
  static constexpr int kTafangExpStep = 10000;
  static constexpr int kTafangEndDelay = 3;
  bool InTafang() const;
  // The next tick's update; empty once the run has reached its finish time.
  std::optional<std::string> TafangTick();
  int tafang_elapsed() const { return tafang_elapsed_; }
  // Scripted kills: a material, personal-boss or challenge dungeon counts one kill every
  // kKillSeconds up to its kill target (or when a test asks). The next kill's frames: in a
  // material or personal-boss dungeon SCFuBenKillMonsterInfo, SCKillMonsterNum and
  // SCFubenMonsterNum; in the challenge dungeon SCFubenMonsterNum and, at the level's kill count,
  // SCStrengthFbResult {2} with the next level's SCEnterFubenInit (and a count of 0), or at the
  // last level SCStrengthFbResult {3}. None once the target is reached or outside such a dungeon.
  static constexpr double kKillSeconds = 2;
  bool HasScriptedKills() const;
  std::vector<std::string> NextKillFrames();
  // A personal-boss dungeon whose last scripted kill has been made: its id, else 0.
  int PersonalBossCleared() const;

  // CSBraveMakingBreakthroughReq: op 3 leaves the challenge dungeon.
  static constexpr int kBraveLeaveOp = 3;
  // CSBuyExepFuBenReq in the practice dungeon: type 2 buys package `index` (from 1), a
  // flushView record with params[4] raised by its waves; type 1 a flushView record with
  // otherParam[1] 0. None outside the practice dungeon or for another type or an unknown package.
  std::optional<std::string> PracticeBuy(int type, int index);

 private:
  int RestOf(int fuben_id) const;
  std::map<int, int> used_;  // dungeon id -> entries taken
  int fb_id_ = 0;
  int kills_ = 0;
  std::optional<DevPlace> came_from_;
  // The challenge dungeon's level (from 1), the award items of the levels passed and the run's end.
  int level_ = 1;
  int left_award_ = 0;
  bool run_over_ = false;
  // The practice dungeon's waves refreshed so far (params[4] of its record).
  int waves_ = 0;
  // Seconds of the tower-defence run since its start, and its experience.
  int tafang_elapsed_ = 0;
  int64_t tafang_exp_ = 0;
  std::string PracticeFrame(int open_state, int start_flag) const;
};
