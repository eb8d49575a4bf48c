#pragma once
// BossRewardData: the boss bounty as the server last sent it (SCGetBossRewardResponse): one
// record per bounty group, in group order, each with its bosses (killed 0 while alive) and its
// award flag, and the finish count. Empty until a response arrived. It counts the twelve group
// reminders (RemindName::BossReward) and the HUD's near list reads it to mark bounty bosses.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/boss_scene_tables.h"
#include "game/common/view_def.h"
#include "protocol/boss_msg.h"

// The treasure window and its bounty page.
namespace ViewName {
inline constexpr const char* OpenserviceTreasure = "OpenserviceTreasure";
}  // namespace ViewName
namespace TabIndex {
inline constexpr int boss_boss_reward = 1;
}  // namespace TabIndex

struct StdMonsterRow;

// One reminder per bounty group: the k-th name belongs to group k.
namespace RemindName {
inline constexpr std::array<const char*, 12> BossReward = {
    "BossReward1", "BossReward2", "BossReward3", "BossReward4",  "BossReward5",  "BossReward6",
    "BossReward7", "BossReward8", "BossReward9", "BossReward10", "BossReward11", "BossReward12"};
}  // namespace RemindName

class BossRewardData : public Singleton<BossRewardData> {
 public:
  BossRewardData() : Singleton(this, "[BossRewardData] Attemp to create a singleton twice !") {}

  const std::vector<MsgBossRewardPage>& GetBossRewardList() const { return boss_reward_list_; }
  void SetBossRewardList(std::vector<MsgBossRewardPage> list) { boss_reward_list_ = std::move(list); }
  // Stores a response: the group list and the finish count.
  void SetBossRewardInfo(const SCGetBossRewardResponse& msg) {
    boss_reward_list_ = msg.boss_reward_list;
    finish_count_ = msg.finish_count;
  }
  std::optional<int> GetFinishCount() const { return finish_count_; }
  // Whether the finish count reaches the bounty's groups (BossRewardConfig.bossList); false
  // before a response.
  bool IsBossRewardFinish() const;
  // A group reminder's count: 1 when its group has bosses and a claimable award (flag 1).
  int GetBossRewardRemind(const std::string& remind_name) const;
  // Recounts the reminders of the list's groups, in order; groups past the twelfth have none.
  void CheckBossRewardRemain() const;
  // The server's monster row (StdMonster); null for an id without one.
  static const StdMonsterRow* GetMosterCfg(int monster_id);

 private:
  std::vector<MsgBossRewardPage> boss_reward_list_;
  std::optional<int> finish_count_;
};
