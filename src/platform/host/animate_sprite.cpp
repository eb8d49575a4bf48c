#include "platform/host/animate_sprite.h"

#include <cmath>
#include <map>

#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"

namespace {
struct AnimInfo {
  int frames;
  Size size;
};
std::map<std::string, AnimInfo>& Declared() {
  static std::map<std::string, AnimInfo> m;
  return m;
}
double DirectorNow() { return Director::Instance ? Director::Instance->GetTime() : 0; }
// The lookup key of a declared animation, built in one buffer kept for every lookup.
const std::string& AnimKey(std::string_view sheet, std::string_view anim) {
  static std::string key;
  key.assign(sheet).append("|").append(anim);
  return key;
}
}  // namespace

void AnimateSprite::DeclareAnimation(const std::string& sheet, const std::string& anim, int frames, Size frame_size) {
  Declared()[sheet + "|" + anim] = {frames < 1 ? 1 : frames, frame_size};
}
void AnimateSprite::ClearDeclaredAnimations() { Declared().clear(); }

// Without art an animation frame stands in as a faint outline; the scene objects' bodies say
// they are figures instead.
AnimateSprite::AnimateSprite() { setStandIn(StandIn::EffectFrame); }
AnimateSprite::~AnimateSprite() = default;

std::unique_ptr<AnimateSprite> AnimateSprite::create() { return std::make_unique<AnimateSprite>(); }

std::unique_ptr<AnimateSprite> AnimateSprite::create(std::string_view sheet, std::string_view anim, int loops,
                                                     double spf, bool flip) {
  auto s = create();
  s->SetAnimation(sheet, anim, loops, spf, flip);
  return s;
}

void AnimateSprite::SetAnimation(std::string_view sheet, std::string_view anim, int loops, double spf, bool flip) {
  // Re-playing the shown animation (scene objects do it on every state change) only restarts
  // it: the sheet, its texture and its frame layout are already in place, so nothing is looked
  // up or allocated again.
  bool same = texture_ && !sheet.empty() && sheet == sheet_ && anim == anim_;
  // The first frame of the shown animation is already in place.
  const bool on_first_frame = same && frame_ == 0;
  loops_ = loops >= kEndlessLoops ? kEndlessLoops : (loops < 1 ? 1 : loops);
  spf_ = spf > 0 ? spf : 0.1;
  setFlippedX(flip);
  elapsed_ = 0;
  frame_ = 0;
  started_ = false;
  last_now_ = DirectorNow();
  if (!same) {
    // Assigned into: another action's sheet keeps the buffers of the last one.
    sheet_.assign(sheet);
    anim_.assign(anim);
    Sprite::setTexture(sheet_);
    load_failed_ = sheet_.empty() || (TextureCache::Instance && TextureCache::Instance->IsFailed(sheet_));
    auto it = Declared().find(AnimKey(sheet_, anim_));
    if (it != Declared().end()) {
      frames_ = it->second.frames;
      frame_size_ = it->second.size;
    } else {
      frames_ = kDefaultFrames;
      frame_size_ = Size(static_cast<float>(texture_->width), static_cast<float>(texture_->height));
    }
    label_ = anim_.empty() ? label_ : anim_;
  }
  if (!on_first_frame) applyFrame(0);
  playing_ = true;
  setVisible(true);
  if (!has_update_) scheduleUpdate();
}

void AnimateSprite::SetTexture(std::string_view path) {
  playing_ = false;
  sheet_.clear();  // the next SetAnimation loads its sheet again
  Sprite::setTexture(path);
}

void AnimateSprite::AdvanceTime(double seconds) {
  if (seconds > 0) elapsed_ += seconds;
}

void AnimateSprite::Stop() {
  playing_ = false;
}

void AnimateSprite::SetFrameTime(double spf) {
  if (spf <= 0) return;
  // Keeps the current frame: the time into the animation is rescaled.
  elapsed_ = elapsed_ / spf_ * spf;
  spf_ = spf;
}

bool AnimateSprite::HitTest(Vec2 local) const {
  Size s = getContentSize();
  return Rect(0, 0, s.width, s.height).containsPoint(local);
}

void AnimateSprite::applyFrame(int f) {
  frame_ = f;
  if (frame_size_.width <= 0 || frame_size_.height <= 0 || !texture_) return;
  if (texture_->placeholder || frame_size_.width >= texture_->width) {
    // One frame a sheet width: frames go downwards (or each frame is the whole sheet).
    if (frame_size_.width >= texture_->width && frame_size_.height < texture_->height && !texture_->placeholder)
      setTextureRect(Rect(0, f * frame_size_.height, frame_size_.width, frame_size_.height));
    else
      setTextureRect(Rect(0, 0, frame_size_.width, frame_size_.height));
    return;
  }
  int per_row = std::max(1, static_cast<int>(texture_->width / frame_size_.width));
  setTextureRect(Rect((f % per_row) * frame_size_.width, (f / per_row) * frame_size_.height, frame_size_.width,
                      frame_size_.height));
}

void AnimateSprite::emit(AnimateEventType kind, int frame) {
  if (listener_) listener_(this, kind, frame);
}

void AnimateSprite::update(double) {
  double now = DirectorNow();
  double dt = now - last_now_;
  last_now_ = now;
  if (!playing_) return;
  if (load_failed_) {
    playing_ = false;
    emit(AnimateEventType::AsyncLoadFail, -1);
    return;
  }
  // A listener may remove this sprite: `self` tells (made only where one is called, as most
  // frames call none).
  if (!started_) {
    NodeRef self(this);
    started_ = true;
    emit(AnimateEventType::Start, 0);
    if (!self.get() || !playing_) return;
  }
  // dt counts from SetAnimation (last_now_ is set there), so no time before it is played.
  if (dt > 0) elapsed_ += dt;
  // Never negative, so truncating is rounding down (without a library call, every frame).
  long long step = static_cast<long long>(elapsed_ / spf_ + 1e-9);
  long long total = static_cast<long long>(frames_) * loops_;
  bool endless = loops_ >= kEndlessLoops;
  if (!endless && step >= total) {
    NodeRef self(this);
    applyFrame(frames_ - 1);
    playing_ = false;
    emit(AnimateEventType::Stop, frames_ - 1);
    if (!self.get()) return;
    if (end_cb_) end_cb_(this);
    if (!self.get() || playing_) return;  // the callback may have started another animation
    if (!pause_last_) {
      setVisible(false);
      if (auto_remove_ && getParent() && Director::Instance) Director::Instance->RemoveNodeLater(this);
    }
    return;
  }
  int f = static_cast<int>(step % frames_);
  if (f != frame_) {
    applyFrame(f);
    emit(AnimateEventType::Update, f);
  }
}

void AnimateSprite::SetEventListener(Listener l) { listener_ = std::move(l); }
void AnimateSprite::SetEndCallback(std::function<void(AnimateSprite*)> fn) { end_cb_ = std::move(fn); }
