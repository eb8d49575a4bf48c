#pragma once
// GiftDirectPurchaseView: the direct purchases under ViewName::GiftDirectPurchase (layout
// gift_direct_purchase_ui_cfg record 1, modal, closes on a click anywhere). A tab strip chooses
// the daily or the weekly page; a page lists its rows (GiftDirectPurchaseRender) in a horizontal
// list whose arrows jump to its first and last row. The daily page also shows the free gift
// (FreeItem): unclaimed it glows and a tap claims it; claimed it carries its mark and a tap
// shows its tip. Every flush redraws the page shown. Nothing is bought here: a row's buy asks
// the real-money road, and the bought image comes with the server's next state.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/gift_direct_purchase/gift_direct_purchase_data.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class Tabbar;

// One gift row: its headline award, the other awards, their worth, its price pictures and either
// its buy button or its bought image.
class GiftDirectPurchaseRender : public BaseRender {
 public:
  GiftDirectPurchaseRender();
  ~GiftDirectPurchaseRender() override;
  // The row's buy: the real-money road under the product of its type, for rmbCount unchanged.
  void OnClickBuy();
  BaseCell* GetBigCell() const { return big_cell_.get(); }
  ListView* GetSmallList() const { return small_list_.get(); }
  NumberBar* GetWorth() const { return worth_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> big_cell_;
  std::unique_ptr<ListView> small_list_;
  std::unique_ptr<NumberBar> worth_;
};

// The free gift's cell: claimed, a tap shows the item tip; unclaimed, it claims and shows none.
class FreeItem : public BaseCell {
 protected:
  void OnClick() override;
  void CreateSelectEffect() override {}
};

class GiftDirectPurchaseView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "gift_direct_purchase_ui_cfg";
  static constexpr float kTextFont = 18;

  GiftDirectPurchaseView();
  ~GiftDirectPurchaseView() override;

  // Shows the page of a buy type (Daily or Week).
  void ShowPage(int type);
  int GetCurType() const { return cur_type_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetPageList() const { return page_list_.get(); }
  FreeItem* GetFreeCell() const { return free_cell_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> page_list_;
  std::unique_ptr<FreeItem> free_cell_;
  int cur_type_ = GiftDirectPurchaseData::Daily;
};
