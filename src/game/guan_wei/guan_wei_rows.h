#pragma once
// The list rows of the official post window's upgrade tab (guan_wei_view_upgrade.cpp):
//
//   AttrCellGuanWeiRender, AttrCellGuanWeiNext   one attribute of the current or the next level;
//                                                the data is a GuanWeiAttrItem ({attr = row})
//   QuickBuyCellRender1                          a quick-buy good: its first material's item, and
//                                                when the mall sells it the unit price and the
//                                                item's name, with a buy button that sends
//                                                CSBuyItemFromStore (the server judges the money)
//   GuanWeiTiaoZhuanRender                       a jump row {tid, name, des}: its button closes the
//                                                window, then tid 1 opens the wild bosses and tid 2
//                                                the bag's recycling
//
// Rows draw nothing without data and have no selection highlight. Other features have rows of
// like names, so they live in a namespace of the feature.
#include <memory>
#include <optional>
#include <string>

#include "runtime/ui/base_render.h"

namespace guan_wei {

// A jump row as the tab hands it to its list.
struct JumpRow {
  int tid = 0;
  std::string name;
  std::string des;
};
// A quick-buy row: the first material's item and count (count 0: one).
struct QuickBuyRow {
  int item_id = 0;
  int count = 0;
};

class RowBase : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void CreateSelectEffect() override {}
  Node* Widget(const std::string& name) const;
};

class AttrCellGuanWeiRender : public RowBase {
 protected:
  void OnFlush() override;
};
class AttrCellGuanWeiNext : public RowBase {
 protected:
  void OnFlush() override;
};

class GuanWeiTiaoZhuanRender : public RowBase {
 public:
  void OnClickJump();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class QuickBuyCellRender1 : public RowBase {
 public:
  static constexpr int kCellZ = 200;
  ~QuickBuyCellRender1() override;
  void OnClickBuy();
  // What the drawing kept to buy with; empty while no shop row sells the item.
  struct Purchase {
    int buy_id = 0;
    int buy_count = 1;
    int item_id = 0;
  };
  const std::optional<Purchase>& GetPurchase() const { return purchase_; }
  BaseCell* GetItemCell() const { return item_cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> item_cell_;
  std::optional<Purchase> purchase_;
};

}  // namespace guan_wei
