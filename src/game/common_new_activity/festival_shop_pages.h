#pragma once
// The festival shop pages of the host window:
//
//   ShopDiscountRender           the flash sale: a two-column grid of the offers on sale, the
//                                refresh cost and button (after a confirmation), the pool preview
//                                link and the countdown to the server's next refresh
//   CommonLimitShopItemRender    a flash-sale offer: item and name, full and sale price with their
//                                currency, the purchases left, the buy button
//   ShopDiscountThreeRender      the points exchange: a two-column grid and the player's points
//   ShopItemThreeRender          an exchange offer: item and name, price, limit, the quantity
//                                stepper and keypad, the exchange button
//
// Every purchase and refresh is a request the server answers with a new record; the pages check
// no currency, points or limit, except that an exchange of 0 pieces sends nothing.
#include <memory>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_shop_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class NumKeypad;
class BaseCell;

class ShopDiscountRender : public FestivalPage<ShopDiscountPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr int kColumns = 2;
  GridScroll* GetGrid() const { return grid_.get(); }
  Node* GetLink() const { return link_.get(); }
  RefreshConfirm& GetConfirm() { return confirm_; }
  void Update() override;
  void OnClickRefresh();
  void OnClickLink();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void MakeGridAndLink();
  void WriteCost();
  std::unique_ptr<GridScroll> grid_;
  NodeRef link_;
  RefreshConfirm confirm_;
  FestivalShape shape_;
  VisibleCountdown countdown_{VisibleCountdown::Form::HMSDaysInHours};
};

class CommonLimitShopItemRender : public BaseRender {
 public:
  CommonLimitShopItemRender();
  ~CommonLimitShopItemRender() override;
  void OnClickBuy();
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void ShowName();
  std::unique_ptr<BaseCell> cell_;
};

class ShopDiscountThreeRender : public FestivalPage<ShopDiscountThreePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr int kColumns = 2;
  GridScroll* GetGrid() const { return grid_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<GridScroll> grid_;
};

class ShopItemThreeRender : public BaseRender {
 public:
  ShopItemThreeRender();
  ~ShopItemThreeRender() override;
  int64_t GetBuyNum() const { return stepper_.Value(); }
  NumKeypad* GetKeypad() const { return keypad_.get(); }
  void OnClickMax();
  void OnClickAdd();
  void OnClickJian();
  void OnClickExchange();
  void OnClickEdit();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // The stepper's bounds from the row and the player's points or gold, at each press.
  void Bound();
  void WriteNum();
  void ShowName();
  std::unique_ptr<BaseCell> cell_;
  std::unique_ptr<NumKeypad> keypad_;
  QuantityStepper stepper_;
};
