// The pop-up level gift against the devserver: the claim states come after the main role's
// information; level 21 brings the popup up with that level's items, whose claim reaches the
// devserver, which marks the row claimed and so closes the popup.
#include <gtest/gtest.h>

#include <string>

#include "game/level_gift/level_gift_ctrl.h"
#include "game/level_gift/level_gift_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using LevelGiftWorld = WorldFixture;

TEST_F(LevelGiftWorld, ALevelWithAGiftPopsItUpAndItsClaimClosesIt) {
  ASSERT_TRUE(EnterWorld({.account = "levelgift1"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  LevelGiftCtrl& ctrl = *LevelGiftCtrl::Instance;
  ASSERT_TRUE(RunUntil([&] { return !ctrl.data->GetAwardFlag().empty(); })) << "the claim states";
  ASSERT_TRUE(ctrl.data->GetAwardByLevel(21));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=levelgift1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":21}")), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ctrl.GetView()->IsOpen() && ctrl.GetView()->GetItemList(); })) << "the level's popup";
  EXPECT_EQ(ctrl.GetView()->GetItemList()->GetCount(), 3) << "the row's shared item and those of the role's profession and sex";

  ASSERT_TRUE(Sync());
  Tap(ctrl.GetView()->GetWidget("btn_get"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSLevelGiftAward").size() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return !ctrl.GetView()->IsOpen(); })) << "the answer closes it";
  EXPECT_EQ(ctrl.data->GetAwardFlag().at(1), 1);
  EXPECT_EQ(ctrl.data->GetAwardByLevel(21), nullptr);
}

}  // namespace
