// The gem inlay against the devserver: the scenario's inlay list arrives at sign-in and gives the
// achievements' gem value; a bag gem goes into a hole and comes back out through the requests.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/bag/equip_data.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "support/world/world_fixture.h"

namespace {

using GemWorld = WorldFixture;

// Shipped gems: a level-2 and a level-3 defence gem, a level-1 gem of hole 7.
constexpr int kDef2 = 4241, kDef3 = 4242, kShen1 = 7674;

TEST_F(GemWorld, TheListArrivesAtSignInAndAGemGoesInAndComesBackOut) {
  WorldOptions options;
  options.account = "gems1";
  options.scenario = R"({"wraithstone": [{"location": 0, "smith": [4241, 0, 0, 0, 0, 0, 7674, 0], "total_level": 3},
                                          {"location": 2, "smith": [4242], "total_level": 3}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(WraithstoneData::Instance, nullptr);
  WraithstoneData& gems = *WraithstoneData::Instance;
  ASSERT_TRUE(RunUntil([&] { return gems.GetWraithStoneList().size() == 11u; }));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 2 + 1 + 3);
  EXPECT_EQ(EquipData::Instance->GetCurrentLevel(), 6) << "the bag's rule tips follow the list";
  EXPECT_EQ(gems.GetStoneId(1, 7), kShen1);

  // A defence gem from the bag goes into hole 2 of the weapon, and the hole's tip takes it off.
  EXPECT_EQ(Control("/dev/give?account=gems1&item=" + std::to_string(kDef3)), "ok 1");
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kDef3) != nullptr; }));
  WraithstoneCtrl::SendWraithstonPick(0, 1, items.GetOneItem(kDef3)->series);
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 2) == kDef3 && items.GetOneItem(kDef3) == nullptr; }));
  EXPECT_EQ(gems.GetStoneTotalLevel(), 2 + 3 + 1 + 3);
  WraithstoneCtrl::SendWraithstonTake(0, 1);
  ASSERT_TRUE(RunUntil([&] { return gems.GetStoneId(1, 2) == 0 && items.GetOneItem(kDef3) != nullptr; }));
  EXPECT_EQ(gems.GetStoneId(1, 1), kDef2);
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
