#pragma once
// BossOfferData: the boss offer's model, the bounty groups as the server last sent them
// (SCGetBossRewardResponse): one record per group in group order, each with its bosses (killed 0
// while alive) and its award flag (0 not complete, 1 claimable, anything else claimed), and the
// finish count. Before the first message the list is empty and the bounty counts as finished.
// It answers the function-opening gate for the offer window while it exists.
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/boss_msg.h"

struct StdMonsterRow;

class BossOfferData : public Singleton<BossOfferData> {
 public:
  BossOfferData() : Singleton(this, "[BossOfferData] Attemp to create a singleton twice !") {}

  void SetBossRewardList(std::vector<MsgBossRewardPage> list, int finish_count);
  const std::vector<MsgBossRewardPage>& GetBossRewardList() const { return boss_reward_list_; }
  std::optional<int> GetFinishCount() const { return finish_count_; }
  // The number of groups; 1 without a list.
  int GetBossListLength() const;
  // The finish count reaches the number of configured groups.
  bool IsBossRewardFinish() const;
  // The page the offer window shows (its group number).
  void StroeCurIndex(int page) { cur_index_ = page; }
  int GetCurIndex() const { return cur_index_; }
  // The monster's StdMonster row, or null (the boss model's lookup).
  static const StdMonsterRow* GetMosterCfg(int monster_id);

  // The current group: the first group with a boss alive (its bosses, not finished); the first
  // group all killed but unclaimed (no bosses, not finished); else no bosses and finished.
  std::pair<std::vector<MsgBossRewardState>, bool> GetCurrentGroup() const;
  // 1 plus the number of claimed groups.
  int GetProgressIndex() const;
  // A task of Config.BossBountyOpenTask is held, or the current group is not finished.
  bool IsOpen() const;

 private:
  std::vector<MsgBossRewardPage> boss_reward_list_;
  std::optional<int> finish_count_;
  int cur_index_ = 1;
  FunOpenCheck fun_open_check_{ViewName::BossOffer, [this] { return IsOpen(); }};
};
