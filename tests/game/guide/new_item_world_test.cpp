// The new-item popups in the booted client against the devserver: a better helmet handed to a new
// role while its welcome shows is offered and worn by the quick-equip popup; the fifth transfer
// stone is composed by the compose popup.
#include <gtest/gtest.h>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/guide/compose_item_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/mainui/mainui_chat.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using NewItemWorld = WorldFixture;

constexpr int kBetterHelmet = 11023;
constexpr int kStone = 500;  // five make one 501

bool InBag(int item_id) { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(item_id) > 0; }

TEST_F(NewItemWorld, TheHandedHelmetIsOfferedAndWornThenTheFifthStoneIsComposed) {
  // The devserver's own helmet would come three seconds of its clock after the role entered,
  // which a wait for the world may already have run past: the test hands it itself, while the
  // welcome window shows, and holds the clocks until it is in the bag.
  ASSERT_TRUE(EnterWorld({.account = "newitem1", .scenario = R"({"better_piece":false})"})) << failure();
  KeyEquipView* popup = GuideCtrl::Instance->GetKeyEquipView();
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::WelcomeView); }));
  EXPECT_EQ(Control("/dev/give?account=newitem1&item=" + std::to_string(kBetterHelmet)), "ok 1");
  ASSERT_TRUE(Await([] { return InBag(kBetterHelmet); }));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::WelcomeView));
  EXPECT_FALSE(popup->IsOpen()) << "the check waits a second";
  ASSERT_TRUE(RunUntil([&] { return popup->IsOpen(); }));
  EXPECT_EQ(popup->GetRecord().item_id, kBetterHelmet);
  EXPECT_GT(popup->GetPowerGain(), 0);
  ASSERT_NE(popup->GetRootNode(), nullptr);
  const Node* root = popup->GetRootNode();
  EXPECT_GT(root->getPositionY() - root->getContentSize().height / 2, MainuiChat::height) << "above the chat bar";
  // Left alone for 5 s it wears the helmet.
  Advance(4.5);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSFitOutEquip").empty());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSFitOutEquip").empty(); }));
  ASSERT_TRUE(RunUntil([] { return !InBag(kBetterHelmet); })) << "the helmet left the bag";
  ASSERT_TRUE(RunUntil([] {
    for (const auto& [slot, rec] : EquipData::Instance->GetDataList())
      if (rec.item_id == kBetterHelmet) return true;
    return false;
  })) << "and is worn";
  EXPECT_FALSE(popup->IsOpen());
  ASSERT_TRUE(PassWelcome());

  ComposeItemView* compose = GuideCtrl::Instance->GetComposeItemView();
  // The first task's NPC dialog (the role walked there before the test stopped the automatic
  // task) would hold the queues.
  ViewManager::Instance->Close(ViewName::NpcDialog);
  EXPECT_EQ(Control("/dev/give?account=newitem1&item=500&num=4"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kStone) == 4; }));
  Advance(0.5);
  EXPECT_FALSE(compose->IsOpen()) << "four are not enough";
  EXPECT_EQ(Control("/dev/give?account=newitem1&item=500&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return compose->IsOpen(); }))
      << GuideCtrl::Instance->tOpenComposeEquipViewInfoList.size() << " waiting, NPC dialog "
      << ViewManager::Instance->IsOpen(ViewName::NpcDialog);
  EXPECT_EQ(compose->GetRow().targetId, 501);
  // Left alone it composes once at zero.
  Advance(4.5);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSMaterialyCompose").empty());
  Advance(0.7);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMaterialyCompose").empty(); })) << "open: " << compose->IsOpen();
  const nlohmann::json req = Received("CSMaterialyCompose").back()["fields"];
  EXPECT_EQ(req["composeCount"], 1);
  EXPECT_EQ(req["composeType"], 5);
  ASSERT_TRUE(RunUntil([] { return InBag(501); })) << "the product arrived";
  EXPECT_FALSE(InBag(kStone)) << "the stones were used";
}

}  // namespace
