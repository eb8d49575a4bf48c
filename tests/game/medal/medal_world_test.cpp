// The medal book against the devserver with the medal scenario (level 80, circle 1 on the
// server's sixth day, what the shipped function-opening row asks; 500 coin; two medal essences
// in the bag; medal 1 at level 1, whose next level costs two essences, and no other medal
// affordable): the HUD icon "302" shows its dot and opens the book on medal 1; the upgrade tap
// raises it and the battle power, and the dot goes out with the essences.
#include <gtest/gtest.h>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/medal/medal_ctrl.h"
#include "game/medal/medal_data.h"
#include "game/medal/medal_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kEssence = 520;

class MedalWorld : public WorldFixture {
 protected:
  static MedalView& view() { return *MedalCtrl::Instance->view(); }
  static MedalData& data() { return MedalCtrl::Instance->data(); }
  static MainUiIcon* MedalIcon() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return nullptr;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::MedalView && i->GetRow()->res == "302") return i;
    return nullptr;
  }
};

TEST_F(MedalWorld, AMedalRaisedFromTheHudIcon) {
  ASSERT_TRUE(EnterWorld({.account = "medal1", .scenario = test_paths::DevserverScenario("medal")})) << failure();
  ASSERT_TRUE(PassWelcome() && PassBetterHelmet()) << failure();
  ASSERT_TRUE(RunUntil([] {
    return data().GetLevel(1) == 1 && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(kEssence) == 2;
  }));
  ViewManager::Instance->Close("BossBountyView");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (icon = MedalIcon()) != nullptr && icon->GetRemindNum() > 0; }))
      << "group " << RemindManager::Instance->GetRemindGroup(RemindGroupName::MedalGroup);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::MedalView), 1);

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MedalView)) << "the HUD icon 302";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(1) && view().grid() && view().grid()->GetCount() == 6; }));
  EXPECT_EQ(view().cur_index(), 1);
  const int64_t power = data().GetTotalBattle();
  EXPECT_EQ(view().power()->GetText(), std::to_string(power));

  Node* upgrade = view().GetWidget("btn_medal_upgrade");
  ASSERT_TRUE(upgrade && upgrade->isVisible());
  ASSERT_TRUE(Sync());
  Tap(upgrade);
  ASSERT_TRUE(RunUntil([] { return data().GetLevel(1) == 2; }));
  const nlohmann::json asked = Received("CSMedalUpgrade");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["fields"]["page"], 1);
  EXPECT_EQ(asked[0]["fields"]["index"], 1);
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kEssence) == 0; })) << "the cost taken";
  ASSERT_TRUE(RunUntil([&] { return icon->GetRemindNum() == 0; })) << "the dot goes out with the essences";
  EXPECT_GT(data().GetTotalBattle(), power);
  ASSERT_TRUE(RunUntil([&] { return view().power()->GetText() == std::to_string(data().GetTotalBattle()); }));
}

}  // namespace
