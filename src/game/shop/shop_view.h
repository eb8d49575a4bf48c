#pragma once
// ShopView: the mall window under ViewName::Shop as far as the game's shortcuts need it. It
// opens at the tab it is given (any number) and keeps the item of a "find_item" flush
// ({item_id}), whose name it shows; the mall's offers and purchases are not drawn here.
#include "game/common/xui_base_view.h"

class Label;

class ShopView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "shop_ui_cfg";
  ShopView();
  ~ShopView() override;
  int GetFindItemId() const { return find_item_id_; }
  // The shop's outline on a label (both flags set: the dark outline of the shop's names).
  static void setOutLine(Label* label, bool is_outline, bool is_dark);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;

 private:
  void DrawItem();
  int find_item_id_ = 0;
};
