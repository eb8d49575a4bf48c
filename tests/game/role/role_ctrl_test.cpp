// The main role's information and attributes reaching RoleData through RoleCtrl.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "game/role/role_ctrl.h"
#include "platform/host/game_map.h"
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

// Attribute values from a hostile server: a count, amount or level outside its range is refused
// and the value held kept; a current value over its maximum is cut to it; each with a line.
TEST_F(RoleCtrlTest, AttributesOutsideTheirRangeAreRefusedAndTheHeldValuesKept) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  SCMainRoleAttr start;
  start.attrs = {V(OBJ_ATTR::CREATURE_LEVEL, 30), V(OBJ_ATTR::CREATURE_HP, 500), V(OBJ_ATTR::CREATURE_MAX_HP, 800),
                 V(OBJ_ATTR::ACTOR_EXP_L, 7), V(OBJ_ATTR::ACTOR_EXP_H, 1), V(OBJ_ATTR::ACTOR_BATTLE_POWER, 12345),
                 V(OBJ_ATTR::ACTOR_GOLD, 99), V(OBJ_ATTR::ACTOR_COIN, 4'000'000'000'000)};
  Inject(start);
  struct Case {
    const char* what;
    std::vector<RoleAttrValue> attrs;
    OBJ_ATTR key;
    int64_t kept;
  } cases[] = {
      {"level -1", {V(OBJ_ATTR::CREATURE_LEVEL, -1)}, OBJ_ATTR::CREATURE_LEVEL, 30},
      {"level past any table", {V(OBJ_ATTR::CREATURE_LEVEL, kMax)}, OBJ_ATTR::CREATURE_LEVEL, 30},
      {"negative HP with a maximum of 0", {V(OBJ_ATTR::CREATURE_HP, -50), V(OBJ_ATTR::CREATURE_MAX_HP, 0)},
       OBJ_ATTR::CREATURE_HP, 500},
      {"a negative maximum HP", {V(OBJ_ATTR::CREATURE_MAX_HP, -1)}, OBJ_ATTR::CREATURE_MAX_HP, 0},
      {"experience halves past 32 bits", {V(OBJ_ATTR::ACTOR_EXP_L, kMax), V(OBJ_ATTR::ACTOR_EXP_H, kMin)},
       OBJ_ATTR::ACTOR_EXP_L, 7},
      {"power of INT64_MAX", {V(OBJ_ATTR::ACTOR_BATTLE_POWER, kMax)}, OBJ_ATTR::ACTOR_BATTLE_POWER, 12345},
      {"money of INT64_MIN", {V(OBJ_ATTR::ACTOR_GOLD, kMin)}, OBJ_ATTR::ACTOR_GOLD, 99},
      {"money of INT64_MAX", {V(OBJ_ATTR::ACTOR_COIN, kMax)}, OBJ_ATTR::ACTOR_COIN, 4'000'000'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    SCMainRoleAttr msg;
    msg.attrs = c.attrs;
    Inject(msg);
    EXPECT_EQ(RoleData::Instance->GetAttr(c.key), c.kept);
    EXPECT_TRUE(LogHas("SCMainRoleAttr.attrs: attribute " + std::to_string(static_cast<int>(c.key)) + " value"));
  }
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_EXP_H), 1);

  // HP far over its maximum is cut to the maximum, whichever of the two came first.
  ClearLog();
  SCMainRoleAttr over;
  over.attrs = {V(OBJ_ATTR::CREATURE_HP, 1'000'000'000), V(OBJ_ATTR::CREATURE_MAX_HP, 900)};
  Inject(over);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_HP), 900);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_MAX_HP), 900);
  EXPECT_TRUE(LogHas("over its maximum 900, cut to it"));

  // Large values that are legal are taken as they come.
  ClearLog();
  SCMainRoleAttr large;
  large.attrs = {V(OBJ_ATTR::ACTOR_GOLD, int64_t{1} << 53), V(OBJ_ATTR::ACTOR_EXP_L, 0xFFFFFFFF),
                 V(OBJ_ATTR::CREATURE_LEVEL, 9999)};
  Inject(large);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD), int64_t{1} << 53);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_EXP_L), 0xFFFFFFFF);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 9999);
  EXPECT_FALSE(LogHas("outside ["));
}

// The main role's information: a level out of range keeps the level held, a tile past any map
// is brought inside the largest map's bounds, and a name that is not UTF-8 is made valid.
TEST_F(RoleCtrlTest, MainRoleInformationFromAHostileServerIsCheckedBeforeItIsAnnounced) {
  std::pair<int, int> tile_seen{-1, -1};
  ScopedEvent on_info(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] {
    tile_seen = {vo.GetMainRoleVo().pos_x, vo.GetMainRoleVo().pos_y};
  }));
  SCMainRoleInfo info;
  info.role_id = info.obj_id = 7;
  info.name = "甲";
  info.scene_id = 1;
  info.level = 12;
  info.pos_x = 30;
  info.pos_y = 40;
  Inject(info);
  EXPECT_EQ(tile_seen, std::make_pair(30, 40));
  info.level = -1;
  info.pos_x = std::numeric_limits<int32_t>::max();
  info.pos_y = std::numeric_limits<int32_t>::min();
  info.name = "甲\xFF";
  ClearLog();
  Inject(info);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 12);
  EXPECT_TRUE(LogHas("SCMainRoleInfo.level: attribute 1 value -1"));
  EXPECT_EQ(tile_seen, std::make_pair(static_cast<int>(GameMap::kMaxTiles - 1), 0));
  EXPECT_TRUE(LogHas("SCMainRoleInfo pos_x, pos_y: tile (2147483647,-2147483648) outside any map"));
  EXPECT_EQ(vo.GetMainRoleVo().name, "甲\xEF\xBF\xBD");
  EXPECT_TRUE(LogHas("SCMainRoleInfo.name holds 1 invalid UTF-8"));
}

}  // namespace
