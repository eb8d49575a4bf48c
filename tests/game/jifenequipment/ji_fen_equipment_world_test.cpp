// The points exchange for equipment against the devserver with the hunts' development scenario
// (300 hunt points): the HUD's help icon opens the help window, whose "积分兑换" entry on the
// treasure topic opens the exchange; its tabs list the new role's rows (profession 1, male), the
// announcements come in with their link shown as words, and exchanging the first material lowers
// the points, puts the item in the bag and adds an announcement line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/help/help_window.h"
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"
#include "game/jifenequipment/ji_fen_equipment_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kMaterialTab = 5;
constexpr int kFirstMaterial = 573;  // the shipped first material row: 20 points

JiFenEquipmentView& Window() { return *JiFenEquipmentCtrl::Instance->GetView(); }

std::string Words(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

HelpWindow* Help() { return dynamic_cast<HelpWindow*>(ViewManager::Instance->GetView(ViewName::Help)); }

// The help window's row whose title reads `title`.
Node* HelpRow(const std::string& title) {
  HelpWindow* help = Help();
  if (!help) return nullptr;
  for (Node* row : help->rows())
    if (Node* t = row->getChildByName("rich_title"); t && Words(t).find(title) != std::string::npos) return row;
  return nullptr;
}

int64_t Points() { return ExploreCtrl::Instance->data->GetXunBaoData().current_treasure_jifen; }

class JiFenEquipmentWorld : public WorldFixture {};

TEST_F(JiFenEquipmentWorld, FromTheHelpEntryAMaterialIsExchangedAndAnnounced) {
  const std::string scenario = test_paths::DevserverScenario("treasure_hunts");
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "jifen_equipment1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();

  // The new role's popups (a better piece, a bounty) float above the HUD's icons.
  for (const char* popup : {"KeyEquip", "BossBountyView"}) ViewManager::Instance->Close(popup);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Help)) << "the HUD's help icon";
  ASSERT_TRUE(RunUntil([] { return Help() && Help()->IsLoaded() && Help()->tab_buttons().size() >= 4; }));
  Tap(Help()->tab_buttons()[3].get());
  ASSERT_TRUE(RunUntil([] { return HelpRow("积分兑换") != nullptr; })) << "the help entry";
  Tap(HelpRow("积分兑换")->getChildByName("btn_go"));
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoaded() && Window().GetExchangeList(); })) << "the exchange";

  // The new role's rows: one weapon chain row per tier for profession 1, every material.
  EXPECT_EQ(Window().GetEntries(1).size(), 4u);
  std::vector<int> clothes;
  for (const TreasureExchangeItem& e : Window().GetEntries(2)) clothes.push_back(e.item_id);
  EXPECT_EQ(clothes, (std::vector<int>{82, 88})) << "the male clothes of profession 1";
  EXPECT_EQ(Window().GetEntries(kMaterialTab).size(), 8u);
  ASSERT_TRUE(RunUntil([] { return Points() == 300 && Window().GetAnnouncementList()->GetCount() == 3; })) << "points, lines";
  ASSERT_TRUE(RunUntil([] { return Window().GetAnnouncementList()->GetItemAt(2) != nullptr; }));
  EXPECT_NE(Words(Window().GetAnnouncementList()->GetItemAt(2)->node_t_list.at("rich_gonggao").get()).find("点此前往"),
            std::string::npos);

  // The materials tab: the first row (20 points) exchanged.
  ASSERT_TRUE(Window().GetTabbar());
  RadioButton::Toggle* toggle = Window().GetTabbar()->GetToggleOfTab(kMaterialTab);
  ASSERT_NE(toggle, nullptr);
  Tap(toggle->view.get());
  ASSERT_TRUE(RunUntil([] { return Window().GetShowIndex() == kMaterialTab && Window().GetExchangeList()->GetItemAt(1); }));
  ASSERT_TRUE(Sync());
  Tap(Window().GetExchangeList()->GetItemAt(1)->node_t_list.at("btn_item_duihuan").get());
  ASSERT_TRUE(RunUntil([] { return Points() == 280 && ItemData::Instance->GetItemNumInBagById(kFirstMaterial) >= 1; }))
      << "the points and the bag";
  ASSERT_TRUE(RunUntil([] { return Window().GetAnnouncementList()->GetCount() == 4; })) << "the new line";
  ASSERT_TRUE(Sync());
  const auto sent = Received("CSIntegralExchangeBagReq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["fields"].value("type_index", 0), kMaterialTab);
  EXPECT_EQ(sent[0]["fields"].value("index_id", 0), 1);
  ASSERT_TRUE(RunUntil([] {
    auto* count = dynamic_cast<Label*>(Window().GetWidget("txt_count"));
    return count && count->getString() == "280";
  })) << "the points shown at the redraw";
}

}  // namespace
