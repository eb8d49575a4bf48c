#pragma once
// ShopCtrl: the shop's model, the quick-purchase window and the shop window features open by
// their view names; the purchase of a shop row and the server's purchase counts.
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "game/shop/quick_buy_view.h"
#include "game/shop/shop_data.h"
#include "game/shop/shop_view.h"

class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl();
  ~ShopCtrl() override;
  ShopData* GetData() const { return data_.get(); }
  QuickBuyView* GetQuickBuyView() const { return quick_buy_view_.get(); }
  ShopView* GetShopView() const { return shop_view_.get(); }
  // Buys `count` of shop row `buy_id`, which sells `item_id`; `auto_use` uses them at once. The
  // server judges money and limits: nothing is checked here.
  static void BuyItemFromStore(int buy_id, int count, int item_id, int auto_use = 0);

 private:
  void OnStoreBuyCount(const struct SCStoreBuyCount& msg);
  std::unique_ptr<ShopData> data_;
  std::unique_ptr<QuickBuyView> quick_buy_view_ = std::make_unique<QuickBuyView>();
  std::unique_ptr<ShopView> shop_view_ = std::make_unique<ShopView>();
};
