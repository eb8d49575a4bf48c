// The change-name gift in the whole program against the devserver: on its open day the HUD's
// icon "300" shows with its dot; a tap opens the window, whose buy, tapped, pays the gift's price
// through the kit to the devserver's store; the paid answer alone changes nothing, and the
// store's delivery turns the window bought and takes the icon away.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "config/server/change_name_gift_table.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/change_name_gift/change_name_gift_view.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/charge_msg.h"
#include "runtime/remind/remind_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* ChangeNameIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::ChangeNameGift && i->IsVisible()) return i;
  return nullptr;
}

class ChangeNameGiftWorld : public WorldFixture {
 protected:
  static ChangeNameGiftData& Data() { return *ChangeNameGiftCtrl::Instance->data; }
  static ChangeNameGiftView& Window() { return *ChangeNameGiftCtrl::Instance->GetView(); }
  static Node* W(const std::string& name) { return Window().GetWidget(name); }
};

TEST_F(ChangeNameGiftWorld, BoughtFromItsHudIconAndDeliveredByTheStore) {
  ASSERT_TRUE(EnterWorld({.account = "change_name1", .scenario = R"({"clock": {"open_server_day": 3}})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(ChangeNameGiftCfg);

  ASSERT_TRUE(RunUntil([] { return ChangeNameIcon() && ShownOnStage(ChangeNameIcon()->GetTextureNode()); }));
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ChangeNameGiftGroup), 1);
  Tap(ChangeNameIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && W("btn_buy") && ShownOnStage(W("btn_buy")); }));
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(Window().GetRealRootNode()) && still(Window().GetRootNode()); }));
  EXPECT_EQ(Window().GetCells().size(), ChangeNameGiftCfg->awards.size());

  // The buy pays the gift's price; the store holds the delivery, so the answer alone is seen.
  ChannelKit& kit = ChannelKit::Get();
  const size_t pays = kit.CallCount("call_agent_pay");
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  Tap(W("btn_buy"));
  ASSERT_TRUE(RunUntil([&] { return kit.CallCount("call_agent_pay") == pays + 1; }));
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  EXPECT_EQ(info["product"], static_cast<int>(ChargeRmbId::ChangeNameGift));
  EXPECT_EQ(info["amount"], 1800);
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_EQ(Data().GetChangeNameGiftFlag(), 0) << "the kit's answer is no delivery";
  EXPECT_TRUE(ShownOnStage(W("btn_buy")));

  // The delivery: bought, the window shows it and the icon goes.
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetChangeNameGiftFlag() == 1; }));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(W("img_havebuy")) && !ShownOnStage(W("btn_buy")); }));
  ASSERT_TRUE(RunUntil([] { return ChangeNameIcon() == nullptr; }));

  // Closing takes the login dot away.
  Window().Close();
  ASSERT_TRUE(RunUntil([] { return !Window().IsOpen(); }));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChangeNameGift), 0);
}

}  // namespace
