#pragma once
// Actions: changes of a node over time, stepped by the Director from the frame clock, so a test
// that advances the manual clock by exactly an action's duration sees it finished.
//
// Every action reports its progress through update(t) with t from 0 to 1; composites map their
// own t onto their children, so easing works on any action. An action run by runAction starts at
// the Director's current time: the first step after it covers only the time since then.
//
// The actions' create and clone are defined in actions.cpp: a hundred files include this header,
// and with the bodies here each of them compiled every action's make_unique again.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/geometry.h"

class Node;

// Shared by every action of one runAction tree: set when the run is stopped or its target goes,
// so a composite stops walking its children after a callback that ended it.
struct ActionRun {
  bool stopped = false;
};

class Action {
 public:
  virtual ~Action() = default;
  virtual std::unique_ptr<Action> clone() const = 0;
  virtual void startWithTarget(Node* target, std::shared_ptr<ActionRun> run);
  virtual void stop() {}
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  virtual void update(double /*t*/) {}
  virtual double getDuration() const { return 0; }
  Node* getTarget() const { return target_; }
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }
  bool runStopped() const { return run_ && run_->stopped; }

 protected:
  Node* target_ = nullptr;
  std::shared_ptr<ActionRun> run_;
  int tag_ = -1;
};

// An action with a duration (0 allowed: it finishes on its first step).
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void step(double dt) override;
  bool isDone() const override;
  double getDuration() const override { return duration_; }
  double getElapsed() const { return elapsed_; }

 protected:
  double duration_;
  double elapsed_ = 0;
  bool first_ = true;
};

class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant() : FiniteTimeAction(0) {}
  void update(double t) override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;

 protected:
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

class MoveBy : public FiniteTimeAction {
 public:
  MoveBy(double d, Vec2 delta) : FiniteTimeAction(d), delta_(delta) {}
  static std::unique_ptr<MoveBy> create(double d, Vec2 delta);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;

 protected:
  Vec2 delta_, start_, previous_;
};
class MoveTo : public MoveBy {
 public:
  MoveTo(double d, Vec2 to) : MoveBy(d, {}), to_(to) {}
  static std::unique_ptr<MoveTo> create(double d, Vec2 to);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;

 private:
  Vec2 to_;
};

// A cubic Bezier path. BezierBy takes the two control points and the end relative to where the
// node starts (and, like MoveBy, adds up with other moves of the same node); BezierTo takes them
// in the parent's space.
struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};
class BezierBy : public FiniteTimeAction {
 public:
  BezierBy(double d, const BezierConfig& c) : FiniteTimeAction(d), config_(c) {}
  static std::unique_ptr<BezierBy> create(double d, const BezierConfig& c);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;
  // The point at t (0..1) of the cubic curve from `from` through c1 and c2 to `to`.
  static Vec2 PointAt(Vec2 from, Vec2 c1, Vec2 c2, Vec2 to, double t);

 protected:
  BezierConfig config_;  // relative to the start once started
  Vec2 start_, previous_;
};
class BezierTo : public BezierBy {
 public:
  BezierTo(double d, const BezierConfig& c) : BezierBy(d, c), to_(c) {}
  static std::unique_ptr<BezierTo> create(double d, const BezierConfig& c);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;

 private:
  BezierConfig to_;
};

class ScaleTo : public FiniteTimeAction {
 public:
  ScaleTo(double d, float sx, float sy) : FiniteTimeAction(d), end_x_(sx), end_y_(sy) {}
  static std::unique_ptr<ScaleTo> create(double d, float s);
  static std::unique_ptr<ScaleTo> create(double d, float sx, float sy);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;

 protected:
  float end_x_, end_y_, start_x_ = 1, start_y_ = 1, delta_x_ = 0, delta_y_ = 0;
};
class ScaleBy : public ScaleTo {
 public:
  ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), by_x_(sx), by_y_(sy) {}
  static std::unique_ptr<ScaleBy> create(double d, float s);
  static std::unique_ptr<ScaleBy> create(double d, float sx, float sy);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;

 private:
  float by_x_, by_y_;
};

class RotateTo : public FiniteTimeAction {
 public:
  RotateTo(double d, float deg) : FiniteTimeAction(d), end_(deg) {}
  static std::unique_ptr<RotateTo> create(double d, float deg);
  std::unique_ptr<Action> clone() const override;
  // Turns the short way round.
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;

 protected:
  float end_, start_ = 0, delta_ = 0;
};
class RotateBy : public RotateTo {
 public:
  RotateBy(double d, float deg) : RotateTo(d, deg) {}
  static std::unique_ptr<RotateBy> create(double d, float deg);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
};

class FadeTo : public FiniteTimeAction {
 public:
  FadeTo(double d, uint8_t to) : FiniteTimeAction(d), to_(to) {}
  static std::unique_ptr<FadeTo> create(double d, uint8_t to);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;

 protected:
  uint8_t to_, from_ = 255;
};
struct FadeIn {
  static std::unique_ptr<FadeTo> create(double d) { return FadeTo::create(d, 255); }
};
struct FadeOut {
  static std::unique_ptr<FadeTo> create(double d) { return FadeTo::create(d, 0); }
};

class DelayTime : public FiniteTimeAction {
 public:
  explicit DelayTime(double d) : FiniteTimeAction(d) {}
  static std::unique_ptr<DelayTime> create(double d);
  std::unique_ptr<Action> clone() const override;
};

class CallFunc : public ActionInstant {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  static std::unique_ptr<CallFunc> create(std::function<void()> fn);
  std::unique_ptr<Action> clone() const override;

 protected:
  void execute() override;

 private:
  std::function<void()> fn_;
};

class Show : public ActionInstant {
 public:
  static std::unique_ptr<Show> create();
  std::unique_ptr<Action> clone() const override;

 protected:
  void execute() override;
};
class Hide : public ActionInstant {
 public:
  static std::unique_ptr<Hide> create();
  std::unique_ptr<Action> clone() const override;

 protected:
  void execute() override;
};
// Removes (destroys) the target at the end of a sequence; the removal waits for the end of
// the action step, so nothing steps a destroyed node.
class RemoveSelf : public ActionInstant {
 public:
  static std::unique_ptr<RemoveSelf> create();
  std::unique_ptr<Action> clone() const override;

 protected:
  void execute() override;
};

using ActionList = std::vector<std::unique_ptr<Action>>;

template <class... A>
ActionList MakeActionList(std::unique_ptr<A>... a) {
  ActionList l;
  (l.push_back(std::move(a)), ...);
  return l;
}

class Sequence : public FiniteTimeAction {
 public:
  explicit Sequence(ActionList actions);
  static std::unique_ptr<Sequence> create(ActionList actions);
  template <class... A>
  static std::unique_ptr<Sequence> make(std::unique_ptr<A>... a) {
    return create(MakeActionList(std::move(a)...));
  }
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;
  void stop() override;

 private:
  ActionList actions_;
  std::vector<double> starts_;
  size_t current_ = 0;
  bool current_started_ = false;
};

class Spawn : public FiniteTimeAction {
 public:
  explicit Spawn(ActionList actions);
  static std::unique_ptr<Spawn> create(ActionList actions);
  template <class... A>
  static std::unique_ptr<Spawn> make(std::unique_ptr<A>... a) {
    return create(MakeActionList(std::move(a)...));
  }
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;
  void stop() override;

 private:
  ActionList actions_;
  std::vector<bool> finished_;
};

class Repeat : public FiniteTimeAction {
 public:
  Repeat(std::unique_ptr<Action> inner, unsigned times);
  static std::unique_ptr<Repeat> create(std::unique_ptr<Action> inner, unsigned times);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;
  void stop() override;

 private:
  std::unique_ptr<Action> inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}
  static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void step(double dt) override;
  bool isDone() const override { return false; }
  void stop() override { inner_->stop(); }

 private:
  std::unique_ptr<Action> inner_;
  double carried_ = 0;
};

// Easing: maps the inner action's progress through a curve.
enum class EaseKind { In, Out, InOut, SineIn, SineOut, SineInOut, BackOut };
class Ease : public FiniteTimeAction {
 public:
  Ease(std::unique_ptr<Action> inner, EaseKind kind, float rate = 2);
  static std::unique_ptr<Ease> create(std::unique_ptr<Action> inner, EaseKind kind, float rate = 2);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;
  void stop() override { inner_->stop(); }
  static double Apply(EaseKind kind, float rate, double t);

 private:
  std::unique_ptr<Action> inner_;
  EaseKind kind_;
  float rate_;
};
