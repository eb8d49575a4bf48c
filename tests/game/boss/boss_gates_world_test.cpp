// What opens the boss window's gated groups in the running program: the XianYu group (toggle 40,
// the XianYu and XianJin tabs) at its tab's opening level, and the YueLing groups by the tower
// floor the devserver tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/yue_ling/yue_ling_data.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using BossGatesWorld = WorldFixture;
using namespace TabIndex;

bool SetLevel(BossGatesWorld& w, int level) {
  const std::string key = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  if (w.Control("/dev/attr?account=" + w.account() + "&attrs=" + HttpClient::UrlEncode("{\"" + key + "\":" + std::to_string(level) + "}")) !=
      "ok 1")
    return false;
  return w.RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level; }) && w.PassFuncOpenTips();
}

std::vector<int> TopTabs(const BossView& view) {
  std::vector<int> out;
  for (const ViewValue& v : view.GetTopList()->GetDataList()) out.push_back(static_cast<int>(v.AsInt()));
  return out;
}

// The shipped opening rows: the XianYu tab from level 88, the XianJin tab from 90. Below 88 the
// group's toggle stays hidden; from 90 it shows, its tap shows the XianYu tab with both tabs in
// the top list, and the XianJin tab lists its group.
TEST_F(BossGatesWorld, TheXianYuGroupShowsFromItsTabsOpeningLevel) {
  ASSERT_TRUE(EnterWorld({.account = "boss_gates1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(SetLevel(*this, 87));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetTabbarTwo() && view.IsLoadedIndex(boss_wild); }));
  EXPECT_FALSE(view.GetTabbarTwo()->IsToggleVisible(BossView::kGroupXianYu));
  // The strip is built once per load: close, let the layouts go, and come back at level 90.
  view.Close();
  ASSERT_TRUE(RunUntil([&] {
    Advance(0.5);
    return !view.GetTabbarTwo();
  }));
  ASSERT_TRUE(SetLevel(*this, 90));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetTabbarTwo() && view.IsLoadedIndex(boss_wild); }));
  TabbarTwo& strip = *view.GetTabbarTwo();
  ASSERT_TRUE(strip.IsToggleVisible(BossView::kGroupXianYu));
  Tap(strip.GetToggle(BossView::kGroupXianYu));
  ASSERT_TRUE(RunUntil([&] { return view.GetShowIndex() == boss_xianyu && view.IsTabBuilt(boss_xianyu); }));
  EXPECT_EQ(view.xianyu().type, 2) << "the tab's first type, open with the group";
  EXPECT_EQ(TopTabs(view), (std::vector<int>{boss_xianyu, boss_xianjin}));
  EXPECT_EQ(BossView::XianJinGroups().size(), 1u);
}

// A scenario's tower floor 10 reaches the client after the main role's information: the second
// YueLing group opens (its first boss is the default), the third (floor 20) stays shut.
TEST_F(BossGatesWorld, TheTowerFloorOpensTheYueLingGroupsUpToIt) {
  ASSERT_TRUE(EnterWorld({.account = "boss_gates2", .scenario = R"({"yue_ling_floor": 10})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return YueLingData::Instance && YueLingData::Instance->GetCurrTowerFloor() == 10; }));
  ASSERT_TRUE(SetLevel(*this, 70));
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, boss_yueling));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsTabBuilt(boss_yueling) && view.GetYueLingBossList(); }));
  // Groups of three bosses: group two's header is row 5, its first boss row 6.
  EXPECT_EQ(view.yueLingBossShowIndex, 6);
  EXPECT_EQ(view.selectCurYuelingBossId, 274);
  AccordionCustom& acc = *view.GetYueLingBossList();
  acc.OnNodeClick(acc.GetTreeNode(9));
  EXPECT_FALSE(acc.GetTreeNode(9)->IsChildViewVisible()) << "floor 20's group stays shut";
  // A later floor from the server opens it.
  ASSERT_TRUE(SendMsg("SCYueLingTowerInfo", {{"curr_floor", 20}}));
  ASSERT_TRUE(RunUntil([] { return YueLingData::Instance->GetCurrTowerFloor() == 20; }));
  acc.OnNodeClick(acc.GetTreeNode(9));
  EXPECT_TRUE(acc.GetTreeNode(9)->IsChildViewVisible());
}

}  // namespace
