// The NPC service tables as they ship: the rebirth temple's floors by rebirth count, the idle
// maps a VIP level may use, and the dialog texts filled by the checked formatter.
#include <gtest/gtest.h>

#include "base/format.h"
#include "config/server/npc_misc_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class NpcMiscTablesTest : public TestHost {
 protected:
  NpcMiscTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kHongNiangCfg, server_path::kMayaShenDianCfg, server_path::kXiuXianGuaJiCfg,
                               server_path::kZhuanShengShenDianCfg})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~NpcMiscTablesTest() override {
    HongNiangCfg.reset();
    MayaShenDianCfg.reset();
    XiuXianGuaJiCfg.reset();
    ZhuanShengShenDianCfg.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(NpcMiscTablesTest, RebirthTempleFloors) {
  ASSERT_TRUE(ZhuanShengShenDianCfg);
  const ZhuanShengShenDianTable& t = *ZhuanShengShenDianCfg;
  // The ranges run from 0 to 1000 without a gap or an overlap.
  int32_t next = 0;
  for (const ZhuanShengSceneRow& r : t.Scenes) {
    EXPECT_EQ(r.circle1, next) << r.sceneName;
    EXPECT_GE(r.circle2, r.circle1);
    next = r.circle2 + 1;
  }
  EXPECT_EQ(next, 1001);
  for (int32_t circle = 0; circle <= 1000; ++circle) ASSERT_NE(RebirthTempleFloor(t, circle), nullptr) << circle;

  const std::pair<int32_t, int32_t> cases[] = {{0, 60}, {1, 52}, {2, 52}, {3, 53}, {8, 55}, {9, 56}, {1000, 56}};
  for (auto [circle, scene] : cases) EXPECT_EQ(RebirthTempleFloor(t, circle)->sceneId, scene) << circle;
  EXPECT_EQ(RebirthTempleFloor(t, -1), nullptr);
  EXPECT_EQ(RebirthTempleFloor(t, 1001), nullptr);
  EXPECT_EQ(RebirthTempleFloor(t, 9)->btnName, "转生神殿六层(9转以上)");
}

TEST_F(NpcMiscTablesTest, IdleMapsByVipLevel) {
  ASSERT_TRUE(XiuXianGuaJiCfg);
  const XiuXianGuaJiTable& t = *XiuXianGuaJiCfg;
  ASSERT_EQ(t.vip.size(), 5u);
  for (size_t i = 1; i < t.vip.size(); ++i) EXPECT_GT(t.vip[i].vipLevel, t.vip[i - 1].vipLevel);
  auto scenes = [&](int32_t vip) {
    std::vector<int32_t> out;
    for (const XiuXianVipRow* r : IdleMapsForVip(t, vip)) out.push_back(r->sceneId);
    return out;
  };
  using V = std::vector<int32_t>;
  EXPECT_EQ(scenes(6), (V{100, 101, 102}));
  EXPECT_EQ(scenes(7), (V{100, 101, 102, 103}));
  EXPECT_EQ(scenes(0), (V{100}));
  EXPECT_EQ(scenes(15), (V{100, 101, 102, 103, 104}));
  EXPECT_TRUE(scenes(-1).empty());
}

TEST_F(NpcMiscTablesTest, DialogTextsFillInOrder) {
  ASSERT_TRUE(MayaShenDianCfg && HongNiangCfg && XiuXianGuaJiCfg);
  const std::string& maya = MayaShenDianCfg->conditionDesc;
  EXPECT_EQ(FormatText(maya, MayaShenDianCfg->needLevel, 3),
            "进入条件: {color;ff00ff00;70级以上}\n进入消耗: {color;ffff0000;200万绑金}或者"
            "{color;ffff0000;玛雅传送卷x1} {color;ffffff00;(拥有3个)}");
  // With one argument the owned count's placeholder stays as written.
  EXPECT_EQ(FormatText(maya, 70),
            "进入条件: {color;ff00ff00;70级以上}\n进入消耗: {color;ffff0000;200万绑金}或者"
            "{color;ffff0000;玛雅传送卷x1} {color;ffffff00;(拥有%d个)}");
  EXPECT_EQ(FormatText(HongNiangCfg->okBtn, "1"), "{btn;0;确定;1;}");
  EXPECT_EQ(FormatText(XiuXianGuaJiCfg->enterBtnName, "a", "b"), "{btn;0;进入地图;a;b}");

  // Each matchmaker service costs what its caption says: bound coin on odd rows, yuanbao on even.
  ASSERT_EQ(HongNiangCfg->radios.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(HongNiangCfg->radios[i].moneyType, i % 2 == 0 ? 0 : 3) << i;
  EXPECT_EQ(HongNiangCfg->radios[0].money, 10000000);
  EXPECT_EQ(HongNiangCfg->radios[5].money, 10000);
  EXPECT_EQ(HongNiangCfg->hongNiangNPCPos, (std::vector<int32_t>{6, 72}));
}

}  // namespace
