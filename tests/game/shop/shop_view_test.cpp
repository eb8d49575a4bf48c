// The mall window: its list of offers with the sought item first, a purchase asked of the
// server from a row's button, and the empty mall said so.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../equipment/equipment_host.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/shop/shop_view.h"
#include "protocol/shop_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

// Runs the mall window over offers set by each test and checks the order of its rows, the purchase
// request and the label for an empty mall. The offers are set before Open, which opens the window,
// passes it the sought item and waits until the view reports that item. ShownOffers then reads the
// offer ids back from the list's data, and a purchase is read from the sink.
ShopCfgRow Offer(int id, int item, int price) {
  ShopCfgRow r;
  r.id = id;
  r.item = item;
  r.price = price;
  r.prices = {ShopPrice{4, price, 0}};
  return r;
}

class ShopViewTest : public EquipmentHost {
 protected:
  ShopViewTest() {
    net_.Connect();
    shop_ = std::make_unique<ShopCtrl>();
    Step(0);
    // Drops whatever was sent during setup, so a test counts only its own requests.
    net_.sink().ClearSent();
  }
  ~ShopViewTest() override { shop_.reset(); }

  ShopView& view() { return *shop_->GetShopView(); }
  void Open(int sought) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Shop));
    ViewManager::Instance->FlushView(ViewName::Shop, 0, "find_item", ViewValue::Map({{"item_id", sought}}));
    // IsOpen and GetList are tested first, so the sought id is compared only once the window has
    // its list.
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetList() && view().GetFindItemId() == sought; }, 5));
    Step(kFrameSeconds);
  }
  std::vector<int> ShownOffers() {
    std::vector<int> ids;
    for (const ViewValue& v : view().GetList()->GetDataList())
      if (const auto* r = v.AsObject<ShopCfgRow>()) ids.push_back(r->id);
    return ids;
  }

  SinkNet net_;
  // Held by pointer so that it can be built in the constructor's body, after net_ has connected.
  std::unique_ptr<ShopCtrl> shop_;
};

TEST_F(ShopViewTest, TheOffersFillTheListWithTheSoughtItemFirstAndABuyAsksTheServer) {
  ShopData::Instance->SetShopCfg(ShopData::kMallShop, {Offer(1, 561, 5), Offer(2, 4801, 10), Offer(3, 562, 8)});
  Open(4801);
  // These are offer ids, not item ids: item 4801 belongs to offer 2, which moves to the front
  // while 1 and 3 keep their order.
  EXPECT_EQ(ShownOffers(), (std::vector<int>{2, 1, 3}));
  EXPECT_FALSE(view().GetWidget("lbl_shop_empty")->isVisible());
  EXPECT_FALSE(view().GetWidget("ph_shop_item")->isVisible()) << "the row template is no row of its own";

  // Rows are counted from 1, so this is offer 2, as the buy_id below confirms.
  auto* first = dynamic_cast<ShopItemRender*>(view().GetList()->GetItemAt(1));
  ASSERT_NE(first, nullptr);
  first->OnClickBuy();
  const auto sent = net_.sink().Sent<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].buy_id, 2);
  EXPECT_EQ(sent[0].buy_count, 1);
  EXPECT_EQ(sent[0].item_id, 4801);
}

TEST_F(ShopViewTest, AnEmptyMallSaysSo) {
  ShopData::Instance->SetShopCfg(ShopData::kMallShop, {});
  Open(4801);
  EXPECT_TRUE(ShownOffers().empty());
  EXPECT_TRUE(view().GetWidget("lbl_shop_empty")->isVisible());
}

}  // namespace
