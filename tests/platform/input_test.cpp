/*
 * Sends touches, keys and accelerometer readings through the fixture and checks who receives them.
 * Touches are offered to the widgets from front to back, and what none of them takes goes to the
 * fixed-priority layer behind. Once a widget or listener has claimed a touch, its later phases go
 * to that same receiver. The last tests cover widgets that build on this: a list that scrolls by
 * dragging and an edit box that limits and masks its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "support/platform_host.h"

namespace {

using InputTest = PlatformTestHost;

// A fixed-priority listener like the stage's input layer: claims every touch it sees.
struct LayerProbe {
  std::vector<std::string> seen;
  // The callbacks keep a pointer to this probe, so it must outlive the touches sent after Attach.
  void Attach(EventDispatcher& d, int priority = 127) {
    EventListenerTouchOneByOne l;
    l.swallowTouches = true;
    l.onTouchBegan = [this](Touch& t, TouchEvent&) {
      seen.push_back("began@" + std::to_string(static_cast<int>(t.location.x)));
      // Returning true claims the touch; the moved and ended phases follow from that.
      return true;
    };
    l.onTouchMoved = [this](Touch&, TouchEvent&) { seen.push_back("moved"); };
    l.onTouchEnded = [this](Touch&, TouchEvent&) { seen.push_back("ended"); };
    l.onTouchCancelled = [this](Touch&, TouchEvent&) { seen.push_back("cancelled"); };
    d.addTouchListenerWithFixedPriority(std::move(l), priority);
  }
};

// The parent owns the button and the caller gets a plain pointer, valid until the button is
// removed. The counter behind clicks must live as long as the button can be clicked.
Button* AddButton(Node& parent, Vec2 pos, int* clicks) {
  auto b = Button::create("btn_106");
  b->setContentSize({100, 40});
  b->setPosition(pos);
  Button* p = parent.addChild(std::move(b));
  p->addClickEventListener([clicks](Widget*) { ++*clicks; });
  return p;
}

TEST_F(InputTest, ButtonTakesItsTouchAndTheLayerBehindGetsTheRest) {
  LayerProbe layer;
  layer.Attach(director().GetEventDispatcher());
  int clicks = 0;
  AddButton(ui(), {200, 200}, &clicks);
  Tap(200, 200);
  EXPECT_EQ(clicks, 1);
  // The button swallowed its whole touch, so the layer saw not even the began phase.
  EXPECT_TRUE(layer.seen.empty());
  TouchDown(600, 300);
  TouchMove(610, 300);
  TouchUp(620, 300);
  EXPECT_EQ(layer.seen, (std::vector<std::string>{"began@600", "moved", "ended"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, FrontMostWidgetWinsAndHiddenOrDisabledOnesAreSkipped) {
  int back = 0, front = 0;
  AddButton(ui(), {200, 200}, &back);
  Button* f = AddButton(ui(), {210, 200}, &front);
  // x = 205 lies inside both buttons, and the one added later is in front.
  Tap(205, 200);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  f->setVisible(false);
  Tap(205, 200);
  EXPECT_EQ(back, 1);
  f->setVisible(true);
  f->setEnabled(false);
  // A disabled button does not block the touch either: it passes to the one behind, just as with a
  // hidden button.
  Tap(205, 200);
  EXPECT_EQ(back, 2);
  EXPECT_EQ(front, 1);
}

TEST_F(InputTest, ChildInFrontOfItsBackdropIsServedFirst) {
  // A window's full-screen backdrop takes the touches its content does not take.
  auto backdrop = Layout::create();
  backdrop->setContentSize({1136, 640});
  backdrop->setAnchorPoint({0, 0});
  backdrop->setTouchEnabled(true);
  Layout* bd = ui().addChild(std::move(backdrop));
  int outside = 0, inside = 0;
  bd->addClickEventListener([&](Widget*) { ++outside; });
  AddButton(*bd, {568, 320}, &inside);
  Tap(568, 320);
  Tap(50, 50);
  // Each tap counts once: the button's tap does not also click the backdrop it sits on.
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 1);
}

TEST_F(InputTest, ReleaseOutsideIsNoClickAndPressScaleIsRestored) {
  int clicks = 0;
  Button* b = AddButton(ui(), {200, 200}, &clicks);
  b->setPressedActionEnabled(true);
  std::vector<TouchEventType> kinds;
  b->addTouchEventListener([&](Widget*, TouchEventType t) { kinds.push_back(t); });
  TouchDown(200, 200);
  EXPECT_FLOAT_EQ(b->getScaleX(), 0.9f);
  TouchMove(205, 200);
  // (400,400) is far outside the 100x40 button, so the press ends as cancelled, and the scale goes
  // back from 0.9 to 1.
  TouchUp(400, 400);
  EXPECT_FLOAT_EQ(b->getScaleX(), 1.f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(kinds.back(), TouchEventType::CANCELED);
}

TEST_F(InputTest, ListenerDestroyedMidTouchGetsNoLaterPhases) {
  int clicks = 0;
  Button* b = AddButton(ui(), {200, 200}, &clicks);
  TouchDown(200, 200);
  // This destroys the button while it holds the touch, so the dispatcher must not reach for it on
  // release, and b is not used again.
  b->removeFromParent();
  TouchUp(200, 200);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, KeysAndAccelerometer) {
  auto layer = Node::create();
  Node* l = ui().addChild(std::move(layer));
  std::vector<int> released;
  int pressed = 0;
  EventListenerKeyboard k;
  k.onKeyPressed = [&](int) { ++pressed; };
  k.onKeyReleased = [&](int code) { released.push_back(code); };
  // The listener is tied to the node l, as is the acceleration listener below.
  director().GetEventDispatcher().addKeyboardListener(std::move(k), l);
  KeyPress(KeyCode::KEY_BACK);
  KeyRelease(KeyCode::KEY_BACK);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, std::vector<int>{6});

  std::vector<double> xs;
  EventListenerAcceleration a;
  a.onAcceleration = [&](const Acceleration& s) { xs.push_back(s.x); };
  auto& d = director().GetEventDispatcher();
  d.addAccelerationListener(std::move(a), l);
  d.SetAccelerometerInterval(0.1);
  // Sets a reading that stays in force; the interval decides how often it is delivered.
  Accelerate(0.5, 0, -1);
  Advance(0.5);
  EXPECT_TRUE(xs.empty());  // off by default
  d.SetAccelerometerEnabled(true);
  Advance(0.5);
  // 0.5 s at one sample each 0.1 s gives 5; the time spent switched off is not made up for.
  EXPECT_EQ(xs.size(), 5u);
  EXPECT_DOUBLE_EQ(xs.front(), 0.5);
  d.SetAccelerometerEnabled(false);
  Advance(0.5);
  EXPECT_EQ(xs.size(), 5u);
}

TEST_F(InputTest, ListViewStacksItemsAndADragOnAnItemScrolls) {
  auto lv = ItemListView::create();
  lv->setAnchorPoint({0, 0});
  lv->setContentSize({200, 100});
  ItemListView* list = ui().addChild(std::move(lv));
  int clicks = 0;
  for (int i = 0; i < 5; ++i) {
    auto b = Button::create("cell");
    b->setContentSize({200, 40});
    b->addClickEventListener([&](Widget*) { ++clicks; });
    list->pushBackCustomItem(std::move(b));
  }
  list->setItemsMargin(10);
  // Margins lie only between items, so five items have four: 200 + 40 = 240.
  EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 5 * 40 + 4 * 10);
  // The first item is at the top of the view.
  EXPECT_NEAR(list->getItem(0)->convertToWorldSpace({0, 40}).y, 100, 1e-3);
  // The finger goes from y = 80 to 140, so the content follows by 60 and the first item's top
  // moves from 100 to 160. The press began on an item, but the drag takes it over and no click
  // results.
  TouchDown(100, 80);
  TouchMove(100, 110);
  TouchMove(100, 140);
  TouchUp(100, 140);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->getItem(0)->convertToWorldSpace({0, 40}).y, 160, 1e-3);
  // Clipped: the part of an item outside the view takes no touch.
  Tap(100, 150);
  // After the scroll the first item covers y = 120 to 160, so the tap at 150 would hit it, but the
  // view ends at 100.
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, EditBoxCutsToMaxLengthAndMasksPasswords) {
  auto e = EditBox::create({200, 40});
  e->setMaxLength(4);
  e->setPlaceHolder("请输入");
  EXPECT_EQ(e->getDisplayText(), "请输入");
  e->setText("一二三四五");
  // The limit counts characters, not bytes: five Chinese characters are cut to four.
  EXPECT_EQ(e->getText(), "一二三四");
  e->setInputFlag(EditBox::InputFlag::Password);
  EXPECT_EQ(e->getDisplayText(), "****");
  e->deleteBackward();
  e->insertText("ab");
  // Deleting takes one whole character, which leaves room for just the "a" of "ab". getText still
  // gives the real text while the display is masked.
  EXPECT_EQ(e->getText(), "一二三a");
}

}  // namespace
