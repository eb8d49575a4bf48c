// The main role's information and attributes reaching RoleData through RoleCtrl.
#include <gtest/gtest.h>

#include "game/role/role_ctrl.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "support/net_host.h"

namespace {

class RoleCtrlTest : public NetHost {
 protected:
  RoleCtrlTest() {
    ConnectSink();
    notify = RoleData::Instance->NotifyAttrChange([this](OBJ_ATTR k, int64_t v, int64_t) { changes.emplace_back(k, v); });
    other_notify =
        RoleData::Instance->NotifyOtherAttrChange([this](OTHER_OBJ_ATTR k, int64_t v, int64_t) { other_changes.emplace_back(k, v); });
  }
  void Inject(const auto& msg) {
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  static RoleAttrValue V(OBJ_ATTR k, int64_t v) { return {static_cast<int32_t>(k), v}; }

  GameVoManager vo;
  RoleCtrl ctrl;
  AttrNotifyHandle notify, other_notify;
  std::vector<std::pair<OBJ_ATTR, int64_t>> changes;
  std::vector<std::pair<OTHER_OBJ_ATTR, int64_t>> other_changes;
};

TEST_F(RoleCtrlTest, MainRoleInformationStoresLevelProfessionAndSexBeforeItIsAnnounced) {
  int64_t level_seen = -1;
  ScopedEvent on_info(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] {
    level_seen = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  }));
  SCMainRoleInfo info;
  info.role_id = info.obj_id = 7;
  info.name = "甲";
  info.scene_id = 1;
  info.level = 12;
  info.prof = 2;
  info.sex = 1;
  Inject(info);
  EXPECT_EQ(level_seen, 12);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF), 2);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX), 1);
  EXPECT_EQ(vo.GetUserVo().scene_id, 1);
}

TEST_F(RoleCtrlTest, AttributeMessageAppliesKnownKeysOnceEachAndLogsTheRest) {
  SCMainRoleAttr msg;
  msg.attrs = {V(OBJ_ATTR::ACTOR_COIN, 100), {9999, 5}, V(OBJ_ATTR::ACTOR_GOLD, 3), V(OBJ_ATTR::ACTOR_COIN, 150), {-1, 2}};
  msg.other_attrs = {{static_cast<int32_t>(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG), 1}, {500, 1}};
  Inject(msg);
  // A key listed twice changes once, to its last value.
  EXPECT_EQ(changes, (std::vector<std::pair<OBJ_ATTR, int64_t>>{{OBJ_ATTR::ACTOR_GOLD, 3}, {OBJ_ATTR::ACTOR_COIN, 150}}));
  EXPECT_EQ(other_changes, (std::vector<std::pair<OTHER_OBJ_ATTR, int64_t>>{{OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, 1}}));
  EXPECT_TRUE(LogHas("unknown key 9999"));
  EXPECT_TRUE(LogHas("unknown key -1"));
  EXPECT_TRUE(LogHas("unknown key 500"));
  // The same values again change nothing; keys left out keep their values.
  changes.clear();
  SCMainRoleAttr again;
  again.attrs = {V(OBJ_ATTR::ACTOR_COIN, 150)};
  Inject(again);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD), 3);
}

}  // namespace
