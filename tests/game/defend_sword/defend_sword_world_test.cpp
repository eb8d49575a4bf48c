// The flying-sword suit against the devserver: seven pieces worn and the eighth in the bag light
// the HUD icon's dot, the icon opens the suit at tier 1 without the switch, the eighth worn shows
// it, and the switch asks for the tier's ride appearance and then takes it off again.
#include <gtest/gtest.h>

#include <string>

#include "config/server/suit_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/common/view_def.h"
#include "game/defend_sword/defend_sword_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/label.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using DefendSwordWorld = WorldFixture;

constexpr int kFirstPiece = 9101, kFirstPos = 200;

int64_t SeriesOf(int item_id) {
  const ItemRecord* r = BagCtrl::Instance->item_data().GetOneItem(item_id);
  return r ? r->series : 0;
}

TEST_F(DefendSwordWorld, TheHudIconOpensTheSuitAndItsSwitchChangesTheRideAppearance) {
  ASSERT_TRUE(EnterWorld({.account = "defend_sword1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  for (int s = 0; s < 8; ++s)
    ASSERT_EQ(Control("/dev/give?account=defend_sword1&item=" + std::to_string(kFirstPiece + s)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return SeriesOf(kFirstPiece + 7) != 0; }));
  for (int s = 0; s < 7; ++s)
    ASSERT_EQ(Control("/dev/wear?account=defend_sword1&slot=" + std::to_string(kFirstPos + s) +
                      "&series=" + std::to_string(SeriesOf(kFirstPiece + s))),
              "ok 1");
  ASSERT_TRUE(RunUntil([] { return SeriesOf(kFirstPiece + 6) == 0; }));
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemindGroup(RemindGroupName::FlyingSwordGroup) > 0; }));

  // The HUD icon "39" opens the suit at tier 1: seven of eight, no switch.
  MainuiView& hud = *MainuiCtrl::Instance->GetView();
  auto icon = [&]() -> MainUiIcon* {
    for (MainUiIcon* i : hud.GetIconbar()->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == ViewName::DefendSwordView && i->IsVisible()) return i;
    return nullptr;
  };
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return icon() != nullptr; }));
  hud.GetIconbar()->OnClickIcon(icon());
  DefendSwordView& view = *DefendSwordCtrl::Instance->view;
  auto count = [&] {
    auto* l = dynamic_cast<Label*>(view.GetWidget("lbl_suit_count"));
    return l ? l->getString() : std::string();
  };
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && count() == "(7/8)"; }));
  EXPECT_EQ(view.GetCurJie(), 1);
  EXPECT_FALSE(view.GetWidget("layout_toggle")->isVisible());

  // The eighth worn: the switch, unticked.
  ASSERT_EQ(Control("/dev/wear?account=defend_sword1&slot=" + std::to_string(kFirstPos + 7) +
                    "&series=" + std::to_string(SeriesOf(kFirstPiece + 7))),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return count() == "(8/8)" && view.GetWidget("layout_toggle")->isVisible(); }));
  EXPECT_FALSE(view.GetWidget("img_gougou")->isVisible());
  const int ride = view.GetRideId();
  ASSERT_NE(ride, 0);

  // On: the tier's appearance goes, and the tick follows the devserver's change.
  view.clickToggleEvent();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSRideMountChangeAppear").empty(); }));
  EXPECT_EQ(Received("CSRideMountChangeAppear").back()["fields"]["nRideAppearId"], ride);
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("img_gougou")->isVisible(); }));
  // Off: appearance 1, and the tick goes with the next change.
  view.clickToggleEvent();
  ASSERT_TRUE(RunUntil([&] { return Received("CSRideMountChangeAppear").size() == 2; }));
  EXPECT_EQ(Received("CSRideMountChangeAppear").back()["fields"]["nRideAppearId"], 1);
  ASSERT_TRUE(RunUntil([&] { return !view.GetWidget("img_gougou")->isVisible(); }));
}

}  // namespace
