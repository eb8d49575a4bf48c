// The first-charge red-packet popup headless: the state message with its reminder, the buttons by
// the claim state, the four cells from the table, the text and the weapon with its effect only
// once the packet's amount is told (made once a load), the claim through the red-packet request,
// and the gate, which refuses the popup whatever the state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../charge_first/charge_first_host.h"
#include "config/server/conscience_charge_table.h"
#include "config/server/gift_pack_tables.h"
#include "game/conscience_charge/conscience_charge_ctrl.h"
#include "game/conscience_charge/conscience_charge_view.h"
#include "game/guide/fun_open_checks.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/ui/base_render.h"

namespace {

class ConscienceChargeTest : public ChargeFirstHost {
 protected:
  ConscienceChargeTest() {
    // The table's module must be registered before Require can load it, and it is loaded before
    // the controller is made. The check is an EXPECT because gtest's ASSERT macros can't be used
    // in a constructor.
    RegisterGiftPackTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kOpenServerRedPacket)).is_loaded_mark());
    ctrl_ = std::make_unique<ConscienceChargeCtrl>();
  }
  ~ConscienceChargeTest() override {
    // The controller and its popup go first, so neither outlives the table that fills the cells.
    ctrl_.reset();
    openServerRedPacket.reset();
  }
  ConscienceChargeData& model() { return *ctrl_->data; }
  ConscienceChargeView& popup() { return *ctrl_->GetView(); }
  // Sends the state as the server would. An empty optional leaves its field unset in the message,
  // which is how the "none" case is made. The frames run before returning, so callers can check
  // the popup straight away.
  void Push(std::optional<int32_t> flag, std::optional<int64_t> amount) {
    SCConscienceCharge m;
    m.awardFlag = flag;
    m.icon = 1;
    m.conscienceCharge = amount;
    sink().Inject(m);
    RunFrames(2);
  }
  // Opened as the gallery does: the gate refuses it to the window manager.
  bool Open() {
    // Loading takes a varying number of frames, so this polls for up to 30 and stops once the
    // button exists, then runs two more. If the layout never arrives the result is false, and
    // ASSERT_TRUE(Open()) ends the test before a null widget is used.
    popup().Open();
    for (int i = 0; i < 30 && !popup().GetWidget("btn_receive"); ++i) RunFrames(1);
    RunFrames(2);
    return popup().IsOpen() && popup().GetWidget("btn_receive");
  }
  // A missing widget counts as hidden; it is Open's result that proves the layout was loaded.
  bool Shown(const char* name) {
    Node* n = popup().GetWidget(name);
    return n && n->isVisible();
  }
  bool Enabled(const char* name) {
    auto* b = dynamic_cast<Button*>(popup().GetWidget(name));
    return b && b->isEnabled();
  }
  int Remind() { return RemindManager::Instance->GetRemind(RemindName::ConscienceCharge); }
  // Joins the texts of all the elements, so a search doesn't depend on how the rich text is split
  // into styled pieces.
  std::string Text() {
    auto* rich = dynamic_cast<RichText*>(popup().GetWidget("rich_name"));
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }

 private:
  std::unique_ptr<ConscienceChargeCtrl> ctrl_;
};

TEST_F(ConscienceChargeTest, TheButtonsAndTheReminderFollowTheClaimState) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Shown("btn_topup")) << "no state yet";
  EXPECT_FALSE(Shown("btn_receive"));
  EXPECT_EQ(Remind(), 0);
  // Only 1 (claimable) and 2 (claimed) show the claim button, and only 1 enables it and raises the
  // reminder. An absent flag and the unknown 7 behave like 0. The rows run on one open popup, so
  // each also checks the change from the row before: after 2, the absent flag must bring the
  // top-up button back.
  struct Case {
    std::optional<int32_t> flag;
    bool topup, receive, enabled;
    int remind;
  } cases[] = {
      {0, true, false, false, 0},
      {1, false, true, true, 1},
      {2, false, true, false, 0},
      {std::nullopt, true, false, false, 0},
      {7, true, false, false, 0},
  };
  for (const Case& c : cases) {
    Push(c.flag, 300);
    const std::string what = c.flag ? std::to_string(*c.flag) : "none";
    EXPECT_EQ(Shown("btn_topup"), c.topup) << what;
    EXPECT_EQ(Shown("btn_receive"), c.receive) << what;
    if (c.receive) EXPECT_EQ(Enabled("btn_receive"), c.enabled) << what;
    EXPECT_EQ(Remind(), c.remind) << what;
    // Without an answer from the gate, value_or supplies "allowed", so a missing gate fails this
    // check instead of passing unnoticed.
    EXPECT_FALSE(fun_open_checks::Ask(ViewName::ConscienceChargeView, std::nullopt).value_or(CanShowResult{true, ""}).allowed)
        << "the gate refuses it, " << what;
  }
}

TEST_F(ConscienceChargeTest, TheTextAndTheWeaponWaitForTheAmountAndAreMadeOnce) {
  ASSERT_TRUE(Open());
  ASSERT_EQ(popup().GetCells().size(), 4u);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(popup().GetCells()[k]->GetCellItem().item_id, openServerRedPacket->conscienceFirstCharge[k].id) << k;
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(popup().GetWeapon(), nullptr) << "no amount yet";
  EXPECT_EQ(popup().GetEffect(), nullptr);
  Push(1, 888);
  // 888 is the amount just pushed; 600 is not part of the message.
  EXPECT_NE(Text().find("600"), std::string::npos) << Text();
  EXPECT_NE(Text().find("888"), std::string::npos) << Text();
  Node* weapon = popup().GetWeapon();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(popup().GetEffect(), nullptr);
  EXPECT_FLOAT_EQ(weapon->getRotation(), 180);
  // Counted once the weapon and the effect exist. If either were made again by the two pushes
  // below, the count would grow even though GetWeapon still returned the first node.
  const size_t children = popup().GetWidget("layout_conscience_charge")->getChildrenCount();
  Push(1, 999);
  Push(1, 999);
  EXPECT_EQ(popup().GetWeapon(), weapon) << "flushes make no second weapon";
  EXPECT_EQ(popup().GetWidget("layout_conscience_charge")->getChildrenCount(), children);
}

TEST_F(ConscienceChargeTest, TheClaimGoesThroughTheRedPacketRequestAndCloses) {
  // Pushed before the popup opens: the model keeps the state while the window is closed, and the
  // first drawing already offers the claim.
  Push(1, 888);
  ASSERT_TRUE(Open());
  TapNode(popup().GetWidget("btn_receive"));
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSRedPacketReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRedPacketReq>()[0].opType, 2);
  EXPECT_FALSE(popup().IsOpen());
  // Sending the request doesn't change the stored flag. It stays 1 until another state message
  // arrives.
  EXPECT_EQ(model().GetConscienceRecords(), 1) << "the server's next state tells the claim";
  ASSERT_TRUE(Open());
  TapNode(popup().GetWidget("btn_close"));
  RunFrames(2);
  EXPECT_FALSE(popup().IsOpen());
  // Still the one request from the claim: the close button sends nothing.
  EXPECT_EQ(sink().Sent<CSRedPacketReq>().size(), 1u);
}

}  // namespace
