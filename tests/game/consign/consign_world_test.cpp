// The older consignment window in the running client against the devserver. No screen opens it
// (the form has no server side), so the test opens it by its view name: the market shows its
// filters, a choice relabels them and the search redraws; on the sell tab a bag item's tip puts
// it into the sale cell, the price keeps its digits, price 0 is refused and a valid sale asks
// nothing of the devserver and changes no bag record.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class ConsignWorld : public WorldFixture {
 protected:
  static ConsignView& view() { return *ConsignCtrl::Instance->view(); }
  static bool Ready() { return ConsignCtrl::Instance && ConsignCtrl::Instance->view(); }
  static std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "";
  }
};

TEST_F(ConsignWorld, MarketFiltersAndTheSellPanelOnTheClientAlone) {
  ASSERT_TRUE(EnterWorld({.account = "consign1"})) << failure();
  ASSERT_TRUE(PassWelcome() && PassBetterHelmet()) << failure();
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(Ready()) << "the controller of the module list";
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Consign));
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::consign_buy_item) && view().GetChoiceList(); }));
  // Each filter starts at its first entry: the shipped type list begins with equipment.
  EXPECT_EQ(Text(view().BuyWidget("txt_type")), "装备");
  EXPECT_EQ(Text(view().BuyWidget("txt_level")), "全部");

  // The level filter's drop-down: the second entry relabels the filter.
  Tap(view().BuyWidget("btn_level"));
  ASSERT_TRUE(RunUntil([] { return view().GetWidget("layout_choice_list")->isVisible() && view().GetChoiceList()->GetItemAt(2); }));
  Tap(view().GetChoiceList()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([] { return !view().GetWidget("layout_choice_list")->isVisible(); }));
  EXPECT_EQ(Text(view().BuyWidget("txt_level")), "60级");
  Tap(view().BuyWidget("btn_research"));
  Step();
  EXPECT_EQ(Text(view().BuyWidget("txt_level")), "60级") << "the search redraws with the choice";

  // The sell tab: a bag item's tip puts it up.
  ASSERT_TRUE(Sync());
  const size_t asked = Received().size();
  Tap(view().GetTabbar()->GetToggle(TabIndex::consign_my_item));
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::consign_my_item) && view().GetBagGrid(); }));
  Step();
  BaseRender* first = view().GetBagGrid()->GetCell(0);
  ASSERT_TRUE(first && first->HasData()) << "an unbound bag item";
  const size_t bag = ItemData::Instance->GetBagItemDataList().size();
  Tap(first->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  Tap(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([] { return view().GetSaleItem().has_value(); }));

  // The price: letters go; 0 is refused; a valid sale asks nothing and changes no bag record.
  auto* price = dynamic_cast<EditBox*>(view().SellWidget("edit_yuanbao"));
  ASSERT_TRUE(price);
  price->setText("0");
  Tap(view().SellWidget("btn_shelves_item"));
  Step();
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), Language::Instance->Text("Consign", "PriceIsZero"));
  price->setText("8a8");
  price->finishEditing();
  Step();
  EXPECT_EQ(price->getText(), "88");
  Tap(view().SellWidget("btn_shelves_item"));
  ASSERT_TRUE(Sync());
  nlohmann::json since = Received();
  size_t requests = 0;
  for (size_t k = asked; k < since.size(); ++k)
    if (since[k]["msg"].get<std::string>().find("Consign") != std::string::npos) ++requests;
  EXPECT_EQ(requests, 0u) << "the form asks the devserver nothing";
  EXPECT_EQ(ItemData::Instance->GetBagItemDataList().size(), bag);
  EXPECT_TRUE(view().GetSaleItem().has_value());
}

}  // namespace
