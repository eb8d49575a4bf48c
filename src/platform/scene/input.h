#pragma once
// Input routing: touches, keys and the accelerometer.
//
// Touch listeners are served one touch at a time. For a new touch the dispatcher asks, in this
// order: fixed-priority listeners with a negative priority (lowest first), then listeners
// attached to nodes in scene-graph order with the front-most node first (only nodes in the
// running scene whose whole ancestor chain is visible), then fixed-priority listeners with a
// positive priority (lowest first). A listener whose onTouchBegan returns true claims the touch
// and receives its moved / ended / cancelled phases; a claiming listener that swallows ends the
// search. Listeners added or removed during a dispatch take effect for the next touch.
//
// Keys: every keyboard listener hears every key, in the same order. Key codes are this
// engine's: see KeyCode below (6 is the back key).
//
// Accelerometer: the device's latest sample is delivered to the acceleration listeners every
// interval while it is enabled; tests inject samples with SetAccelerationSample.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/node.h"

namespace KeyCode {
inline constexpr int KEY_NONE = 0;
inline constexpr int KEY_BACK = 6;  // Escape on the desktop
inline constexpr int KEY_BACKSPACE = 7;
inline constexpr int KEY_TAB = 8;
inline constexpr int KEY_ENTER = 35;
inline constexpr int KEY_F1 = 47;  // F1..F12 are 47..58
inline constexpr int KEY_SPACE = 59;
inline constexpr int KEY_0 = 76;  // '0'..'9' are 76..85
inline constexpr int KEY_A = 124;  // 'a'..'z' are 124..149
}  // namespace KeyCode

struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;
  Vec2 getLocation() const { return location; }
  Vec2 getPreviousLocation() const { return previous; }
  Vec2 getStartLocation() const { return start; }
  Vec2 getDelta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Passed with every touch; stopping it ends the search for further claimers of a new touch.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

struct EventListenerTouchOneByOne {
  std::function<bool(Touch&, TouchEvent&)> onTouchBegan;
  std::function<void(Touch&, TouchEvent&)> onTouchMoved;
  std::function<void(Touch&, TouchEvent&)> onTouchEnded;
  std::function<void(Touch&, TouchEvent&)> onTouchCancelled;
  bool swallowTouches = false;
};

struct EventListenerKeyboard {
  std::function<void(int key_code)> onKeyPressed;
  std::function<void(int key_code)> onKeyReleased;
};

struct Acceleration {
  double x = 0, y = 0, z = 0, timestamp = 0;
};
struct EventListenerAcceleration {
  std::function<void(const Acceleration&)> onAcceleration;
};

using ListenerId = int;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  // The node's listener lives until it is removed or the node is destroyed.
  ListenerId addTouchListener(EventListenerTouchOneByOne l, Node* node);
  // priority must not be 0 (0 is the scene-graph band); lower runs first.
  ListenerId addTouchListenerWithFixedPriority(EventListenerTouchOneByOne l, int priority);
  ListenerId addKeyboardListener(EventListenerKeyboard l, Node* node);
  ListenerId addKeyboardListenerWithFixedPriority(EventListenerKeyboard l, int priority);
  ListenerId addAccelerationListener(EventListenerAcceleration l, Node* node);
  void removeEventListener(ListenerId id);
  void removeListenersForNode(Node* node);
  // A node with listeners was destroyed: its listeners already read as gone and are dropped
  // at the next dispatch, so tearing down many nodes does not scan the listeners each time.
  void OnListenerNodeDestroyed();
  size_t listenerCount() const;

  // Input entry points (the window backend and tests). `location` is in screen points.
  void DispatchTouch(TouchPhase phase, int touch_id, Vec2 location);
  // Whether a touch is being handed out now: what a handler does then, a player's touch did.
  bool IsDispatchingTouch() const { return touch_depth_ > 0; }
  void DispatchKey(int key_code, bool pressed);
  // Cancels every touch in progress (e.g. the window lost focus).
  void CancelAllTouches();

  void SetAccelerometerEnabled(bool on);
  bool IsAccelerometerEnabled() const { return accel_enabled_; }
  void SetAccelerometerInterval(double seconds) { accel_interval_ = seconds > 0 ? seconds : 0; }
  double GetAccelerometerInterval() const { return accel_interval_; }
  void SetAccelerationSample(double x, double y, double z);
  // Called by the Director each frame with its clock.
  void UpdateAccelerometer(double now);

  void SetSceneRoot(Node* root) {
    root_ = root;
    ++listener_version_;
  }

 private:
  enum class Kind { Touch, Keyboard, Acceleration };
  struct Listener {
    ListenerId id = 0;
    Kind kind = Kind::Touch;
    int priority = 0;
    NodeRef node;      // scene-graph listeners
    bool attached = false;
    bool removed = false;
    uint64_t added = 0;
    EventListenerTouchOneByOne touch;
    EventListenerKeyboard key;
    EventListenerAcceleration accel;
  };
  using ListenerPtr = std::shared_ptr<Listener>;
  using Order = std::shared_ptr<const std::vector<ListenerPtr>>;
  ListenerId add(ListenerPtr l, Node* node);
  // Listeners of a kind in dispatch order (see the header comment). Kept per kind and rebuilt
  // only when the tree (Node::TreeVersion) or the listeners changed; a dispatch holds the order
  // it started with, so listeners added or removed meanwhile count from the next one.
  Order ordered(Kind kind, bool visible_only);
  std::vector<ListenerPtr> build_order(Kind kind, bool visible_only);
  void prune();
  int touch_depth_ = 0;

  struct OrderCache {
    uint64_t tree = 0, listeners = 0;
    bool valid = false;
    Order order;
  };
  Node* root_ = nullptr;
  std::vector<ListenerPtr> listeners_;
  uint64_t listener_version_ = 0;
  bool prune_ = false;  // listeners of destroyed nodes wait in listeners_
  OrderCache cache_[3];
  std::map<int, std::vector<ListenerPtr>> claimed_;  // touch id -> claimers
  std::map<int, Touch> touches_;
  int next_id_ = 1;
  uint64_t counter_ = 0;
  bool accel_enabled_ = false;
  double accel_interval_ = 0.1;
  double accel_last_ = 0;
  double now_ = 0;
  Acceleration sample_;
};
