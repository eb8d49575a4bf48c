#pragma once
// QuickBuy: the quick purchase of one item. Its opener flushes it with key "param" and the list
// {item id, count}; the window shows the item's cell, name and count and keeps both for the
// purchase, which belongs to the shop.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class QuickBuyView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "quick_buy_ui_cfg";
  QuickBuyView();
  ~QuickBuyView() override;

  int GetItemId() const { return item_id_; }
  int GetCount() const { return count_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  int item_id_ = 0;
  int count_ = 0;
  std::unique_ptr<ListView> item_cell_;
};
