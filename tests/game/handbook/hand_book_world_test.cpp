// The card book against the devserver with the card book's development scenario (level 80,
// circle 1, 5000 coin; type 1's cards at 1, 1, 1, 0, 13 and the rest at 0; one card item of
// type 1's card 4 in the bag):
// - the HUD icon "24" shows its dot and opens the card book on type 1 with its three suits; the
//   complete first suit plays its quality effects;
// - a tap on card 4 (level 0) opens the upgrade window with the activation cost; the upgrade tap
//   takes the costs, the devserver raises it to 1 (a star, the attributes, the next cost) and
//   the dot goes out once the card item is gone.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/handbook/hand_book_card_up_view.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/handbook/hand_book_renders.h"
#include "game/handbook/hand_book_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kCard4 = 9404;  // type 1's card 4

std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

class HandBookWorld : public WorldFixture {
 protected:
  static HandBookView& view() { return *HandBookCtrl::Instance->view; }
  static HandBookCardUpView& up() { return *HandBookCtrl::Instance->card_up_view; }
  static HandBookData& data() { return *HandBookCtrl::Instance->data; }
  static MainUiIcon* BookIcon() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return nullptr;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::HandBookView && i->GetRow()->res == "24") return i;
    return nullptr;
  }
  bool Enter(const char* account) {
    if (!EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("card_book")})) return false;
    if (!PassWelcome() || !PassBetterHelmet()) return false;
    if (!RunUntil([] { return data().GetCardLevel(1, 5) == 13 && ItemData::Instance && ItemData::Instance->GetItem(kCard4); }))
      return false;
    ViewManager::Instance->Close("BossBountyView");
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return true;
  }
};

TEST_F(HandBookWorld, ACardActivatedFromTheHudIcon) {
  ASSERT_TRUE(Enter("handbook1")) << failure();
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (icon = BookIcon()) != nullptr && icon->GetRemindNum() > 0; }))
      << "group " << RemindManager::Instance->GetRemindGroup(RemindGroupName::HandBookGroup);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HandBookView)) << "the HUD icon 24";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::hand_book) && view().GetSuitList() &&
                                   view().GetSuitList()->GetItemAt(2) != nullptr; }));
  EXPECT_EQ(view().GetInfoIndex(), 1);
  EXPECT_EQ(view().GetSuitList()->GetCount(), 3);
  auto* first = dynamic_cast<AreaInfoRender*>(view().GetSuitList()->GetItemAt(1));
  auto* second = dynamic_cast<AreaInfoRender*>(view().GetSuitList()->GetItemAt(2));
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(RunUntil([&] { return first->QualityEffect(1) != nullptr; })) << "the complete suit's quality effects";
  EXPECT_TRUE(second->HasCardRemind(1)) << "card 4 can be activated";

  // Card 4: the upgrade window with the activation cost.
  Tap(second->SlotWidget("img_card", 1));
  ASSERT_TRUE(RunUntil([] { return up().IsOpen() && up().GetAttrList() && up().GetCostCell(1); }));
  ASSERT_TRUE(data().getCardData());
  EXPECT_EQ(data().getCardData()->cardIndex, 4);
  EXPECT_EQ(Plain(up().UpWidget("rich_hand_up_cost_1")), "1/1");
  EXPECT_FALSE(up().UpWidget("img_hand_up_star_1")->isVisible());

  // The upgrade: the costs go, the level comes back, the window shows level 1 and the next cost.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSHandBookUpgradeReq").size();
  Tap(up().UpWidget("btn_hand_up_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSHandBookUpgradeReq").size() == asked + 1; }));
  ASSERT_TRUE(RunUntil([] { return data().GetCardLevel(1, 4) == 1; }));
  ASSERT_TRUE(RunUntil([] { return up().UpWidget("img_hand_up_star_1")->isVisible(); }));
  EXPECT_FALSE(up().UpWidget("img_hand_up_star_2")->isVisible());
  EXPECT_EQ(Plain(up().UpWidget("rich_hand_up_cost_1")), "0/2");
  EXPECT_GT(up().GetAttrList()->GetCount(), 0);
  ASSERT_TRUE(RunUntil([] { return !ItemData::Instance->GetItem(kCard4); })) << "the card item was taken";
  ASSERT_TRUE(RunUntil([&] { return BookIcon() && BookIcon()->GetRemindNum() == 0; })) << "the dot goes out";
}

}  // namespace
