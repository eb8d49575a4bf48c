// The treasure hunt against the devserver with the hunts' development scenario (level 80, one
// treasure key, library 1, 300 points, two world records): the front page fills the model; two
// draws of one frame reach the devserver once, and the result opens the tip, marks the
// warehouse out of date and the new items; the warehouse comes sorted with the drawn item at
// index 0; taking everything out empties it into the bag and clears the wishing tree's store
// flag; a library message changes the HUD icon's picture; a reconnection keeps the warehouse
// and marks new items again.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

constexpr int kGem = 703;
constexpr int kBox = 610;

std::string Scenario() {
  nlohmann::json j = nlohmann::json::parse(test_paths::DevserverScenario("treasure_hunts"), nullptr, false);
  if (!j.is_object()) return "";
  // Scripted results for draw kind 1: the gem, then the box.
  j["explore"]["draws"] = {{"1", {{kGem}, {kBox}}}};
  return j.dump();
}

ExploreCtrl& Ctrl() { return *ExploreCtrl::Instance; }
ExploreData& Model() { return *ExploreCtrl::Instance->data; }

std::string IconPicture() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(ViewName::Explore) : nullptr;
  ImageView* img = icon ? icon->GetIconImg() : nullptr;
  return img ? img->getTexturePath() : "";
}

class ExploreWorld : public WorldFixture {};

TEST_F(ExploreWorld, DrawTakeOutAndTheLibraryIconOnTheDevserver) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "explore1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(29) == 1; })) << "the scenario's key";

  // The front page.
  Ctrl().SendFirstPageDataReq();
  ASSERT_TRUE(RunUntil([] { return Model().GetXunBaoRecord().world_record_list.size() == 2; }));
  EXPECT_EQ(Model().GetLibIndex(), 1);
  EXPECT_EQ(Model().GetXunBaoData().current_treasure_jifen, 300);
  EXPECT_EQ(Model().GetXunbaoCount(), 0);
  EXPECT_EQ(Model().GetXunBaoRecord().world_record_list[1].roleName, "{wordcolor;ff0000;<a>点我</a>}");

  // Two draws in one frame: one request.
  CrossRanKingCtrl::Instance->data->christmas.emplace();
  CrossRanKingCtrl::Instance->data->christmas->nStoreFlag = 1;
  Ctrl().SendXunbaoReq(1);
  Ctrl().SendXunbaoReq(1);
  ASSERT_TRUE(RunUntil([] { return Ctrl().explore_tip->IsOpen(); })) << "the result tip";
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSXunbaoReq").size(), 1u);
  EXPECT_EQ(Received("CSXunbaoReq")[0]["fields"].value("type_index", 0), 1);
  ASSERT_EQ(Ctrl().explore_tip->GetData().size(), 1u);
  EXPECT_EQ(Ctrl().explore_tip->GetData()[0].item_id, kGem);
  EXPECT_TRUE(Model().GetChangeData());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  ASSERT_TRUE(RunUntil([] { return Model().GetXunbaoCount() == 1 && Model().GetXunBaoRecord().my_record_list.size() == 1; }));
  Ctrl().explore_tip->Close();

  // The warehouse, then everything into the bag.
  Ctrl().SendReturnWarehouseDataReq();
  ASSERT_TRUE(RunUntil([] { return !Model().GetChangeData(); }));
  ASSERT_EQ(Model().GetWearHouseAllData().size(), 1u);
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kGem);
  Ctrl().SendMovetoBagReq(0);
  ASSERT_TRUE(RunUntil([] { return Model().GetWearHouseAllData().empty() && ItemData::Instance->GetItemNumInBagById(kGem) == 1; }));
  EXPECT_EQ(CrossRanKingCtrl::Instance->data->christmas->nStoreFlag, 0) << "nothing left";

  // Library 2's picture on the HUD icon.
  ASSERT_TRUE(RunUntil([] { return !IconPicture().empty(); })) << "the HUD's treasure-hunt icon";
  ASSERT_TRUE(SendMsg("SCXunBaoConfigInfo", {{"lib_index", 2}}));
  ASSERT_TRUE(RunUntil([] { return IconPicture() == ResPath::GetFMainui("icon_xunbao_2"); })) << IconPicture();
  EXPECT_EQ(Model().GetLibIndex(), 2);

  // A second draw left in the warehouse; the new-item mark taken away, as the warehouse tab does.
  Ctrl().SendXunbaoReq(1);
  ASSERT_TRUE(RunUntil([] { return Ctrl().explore_tip->IsOpen(); }));
  Ctrl().explore_tip->Close();
  Ctrl().SendReturnWarehouseDataReq();
  ASSERT_TRUE(RunUntil([] { return !Model().GetChangeData() && Model().GetWearHouseAllData().size() == 1; }));
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kBox);
  Model().SetRemindNum(0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 0);

  // A dropped connection and the reconnection.
  ASSERT_EQ(Control("/dev/drop?account=explore1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return !LoginController::Instance->GetDisconnectAlert()->IsOpen() && InWorld(); }, 40))
      << "back in the world";
  ASSERT_EQ(Model().GetWearHouseAllData().size(), 1u) << "the model's warehouse is kept";
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kBox);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  EXPECT_EQ(Model().GetIsFirstLogin(), 1) << "the window was never opened";
}

}  // namespace
