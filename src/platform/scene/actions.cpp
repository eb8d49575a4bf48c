/*
 * Changes a node's position, scale, rotation, opacity or visibility over time. The root action is
 * advanced by step, which turns elapsed seconds into a progress t and calls update; composites
 * then drive their children through update alone, and RepeatForever is the one that passes step
 * on. startWithTarget must come before any update, since it reads the node's present state and
 * resets progress, which also lets an action be run again. One ActionRun is shared down the tree,
 * and composites check it after updating a child because a callback may have ended the run.
 */
#include "platform/scene/actions.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1.0 and must still
// finish a one-second action.
constexpr double kEps = 1e-9;
double Clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
}  // namespace

void Action::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  target_ = target;
  run_ = std::move(run);
}

void FiniteTimeAction::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  Action::startWithTarget(target, std::move(run));
  elapsed_ = 0;
  first_ = true;
}

// Clearing first_ is what allows isDone to turn true, so a zero-length action is not done until it
// has been stepped once.
void FiniteTimeAction::step(double dt) {
  if (first_) {
    first_ = false;
    elapsed_ = 0;
  }
  elapsed_ += dt;
  double t = duration_ <= 0 ? 1.0 : Clamp01(elapsed_ / duration_);
  // Gives exactly 1.0 when the sum falls a hair short, because composites finish their children
  // only on t >= 1.0.
  if (duration_ > 0 && elapsed_ >= duration_ - kEps) t = 1.0;
  update(t);
}

// Counts only time given through step. A child driven by update never advances elapsed_, so
// composites keep their own record of what has finished.
bool FiniteTimeAction::isDone() const { return !first_ && elapsed_ >= duration_ - kEps; }

void ActionInstant::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  done_ = false;
}

// Runs execute once per start, whatever t is. done_ is set first, so an update made from within
// execute does nothing.
void ActionInstant::update(double) {
  if (done_) return;
  done_ = true;
  execute();
}

// ---- move / scale / rotate / fade ----

std::unique_ptr<MoveBy> MoveBy::create(double d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
// Like the other clones, this is built from the creation values: the copy has no target, progress
// or tag.
std::unique_ptr<Action> MoveBy::clone() const { return create(duration_, delta_); }
void MoveBy::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(double t) {
  // Relative to where the node is now, so two moves on one node add up.
  Vec2 cur = target_->getPosition();
  // Picks up what others did to the node since the last update. With a delta of 100, t = 0.25 puts
  // the node at 25; if another action pushes it to 35, start_ becomes 10 and t = 0.5 gives 60.
  Vec2 diff = cur - previous_;
  start_ = start_ + diff;
  Vec2 p = start_ + delta_ * static_cast<float>(t);
  target_->setPosition(p);
  previous_ = p;
}

std::unique_ptr<MoveTo> MoveTo::create(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
std::unique_ptr<Action> MoveTo::clone() const { return create(duration_, to_); }
void MoveTo::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  MoveBy::startWithTarget(target, std::move(run));
  // The distance is fixed here, once per start, so a repeated MoveTo measures it afresh from
  // wherever the node then stands.
  delta_ = to_ - target->getPosition();
}

std::unique_ptr<BezierBy> BezierBy::create(double d, const BezierConfig& c) { return std::make_unique<BezierBy>(d, c); }
std::unique_ptr<Action> BezierBy::clone() const { return create(duration_, config_); }
Vec2 BezierBy::PointAt(Vec2 from, Vec2 c1, Vec2 c2, Vec2 to, double t) {
  const double u = 1 - t;
  // The cubic Bernstein weights, which add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and
  // 0.125. At t = 0 only from counts, at t = 1 only to.
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {static_cast<float>(w0 * from.x + w1 * c1.x + w2 * c2.x + w3 * to.x),
          static_cast<float>(w0 * from.y + w1 * c1.y + w2 * c2.y + w3 * to.y)};
}

void BezierBy::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  start_ = previous_ = target->getPosition();
}

void BezierBy::update(double t) {
  // Relative to where the node is now, so another move of the same node adds to the path.
  start_ = start_ + (target_->getPosition() - previous_);
  // The curve is taken from the origin, which makes the result an offset to add to start_.
  const Vec2 p = start_ + PointAt({}, config_.controlPoint_1, config_.controlPoint_2, config_.endPosition, t);
  target_->setPosition(p);
  previous_ = p;
}

std::unique_ptr<BezierTo> BezierTo::create(double d, const BezierConfig& c) { return std::make_unique<BezierTo>(d, c); }
std::unique_ptr<Action> BezierTo::clone() const { return create(duration_, to_); }
void BezierTo::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  BezierBy::startWithTarget(target, std::move(run));
  const Vec2 from = target->getPosition();
  // to_ keeps the points in the parent's space, so each start can derive config_ anew. From (10,
  // 0), an end of (110, 50) becomes (100, 50).
  config_ = {to_.controlPoint_1 - from, to_.controlPoint_2 - from, to_.endPosition - from};
}

std::unique_ptr<ScaleTo> ScaleTo::create(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
std::unique_ptr<ScaleTo> ScaleTo::create(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
std::unique_ptr<Action> ScaleTo::clone() const { return create(duration_, end_x_, end_y_); }
void ScaleTo::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  start_x_ = target->getScaleX();
  start_y_ = target->getScaleY();
  delta_x_ = end_x_ - start_x_;
  delta_y_ = end_y_ - start_y_;
}

// Writes the scale outright from the values read at the start, so unlike moves, two scale actions
// on one node overwrite each other.
void ScaleTo::update(double t) {
  target_->setScaleX(start_x_ + delta_x_ * static_cast<float>(t));
  target_->setScaleY(start_y_ + delta_y_ * static_cast<float>(t));
}

std::unique_ptr<ScaleBy> ScaleBy::create(double d, float s) { return std::make_unique<ScaleBy>(d, s, s); }
std::unique_ptr<ScaleBy> ScaleBy::create(double d, float sx, float sy) { return std::make_unique<ScaleBy>(d, sx, sy); }
std::unique_ptr<Action> ScaleBy::clone() const { return create(duration_, by_x_, by_y_); }
void ScaleBy::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  ScaleTo::startWithTarget(target, std::move(run));
  // Replaces the deltas the base start has just set, and needs the start_x_ and start_y_ it read.
  // From scale 2 with a factor of 1.5 the delta is 1, ending at 3; a second round goes on from 3
  // to 4.5.
  delta_x_ = start_x_ * by_x_ - start_x_;
  delta_y_ = start_y_ * by_y_ - start_y_;
}

std::unique_ptr<RotateTo> RotateTo::create(double d, float deg) { return std::make_unique<RotateTo>(d, deg); }
std::unique_ptr<Action> RotateTo::clone() const { return create(duration_, end_); }
void RotateTo::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  start_ = std::fmod(target->getRotation(), 360.0f);
  // fmod keeps the sign, so the difference lies between -360 and 360 and one correction brings it
  // within half a turn. From 350 to 10 it is -340, which becomes +20, and the node ends at 370,
  // the same direction as 10.
  delta_ = std::fmod(end_ - start_, 360.0f);
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(double t) { target_->setRotation(start_ + delta_ * static_cast<float>(t)); }

std::unique_ptr<RotateBy> RotateBy::create(double d, float deg) { return std::make_unique<RotateBy>(d, deg); }
std::unique_ptr<Action> RotateBy::clone() const { return create(duration_, end_); }
// Takes the angle as given, with no folding to the short way, so 360 is a full turn where RotateTo
// would not move at all.
void RotateBy::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  start_ = target->getRotation();
  delta_ = end_;
}

std::unique_ptr<FadeTo> FadeTo::create(double d, uint8_t to) { return std::make_unique<FadeTo>(d, to); }
std::unique_ptr<Action> FadeTo::clone() const { return create(duration_, to_); }
void FadeTo::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  from_ = target->getOpacity();
}

void FadeTo::update(double t) {
  double v = from_ + (static_cast<double>(to_) - from_) * t;
  // An eased t can pass 1 and push v out of range; without the clamp 280 would wrap to 24 in a
  // byte. Rounding makes halfway from 0 to 255 come out as 128.
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))));
}

// Has no update of its own: only its duration matters, as the time it takes up in a composite.
std::unique_ptr<DelayTime> DelayTime::create(double d) { return std::make_unique<DelayTime>(d); }
std::unique_ptr<Action> DelayTime::clone() const { return create(duration_); }

// ---- instants ----

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return std::make_unique<CallFunc>(std::move(fn));
}
std::unique_ptr<Action> CallFunc::clone() const { return create(fn_); }
void CallFunc::execute() {
  if (fn_) fn_();
}
std::unique_ptr<Show> Show::create() { return std::make_unique<Show>(); }
std::unique_ptr<Action> Show::clone() const { return create(); }
void Show::execute() { target_->setVisible(true); }
std::unique_ptr<Hide> Hide::create() { return std::make_unique<Hide>(); }
std::unique_ptr<Action> Hide::clone() const { return create(); }
void Hide::execute() { target_->setVisible(false); }
std::unique_ptr<RemoveSelf> RemoveSelf::create() { return std::make_unique<RemoveSelf>(); }
std::unique_ptr<Action> RemoveSelf::clone() const { return create(); }
void RemoveSelf::execute() {
  if (Director::Instance) Director::Instance->RemoveNodeLater(target_);
}

// ---- composites ----

namespace {
double SumDurations(const ActionList& l) {
  double d = 0;
  for (auto& a : l) d += a ? a->getDuration() : 0;
  return d;
}
double MaxDuration(const ActionList& l) {
  double d = 0;
  for (auto& a : l) d = std::max(d, a ? a->getDuration() : 0);
  return d;
}
// Expects no null entries, which holds for lists that have been through DropNull.
ActionList CloneAll(const ActionList& l) {
  ActionList out;
  for (auto& a : l) out.push_back(a->clone());
  return out;
}
ActionList DropNull(ActionList l) {
  std::erase_if(l, [](const std::unique_ptr<Action>& a) { return a == nullptr; });
  return l;
}
}  // namespace

std::unique_ptr<Sequence> Sequence::create(ActionList actions) {
  return std::make_unique<Sequence>(std::move(actions));
}
// The base is initialised before the members, so the durations are summed before the list is moved
// away. Durations of 1, 0 and 2 give starts_ of 0, 1 and 1 and a total of 3.
Sequence::Sequence(ActionList actions) : FiniteTimeAction(SumDurations(actions)), actions_(DropNull(std::move(actions))) {
  double s = 0;
  for (auto& a : actions_) {
    starts_.push_back(s);
    s += a->getDuration();
  }
}

std::unique_ptr<Action> Sequence::clone() const { return create(CloneAll(actions_)); }

// Starts no child yet. Each is started when its turn comes, so a MoveTo reads the position its
// predecessors left.
void Sequence::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, run);
  current_ = 0;
  current_started_ = false;
}

// Finishes every child whose end has passed, so a long frame skips none. With durations 1 and 2, a
// jump to 1.5 seconds gives the first its final update and stop, then starts the second and sets
// it to 0.25.
void Sequence::update(double t) {
  double time = Clamp01(t) * duration_;
  bool at_end = t >= 1.0;
  while (current_ < actions_.size()) {
    Action* a = actions_[current_].get();
    if (!current_started_) {
      a->startWithTarget(target_, run_);
      current_started_ = true;
    }
    double d = a->getDuration();
    double end = starts_[current_] + d;
    if (at_end || time >= end - kEps) {
      a->update(1.0);
      // Leaves at once, with current_ still on this child, so a later stop reaches it.
      if (runStopped()) return;
      a->stop();
      ++current_;
      current_started_ = false;
      continue;
    }
    // The tolerance above can move on slightly early, leaving time just below the new child's
    // start; its progress would then be negative.
    if (time < starts_[current_]) break;
    a->update(d > 0 ? (time - starts_[current_]) / d : 1.0);
    break;
  }
}

void Sequence::stop() {
  // Finished children had their stop in update, and later ones were never started.
  if (current_ < actions_.size() && current_started_) actions_[current_]->stop();
}

std::unique_ptr<Spawn> Spawn::create(ActionList actions) { return std::make_unique<Spawn>(std::move(actions)); }
Spawn::Spawn(ActionList actions) : FiniteTimeAction(MaxDuration(actions)), actions_(DropNull(std::move(actions))) {
  // Made here, where the action is made anyway, so a start in a later frame allocates nothing.
  finished_.assign(actions_.size(), false);
}

std::unique_ptr<Action> Spawn::clone() const { return create(CloneAll(actions_)); }

void Spawn::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, run);
  finished_.assign(actions_.size(), false);
  // All children start together, so each reads the node's state before any of them has changed it.
  for (auto& a : actions_) a->startWithTarget(target, run);
}

void Spawn::update(double t) {
  double time = Clamp01(t) * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    double d = actions_[i]->getDuration();
    // Each child runs on its own length: with durations 1 and 2, at 1.5 seconds the first is at
    // 1.0 and the second at 0.75. A zero-length child finishes on the first update.
    double lt = (t >= 1.0 || d <= 0) ? 1.0 : Clamp01(time / d);
    actions_[i]->update(lt);
    if (runStopped()) return;
    if (lt >= 1.0) {
      // Marked so that later updates pass it by; otherwise it would go on writing its final value
      // over changes made since.
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) actions_[i]->stop();
}

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<Action> inner, unsigned times) {
  return std::make_unique<Repeat>(std::move(inner), times);
}
std::unique_ptr<Action> Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat::Repeat(std::unique_ptr<Action> inner, unsigned times)
    : FiniteTimeAction(inner ? inner->getDuration() * times : 0), inner_(std::move(inner)), times_(times) {}

// Starts the first round only; update starts each of the others as the one before it ends.
void Repeat::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, run);
  done_ = 0;
  if (inner_) inner_->startWithTarget(target, run_);
}

void Repeat::update(double t) {
  if (!inner_ || times_ == 0) return;
  double d = inner_->getDuration();
  // Finishes every round whose end has passed, then positions the round in progress.
  double rounds = t >= 1.0 ? times_ : (d > 0 ? Clamp01(t) * duration_ / d : times_);
  // With a 0.5 second inner action and 3 times, t = 0.8 is 1.2 seconds or 2.4 rounds: two rounds
  // are finished here and the third is then set to 0.4. Zero-length rounds all run in a single
  // update.
  while (done_ < times_ && rounds >= done_ + 1 - kEps) {
    inner_->update(1.0);
    if (runStopped()) return;
    inner_->stop();
    ++done_;
    // No start after the last round, so stop has nothing left to end once done_ reaches times_.
    if (done_ < times_) inner_->startWithTarget(target_, run_);
  }
  if (done_ < times_) inner_->update(Clamp01(rounds - done_));
}

void Repeat::stop() {
  if (inner_ && done_ < times_) inner_->stop();
}

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> inner) {
  return std::make_unique<RepeatForever>(std::move(inner));
}
std::unique_ptr<Action> RepeatForever::clone() const { return create(inner_->clone()); }
void RepeatForever::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  Action::startWithTarget(target, std::move(run));
  if (inner_) inner_->startWithTarget(target, run_);
}

void RepeatForever::step(double dt) {
  if (!inner_) return;
  inner_->step(dt);
  if (runStopped()) return;
  // Only a FiniteTimeAction can tell how far it ran past its end; for others nothing is carried
  // over.
  auto* fin = dynamic_cast<FiniteTimeAction*>(inner_.get());
  double d = inner_->getDuration();
  // A zero-length inner action runs once a frame, not in an endless loop.
  int guard = 0;
  // Carries surplus time into the next rounds, so the rhythm does not depend on the frame rate.
  // With a 0.5 second inner action and a step of 1.2, two rounds end and the third starts 0.2 in.
  // The guard caps the restarts made in one step.
  while (inner_->isDone() && guard++ < 1000) {
    // Must be read before the restart below, which sets the elapsed time back to 0.
    double over = fin ? fin->getElapsed() - d : 0;
    inner_->stop();
    inner_->startWithTarget(target_, run_);
    if (d <= 0 || over <= kEps) break;
    inner_->step(over);
    if (runStopped()) return;
  }
}

std::unique_ptr<Ease> Ease::create(std::unique_ptr<Action> inner, EaseKind kind, float rate) {
  return std::make_unique<Ease>(std::move(inner), kind, rate);
}
std::unique_ptr<Action> Ease::clone() const { return create(inner_->clone(), kind_, rate_); }
Ease::Ease(std::unique_ptr<Action> inner, EaseKind kind, float rate)
    : FiniteTimeAction(inner ? inner->getDuration() : 0), inner_(std::move(inner)), kind_(kind), rate_(rate) {}

void Ease::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, run);
  if (inner_) inner_->startWithTarget(target, run_);
}

void Ease::update(double t) {
  // The end bypasses the curve, since a rounded sine or cosine could land just under 1 and leave
  // an inner composite unfinished.
  if (inner_) inner_->update(t >= 1.0 ? 1.0 : Apply(kind_, rate_, t));
}

// Only In, Out and InOut use rate; the other curves have a fixed shape.
double Ease::Apply(EaseKind kind, float rate, double t) {
  constexpr double kPi = 3.14159265358979;
  switch (kind) {
    case EaseKind::In: return std::pow(t, rate);
    case EaseKind::Out: return std::pow(t, 1.0 / rate);
    case EaseKind::InOut:
      t *= 2;
      // Two mirrored halves that meet at 0.5. With rate 2, progress 0.25 gives 0.125 and 0.75
      // gives 0.875.
      return t < 1 ? 0.5 * std::pow(t, rate) : 1.0 - 0.5 * std::pow(2 - t, rate);
    case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseKind::SineOut: return std::sin(t * kPi / 2);
    case EaseKind::SineInOut: return -0.5 * (std::cos(kPi * t) - 1);
    case EaseKind::BackOut: {
      constexpr double s = 1.70158;
      double u = t - 1;
      // Rises above 1 and settles back: t = 0.5 gives about 1.088 and t = 1 gives 1. Whatever
      // takes this value must cope with progress beyond 1.
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  return t;
}
