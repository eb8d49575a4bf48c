#pragma once
// The animated sprite: plays the frames of an animation of a sprite sheet.
//
// Frames: a sheet's animations are declared with DeclareAnimation (frame count and frame size,
// frames laid out left to right, row after row); an undeclared animation has kDefaultFrames
// frames that each show the whole sheet (a labelled placeholder when there is no art).
//
// Events to the listener (sender, kind, frame index), from the frame clock:
//   Start on the first step after SetAnimation, Update each time the shown frame changes,
//   Stop when a finite animation ends; AsyncLoadFail (frame -1) when the sheet cannot load.
// Loops of kEndlessLoops (10) or more play without end. At the end of a finite animation the
// sprite holds its last frame when told to (SetPauseOnLastFrame), else it leaves the screen: it
// hides itself, and with SetAutoRemove(true) it is also removed from its parent after the step.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/sprite.h"

enum class AnimateEventType { AsyncLoadFail = -1, Start = 0, Update = 1, Stop = 2 };

class AnimateSprite : public Sprite {
 public:
  static constexpr int kEndlessLoops = 10;
  static constexpr int kDefaultFrames = 8;
  using Listener = std::function<void(AnimateSprite* sender, AnimateEventType kind, int frame)>;

  static void DeclareAnimation(const std::string& sheet, const std::string& anim, int frames, Size frame_size);
  static void ClearDeclaredAnimations();

  AnimateSprite();
  ~AnimateSprite() override;
  static std::unique_ptr<AnimateSprite> create();
  static std::unique_ptr<AnimateSprite> create(std::string_view sheet, std::string_view anim, int loops = kEndlessLoops,
                                               double seconds_per_frame = 0.1, bool flip = false);

  void SetAnimation(std::string_view sheet, std::string_view anim, int loops = kEndlessLoops,
                    double seconds_per_frame = 0.1, bool flip = false);
  // Shows one still image (e.g. a single frame of a loaded sheet) and stops any animation.
  void SetTexture(std::string_view path);
  void SetEventListener(Listener l);
  // Called once when a finite animation ends (after the Stop event).
  void SetEndCallback(std::function<void(AnimateSprite*)> fn);
  void SetPauseOnLastFrame(bool on) { pause_last_ = on; }
  void SetAutoRemove(bool on) { auto_remove_ = on; }
  // Moves the animation on by `seconds` at once (events follow on the next step).
  void AdvanceTime(double seconds);
  // Stops playing where it is; no event.
  void Stop();
  void SetFrameTime(double seconds_per_frame);
  double GetFrameTime() const { return spf_; }

  bool IsPlaying() const { return playing_; }
  int GetFrameIndex() const { return frame_; }
  int GetFrameCount() const { return frames_; }
  int GetLoops() const { return loops_; }
  const std::string& GetSheet() const { return sheet_; }
  const std::string& GetAnimName() const { return anim_; }
  // A point in the sprite's own space inside the current frame.
  bool HitTest(Vec2 local) const;
  float GetHeight() const { return getContentSize().height; }

  void update(double dt) override;

 private:
  void applyFrame(int f);
  void emit(AnimateEventType kind, int frame);
  std::string sheet_, anim_;
  int loops_ = kEndlessLoops;
  double spf_ = 0.1;
  int frames_ = 1;
  Size frame_size_;
  double elapsed_ = 0;
  double last_now_ = 0;
  int frame_ = 0;
  bool playing_ = false;
  bool started_ = false;
  bool load_failed_ = false;
  bool pause_last_ = false;
  bool auto_remove_ = false;
  Listener listener_;
  std::function<void(AnimateSprite*)> end_cb_;
};
