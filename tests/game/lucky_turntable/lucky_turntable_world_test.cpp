// The lucky turntable against the devserver with the hunts' development scenario (open, term 1,
// 500 score, nothing taken, scripted cells 3, 6, ...): the HUD icon "84" opens the turntable,
// which asks for the server-wide records; a double tap on the arrow draws once, the arrow turns
// 5 s onto cell 3, then the claim and the record request go out, the cell greys and the price
// moves to the next draw; a personal-record message pushed through the development controls
// opens the record window with its lines, and a tap beside it closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

LuckyTurntableCtrl& Ctrl() { return *LuckyTurntableCtrl::Instance; }
LuckyTurntableView& Window() { return *LuckyTurntableCtrl::Instance->GetView(); }
LuckyTurntableRecordView& Records() { return *LuckyTurntableCtrl::Instance->GetRecordView(); }

MainUiIcon* Icon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(ViewName::LuckyTurntableView) : nullptr; }

class LuckyTurntableWorld : public WorldFixture {
 protected:
  // The reqType of each CSLuckyTurntableReq the devserver received, from the n-th on.
  std::vector<int> Kinds(size_t from = 0) {
    std::vector<int> out;
    const auto sent = Received("CSLuckyTurntableReq");
    for (size_t i = from; i < sent.size(); ++i) out.push_back(sent[i]["fields"].value("reqType", 0));
    return out;
  }
};

TEST_F(LuckyTurntableWorld, FromTheHudIconADrawTurnsClaimsAndTheRecordsOpenOnTheirMessage) {
  const std::string scenario = test_paths::DevserverScenario("treasure_hunts");
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "lucky_turntable1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetActOpenState() && Icon() && Icon()->IsVisible(); })) << "the HUD icon";

  // The new role's popups (a better piece, a bounty) float above the HUD's icons.
  for (const char* popup : {"KeyEquip", "BossBountyView"}) ViewManager::Instance->Close(popup);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LuckyTurntableView)) << "the HUD's turntable icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoaded() && Window().GetCell(8); }));
  ASSERT_TRUE(RunInStep([this] { return Kinds() == std::vector<int>{LuckyTurntableData::ServerRecord}; })) << "the records asked";
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetServerRecord().size() == 2; })) << "the server's records";

  // A double tap on the arrow: one draw; the devserver draws cell 3.
  Tap(Window().GetArrow());
  Tap(Window().GetArrow());
  ASSERT_TRUE(RunUntil([] { return Window().IsTurning(); })) << "the turn";
  EXPECT_EQ(Ctrl().data->randIdx, 3);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Kinds(1), std::vector<int>{LuckyTurntableData::Draw});
  ASSERT_TRUE(Window().GetLastTurn().has_value());
  EXPECT_DOUBLE_EQ(*Window().GetLastTurn(), 2160 + 90);

  // Five seconds on, the claim and the records go out; the claimed cell greys.
  ASSERT_TRUE(RunUntil([] { return !Window().IsTurning(); }));
  EXPECT_NEAR(std::fmod(Window().GetArrow()->getRotation(), 360.0f), 112.5f, 1e-3);
  ASSERT_TRUE(RunInStep([this] { return Kinds(2).size() >= 2; }));
  EXPECT_EQ(Kinds(2), (std::vector<int>{LuckyTurntableData::GetReward, LuckyTurntableData::ServerRecord}));
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->awardFlag == 0b100 && Window().GetCell(3)->GetView()->isGray(); })) << "greyed";
  EXPECT_TRUE(Window().GetTakenMark(3)->isVisible());
  EXPECT_EQ(Ctrl().data->randIdx, 0);
  EXPECT_EQ(Ctrl().data->GetScore(), 500);  // the first draw is free
  EXPECT_EQ(Ctrl().data->GetRemindNum(), 1);

  // The server pushes the player's records: the record window opens with its lines.
  ASSERT_TRUE(SendMsg("SCLuckyTurntableInfo", {{"openFlag", 1},
                                               {"msgType", 3},
                                               {"personalRecord", {{{"itemId", 703}}, {{"itemId", 610}}, {{"itemId", 634}}}}}));
  ASSERT_TRUE(RunUntil([] { return Records().IsOpen() && Records().GetList() && Records().GetList()->GetCount() == 3; }))
      << "the record window";
  EXPECT_TRUE(Ctrl().data->GetActOpenState()) << "a record message leaves the state";
  Node* panel = Records().GetWidget("layout_record");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([] { return Records().IsLoaded(); }));
  TapAt(panel, {-30, panel->getContentSize().height / 2});  // beside the panel
  ASSERT_TRUE(RunUntil([] { return !Records().IsOpen(); })) << "closed by a tap beside it";
  EXPECT_TRUE(Window().IsOpen());
}

}  // namespace
