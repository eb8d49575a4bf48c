// The boss services other features read: leaving the world-boss area, the bounty state as last
// received, and whether the boss offer is open.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/boss_reward/boss_reward_ctrl.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/models/task_data.h"
#include "support/net_host.h"

namespace {

class BossServicesTest : public NetHost {
 protected:
  BossServicesTest() {
    ConnectSink();
    boss = std::make_unique<BossCtrl>();
    reward = std::make_unique<BossRewardCtrl>();
    offer = std::make_unique<BossOfferCtrl>();
  }
  ~BossServicesTest() override {
    offer.reset();
    reward.reset();
    boss.reset();
    Config.BossBountyOpenTask = {};
  }
  static MsgBossRewardPage Page(std::vector<int> killed, int award_flag) {
    MsgBossRewardPage p;
    int id = 1;
    for (int k : killed) p.boss_states.push_back({id++, k});
    p.award_flag = award_flag;
    return p;
  }
  TaskData tasks;
  std::unique_ptr<BossCtrl> boss;
  std::unique_ptr<BossRewardCtrl> reward;
  std::unique_ptr<BossOfferCtrl> offer;
};

TEST_F(BossServicesTest, LeavingTheWorldBossArea) {
  boss->ReqWorldBossBack();
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
}

TEST_F(BossServicesTest, TheBountyListIsTheLastReceived) {
  EXPECT_TRUE(BossRewardData::Instance->GetBossRewardList().empty());
  SCGetBossRewardResponse first;
  first.boss_reward_list = {Page({1, 0}, 0), Page({0}, 2)};
  sink().Inject(first);
  Step(0);
  SCGetBossRewardResponse second;
  second.boss_reward_list = {Page({1, 1}, 1)};
  sink().Inject(second);
  Step(0);
  const auto& list = BossRewardData::Instance->GetBossRewardList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].award_flag, 1);
  ASSERT_EQ(list[0].boss_states.size(), 2u);
  EXPECT_EQ(list[0].boss_states[1].boss_id, 2);
}

TEST_F(BossServicesTest, TheOfferIsOpenWhileATaskOrTheBountyKeepsIt) {
  struct Case {
    const char* name;
    std::vector<MsgBossRewardPage> pages;
    bool holds_open_task;
    bool open;
  } cases[] = {
      {"nothing received", {}, false, false},
      {"an opening task", {}, true, true},
      {"a boss alive", {Page({1, 0}, 2)}, false, true},
      {"an award not taken", {Page({1, 1}, 1)}, false, true},
      {"an award not yet earned", {Page({1, 1}, 0)}, false, true},
      {"everything killed and taken", {Page({1, 1}, 2), Page({1}, 2)}, false, false},
  };
  Config.BossBountyOpenTask = {{501, true}};
  for (const Case& c : cases) {
    tasks.SetTaskList(c.holds_open_task ? std::vector<TaskVo>{TaskVo{501}} : std::vector<TaskVo>{TaskVo{502}});
    BossRewardData::Instance->SetBossRewardList(c.pages);
    EXPECT_EQ(BossOfferData::Instance->IsOpen(), c.open) << c.name;
  }
}

}  // namespace
