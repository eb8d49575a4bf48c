// The level reward packs in the whole program against the devserver: the chat bar's level-pack
// button shows with its effect while a pack is claimable and opens the packs with pack 1
// selected; its claim sends the pack's index and the answer moves the selection to pack 2; a
// level raised on the devserver makes pack 2 claimable without a message (the raise's
// function-opening tips close the window, which the button opens again); a paid pack asks first
// and its confirmation sends the claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/gift_pack_tables.h"
#include "game/common/alert.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/god_packet/god_packet_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "game/guide/guide_ctrl.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* PacketButton() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return v && v->GetChat() ? v->GetChat()->GetGodPacketIcon() : nullptr;
}

class GodPacketWorld : public WorldFixture {
 protected:
  static GodPacketData& Data() { return *GodPacketCtrl::Instance->data; }
  static GodPacketView& Window() { return *GodPacketCtrl::Instance->GetView(); }
  static Node* W(const char* name) { return Window().GetWidget(name); }
  static bool Enabled() {
    auto* w = dynamic_cast<Widget*>(W("btn_get"));
    return w && w->isEnabled() && w->isVisible();
  }
  static int Level(int pack) { return (*GodPacketConfig)[static_cast<size_t>(pack - 1)].level; }
  // The window opened by a tap on the chat bar's button (a raise of the level may close every
  // window: a confirmed function-opening tip starts its function's guide, whose layer takes every
  // touch but its target's; it is skipped as its skip button does).
  bool Reopen() {
    if (GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()) GuideCtrl::Instance->EndGuide();
    if (Window().IsOpen()) return true;
    if (!RunUntil([] { return PacketButton() && ShownOnStage(PacketButton()->GetTextureNode()); })) return false;
    // The level may have brought the function layout, with the chat bar below the screen.
    if (!BringHudNodeOnScreen(*this, PacketButton()->GetTextureNode())) return false;
    Tap(PacketButton()->GetTextureNode());
    auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
    return RunUntil([] { return Window().IsOpen() && W("btn_get"); }) &&
           RunUntil([&] { return still(Window().GetRealRootNode()) && still(Window().GetRootNode()); });
  }
  std::string LevelControl(int level) {
    return "/dev/attr?account=god_packet1&attrs=" +
           HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":" +
                                 std::to_string(level) + "}");
  }
};

TEST_F(GodPacketWorld, PacksClaimedInOrderFromTheChatBarButton) {
  ASSERT_TRUE(EnterWorld({.account = "god_packet1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return !Data().GetPacketInfo().empty(); })) << "the information after the role";
  ASSERT_TRUE(GodPacketConfig);
  const int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  ASSERT_GE(level, Level(1));
  ASSERT_LT(level, Level(2)) << "a new role reaches pack 1 only";

  ASSERT_TRUE(RunUntil([] { return PacketButton() && ShownOnStage(PacketButton()->GetTextureNode()); }));
  ASSERT_TRUE(RunUntil([] { return PacketButton()->GetIconEffect2() != nullptr; })) << "a pack is claimable";
  Tap(PacketButton()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && W("btn_get") && ShownOnStage(W("btn_get")); }));
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(Window().GetRealRootNode()) && still(Window().GetRootNode()); }));
  EXPECT_EQ(Window().GetSelectIndex(), 1);
  ASSERT_TRUE(Enabled());

  // Pack 1 (free) claimed: the request, then the selection on pack 2, locked at this level.
  Tap(W("btn_get"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetGodPacketReward").empty(); }));
  EXPECT_EQ(Received("CSGetGodPacketReward").back()["fields"]["index"], 1);
  ASSERT_TRUE(RunUntil([] { return Data().GetStateByIndex(1) == GodPacketData::kClaimed && Window().GetSelectIndex() == 2; }));
  EXPECT_FALSE(Enabled());

  // The level raised on the devserver: pack 2 claimable without a message.
  const size_t infos = Received("CSGetGodPacketReward").size();
  ASSERT_EQ(Control(LevelControl(Level(2))), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().GetStateByIndex(2) == GodPacketData::kClaimable; }));
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Window().GetSelectIndex(), 2);
  EXPECT_TRUE(Enabled());

  // Up to the first paid pack, each free one claimed in turn; the paid one asks first.
  int paid = 0;
  for (const GodPacketRow& r : *GodPacketConfig)
    if (r.ConsumeYb > 0) {
      paid = r.index;
      break;
    }
  ASSERT_GT(paid, 2);
  ASSERT_EQ(Control(LevelControl(Level(paid))), "ok 1");
  ASSERT_TRUE(RunUntil([paid] { return Data().GetStateByIndex(paid) == GodPacketData::kClaimable; }));
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(Reopen());
  for (int i = 2; i < paid; ++i) {
    ASSERT_TRUE(RunUntil([i] { return Window().GetSelectIndex() == i && Enabled(); })) << i;
    Tap(W("btn_get"));
    ASSERT_TRUE(RunUntil([i] { return Data().GetStateByIndex(i) == GodPacketData::kClaimed; })) << i;
  }
  ASSERT_TRUE(RunUntil([paid] { return Window().GetSelectIndex() == paid && Enabled(); }));
  const size_t before = Received("CSGetGodPacketReward").size();
  EXPECT_EQ(before, infos + static_cast<size_t>(paid - 2));
  Tap(W("btn_get"));
  ASSERT_TRUE(RunUntil([] { return Window().GetAlert() && Window().GetAlert()->IsOpen() && Window().GetAlert()->GetWidget("btn_alert_ok"); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSGetGodPacketReward").size(), before) << "nothing before the confirmation";
  Node* ok = Window().GetAlert()->GetWidget("btn_alert_ok");
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(ok) && still(Window().GetAlert()->GetRealRootNode()); }));
  Tap(ok);
  ASSERT_TRUE(RunUntil([&] { return Received("CSGetGodPacketReward").size() == before + 1; }));
  EXPECT_EQ(Received("CSGetGodPacketReward").back()["fields"]["index"], paid);
  ASSERT_TRUE(RunUntil([paid] { return Data().GetStateByIndex(paid) == GodPacketData::kClaimed; }));
}

}  // namespace
