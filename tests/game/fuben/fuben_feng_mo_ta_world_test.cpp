// The demon-sealing tower on the devserver: a throw, the roll and its report, the next floor's
// record with the countdown that asks for the floor, the call confirm on an ordinary floor whose
// call is unused, the exit that takes the role back out, and the quick shop's purchases.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/monster_tower_table.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using FengMoTaWorld = WorldFixture;

constexpr int kTower = 77;

// The tower requests the devserver received, as (nType, nIndex).
std::vector<std::pair<int, int>> Ops(FengMoTaWorld& w) {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : w.Received("CSReqFengmoTaOp")) out.emplace_back(r["fields"]["nType"], r["fields"]["nIndex"]);
  return out;
}

bool AlertReady(Alert* a) { return a && a->IsOpen() && a->GetWidget("btn_alert_ok"); }

TEST_F(FengMoTaWorld, AThrowRollsClimbsAFloorAndTheExitLeavesTheTower) {
  ASSERT_TRUE(EnterWorld({.account = "fengmota1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const int home = Scene::Instance->GetSceneId();
  FubenFengMoTaView& panel = *FubenCtrl::Instance->fuben_left_feng_mo_ta;
  FubenCtrl::EnterFubenReq(kTower);
  ASSERT_TRUE(RunUntil([&] {
    return panel.IsOpen() && panel.GetViewType() == ViewType::MonsterTowerInfo && panel.GetWidget("btn_1") &&
           Scene::Instance->GetSceneId() == FuBen->at(kTower).sceneID;
  }));

  // Floor 1: the throw goes at once; the devserver's dice rolls and its face is reported 2.6 s on.
  Tap(panel.GetWidget("btn_1"));
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 1; }));
  EXPECT_EQ(Ops(*this)[0], std::make_pair(1, 0));
  ASSERT_TRUE(RunUntil([&] { return panel.IsRolling(); }));
  Advance(2.7);
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 2; }));
  EXPECT_EQ(Ops(*this)[1], std::make_pair(0, 3));

  // The record of floor 2 comes: after its 5 s countdown the panel asks for the floor.
  ASSERT_TRUE(RunUntil([&] { return panel.GetHandledFloor() == 2; }));
  Advance(5.2);
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 3; }));
  EXPECT_EQ(Ops(*this)[2], std::make_pair(2, 0));

  // On floor 7 with its call unused the throw asks first.
  const nlohmann::json floor7 = {{"info", {{"viewType", ViewType::MonsterTowerInfo}, {"openState", CommonLeftViewStatusType->flushView},
                                           {"params", {7, 1}}, {"otherParam", {0}}, {"remainTime", 600}}}};
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", floor7));
  ASSERT_TRUE(RunUntil([&] { return panel.GetHandledFloor() == 7; }));
  Tap(panel.GetWidget("btn_1"));
  ASSERT_TRUE(RunUntil([&] { return AlertReady(panel.GetCallAlert()); }));
  EXPECT_EQ(Ops(*this).size(), 3u);
  Tap(panel.GetCallAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 4; }));
  EXPECT_EQ(Ops(*this)[3], std::make_pair(1, 0));

  // The exit asks, then the devserver closes the panel and takes the role back. The throw's roll
  // blocks the panel's buttons until its face is shown: the exit is tapped after it.
  ASSERT_TRUE(RunUntil([&] { return panel.IsRolling(); }));
  Advance(3);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsRolling(); }));
  Tap(panel.GetWidget("btn_1_1"));
  ASSERT_TRUE(RunUntil([&] { return AlertReady(panel.GetExitAlert()); }));
  Tap(panel.GetExitAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen() && Scene::Instance->GetSceneId() == home; }));
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["viewType"], ViewType::MonsterTowerInfo);
}

// With no free throw and no dice in the bag the throw opens the quick shop; a row's buy button
// buys its dice for its price in gold on the devserver, and a purchase the role cannot pay for
// is refused with nothing changed.
TEST_F(FengMoTaWorld, TheQuickShopSellsDiceForGoldAndAPurchaseTheRoleCannotPayChangesNothing) {
  ASSERT_TRUE(EnterWorld({.account = "fengmota2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  FubenFengMoTaView& panel = *FubenCtrl::Instance->fuben_left_feng_mo_ta;
  FubenCtrl::EnterFubenReq(kTower);
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetViewType() == ViewType::MonsterTowerInfo && panel.GetWidget("btn_1"); }));
  ASSERT_TRUE(MonsterTowerCfg && MonsterTowerCfg->Store.size() == 2);
  const MonsterTowerStoreRow one = MonsterTowerCfg->Store[0];
  const int dice = MonsterTowerCfg->normalDiceNeedItem;
  auto in_bag = [&] { return ItemData::Instance->GetItemNumInBagById(dice); };
  auto gold = [] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD); };
  ASSERT_EQ(in_bag(), 0);
  const int64_t start_gold = gold();
  ASSERT_GE(start_gold, one.price);

  // Floor 1 with no free throw left: the throw goes and the shop opens beside it.
  const nlohmann::json no_free = {{"info", {{"viewType", ViewType::MonsterTowerInfo}, {"openState", CommonLeftViewStatusType->flushView},
                                            {"params", {1, 0}}, {"otherParam", {0}}, {"remainTime", 600}}}};
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", no_free));
  ASSERT_TRUE(RunUntil([&] {
    const auto& record = FubenData::Instance->GetCommonLeftViewData();
    return record && record->params.size() >= 2 && record->params[1].AsInt(-1) == 0;
  }));
  Tap(panel.GetWidget("btn_1"));
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 1; }));
  Node* shop = panel.GetWidget("layout_shop");
  ASSERT_TRUE(shop && shop->isVisible());
  ASSERT_TRUE(panel.GetShopList() && panel.GetShopList()->GetCount() == 2);
  // The tower's panel and its shop stand at the screen's left edge, clear of the HUD's icon rows.
  EXPECT_EQ(panel.GetWidget("layout_feng_mo_ta")->convertToWorldSpace({0, 0}), (Vec2{0, 170}));
  // The throw's roll holds every touch until its face is shown.
  ASSERT_TRUE(RunUntil([&] { return panel.IsRolling(); }));
  Advance(2.7);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsRolling(); }));

  auto buy = [&] {
    auto* r = dynamic_cast<FengMoShopRender*>(panel.GetShopList()->GetItemAt(1));
    ASSERT_NE(r, nullptr);
    Tap(r->GetWidget("btn_buy_and_use"));
  };
  auto set_gold = [&](int64_t to) {
    const std::string key = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
    ASSERT_EQ(Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode("{\"" + key + "\":" + std::to_string(to) + "}")), "ok 1");
    ASSERT_TRUE(RunUntil([&] { return gold() == to; }));
  };
  buy();
  ASSERT_TRUE(RunUntil([&] { return in_bag() == one.num && gold() == start_gold - one.price; }));
  // Below the row's price the devserver refuses the purchase and changes nothing; the purchase
  // that follows, once the gold is back, is answered after the refusal.
  set_gold(one.price - 1);
  buy();
  ASSERT_TRUE(RunUntil([&] { return Received("CSBuyItemFromStore").size() == 2; }));
  set_gold(start_gold);
  buy();
  ASSERT_TRUE(RunUntil([&] { return in_bag() == 2 * one.num && gold() == start_gold - one.price; }));
  const auto sent = Received("CSBuyItemFromStore");
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& r : sent) {
    EXPECT_EQ(r["fields"]["buy_id"], one.id);
    EXPECT_EQ(r["fields"]["buy_count"], one.num);
    EXPECT_EQ(r["fields"]["item_id"], dice);
    EXPECT_EQ(r["fields"]["auto_use"], 0);
  }
}

}  // namespace
