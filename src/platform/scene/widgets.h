#pragma once
// Touchable primitives the widget kit builds on: Widget (touch, click, press scale, enabled),
// Layout (background colour, clipping), ImageView, Button, ScrollView, ItemListView, EditBox,
// LoadingBar. A widget's touch listener is attached to its node, so widgets are served in
// scene-graph order, front-most first; a widget claims a touch that begins inside it (and inside
// every clipping ancestor) and, by default, swallows it.
//
// The widgets' destructors, creators and callback setters are defined in widgets.cpp: most of the
// game includes this header, and an implicit destructor or a std::function assignment here was
// compiled again in each file that destroys a widget or merely includes the header.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/input.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

class Widget : public Node {
 public:
  using TouchCallback = std::function<void(Widget*, TouchEventType)>;
  using ClickCallback = std::function<void(Widget*)>;
  Widget();
  ~Widget() override;

  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return listener_ != 0; }
  void setSwallowTouches(bool on);
  bool isSwallowTouches() const { return swallow_; }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  // Shrinks the widget to `scale` of its size while pressed.
  void setPressedActionEnabled(bool on, float scale = 0.9f) {
    press_scale_on_ = on;
    press_scale_ = scale;
  }
  bool isPressedActionEnabled() const { return press_scale_on_; }
  void addTouchEventListener(TouchCallback fn);
  // Called when a touch that began on the widget ends on it.
  void addClickEventListener(ClickCallback fn);
  // Runs the click binding as a tap would (code that clicks for the player, as a guide jump).
  void simulateClick() {
    if (click_cb_ && enabled_) click_cb_(this);
  }
  bool isHighlighted() const { return highlighted_; }
  Vec2 getTouchBeganPosition() const { return began_; }
  Vec2 getTouchMovePosition() const { return moved_; }
  Vec2 getTouchEndPosition() const { return ended_; }
  // Inside the widget and inside every clipping ancestor.
  bool hitTestWidget(Vec2 world) const;
  // Ends the current press as cancelled (a scroll view took the touch over).
  void cancelPress();
  // Runs the widget's click as a completed tap on it would, for code that clicks for the
  // player (a link that leads to a widget). A disabled widget takes no click.
  void performClick();

 protected:
  virtual void onPressStateChanged(bool /*pressed*/) {}
  virtual bool onTouchBeganW(Touch& t);
  virtual void onTouchMovedW(Touch& t);
  virtual void onTouchEndedW(Touch& t, bool cancelled);
  class ScrollView* findScrollParent() const;
  // Tells the touch listener of a touch that ends by another path (a scroll view's taken drag).
  void reportTouch(TouchEventType e) {
    if (touch_cb_) touch_cb_(this, e);
  }

 private:
  void setPressed(bool on);
  ListenerId listener_ = 0;
  bool swallow_ = true;
  bool enabled_ = true;
  bool press_scale_on_ = false;
  float press_scale_ = 0.9f;
  bool highlighted_ = false;
  bool pressed_ = false;
  bool handed_over_ = false;
  float saved_sx_ = 1, saved_sy_ = 1;
  Vec2 began_, moved_, ended_;
  TouchCallback touch_cb_;
  ClickCallback click_cb_;
};

class Layout : public Widget {
 public:
  // Panels and windows are layouts and mostly stand still: each keeps its drawn commands
  // (Node::setDrawCache).
  Layout() { setDrawCache(true); }
  ~Layout() override;
  static std::unique_ptr<Layout> create();
  void setBackGroundColorEnabled(bool on) {
    bg_on_ = on;
    markDrawDirty();
  }
  void setBackGroundColor(Color3B c) {
    bg_color_ = c;
    bg_on_ = true;
    markDrawDirty();
  }
  void setBackGroundColorOpacity(uint8_t o) {
    bg_opacity_ = o;
    markDrawDirty();
  }
  bool isBackGroundColorEnabled() const { return bg_on_; }
  Color3B getBackGroundColor() const { return bg_color_; }
  uint8_t getBackGroundColorOpacity() const { return bg_opacity_; }
  void setClippingEnabled(bool on) {
    clipping_ = on;
    setVisitHook(kHookClip, on);
    markDrawDirty();
  }
  bool isClippingEnabled() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  bool bg_on_ = false;
  Color3B bg_color_ = kBlack3B;
  uint8_t bg_opacity_ = 255;
  bool clipping_ = false;
};

class ImageView : public Widget {
 public:
  ImageView();
  ~ImageView() override;
  static std::unique_ptr<ImageView> create(std::string_view path = "");
  void loadTexture(std::string_view path);
  const std::string& getTexturePath() const { return path_; }
  const Texture* getTexture() const { return texture_.get(); }
  void setScale9Enabled(bool on) {
    scale9_ = on;
    markDrawDirty();
  }
  bool isScale9Enabled() const { return scale9_; }
  void setCapInsets(Rect r) {
    insets_ = r;
    scale9_ = true;
    markDrawDirty();
  }
  Rect getCapInsets() const { return insets_; }
  // The words the image's art carries (a tab's face, a title): its stand-in shows them while
  // the image has no art.
  void setStandInCaption(std::string_view caption) {
    caption_.assign(caption);
    markDrawDirty();
  }
  const std::string& getStandInCaption() const { return caption_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  TexturePtr texture_;
  std::string path_, label_, caption_;
  bool scale9_ = false;
  Rect insets_;
};

class Button : public Widget {
 public:
  Button();
  ~Button() override;
  static std::unique_ptr<Button> create(std::string_view normal = "", std::string_view pressed = "",
                                        std::string_view disabled = "");
  void loadTextures(std::string_view normal, std::string_view pressed = "", std::string_view disabled = "");
  const std::string& getNormalTexturePath() const { return normal_path_; }
  void setScale9Enabled(bool on) {
    scale9_ = on;
    markDrawDirty();
  }
  void setCapInsets(Rect r) {
    insets_ = r;
    scale9_ = true;
    markDrawDirty();
  }
  void setTitleText(std::string_view text);
  std::string getTitleText() const;
  void setTitleFontSize(float s);
  void setTitleColor(Color3B c);
  Label* getTitleLabel() const { return title_; }
  // The words the button's face carries in its art; its stand-in shows them while it has no art.
  void setStandInCaption(std::string_view caption) {
    caption_.assign(caption);
    markDrawDirty();
  }
  const std::string& getStandInCaption() const { return caption_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;
  void setContentSize(Size s) override;

 private:
  TexturePtr normal_, pressed_, disabled_;
  std::string normal_path_;
  std::string label_;
  std::string caption_;
  bool scale9_ = false;
  Rect insets_;
  Label* title_ = nullptr;
};

enum class ScrollDirection { Vertical, Horizontal, Both };

// A clipped view over a larger inner container that the user drags. Child widgets that see a
// drag longer than kScrollThreshold hand the touch over to the nearest scroll view.
class ScrollView : public Layout {
 public:
  static constexpr float kScrollThreshold = 10;
  ScrollView();
  ~ScrollView() override;
  static std::unique_ptr<ScrollView> create();
  void setDirection(ScrollDirection d) { direction_ = d; }
  ScrollDirection getDirection() const { return direction_; }
  Layout* getInnerContainer() const { return inner_; }
  // At least the view's size.
  void setInnerContainerSize(Size s);
  Size getInnerContainerSize() const { return inner_->getContentSize(); }
  void setContentSize(Size s) override;
  Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
  void setInnerContainerPosition(Vec2 p);
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // 0 is the top, 100 the bottom.
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  // The drag handed over by a child widget.
  virtual void takeOverTouch(Touch& t);
  void continueTakenTouch(Touch& t);
  // The finger of a drag handed over by a child widget went up: the view's touch listener hears
  // the end as for a drag that began on the view itself (a list dragged by one of its rows).
  virtual void endTakenTouch(Touch& t, bool cancelled);

 protected:
  bool onTouchBeganW(Touch& t) override;
  void onTouchMovedW(Touch& t) override;
  void dragBy(Vec2 delta);
  Layout* inner_ = nullptr;

 private:
  ScrollDirection direction_ = ScrollDirection::Vertical;
};

// Items stacked from the top (vertical) or the left (horizontal) with a margin between them.
// Touches on the list are reported to one listener (Began, Ended, Canceled, and Refresh after a
// layout pass); with horizontal centring every item of a vertical list stands in the middle of
// the list's width.
class ItemListView : public ScrollView {
 public:
  enum class EventType { Began, Ended, Canceled, Refresh };
  using EventListener = std::function<void(ItemListView*, EventType, int index)>;
  enum class Gravity { Left, CenterHorizontal };

  ItemListView();
  ~ItemListView() override;
  static std::unique_ptr<ItemListView> create();
  Node* pushBackCustomItem(std::unique_ptr<Node> item);
  Node* insertCustomItem(std::unique_ptr<Node> item, size_t index);
  void removeItem(size_t index);
  void removeAllItems();
  Node* getItem(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  const std::vector<Node*>& getItems() const { return items_; }
  // Index of the item, or -1.
  long getIndex(const Node* item) const;
  void setItemsMargin(float m) {
    margin_ = m;
    doLayout();
  }
  float getItemsMargin() const { return margin_; }
  // Space before the first and after the last item.
  void setPadding(float p) { padding_ = p; }
  float getPadding() const { return padding_; }
  // Places the items again (after their sizes changed).
  void doLayout();
  // Asks for doLayout at the next layout pass (the next frame); several requests make one pass.
  void requestDoLayout();
  bool isLayoutRequested() const { return layout_requested_; }
  // Moves the first item to the end without rebuilding it (the next layout places it).
  void moveFirstItemToEnd();
  void setGravity(Gravity g) { gravity_ = g; }
  Gravity getGravity() const { return gravity_; }
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  // One listener; a second call replaces the first.
  void addEventListener(EventListener fn);
  // Inserting items lays the list out at once unless turned off (a caller that adds many items
  // lays out once at the end).
  void setAutoLayout(bool on) { auto_layout_ = on; }

  void update(double dt) override;
  void takeOverTouch(Touch& t) override;
  void endTakenTouch(Touch& t, bool cancelled) override;

 protected:
  bool onTouchBeganW(Touch& t) override;
  void onTouchEndedW(Touch& t, bool cancelled) override;

 private:
  void Report(EventType e);
  std::vector<Node*> items_;
  float margin_ = 0;
  float padding_ = 0;
  Gravity gravity_ = Gravity::Left;
  bool bounce_ = false;
  bool auto_layout_ = true;
  bool layout_requested_ = false;
  bool update_scheduled_ = false;
  EventListener listener_fn_;
};

class EditBox : public Widget {
 public:
  enum class InputFlag { Normal, Password };
  EditBox();
  ~EditBox() override;
  static std::unique_ptr<EditBox> create(Size size, float font_size = 20);
  // Cut to the maximum length in characters.
  void setText(std::string_view text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(std::string_view text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  // In characters; 0 or less: no limit.
  void setMaxLength(int n);
  int getMaxLength() const { return max_length_; }
  void setInputFlag(InputFlag f);
  InputFlag getInputFlag() const { return flag_; }
  void setFontColor(Color4B c);
  void setPlaceholderFontColor(Color4B c);
  // What the box shows: the text (as '*' in password mode) or the placeholder.
  std::string getDisplayText() const;
  // Typing: a tap focuses the box; the window backend sends typed text to the focused box.
  void insertText(std::string_view text);
  void deleteBackward();
  void attachWithIME();
  void detachWithIME();
  static EditBox* GetFocused();
  // The edit events: (box, "return") when the player finishes the edit (the Enter key ends it).
  using EditHandler = std::function<void(EditBox*, const std::string& e_type)>;
  void registerScriptEditBoxHandler(EditHandler handler);
  // The player ends the edit: the box gives up the keyboard and sends "return".
  void finishEditing();
  void setContentSize(Size s) override;

 protected:
  void onTouchEndedW(Touch& t, bool cancelled) override;

 private:
  void refresh();
  std::string text_, placeholder_;
  int max_length_ = 0;
  InputFlag flag_ = InputFlag::Normal;
  Color4B font_color_{255, 255, 255, 255}, placeholder_color_{160, 160, 160, 255};
  Label* label_ = nullptr;
  EditHandler edit_handler_;
};

class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT, RIGHT };  // the side the bar grows from
  ~LoadingBar() override;
  static std::unique_ptr<LoadingBar> create(std::string_view path = "", float percent = 0);
  void loadTexture(std::string_view path);
  const std::string& getTexturePath() const { return path_; }
  // Clamped to 0..100.
  void setPercent(float p);
  float getPercent() const { return percent_; }
  void setDirection(Direction d) {
    direction_ = d;
    markDrawDirty();
  }
  Direction getDirection() const { return direction_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  TexturePtr texture_;
  std::string path_;
  std::string label_;
  float percent_ = 0;
  Direction direction_ = Direction::LEFT;
};
