#pragma once
// The New-Year shopping page of the festival host window (host view 11):
//
//   NewYearShoppingRender     today's goods in a vertical list, a seven-day showcase two slots a
//                             row and the tab's description
//   ShoppingRightItemRender   a good: item and name, personal limit, full and special price, the
//                             special purchases left, the buy button
//   ShoppingItemShowRender    a day of the showcase: its number, past / today / coming, its item
//
// A buy is a request the server answers with a new record; the page checks neither the limit nor
// the price.
#include <array>
#include <memory>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_shop_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class ShoppingItemShowRender;

class NewYearShoppingRender : public FestivalPage<NewYearShoppingPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~NewYearShoppingRender() override;
  ListView* GetList() const { return list_.get(); }
  ShoppingItemShowRender* GetDay(int d) const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  std::array<std::unique_ptr<ShoppingItemShowRender>, festival_shops::kShowcaseDays> days_;
};

class ShoppingRightItemRender : public BaseRender {
 public:
  ShoppingRightItemRender();
  ~ShoppingRightItemRender() override;
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

class ShoppingItemShowRender : public BaseRender {
 public:
  ShoppingItemShowRender();
  ~ShoppingItemShowRender() override;
  // 1 coming, 2 today, 3 past.
  int GetState() const { return state_; }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  int state_ = 0;
};
