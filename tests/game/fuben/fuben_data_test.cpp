// The dungeon model over small tables: the current dungeon and its time left, the entry counts,
// the material layers and the material list, the trial dungeons and the opening tests, the side
// panel's record and the team record.
#include "fuben_rows.h"

#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "game/fuben/fuben_data.h"
#include "game/scene/scene_logic.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "support/test_host.h"

namespace {

constexpr double kDay = 24 * 3600;
constexpr double kServerNow = 1700000000;

// Dungeons: 1 a plain one, 5 a material dungeon (main id) with layers 5, 6, 7 at levels 10, 30,
// 50, 8 a material dungeon from open day 4, 9 a material dungeon that is no main id, 71 the
// mount-equipment and 72 the guard dungeon, 88 the VIP boss dungeon.
const char* kFuBen = R"({
  "1": {"sceneID": 4, "fbType": 0, "fbTime": 600},
  "5": {"sceneID": 44, "fbType": 2, "minLevel": 10},
  "6": {"sceneID": 45, "fbType": 2, "minLevel": 30},
  "7": {"sceneID": 46, "fbType": 2, "minLevel": 50},
  "8": {"sceneID": 47, "fbType": 2, "minLevel": 1, "openServer": 4},
  "9": {"sceneID": 48, "fbType": 2},
  "71": {"sceneID": 20, "minLevel": 40, "enterCfg": {"freeTimes": 3}},
  "72": {"sceneID": 21, "minLevel": 45, "circle": 2, "openServer": 3},
  "88": {"sceneID": 23, "fbTime": 300}
})";

class FubenDataTest : public TestHost {
 protected:
  FubenDataTest() {
    FuBen = std::make_shared<const FuBenTable>(fuben_stage::FubenRows(kFuBen));
    MaterialFbIdCfg = std::make_shared<const std::vector<MaterialFbIdRow>>(
        std::vector<MaterialFbIdRow>{{5, {5, 6, 7}}, {8, {8}}});
    FubenAwardCfg = std::make_shared<const std::vector<FubenTaskRow>>(std::vector<FubenTaskRow>{{5, {}, 30, {}}});
    RideEquipFbConfig = std::make_shared<const RideEquipFbTable>(RideEquipFbTable{71});
    GuardFubenCfg = std::make_shared<const GuardFubenTable>(GuardFubenTable{72, 2, {}});
    TimeService::Instance->SyncServerTime(kServerNow);
    other.SetOpenServerTime(kServerNow - 4 * kDay);  // day 5
    SetLevel(60);
  }
  ~FubenDataTest() override {
    FuBen.reset();
    MaterialFbIdCfg.reset();
    FubenAwardCfg.reset();
    RideEquipFbConfig.reset();
    GuardFubenCfg.reset();
    TeamFubenConfig.reset();
    Config.FuBenShield = {};
  }
  void SetLevel(int level) { role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  static MsgFubenEnterRecord Rec(int id, int type, int rest, int total = 2) { return {id, type, rest, total}; }
  static std::vector<int> Ids(const std::vector<MsgFubenEnterRecord>& list) {
    std::vector<int> ids;
    for (const auto& r : list) ids.push_back(r.fuben_id);
    return ids;
  }

  RoleData role;
  OtherData other;
  Scene scene;
  FubenData data;
};

TEST_F(FubenDataTest, BeforeAnyDungeonAndASecondModel) {
  EXPECT_FALSE(data.IsInFuben());
  EXPECT_EQ(data.GetFubenType(), -1);
  EXPECT_LT(data.GetFubenLeftTime(), 0);
  EXPECT_EQ(data.GetFubenCfg(), nullptr);
  EXPECT_THROW(FubenData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[FubenData]:Attempt to create singleton twice!"));
  EXPECT_EQ(FubenData::Instance, &data);
}

TEST_F(FubenDataTest, EnteringMergesTheExtraKeysAndTakesTypeAndRow) {
  scene.ChangeScene(44, 5, "材料");
  SCEnterFubenInit first;
  first.fuben_id = 5;
  first.fuben_name = "材料副本";
  first.fuben_left_time = 100;
  first.fuben_info = {{"Level", LooseValue(int64_t{2})}, {"left_award_num", LooseValue("3")}};
  data.SetFubenInfo(first);
  EXPECT_TRUE(data.IsInFuben());
  EXPECT_EQ(data.GetFubenType(), FubenType::Material);
  ASSERT_NE(data.GetFubenCfg(), nullptr);
  EXPECT_EQ(data.GetFubenCfg()->Number, 30);
  EXPECT_DOUBLE_EQ(data.GetFubenLeftTime(), 100);

  // A plain dungeon without a row of its type: the type follows the scene, the row stays.
  scene.ChangeScene(4, 1, "平原");
  SCEnterFubenInit second;
  second.fuben_id = 1;
  second.fuben_left_time = 5;
  second.fuben_info = {{"Level", LooseValue(int64_t{7})}, {"tip", LooseValue("第二关")}};
  data.SetFubenInfo(second);
  EXPECT_EQ(data.GetFubenType(), 0);
  EXPECT_FALSE(data.IsInFuben());
  ASSERT_NE(data.GetFubenCfg(), nullptr);
  EXPECT_EQ(data.GetFubenCfg()->fubenId, 5);
  EXPECT_EQ(data.fuben_other_info.at("Level").AsInt(), 7);
  EXPECT_EQ(data.fuben_other_info.at("left_award_num").AsInt(), 3);
  EXPECT_EQ(data.fuben_other_info.at("tip").AsText(), "第二关");
  data.SetKillMonsterNum(9);
  EXPECT_EQ(data.fuben_other_info.at("kill_monster_num").AsInt(), 9);

  Advance(7);  // the server clock runs on with the frame clock
  EXPECT_NEAR(data.GetFubenLeftTime(), -2, 1e-6);
  data.InitFubenInfo();
  EXPECT_TRUE(data.fuben_other_info.empty());
  EXPECT_EQ(data.GetFubenCfg(), nullptr);
  // Outside dungeons the scene logic reports no type.
  scene.ChangeScene(4, 0, "平原");
  EXPECT_EQ(GetSceneLogic().GetFubenType(), 0);
  scene.ChangeScene(44, 5, "材料");
  EXPECT_EQ(GetSceneLogic().GetFubenType(), FubenType::Material);
  scene.ChangeScene(44, 999, "材料");  // a dungeon without a row
  EXPECT_EQ(GetSceneLogic().GetFubenType(), 0);
}

TEST_F(FubenDataTest, EntryCounts) {
  data.SetFubenEnterInfo({Rec(5, 2, 2), Rec(6, 2, 1), Rec(5, 2, 2)});
  data.ChanegFubenrestTimesById(5);
  EXPECT_EQ(data.GetFubenEnterInfo()[0].rest_enter_times, 0);
  EXPECT_EQ(data.GetFubenEnterInfo()[2].rest_enter_times, 0);
  EXPECT_EQ(data.GetFubenEnterInfo()[1].rest_enter_times, 1);
  data.ChanegFubenrestTimesById(6, 4);
  EXPECT_EQ(data.GetFbSurplusCountById(6), std::make_pair(4, 2));
  EXPECT_EQ(data.GetFbSurplusCountById(99), std::make_pair(0, 0));
}

TEST_F(FubenDataTest, MaterialLayersByRoleLevel) {
  struct Case {
    int level;
    MaterialLayerAndId want;
    std::pair<int, int> next;
  } cases[] = {
      {5, {1, 5, false, 10}, {1, 10}},   // below every layer: the main id itself, the lowest level
      {10, {1, 5, false, 10}, {2, 30}},
      {35, {2, 6, false, 30}, {3, 50}},  // between layers
      {50, {3, 7, true, 50}, {1, 1}},    // at the top
      {99, {3, 7, true, 50}, {1, 1}},    // above every layer
  };
  for (const Case& c : cases) {
    SetLevel(c.level);
    const MaterialLayerAndId got = data.GetMaterialFbLayerAndId(5);
    EXPECT_EQ(std::tie(got.layer, got.id, got.isMaxLayer, got.level),
              std::tie(c.want.layer, c.want.id, c.want.isMaxLayer, c.want.level))
        << c.level;
    EXPECT_EQ(data.GetMaterialFbNextLayer(5), c.next) << c.level;
  }
  const MaterialLayerAndId none = data.GetMaterialFbLayerAndId(6);  // a layer, no main id
  EXPECT_EQ(std::tie(none.layer, none.id, none.isMaxLayer, none.level), std::make_tuple(1, 6, false, 1));
  EXPECT_EQ(data.GetMaterialFbNextLayer(6), std::make_pair(1, 1));
}

TEST_F(FubenDataTest, MaterialListDropsByTypeShieldMainIdAndOpenDay) {
  data.SetFubenEnterInfo({Rec(1, 0, 1), Rec(5, 2, 2), Rec(9, 2, 3), Rec(8, 2, 1), Rec(5, 2, 4)});
  EXPECT_EQ(Ids(data.GetMaterialFbList()), (std::vector<int>{5, 8, 5}));  // 1 no material, 9 no main id
  EXPECT_EQ(data.GetMaterialFbTotalSurplusCount(), 7);
  other.SetOpenServerTime(kServerNow - 2 * kDay);  // day 3: dungeon 8 opens on day 4
  EXPECT_EQ(Ids(data.GetMaterialFbList()), (std::vector<int>{5, 5}));
  Config.FuBenShield = {{2, true}};  // the second record of the enter list is shielded
  EXPECT_EQ(Ids(data.GetMaterialFbList()), (std::vector<int>{5}));
  // The total skips the shielded positions of the list it sums.
  other.SetOpenServerTime(kServerNow - 4 * kDay);
  data.SetFubenEnterInfo({Rec(5, 2, 2), Rec(8, 2, 1), Rec(5, 2, 4)});
  EXPECT_EQ(Ids(data.GetMaterialFbList()), (std::vector<int>{5, 5}));
  EXPECT_EQ(data.GetMaterialFbTotalSurplusCount(), 2);
}

TEST_F(FubenDataTest, TrialDungeonsAndOpeningTests) {
  data.ride_enter_time = 2;
  role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  auto rows = data.GetTrialFbViewFbList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fuben_id, 71);
  EXPECT_EQ(rows[0].total_enter_times, 3);
  EXPECT_EQ(rows[1].fuben_id, 72);
  EXPECT_EQ(rows[1].total_buy_times, 2);
  EXPECT_EQ(data.getLeftTimeById(71), 2);
  EXPECT_EQ(data.getLeftTimeById(72), 0);  // no guard counts yet
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(false, true));
  data.SetGuardFuBenInfo(SCGuardFuBenInfo{0, 1});
  EXPECT_EQ(data.getLeftTimeById(72), 1);  // entries + purchases
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(true, true));
  data.SetGuardFuBenInfo(SCGuardFuBenInfo{0, 0});
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(false, true));

  SetLevel(42);  // the guard dungeon needs 45
  rows = data.GetTrialFbViewFbList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fuben_id, 71);
  SetLevel(60);
  other.SetOpenServerTime(kServerNow - 1 * kDay);  // day 2: the guard dungeon opens on day 3
  rows = data.GetTrialFbViewFbList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fuben_id, 71);

  // Level, circle and open day fail in that order, each leaving both flags false.
  data.SetGuardFuBenInfo(SCGuardFuBenInfo{1, 1});
  other.SetOpenServerTime(kServerNow - 4 * kDay);
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(true, true));
  role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(false, false));
  role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  other.SetOpenServerTime(kServerNow - 1 * kDay);
  EXPECT_EQ(data.IsOpenOneFubenById(72), std::make_pair(false, false));
  SetLevel(30);
  EXPECT_EQ(data.IsOpenOneFubenById(71), std::make_pair(false, false));

  // The trial test stops at the first open id; reached once any tested id is.
  SetLevel(60);
  other.SetOpenServerTime(kServerNow - 4 * kDay);
  EXPECT_EQ(data.IsOpenLiLianFuben(), std::make_pair(true, true));
  data.ride_enter_time = 0;
  data.SetGuardFuBenInfo(SCGuardFuBenInfo{0, 0});
  EXPECT_EQ(data.IsOpenLiLianFuben(), std::make_pair(false, true));
  SetLevel(20);
  EXPECT_EQ(data.IsOpenLiLianFuben(), std::make_pair(false, false));
}

TEST_F(FubenDataTest, VipBossPerfectTime) {
  VipFreeCtrl vip;
  vip.vip_free_data->SetPrefectTime(120);
  EXPECT_EQ(data.GetVipBossPrefectTime(88), 180);
  EXPECT_EQ(data.GetVipBossPrefectTime(999), -120);
}

TEST_F(FubenDataTest, SidePanelRecordIsOneSharedObject) {
  const auto first = data.GetCommonLeftViewData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->viewType, 0);
  EXPECT_FALSE(first->scTime.has_value());
  EXPECT_TRUE(first->params.empty());
  EXPECT_EQ(data.GetCommonLeftViewData(), first);  // the same object again
  first->remainTime = 30;                          // a writer's change is what every reader sees
  EXPECT_EQ(data.GetCommonLeftViewData()->remainTime, 30);

  MsgCommonLeftViewInfo info;
  info.viewType = ViewType::VipFreeBoss;
  info.params = {LooseValue(int64_t{-4}), LooseValue("名")};
  data.SetCommonLeftViewData(CommonLeftViewData::FromMessage(info, 77));
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, 21);
  EXPECT_EQ(data.GetCommonLeftViewData()->scTime, 77);
  EXPECT_EQ(ParamInt(data.GetCommonLeftViewData()->params, 1), -4);
  data.SetCommonLeftViewData(nullptr);
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, 0);
}

TEST_F(FubenDataTest, TeamRecordAndTeamRows) {
  role.SetAttr(OBJ_ATTR::ENTITY_ID, 4242);
  EXPECT_FALSE(data.IsTeamFubenTeamCaptain());
  data.SetMyTeamFubenList(MsgTeamFubenRecord{7, 1001, {}});
  EXPECT_FALSE(data.IsTeamFubenTeamCaptain());
  data.SetMyTeamFubenList(MsgTeamFubenRecord{7, 4242, {}});
  EXPECT_TRUE(data.IsTeamFubenTeamCaptain());

  EXPECT_EQ(FubenData::GetTeamFubenMultDrawNeedYB(61), 0);  // no table
  auto team = [](int show_select) {
    TeamFubenTable t;
    t.FubenList = {{61, 1, 1, {{1, {}}, {2, {{10, 0, 40, {}}}}}},
                   {62, 1, 2, {{1, {}}, {2, {{10, 0, 80, {}}}}}},
                   {63, 2, 1, {{1, {}}}}};  // no gold claim
    t.PrepareHall = {{10021, 1, show_select}, {10022, 2, 0}, {10021, 2, 0}};
    return std::make_shared<const TeamFubenTable>(std::move(t));
  };
  TeamFubenConfig = team(1);
  EXPECT_EQ(FubenData::GetTeamFubenMultDrawNeedYB(62), 80);
  EXPECT_EQ(FubenData::GetTeamFubenMultDrawNeedYB(99), 40);  // the first row
  EXPECT_EQ(FubenData::GetTeamFubenMultDrawNeedYB(), 40);
  EXPECT_EQ(FubenData::GetTeamFubenMultDrawNeedYB(63), 0);
  // NPC 10021's hall is its last row's (2); level choice is on, so the level must match.
  ASSERT_NE(FubenData::GetTeamFubenCfgByNpcId(10021, 1), nullptr);
  EXPECT_EQ(FubenData::GetTeamFubenCfgByNpcId(10021, 1)->fbid, 63);
  EXPECT_EQ(FubenData::GetTeamFubenCfgByNpcId(10021, 2), nullptr);
  EXPECT_EQ(FubenData::GetTeamFubenCfgByNpcId(555), nullptr);
  TeamFubenConfig = team(0);
  EXPECT_EQ(FubenData::GetTeamFubenCfgByNpcId(10021, 9)->fbid, 63);  // level ignored
}

}  // namespace
