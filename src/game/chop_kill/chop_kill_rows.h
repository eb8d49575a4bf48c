#pragma once
// The list rows of the chop-kill window's tabs (chop_kill_view.cpp):
//
//   CurAttrItem, NextAttrItem, XGNextAttrItem   one attribute of a current or next level list; the
//                                               data is a ChopAttrItem ({attr = display row})
//   ZhanShaTiaoZhuanRender, XingGongTiaoZhuanRender, XinMoTiaoZhuanRender
//                                               a jump row {name, des} of a track's table, whose
//                                               button leads where its class says (the class, not
//                                               the row's tid, chooses; the inner demon's rows
//                                               are told apart by tid)
//   QuickBuyCellRender_Chop, QuickXMBuyCellRender
//                                               a quick-buy row: its first material's item, the
//                                               mall row that sells it with its price in the
//                                               currency's colour, and a buy button that sends
//                                               CSBuyItemFromStore (the server judges the money)
//
// Rows draw nothing without data and have no selection highlight. Other features have rows of
// these names, so they live in a namespace of the feature.
#include <memory>
#include <optional>
#include <string>

#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"

struct ShopCfgRow;

namespace chop_kill {

// A jump row as the tabs hand it to their lists.
struct JumpRow {
  int tid = 0;
  std::string name;
  std::string des;
};
// A quick-buy row: the first material's item and count (no material: item 0).
struct QuickBuyRow {
  int item_id = 0;
  int count = 0;
};

class AttrRowBase : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void CreateSelectEffect() override {}
  // The rich text of the row's layout with that name; null without one.
  Node* Widget(const std::string& name) const;
};

class CurAttrItem : public AttrRowBase {
 protected:
  void OnFlush() override;
};
class NextAttrItem : public AttrRowBase {
 protected:
  void OnFlush() override;
};
class XGNextAttrItem : public AttrRowBase {
 protected:
  void OnFlush() override;
};

class TiaoZhuanRenderBase : public AttrRowBase {
 public:
  void OnClickJump();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  virtual void Jump(const JumpRow& row) = 0;
};
class ZhanShaTiaoZhuanRender : public TiaoZhuanRenderBase {
 protected:
  void Jump(const JumpRow& row) override;
};
class XingGongTiaoZhuanRender : public TiaoZhuanRenderBase {
 protected:
  void Jump(const JumpRow& row) override;
};
class XinMoTiaoZhuanRender : public TiaoZhuanRenderBase {
 public:
  // The point shop's item the first inner demon link shows.
  static constexpr int kFindItemId = 360;

 protected:
  void Jump(const JumpRow& row) override;
};

class QuickBuyCellRenderBase : public AttrRowBase {
 public:
  static constexpr int kCellZ = 200;
  ~QuickBuyCellRenderBase() override;
  void OnClickBuy();
  // What the drawing kept to buy with; empty while no shop row sells the item.
  struct Purchase {
    int buy_id = 0;
    int buy_count = 1;
    int item_id = 0;
    int money_type = 0;
    int64_t total = 0;
  };
  const std::optional<Purchase>& GetPurchase() const { return purchase_; }
  BaseCell* GetItemCell() const { return item_cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void Subscribe();
  std::unique_ptr<BaseCell> item_cell_;
  std::optional<Purchase> purchase_;
  // Held by the cell alone (the role model holds it weakly): it ends with the cell.
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
};
class QuickBuyCellRender_Chop : public QuickBuyCellRenderBase {};
class QuickXMBuyCellRender : public QuickBuyCellRenderBase {};

}  // namespace chop_kill
