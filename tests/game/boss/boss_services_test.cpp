// The boss services other features read: leaving the world-boss area, the bounty state as last
// received, and whether the boss offer is open.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/boss_reward/boss_reward_ctrl.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/task_data.h"
#include "support/net_host.h"

namespace {

// Runs the boss, bounty reward and boss offer controllers against a connected message sink and
// checks the state their models keep. A test injects a server message, lets Step(0) handle it and
// reads the result through the models' Instance pointers, or fills the offer model directly to try
// one list after another. Requests going the other way are read back from the sink.
class BossServicesTest : public NetHost {
 protected:
  BossServicesTest() {
    ConnectSink();
    boss = std::make_unique<BossCtrl>();
    reward = std::make_unique<BossRewardCtrl>();
    offer = std::make_unique<BossOfferCtrl>();
  }
  // The controllers go in reverse order of creation. Config is global, so the opening tasks set by
  // one test would still count in the next if they were not cleared here.
  ~BossServicesTest() override {
    offer.reset();
    reward.reset();
    boss.reset();
    Config.BossBountyOpenTask = {};
  }
  // Boss ids follow the position from 1: Page({1, 0}, 2) holds boss 1 killed, boss 2 alive and
  // award flag 2.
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

// A new message replaces the list and does not add to it: two groups, then one, leave one.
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
  // Task 501 is the opening one. The cases without it still hold task 502, so having just some
  // task must not open the offer.
  Config.BossBountyOpenTask = {{501, true}};
  for (const Case& c : cases) {
    tasks.SetTaskList(c.holds_open_task ? std::vector<TaskVo>{TaskVo{501}} : std::vector<TaskVo>{TaskVo{502}});
    BossOfferData::Instance->SetBossRewardList(c.pages, 0);
    EXPECT_EQ(BossOfferData::Instance->IsOpen(), c.open) << c.name;
  }
}

// The walk passes a group when its bosses are dead and its flag is 2 or more, and stops at the
// first other group. The progress index is that group's place from 1, or one past the end: two
// claimed groups give 3, an empty list gives 1.
TEST_F(BossServicesTest, TheCurrentGroupWalkAndTheProgressIndex) {
  struct Case {
    const char* name;
    std::vector<MsgBossRewardPage> pages;
    size_t bosses;
    bool finished;
    int progress;
  } cases[] = {
      {"an empty list is finished", {}, 0, true, 1},
      {"a boss alive: that group's bosses", {Page({1, 1}, 2), Page({1, 0, 1}, 0)}, 3, false, 2},
      {"all killed, flag 0, stops like a claimable one", {Page({1, 1}, 0), Page({0}, 0)}, 0, false, 1},
      {"all killed and claimable", {Page({1}, 1), Page({0}, 0)}, 0, false, 1},
      {"every group claimed", {Page({1}, 2), Page({1, 1}, 5)}, 0, true, 3},
  };
  for (const Case& c : cases) {
    BossOfferData::Instance->SetBossRewardList(c.pages, 0);
    const auto [bosses, finished] = BossOfferData::Instance->GetCurrentGroup();
    EXPECT_EQ(bosses.size(), c.bosses) << c.name;
    EXPECT_EQ(finished, c.finished) << c.name;
    EXPECT_EQ(BossOfferData::Instance->GetProgressIndex(), c.progress) << c.name;
  }
}

TEST_F(BossServicesTest, TheOfferStoresThenFlushesThenTellsAndTheClaimNamesTheGroup) {
  BossOfferData& d = *BossOfferData::Instance;
  EXPECT_EQ(d.GetBossListLength(), 1) << "1 without a list";
  EXPECT_FALSE(d.GetFinishCount());
  std::vector<size_t> seen;
  // The handler records the list's size at the moment of the event, so the 3 below shows that the
  // store came first. It captures a local by reference and is therefore unbound before the test
  // ends.
  EventHandle h = GlobalEventSystem::Bind(OtherEventType::BOUNTY_BOSS_INFO_CHANGE,
                                                    [&] { seen.push_back(BossOfferData::Instance->GetBossRewardList().size()); });
  SCGetBossRewardResponse msg;
  msg.boss_reward_list = {Page({1, 0}, 0), Page({0}, 0), Page({0}, 0)};
  msg.finish_count = 1;
  sink().Inject(msg);
  Step(0);
  EXPECT_EQ(seen, (std::vector<size_t>{3})) << "fired once, after the store";
  EXPECT_EQ(d.GetBossListLength(), 3);
  EXPECT_EQ(d.GetFinishCount(), 1);
  EXPECT_EQ(BossRewardData::Instance->GetBossRewardList().size(), 3u) << "the reward model keeps it too";
  GlobalEventSystem::UnBind(h);
  BossOfferCtrl::SendGetBossRewardReq(2);
  ASSERT_EQ(sink().Sent<CSGetBossRewardAwardReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGetBossRewardAwardReq>()[0].boss_type, 2);
  d.StroeCurIndex(3);
  EXPECT_EQ(d.GetCurIndex(), 3);
}

}  // namespace
