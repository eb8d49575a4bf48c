#pragma once
// ShopView: the mall window under ViewName::Shop as far as the game's shortcuts need it. It
// opens at the tab it is given (any number), lists the mall's offers (each with its price and a
// buy button, which asks the server for one purchase), says so when the mall has none, and keeps
// the item of a "find_item" flush ({item_id}), whose name it shows above the list.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class Label;
class ListView;

// One offer of the mall: the goods' name in their colour, the price and the buy button.
class ShopItemRender : public BaseRender {
 public:
  // The offer's purchase: one lot of the row, through the shop's purchase road.
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class ShopView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "shop_ui_cfg";
  ShopView();
  ~ShopView() override;
  int GetFindItemId() const { return find_item_id_; }
  ListView* GetList() const { return list_.get(); }
  // The shop's outline on a label (both flags set: the dark outline of the shop's names).
  static void setOutLine(Label* label, bool is_outline, bool is_dark);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawItem();
  void DrawList();
  int find_item_id_ = 0;
  std::unique_ptr<ListView> list_;
};
