/*
 * Runs a fill bar over time and lays out numbers from image parts. ProgressBar keeps a target and
 * a speed: SetPercent either shows the value at once or leaves it to Step, which the Director's
 * scheduler calls to move the fill, place the head effect and fire the callbacks. NumberBar keeps
 * its text and options, and a change to them ends in Rebuild, which replaces the view's children.
 */
#include "runtime/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/texture.h"

ProgressBar::~ProgressBar() {
  // The scheduled function holds `this`, so it must not outlive the bar.
  if (schedule_ && Director::Instance) Director::Instance->GetScheduler().unschedule(schedule_);
}

void ProgressBar::SetView(LoadingBar* bar) {
  bar_ = bar;
  // Takes over the widget's present fill, so the target agrees with it before the first
  // SetPercent.
  if (bar) target_ = bar->getPercent();
}

float ProgressBar::GetCurPercent() const {
  auto* b = GetView();
  return b ? b->getPercent() : 0;
}

void ProgressBar::SetPercent(float percent, bool tween, bool run_down) {
  auto* b = GetView();
  if (!b) return;
  percent = std::clamp(percent, 0.f, 100.f);
  if (run_down) {
    b->setPercent(percent);
    target_ = 0;
    // The speed fits the distance: from 60 with 0.5 s it is 120 a second, reaching 0 in exactly
    // the total time.
    speed_ = total_time_ > 0 ? static_cast<float>(percent / total_time_) : 0;
  } else {
    target_ = percent;
    // The speed is that of a full run: with 0.5 s it is 200 a second, so going from 20 to 50 takes
    // 0.15 s.
    speed_ = tween && total_time_ > 0 ? static_cast<float>(100 / total_time_) : 0;
  }
  // Reached without tween, without a total time, or when running down from 0. Both callbacks fire
  // before SetPercent returns.
  if (speed_ <= 0) {
    b->setPercent(target_);
    PlaceHead();
    if (update_cb_) update_cb_(target_);
    if (complete_cb_) complete_cb_();
    return;
  }
  // Registered once and kept; Step idles while the speed is 0, and a call during a run only
  // changes target and speed.
  if (!schedule_ && Director::Instance)
    schedule_ = Director::Instance->GetScheduler().schedule([this](double dt) { Step(dt); }, 0, b);
}

void ProgressBar::Step(double dt) {
  auto* b = GetView();
  if (!b || speed_ <= 0) return;
  float cur = b->getPercent();
  const float delta = static_cast<float>(speed_ * dt);
  // The clamp lands exactly on the target, which the equality test below relies on: at 49 with a
  // step of 3.2 and target 50, the fill becomes 50, not 52.2.
  cur = cur < target_ ? std::min(target_, cur + delta) : std::max(target_, cur - delta);
  b->setPercent(cur);
  PlaceHead();
  if (update_cb_) update_cb_(cur);
  if (cur == target_) {
    // Cleared before the callback, so a new run started from there keeps its speed.
    speed_ = 0;
    if (complete_cb_) complete_cb_();
  }
}

void ProgressBar::SetHeadEffect(std::string_view sheet, std::string_view anim, float offset_x) {
  auto* b = GetView();
  if (!b) return;
  if (Node* h = head_.get()) h->removeFromParent();
  head_offset_ = offset_x;
  head_ = b->addChild(AnimateSprite::create(sheet, anim), 5);
  PlaceHead();
}

void ProgressBar::PlaceHead() {
  auto* b = GetView();
  Node* h = head_.get();
  if (!b || !h) return;
  const Size s = b->getContentSize();
  const float x = s.width * b->getPercent() / 100;
  // At 25% of a 200 wide bar the edge is at 50 for LEFT and at 150 otherwise; the offset is added
  // in both cases.
  h->setPosition((b->getDirection() == LoadingBar::Direction::LEFT ? x : s.width - x) + head_offset_, s.height / 2);
}

NumberBar::NumberBar() {
  own_ = Node::create();
  view_ = own_.get();
}

NumberBar::~NumberBar() {
  // Once TakeView has given the node away, it is taken off its parent here; until then `own_`
  // destroys it.
  if (!own_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void NumberBar::SetRootPath(std::string root) {
  root_ = std::move(root);
  Rebuild();
}
void NumberBar::SetSpace(float space) {
  space_ = space;
  Rebuild();
}
void NumberBar::SetGravity(int gravity) {
  gravity_ = gravity;
  Rebuild();
}
void NumberBar::SetFontSize(float size) {
  font_size_ = size > 0 ? size : font_size_;
  Rebuild();
}
void NumberBar::SetNumber(int64_t n) { SetText(std::to_string(n)); }
void NumberBar::SetText(const std::string& digits) {
  if (digits == text_) return;
  text_ = digits;
  Rebuild();
}

void NumberBar::SetHasPercent(bool on) {
  if (on == percent_) return;
  percent_ = on;
  Rebuild();
}

void NumberBar::SetHasBracketPlus(bool on) {
  if (on == bracket_plus_) return;
  bracket_plus_ = on;
  Rebuild();
}

void NumberBar::Rebuild() {
  Node* v = view_.get();
  if (!v) return;
  v->removeAllChildren();
  float x = 0, h = 0;
  const bool framed = bracket_plus_ && !text_.empty();
  // Each part's image path is built in one buffer: "<root><part>.png".
  std::string image;
  // Each call overwrites the buffer, so a returned path must be used before the next call.
  auto path = [&](std::string_view part) -> const std::string& { return image.assign(root_).append(part).append(".png"); };
  // Without the digit images' art each part still stands in its place (the images the number is
  // made of), drawn as its character in the normal font, the way the art would read.
  const bool no_art = !text_.empty() && AcquireTexture(path(std::string_view(&text_[0], 1)))->placeholder;
  // The art's spacing may overlap its digits' margins; characters of the normal font have none.
  const float gap = no_art ? std::max(space_, 0.f) : space_;
  {
    auto add = [&](std::string_view part) {
      auto s = Sprite::create(path(part));
      if (no_art) {
        const std::string_view glyph = part == "left" ? "(" : part == "plus" ? "+" : part == "percent" ? "%" : part == "right" ? ")" : part;
        auto l = Label::create(glyph, font_size_);
        l->setTextColor(Color4B{255, 228, 150, 255});
        l->enableOutline(Color4B{40, 24, 8, 255});
        l->setAnchorPoint({0, 0});
        s->setStandIn(StandIn::Veil);
        // The sprite takes the character's size, so the layout below works the same with or
        // without art.
        s->setContentSize(l->getContentSize());
        s->addChild(std::move(l));
      }
      s->setAnchorPoint({0, 0});
      s->setPosition(x, 0);
      x += s->getContentSize().width + gap;
      h = std::max(h, s->getContentSize().height);
      v->addChild(std::move(s));
    };
    if (framed) {
      add("left");
      add("plus");
    }
    for (const char& c : text_) add(std::string_view(&c, 1));
    if (percent_ && !text_.empty()) add("percent");
    if (framed) add("right");
    // Drops the gap after the last part: three parts 10 wide with a gap of 2 bring x to 36, and
    // the width is 34. Empty text draws no parts and has width 0.
    width_ = text_.empty() ? 0 : x - gap;
  }
  // For a width of 34, centring moves the parts by -17 and right alignment by -34.
  const float shift = gravity_ == 1 ? -width_ / 2 : gravity_ == 2 ? -width_ : 0;
  // The parts are the view's only children, in the order they were added.
  if (shift != 0)
    for (const auto& p : v->getChildren()) p->setPositionX(p->getPositionX() + shift);
  v->setContentSize(Size(width_, h));
}
