#pragma once
// TabbarTwo: a strip of image toggles keyed by tab index: the toggle at position p (from 1) is
// tab p × 10 (10, 20, 30, ...). Each toggle is a button image with a title image over it; the
// title shows its normal or its selected image. A hidden toggle leaves no gap: the visible ones
// close up. Each toggle has its own red dot.
//
// A bar whose tabs are numbered otherwise gives each built toggle its tab number
// (SetTabIndexes), and may stand its toggles in an order of its own (SetPlaceOrder).
//
// ChangeToIndex only moves the highlight; SelectIndex acts as a tap (highlights and calls the
// select callback with the tab index). Indexes that name no toggle are ignored. Registered with
// ViewManager (RegsiterTabFunUi), the bar hides the tabs the function gate refuses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

class TabbarTwo : public FunTabbar {
 public:
  using SelectCallback = std::function<void(int tab_index)>;
  static constexpr int kIndexStep = 10;

  struct TitleImages {
    std::string normal;
    std::string selected;
  };

  TabbarTwo();
  ~TabbarTwo() override;

  // Builds one toggle per title under `parent` at (x, y), from left to right (or from the top
  // down when vertical). `button_images`: the toggles' button images by position; a shorter list
  // repeats its last entry (one image for every toggle). A button's selected image is its path
  // with "_select" before ".png".
  void Create(Node* parent, float x, float y, SelectCallback select_cb, const std::vector<std::string>& button_images,
              const std::vector<TitleImages>& titles, bool vertical = false);

  // The size the toggles stand in at when their image has no art (kDefaultToggleSize unless
  // set); set before Create.
  void SetStandInToggleSize(Size size) { stand_in_size_ = size; }

  void ChangeToIndex(int tab_index);
  void SelectIndex(int tab_index);
  // The selected tab index; 0 before any selection.
  int GetCurSelectIndex() const;
  void SetToggleVisible(int tab_index, bool visible) override;
  bool IsToggleVisible(int tab_index) const;
  // `image`, when given, is the dot's picture.
  void SetRemindByIndex(int tab_index, bool shown, const std::string& image = "");
  bool GetRemindByIndex(int tab_index) const;
  void SetSpaceInterval(float space);
  // Tab numbers by built position (the k-th built toggle is tab tab_indexes[k-1]); positions the
  // list does not reach keep p x 10. The toggles' node names follow ("tab_" and the number).
  void SetTabIndexes(std::vector<int> tab_indexes);
  // The tab numbers in the order their toggles stand; toggles the list leaves out follow in
  // their built order.
  void SetPlaceOrder(const std::vector<int>& tab_indexes);
  // The tab numbers in the order their toggles stand (hidden ones included).
  std::vector<int> GetPlacedTabs() const;
  // A style flag kept for the bar's owner; it changes nothing drawn.
  void setStyleVisible(bool visible) { style_visible_ = visible; }
  bool GetStyleVisible() const { return style_visible_; }
  std::vector<int> GetFunTabIndexes() const override;
  // The toggle's button and its title image; null for an index without a toggle.
  Button* GetToggle(int tab_index) const;
  ImageView* GetTitle(int tab_index) const;
  int GetCount() const { return radio_.GetCount(); }
  Node* GetView() const { return view_.get(); }

  static int IndexOfPosition(int position) { return position * kIndexStep; }

 private:
  Size stand_in_size_ = kDefaultToggleSize;
  int PositionOf(int tab_index) const;
  int TabOf(int position) const;
  void UpdateTitles();
  void Layout();

  NodeRef view_;
  RadioButton radio_;
  std::vector<TitleImages> titles_;
  std::vector<NodeRef> title_nodes_;
  SelectCallback select_cb_;
  bool vertical_ = false;
  float space_ = 0;
  Size toggle_size_;
  std::vector<int> tab_indexes_;
  std::vector<int> place_order_;  // built positions in placing order; empty: built order
  bool style_visible_ = false;
};
