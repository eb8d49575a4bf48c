#pragma once
// RadioButton: a set of toggles of which one is selected. Tabbar: a row or column of named
// toggles over a RadioButton, with red dots; ScrollTabbar: the same inside a scroll view.
//
// Positions are counted from 1. ChangeToIndex only highlights; SelectIndex acts as a click
// (highlights and calls the select callback). A hidden toggle leaves no gap: the visible
// toggles close up. A bar registered with ViewManager (RegsiterTabFunUi) hides the tabs the
// function gate refuses.
//
// A Tabbar addresses its toggles by tab index: the positions themselves until SetTabIndexes (or
// SetBarsPosOrder) gives each position a tab number; from then on ChangeToIndex, SelectIndex,
// SetToggleVisible, the red dots and the select callback all speak tab numbers.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"

// The size a tab toggle stands in at when its image has no art.
inline constexpr Size kDefaultToggleSize{120, 48};
// A side tab hanging from a window frame's right edge, outside the pages: narrow, its words
// stacked, so that the rail stays on the screen beside a frame of the full page width.
inline constexpr Size kSideTabToggleSize{56, 104};

class RadioButton {
 public:
  struct Toggle {
    NodeRef view;       // the toggle's button
    NodeRef txt_title;  // its title text
    NodeRef remind;     // its red dot
    NodeRef remind_num; // its number badge (made on first use)
    NodeRef image;      // the image that shows the selection, when not the button's own
    bool visible = true;
  };
  using SelectCallback = std::function<void(int index)>;
  RadioButton() = default;
  RadioButton(const RadioButton&) = delete;
  RadioButton& operator=(const RadioButton&) = delete;

  // `normal` is shown on an unselected toggle, `selected` (default: the normal path with
  // "_select" before ".png") on the selected one: on `image` when given (the button keeps its
  // own background), else on the button itself.
  void AddToggle(Button* button, Label* title, Node* remind, const std::string& normal,
                 const std::string& selected = "", ImageView* image = nullptr);
  const std::vector<Toggle>& GetToggleList() const { return toggles_; }
  // The normal and selected pictures of the toggle at a position; empty outside the toggles.
  std::pair<std::string, std::string> GetToggleImages(int index) const;
  void SetSelectCallBack(SelectCallback fn) { select_cb_ = std::move(fn); }
  void ChangeToIndex(int index);
  void SelectIndex(int index);
  int GetSelectIndex() const { return select_; }
  int GetCount() const { return static_cast<int>(toggles_.size()); }
  Toggle* GetToggle(int index);
  void SetToggleVisible(int index, bool visible);
  // Replaces the pictures of a built toggle (its normal and selected ones) and shows the one
  // its state asks for.
  void SetToggleImages(int index, const std::string& normal, const std::string& selected);
  // Places the visible toggles in a column (downwards) or a row, each `toggle` in size and
  // `space` apart, and returns the extent they take. `order`, when not empty, lists the
  // positions in the order they are placed (positions it leaves out follow in their own order).
  Size LayOut(bool vertical, Size toggle, float space, const std::vector<int>& order = {}) const;

 private:
  void ShowImage(int index);
  std::vector<Toggle> toggles_;
  std::vector<std::pair<std::string, std::string>> images_;  // normal, selected
  SelectCallback select_cb_;
  int select_ = 0;
};

class Tabbar : public FunTabbar {
 public:
  using SelectCallback = std::function<void(int index)>;
  Tabbar();
  ~Tabbar() override;

  // Builds the toggles under `parent` at (x, y): one per name, from the top down when
  // vertical, else from left to right. `button_image`: the toggle image path.
  void CreateWithNameList(Node* parent, float x, float y, SelectCallback select_cb,
                          const std::vector<std::string>& names, bool vertical = false,
                          const std::string& button_image = "res/xui/common/toggle_tab.png");
  // Builds one toggle per background under `parent` at (x, y): the button shows its background
  // (`bg_paths`), and an image over it shows the pair's normal or selected picture (`images`,
  // normal first). Toggles without a picture pair show only their background. `names`, when
  // given, are the words the pictures carry: a picture (or a background) without art shows its
  // toggle's name.
  void CreateWithPathList(Node* parent, float x, float y, SelectCallback select_cb,
                          const std::vector<std::string>& bg_paths, bool vertical,
                          const std::vector<std::pair<std::string, std::string>>& images,
                          const std::vector<std::string>& names = {});
  // Orders the toggles by position keys: key k belongs to the toggle built k-th, and the
  // toggles stand in rising key order (equal keys in built order); toggles without a key (the
  // list is shorter) follow the keyed ones in their built order. The keys place the buttons
  // only: tab numbers stay as they were (positions, or those of SetTabIndexes).
  void SetBarsPosOrder(const std::vector<int>& pos_keys);
  // The built positions in the order they stand.
  std::vector<int> GetPlacedOrder() const;
  // A style flag kept for the bar's owner; it changes nothing drawn.
  void setStyleVisible(bool visible) { style_visible_ = visible; }
  bool GetStyleVisible() const { return style_visible_; }
  void ChangeToIndex(int index) { radio_.ChangeToIndex(PositionOfTab(index)); }
  void SelectIndex(int index) { radio_.SelectIndex(PositionOfTab(index)); }
  // The tab number of the selected toggle; 0 before any.
  int GetCurSelectIndex() const { return TabOfPosition(radio_.GetSelectIndex()); }
  void SetToggleVisible(int index, bool visible) override;
  // Changes one built toggle's pictures (on its picture, or on the button of a toggle without
  // one); the toggle keeps its size. Nothing for a tab the bar does not have.
  void SetToggleImages(int index, const std::string& normal, const std::string& selected);
  // The normal and selected pictures of a tab's toggle; empty for a tab the bar does not have.
  std::pair<std::string, std::string> GetToggleImages(int index) const;
  // Shows or hides the tab's red dot; `image`, when given, is the dot's picture.
  void SetRemindByIndex(int index, bool shown, const std::string& image = "");
  bool GetRemindByIndex(int index);
  // Shows the number n as the tab's badge; 0 or less hides it.
  void SetRemindNumByIndex(int index, int n);
  // The number the badge shows; 0 while it is hidden or was never set.
  int GetRemindNumByIndex(int index);
  void SetSpaceInterval(float space);
  // The size the toggles stand in at when their image has no art (kDefaultToggleSize unless
  // set); set before building.
  void SetStandInToggleSize(Size size) { stand_in_size_ = size; }
  RadioButton& GetRadioButton() { return radio_; }
  RadioButton::Toggle* GetToggleOfTab(int tab_index) { return radio_.GetToggle(PositionOfTab(tab_index)); }
  Node* GetView() const { return view_.get(); }
  // For guides: the toggle of a tab index and is_next (true).
  std::pair<Node*, bool> GetToggleByIndex(int tab_index);
  // Tab indexes by position, for bars whose positions are not the tab numbers.
  void SetTabIndexes(std::vector<int> tab_indexes) { tab_indexes_ = std::move(tab_indexes); }
  std::vector<int> GetFunTabIndexes() const override;

 protected:
  // Where toggles go (a scroll bar puts them into its inner container).
  virtual Node* ToggleParent() { return view_.get(); }
  virtual std::unique_ptr<Node> MakeView();
  virtual void OnLaidOut(Size /*extent*/) {}
  void Layout();
  int PositionOfTab(int tab_index) const;
  int TabOfPosition(int position) const;
  void PlaceView(Node* parent, float x, float y, SelectCallback select_cb, bool vertical);
  Node* AddRemindDot(Button* button);
  NodeRef view_;
  bool vertical_ = false;
  float space_ = 0;
  Size toggle_size_;
  Size stand_in_size_ = kDefaultToggleSize;

 private:
  RadioButton radio_;
  std::vector<int> tab_indexes_;
  std::vector<int> pos_order_;  // built positions in placing order; empty: built order
  bool style_visible_ = false;
};

class ScrollTabbar : public Tabbar {
 public:
  // The visible area of the bar; the toggles scroll inside it.
  void SetViewSize(float w, float h);
  ScrollView* GetScrollView() const { return view_.as<ScrollView>(); }
  // Scrolls the toggles to their far end (right, or bottom for a column).
  void jumpToRight();
  // Scrolls the least that brings tab i's toggle into sight; a tab outside the bar, or hidden,
  // does nothing.
  void JumpToIndex(int index);
  float space_interval_V = 0;

 protected:
  Node* ToggleParent() override;
  std::unique_ptr<Node> MakeView() override;
  void OnLaidOut(Size extent) override;

 private:
  Size view_size_{160, 400};
};
