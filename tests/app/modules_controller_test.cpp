#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "app/modules_controller.h"
#include "base/log.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/module_object.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/login/login_controller.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"
#include "support/net_temp_dir.h"

namespace {

// A stand-in HUD window that counts its flushes by key.
struct FakeHud : BaseView {
  std::vector<std::string> keys;
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return true; }
  void Flush(int, const std::string& key, const ViewValue&) override { keys.push_back(key); }
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return ViewName::MainUi; }
  void SetRootNodeVisible(bool) override {}
};

class ModulesControllerTest : public NetHost {
 protected:
  TempDir dir;
  DeviceStore store{dir.path()};
};

// The names of the module controller's log lines that begin with `mark`, in order.
std::vector<std::string> Logged(const std::string& mark) {
  std::vector<std::string> names;
  for (const auto& l : logging::Captured())
    if (l.text.rfind(mark, 0) == 0) names.push_back(l.text.substr(mark.size()));
  return names;
}
std::vector<std::string> DeletionOrder() { return Logged("[ModulesController] delete "); }

TEST_F(ModulesControllerTest, CreatesEveryControllerInOrderAndTearsDownInReverse) {
  auto mc = std::make_unique<ModulesController>();
  const auto& list = mc->GetCtrlList();
  ASSERT_EQ(list.size(), 192u);
  EXPECT_STREQ(list[0].name, "PerloadCtrl");
  EXPECT_STREQ(list[2].name, "ClientCmdCtrl");
  EXPECT_STREQ(list[3].name, "LoginController");
  EXPECT_STREQ(list.back().name, "MartialConventionCtrl");
  EXPECT_EQ(static_cast<ModuleObject*>(MartialConventionCtrl::Instance), list.back().obj.get());
  EXPECT_TRUE(LogHas("[LoginController] StartLogin"));  // the login starts inside the construction
  // The gem controller comes right after the workshop controller, whose tab its answers redraw.
  size_t workshop = 0;
  while (workshop < list.size() && std::string(list[workshop].name) != "EquipmentCtrl") ++workshop;
  ASSERT_LT(workshop + 1, list.size());
  EXPECT_STREQ(list[workshop + 1].name, "WraithstoneCtrl");
  // The month cards come right after the direct purchases.
  size_t direct = 0;
  while (direct < list.size() && std::string(list[direct].name) != "GiftDirectPurchaseCtrl") ++direct;
  ASSERT_LT(direct + 1, list.size());
  EXPECT_STREQ(list[direct + 1].name, "MonthCardCtrl");
  // The companion and mount controllers stand once each, the general mount's before the current
  // mount's.
  auto where = [&](const char* name) {
    std::vector<size_t> at;
    for (size_t i = 0; i < list.size(); ++i)
      if (std::string(list[i].name) == name) at.push_back(i);
    return at;
  };
  for (const char* name : {"MarsCtrl", "HeJiCtrl", "MountsCtrl", "ZQMountCtrl"}) EXPECT_EQ(where(name).size(), 1u) << name;
  EXPECT_LT(where("MountsCtrl").at(0), where("ZQMountCtrl").at(0));
  // The operation activities' controller comes after the festival framework's, once.
  ASSERT_EQ(where("CommonOTActivityCtrl").size(), 1u);
  EXPECT_LT(where("CommonNewActivityCtrl").at(0), where("CommonOTActivityCtrl").at(0));
  // The camp flag battle's controller stands right after the experience bubble's.
  ASSERT_EQ(where("CampFlagCtrl").size(), 1u);
  EXPECT_EQ(where("CampFlagCtrl").at(0), where("BubblePointCtrl").at(0) + 1);
  // The nine controllers of the special sets and growth tracks, once each and in this order.
  const std::vector<std::string> growth = {"GodEquipCtrl",   "GhostEquipmentCtrl", "MagicWeaponCtrl",
                                           "GoldenBodyCtrl", "CollectionCtrl",     "ArtifactCtrl",
                                           "FourInagesCtrl", "ChopKillCtrl",       "GuanWeiCtrl"};
  for (size_t i = 0; i < growth.size(); ++i) {
    ASSERT_EQ(where(growth[i].c_str()).size(), 1u) << growth[i];
    if (i > 0) EXPECT_LT(where(growth[i - 1].c_str()).at(0), where(growth[i].c_str()).at(0)) << growth[i];
  }
  // The twelve controllers of trading, growth cards and idle play, once each and in this order;
  // the transformation has none.
  const std::vector<std::string> trade_idle = {"BrowseCtrl",     "ConsignCtrl",         "ExchangeCtrl",
                                               "HangUpCtrl",     "HolyClothesCtrl",     "BossIllustratedCtrl",
                                               "MultiGuaJiCtrl", "AuctionCompanyCtrl",  "HandBookCtrl",
                                               "LilianCtrl",     "MedalCtrl",           "MythCtrl"};
  for (size_t i = 0; i < trade_idle.size(); ++i) {
    ASSERT_EQ(where(trade_idle[i].c_str()).size(), 1u) << trade_idle[i];
    if (i > 0)
      EXPECT_LT(where(trade_idle[i - 1].c_str()).at(0), where(trade_idle[i].c_str()).at(0)) << trade_idle[i];
  }
  EXPECT_TRUE(where("HuaShenCtrl").empty());
  // The three festival event controllers, once each: the appearance event between the wear and
  // bounty controllers, the fireworks and the lantern celebration right after the medals.
  for (const char* name : {"BeGodClothCtrl", "BrightFireworkCtrl", "CelebrateLanternCtrl"})
    ASSERT_EQ(where(name).size(), 1u) << name;
  EXPECT_EQ(where("BeGodClothCtrl").at(0), where("WearCtrl").at(0) + 1);
  EXPECT_EQ(where("BossBountyCtrl").at(0), where("BeGodClothCtrl").at(0) + 1);
  EXPECT_EQ(where("BrightFireworkCtrl").at(0), where("MedalCtrl").at(0) + 1);
  EXPECT_EQ(where("CelebrateLanternCtrl").at(0), where("BrightFireworkCtrl").at(0) + 1);
  EXPECT_EQ(where("MythCtrl").at(0), where("CelebrateLanternCtrl").at(0) + 1);

  ClearLog();
  mc.reset();
  auto order = DeletionOrder();
  ASSERT_EQ(order.size(), 192u + 5u);
  EXPECT_EQ(order[192], "RemindManager");
  EXPECT_EQ(order.front(), "MartialConventionCtrl");
  EXPECT_EQ(order[191], "PerloadCtrl");
  EXPECT_EQ(order.back(), "GameVoManager");
  EXPECT_EQ(std::find(order.begin(), order.end(), "WraithstoneCtrl") + 1, std::find(order.begin(), order.end(), "EquipmentCtrl"));
  for (size_t i = 1; i < growth.size(); ++i)
    EXPECT_LT(std::find(order.begin(), order.end(), growth[i]), std::find(order.begin(), order.end(), growth[i - 1]))
        << growth[i] << " goes before " << growth[i - 1];
  EXPECT_EQ(MartialConventionCtrl::Instance, nullptr);
  EXPECT_EQ(GameVoManager::Instance, nullptr);
  EXPECT_EQ(ModulesController::Instance, nullptr);
}

TEST_F(ModulesControllerTest, ResetResetsTheListInOrderAndAlwaysFlushesTheHud) {
  ModulesController mc;
  FakeHud hud;
  ViewManager::Instance->RegisterView(&hud, ViewName::MainUi);
  const std::string festival = ViewName::CommonNewActivityView1;
  CommonNewActivityCtrl::Instance->GetData().SetCommonNewActivityGobalData(festival, "kept", 1);
  // A first recharge made: the reset's fresh model must not keep it.
  ChargeFirstCtrl::Instance->GetData().nChargeFlags = 2;
  ChargeFirstCtrl::Instance->view_closed_once = true;
  CommonOTActivityData* operation = CommonOTActivityCtrl::Instance->data.get();
  ClearLog();
  mc.ResetCtrAry();
  // The festival store goes before its successor is made (it is a single instance), so the new
  // one may take the old one's place: what it holds tells them apart.
  EXPECT_EQ(CommonNewActivityCtrl::Instance->GetData().GetCommonNewActivityGobalData(festival), nullptr);
  EXPECT_EQ(CommonNewActivityData::Instance, &CommonNewActivityCtrl::Instance->GetData());
  // The first-recharge model too goes before its successor is made, so no "created twice" line.
  EXPECT_EQ(ChargeFirstData::Instance, &ChargeFirstCtrl::Instance->GetData());
  EXPECT_EQ(ChargeFirstData::Instance->GetChargeFlags(), 0);
  EXPECT_TRUE(ChargeFirstData::Instance->GetFirstChargeIconOpen());
  EXPECT_TRUE(ChargeFirstCtrl::Instance->view_closed_once) << "the controller's closed-once flag survives a reset";
  for (const auto& l : logging::Captured()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  // Only these two: the festival event controllers keep their models over a reconnection.
  EXPECT_EQ(Logged("[ModulesController] reset "), (std::vector<std::string>{"CommonNewActivityCtrl", "ChargeFirstCtrl"}));
  // The operation activities keep their records over a reconnection: not on the list.
  EXPECT_EQ(CommonOTActivityCtrl::Instance->data.get(), operation);
  EXPECT_EQ(hud.keys, (std::vector<std::string>{"icon_pos"}));
  mc.ResetCtrAry();
  EXPECT_EQ(hud.keys.size(), 2u);
  ViewManager::Instance->UnRegisterView(ViewName::MainUi, &hud);
}

TEST_F(ModulesControllerTest, ASecondModuleControllerCreatesNothing) {
  ModulesController first;
  auto* login = LoginController::Instance;
  ClearLog();
  EXPECT_THROW(ModulesController second, SingletonTwice);
  EXPECT_EQ(LogCount("[ModulesController] attempt to create singleton twice!"), 1u);
  EXPECT_EQ(ModulesController::Instance, &first);
  EXPECT_EQ(LoginController::Instance, login);
  EXPECT_EQ(first.GetCtrlList().size(), 192u);
}

TEST_F(ModulesControllerTest, StartLoginRestoresTheCrossServerFlagOnlyWhileReconnecting) {
  struct Case { const char* cross; const char* reconnecting; bool on_cross; const char* cross_after; };
  const Case cases[] = {
      {"1|127.0.0.1|9001", "true", true, "1|127.0.0.1|9001"},
      {"1|127.0.0.1|9001", "false", false, ""},
      {"", "true", false, ""},
  };
  for (const auto& c : cases) {
    NativeAdapter::getInstance()->setDataCache("CROSS_SERVER_INFO", c.cross);
    NativeAdapter::getInstance()->setDataCache("IS_RECONNECT_ING", c.reconnecting);
    ModulesController mc;
    EXPECT_EQ(LoginController::Instance->IsOnCrossServer(), c.on_cross) << c.cross << " " << c.reconnecting;
    EXPECT_EQ(NativeAdapter::getInstance()->getDataCache("CROSS_SERVER_INFO"), c.cross_after);
  }
}

}  // namespace
