#pragma once
// BossBountyData: the bounty guide panel's model. It reads the boss offer's groups (the current
// group's bosses and whether the bounty is finished, the progress index) and the map's boss
// positions of the current scene; it keeps only the panel's no-hint flag, for this run. The
// boss controller's find-boss walk asks it where a boss stands too.
#include <optional>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/singleton.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"

class BossBountyData : public Singleton<BossBountyData> {
 public:
  BossBountyData();
  // One of the map's boss entries with that boss id, each with the same chance; nothing when
  // the map reports none (or there is no map model).
  std::optional<MapBossEntry> GetBossPosition(int boss_id);
  // (the current group's bosses, finished): the boss offer's current group walk; no bosses and
  // finished without the offer's model.
  std::pair<std::vector<MsgBossRewardState>, bool> GetBossList() const;
  // 1 plus the number of claimed groups.
  int GetCurBossRewardPorogress() const;
  // The HUD tracker holds a side task whose target is the boss bounty (false without its list).
  bool IsBranchLineHasBossOffer() const;
  // The no-hint flag: while set nothing opens the panel by itself.
  void SetState(bool flag) { no_hint_ = flag; }
  bool GetState() const { return no_hint_; }
  // The source of the pick; tests seed it.
  RandomSource random;

 private:
  bool no_hint_ = false;
};
