// The level reward packs headless: the pack states from the claimed flags, the table and the
// level; the gate and the reminder; the window's selection, claim button, level number, awards
// and bar; a paid pack asks first, a free one is sent at once; a level change redraws without a
// message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/gift_pack_tables.h"
#include "game/common/alert.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/god_packet/god_packet_view.h"
#include "platform/scene/widgets.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/sent_fields.h"

namespace {

class GodPacketTest : public ChargeFirstHost {
 protected:
  GodPacketTest() {
    RegisterGiftPackTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kGodPacketConfig)).is_loaded_mark());
    ctrl_ = std::make_unique<GodPacketCtrl>();
  }
  ~GodPacketTest() override {
    ctrl_.reset();
    GodPacketConfig.reset();
  }
  GodPacketData& data() { return *ctrl_->data; }
  GodPacketView& window() { return *ctrl_->GetView(); }
  const std::vector<GodPacketRow>& cfg() { return *GodPacketConfig; }
  int Level(int pack) { return cfg()[static_cast<size_t>(pack - 1)].level; }

  void Push(std::vector<int32_t> info) {
    SCGodPacketInfo m;
    m.info = std::move(info);
    sink().Inject(m);
    RunFrames(2);
  }
  void SetLevel(int64_t level) {
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    RunFrames(2);
  }
  bool Open() {
    ViewManager::Instance->Open(ViewName::GodPacket);
    for (int i = 0; i < 30 && !window().GetWidget("btn_get"); ++i) RunFrames(1);
    RunFrames(2);
    return window().IsOpen() && window().GetWidget("btn_get");
  }
  Node* W(const char* name) { return window().GetWidget(name); }
  bool ButtonEnabled() {
    auto* w = dynamic_cast<Widget*>(W("btn_get"));
    return w && w->isEnabled();
  }
  int Remind() { return RemindManager::Instance->GetRemind(RemindName::TianYuShenJia); }

 private:
  std::unique_ptr<GodPacketCtrl> ctrl_;
};

TEST_F(GodPacketTest, PackStatesTheGateAndTheReminder) {
  ASSERT_EQ(cfg().size(), 8u);
  // Before the first message: nothing claimed is known, and the feature is closed.
  EXPECT_FALSE(GodPacketCtrl::Instance->GetIsOpen());
  SetLevel(Level(2));
  Push({0, 0, 0, 0, 0, 0, 0, 0});
  struct Case {
    int index;
    int state;
  };
  const Case cases[] = {
      {1, GodPacketData::kClaimable}, {2, GodPacketData::kClaimable}, {3, GodPacketData::kLocked},
      {0, GodPacketData::kLocked},    {9, GodPacketData::kLocked},  // no row
  };
  for (const Case& c : cases) EXPECT_EQ(data().GetStateByIndex(c.index), c.state) << c.index;
  EXPECT_TRUE(GodPacketCtrl::Instance->GetIsOpen());
  EXPECT_EQ(Remind(), 1);

  // A level between two packs' levels; reaching the higher one needs no message.
  SetLevel(Level(3) - 1);
  EXPECT_EQ(data().GetStateByIndex(3), GodPacketData::kLocked);
  SetLevel(Level(3));
  EXPECT_EQ(data().GetStateByIndex(3), GodPacketData::kClaimable);

  // A list longer than the table is read to the table's length: every pack claimed closes it.
  Push({1, 1, 1, 1, 1, 1, 1, 0});
  EXPECT_TRUE(GodPacketCtrl::Instance->GetIsOpen());
  Push({1, 1, 1, 1, 1, 1, 1, 1, 0});
  EXPECT_EQ(data().GetStateByIndex(9), GodPacketData::kLocked);
  EXPECT_FALSE(GodPacketCtrl::Instance->GetIsOpen()) << "a flag past the table names no pack";
  EXPECT_EQ(Remind(), 0);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(data().GetStateByIndex(i), GodPacketData::kClaimed) << i;
}

TEST_F(GodPacketTest, TheWindowSelectsTheFirstUnclaimedPackAndClaimsInOrder) {
  SetLevel(Level(2));
  Push({0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Open());
  EXPECT_EQ(window().GetPacketList()->GetCount(), 8);
  EXPECT_EQ(window().GetSelectIndex(), 1);
  EXPECT_TRUE(ButtonEnabled());
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_get")));
  EXPECT_EQ(window().GetLevelNumber()->GetText(), std::to_string(Level(1)));
  EXPECT_EQ(window().GetAwardList()->GetCount(), static_cast<int>(cfg()[0].awards.size()));

  // Pack 2 is claimable too, but pack 1 comes first: disabled.
  window().SelectPacket(2);
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_get")));
  EXPECT_EQ(window().GetLevelNumber()->GetText(), std::to_string(Level(2)));
  // A locked pack: disabled.
  window().SelectPacket(3);
  EXPECT_FALSE(ButtonEnabled());

  // Pack 1, free, is sent at once; the answer moves the selection to pack 2, now enabled.
  window().SelectPacket(1);
  ASSERT_EQ(cfg()[0].ConsumeYb, 0);
  ASSERT_TRUE(XUI::SimulateClick(W("btn_get")));
  EXPECT_EQ(SentLastFields<CSGetGodPacketReward>(sink()), (nlohmann::json{{"index", 1}}));
  Push({1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(window().GetSelectIndex(), 2);
  EXPECT_TRUE(ButtonEnabled());

  // All claimed: the last pack selected, its button hidden and its stamp shown.
  Push({1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(window().GetSelectIndex(), 8);
  EXPECT_FALSE(W("btn_get")->isVisible());
  EXPECT_TRUE(W("img_reward_state")->isVisible());
}

TEST_F(GodPacketTest, APaidPackAsksFirst) {
  int paid = 0;
  for (const GodPacketRow& r : cfg())
    if (r.ConsumeYb > 0) {
      paid = r.index;
      break;
    }
  ASSERT_GT(paid, 1);
  SetLevel(Level(paid));
  std::vector<int32_t> info(8, 0);
  for (int i = 1; i < paid; ++i) info[static_cast<size_t>(i - 1)] = 1;
  Push(info);
  ASSERT_TRUE(Open());
  ASSERT_EQ(window().GetSelectIndex(), paid);
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_get")));
  RunFrames(2);
  EXPECT_EQ(sink().SentCount(CSGetGodPacketReward::kMsgType), 0u) << "nothing before the confirmation";
  Alert* alert = window().GetAlert();
  ASSERT_NE(alert, nullptr);
  for (int i = 0; i < 30 && !alert->GetWidget("btn_alert_ok"); ++i) RunFrames(1);
  EXPECT_EQ(alert->GetLableString(), Language::Instance->FormatAt({"GodPacket", "consumeDesc"}, cfg()[static_cast<size_t>(paid - 1)].ConsumeYb));
  Node* ok = alert->GetWidget("btn_alert_ok");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(ok));
  RunFrames(2);
  EXPECT_EQ(SentLastFields<CSGetGodPacketReward>(sink()), (nlohmann::json{{"index", paid}}));
}

TEST_F(GodPacketTest, TheBarFollowsThePacksReached) {
  Push({0, 0, 0, 0, 0, 0, 0, 0});
  SetLevel(Level(1) - 1 > 0 ? Level(1) - 1 : 0);
  ASSERT_TRUE(Open());
  RunFrames(60);
  EXPECT_FLOAT_EQ(window().GetProgress()->GetTargetPercent(), 0);
  SetLevel(Level(4));
  RunFrames(2);
  EXPECT_FLOAT_EQ(window().GetProgress()->GetTargetPercent(), 40);
  SetLevel(Level(8));
  RunFrames(2);
  EXPECT_FLOAT_EQ(window().GetProgress()->GetTargetPercent(), 100);
}

}  // namespace
