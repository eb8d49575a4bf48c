// The dungeon services other features read: the creator battle's and the dungeon stories'
// requests, the camp battle's boss states and scene, and the return-to-city state.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/event_system.h"
#include "runtime/models/scene.h"
#include "support/net_host.h"
#include "support/scoped_table.h"

namespace {

// Checks the dungeon controller and its data with a message sink in place of a server. The sink is
// connected before FubenCtrl is created. Calls on the controller are read back with Sent, while
// server messages are put in with Inject and take effect after a Step. The data object then
// answers what other features ask.
class FubenServicesTest : public NetHost {
 protected:
  FubenServicesTest() {
    ConnectSink();
    fuben = std::make_unique<FubenCtrl>();
  }
  ~FubenServicesTest() override { fuben.reset(); }
  std::unique_ptr<FubenCtrl> fuben;
};

TEST_F(FubenServicesTest, RequestsCarryTheirValuesAndZeroForWhatIsNotGiven) {
  fuben->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_GET_REWARD, 3);
  fuben->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_INTERRUPT);
  const auto creator = sink().Sent<CSAncientCreatorBattleReq>();
  ASSERT_EQ(creator.size(), 2u);
  // The enum values go out as plain numbers, 2 for the reward and 4 for the interrupt. The second
  // call leaves out its parameter, which must arrive as 0.
  EXPECT_EQ(std::make_pair(creator[0].nType, creator[0].nParam1), std::make_pair(2, 3));
  EXPECT_EQ(std::make_pair(creator[1].nType, creator[1].nParam1), std::make_pair(4, 0));

  fuben->OnFubenStoryOperReq(5, 1);
  const auto story = sink().Sent<CSFubenStoryOperReq>();
  ASSERT_EQ(story.size(), 1u);
  EXPECT_EQ(story[0].storyType, 5);
  EXPECT_EQ(story[0].operType, 1);
  EXPECT_EQ(story[0].param, 0);
}

TEST_F(FubenServicesTest, CampBattleBossStatesAndScene) {
  int changes = 0;
  ScopedEvent on_change(GlobalEventSystem::Bind(OtherEventType::BOSSEVENT_CHANGE, [&] { ++changes; }));
  FubenData& data = *fuben->GetData();
  EXPECT_TRUE(data.GetBattleBossInfo().empty());
  // Boss 9101 is reported twice, so three messages must raise three change events but leave two
  // entries, with the later state replacing the earlier one.
  sink().Inject(SCBattleBossInfo{9101, 1, 400, 1000});
  sink().Inject(SCBattleBossInfo{9102, 1, 1000, 1000});
  sink().Inject(SCBattleBossInfo{9101, 0, 0, 1000});
  Step(0);
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(data.GetBattleBossInfo().size(), 2u);
  const BattleBossInfo& first = data.GetBattleBossInfo().at(9101);
  EXPECT_EQ(first.isLife, 0) << "the last message for a boss holds";
  EXPECT_EQ(first.curHp, 0);
  EXPECT_EQ(data.GetBattleBossInfo().at(9102).curHp, 1000);

  CrossExpeditionTable expedition;
  expedition.GenesisCfg.sceneId = 260;
  // The ids are deliberately not in ascending order, so the result below shows that the table's
  // order is kept.
  expedition.GenesisCfg.bossList = {{9102}, {9101}};
  ScopedTable camp(CrossExpeditionConfig, expedition);
  // No Scene object exists yet, and the query must still answer false with an empty list.
  EXPECT_EQ(data.GetIsInCrossBattleCamp(), std::make_pair(false, std::vector<int>{})) << "no scene";
  Scene scene;
  // Scene 1 is not the camp scene 260, so the answer stays the same as with no scene.
  scene.ChangeScene(1, 0, "a");
  EXPECT_EQ(data.GetIsInCrossBattleCamp(), std::make_pair(false, std::vector<int>{}));
  scene.ChangeScene(260, 0, "camp");
  EXPECT_EQ(data.GetIsInCrossBattleCamp(), std::make_pair(true, std::vector<int>{9102, 9101}));
}

TEST_F(FubenServicesTest, TheReturnToCityStateIsTheLastReceived) {
  FubenData& data = *fuben->GetData();
  EXPECT_EQ(data.GetHuiChengType(), 0);
  sink().Inject(SCCreatorBattleHuiChengType{1});
  Step(0);
  EXPECT_EQ(data.GetHuiChengType(), 1);
  // A value set locally replaces the received one, so the state can be put back to 0 without a
  // message.
  data.SetHuiChengType(0);
  EXPECT_EQ(data.GetHuiChengType(), 0);
}

}  // namespace
