#pragma once
// HandBookCardUpView: the card upgrade window (view name HandBookCardUpView), opened only by
// HandBookCtrl::OpenCard and redrawn at every flush (card messages and bag changes while it is
// open). It draws the model's selected card: its picture, level and name, ten level stars, its
// current attributes with the next level's gain, its percentage bonuses and the next level's
// cost (or the top-level image); the upgrade button sends the request unchecked, the server
// decides.
//
// Stars: none at level 0; from 1 to 10 stars 1..level in yellow; above 10 all ten, with
// t = level / 10 and r = level % 10 stars 1..r in t's colour (red for an odd t, yellow for an
// even one) and the rest in the other colour.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class ListView;

class HandBookCardUpView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hand_book_ui_cfg";
  static constexpr int kLayoutRow = 2;
  static constexpr int kStars = 10;
  static constexpr int kCostSlots = 3;
  static constexpr float kFontSize = 16, kCostFontSize = 18;
  static constexpr const char* kRedStar = "star_img_red";
  static constexpr const char* kYellowStar = "star_img-yellow";

  HandBookCardUpView();
  ~HandBookCardUpView() override;

  // The star images of a level, stars 1..10: "" for a hidden star, else kRedStar or kYellowStar.
  static std::array<std::string, kStars> StarsOf(int level);

  Node* UpWidget(const std::string& name) const { return GetWidget(name); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  ListView* GetAddList() const { return add_list_.get(); }
  BaseCell* GetCostCell(int i) const;  // i = 1..kCostSlots
  void OnClickUpgrade();
  void OnClickHelp();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::unique_ptr<ListView> attr_list_, add_list_;
  std::array<std::unique_ptr<BaseCell>, kCostSlots> cost_cells_;
  std::vector<NodeRef> stars_;
};
