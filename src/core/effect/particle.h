#pragma once
// One sprite particle of a particle effect. Its sprite is made once and held for the particle's
// whole life; each emission (Emited) starts a flight, which ends once (LiefEnd): by leaving the
// move area, by the 10 s life of an animated particle, or by a kill. A particle marked
// auto-destroy is owned by the particle system's free set and is destroyed at the end of its
// flight; any other particle stays with whoever holds it and can be emitted again.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/animate_sprite.h"
#include "platform/scene/geometry.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

struct MoveParam {
  double param1 = 5;
  double param2 = 3;
};

class Particle : public RunObj {
 public:
  static constexpr double kLifeSeconds = 10;
  static constexpr double kFrameTime = 0.1;
  static constexpr int kMovePriority = 1;

  Particle();
  ~Particle() override;
  Particle(const Particle&) = delete;
  Particle& operator=(const Particle&) = delete;

  void SetParticleName(std::string_view name) { name_ = name; }
  const std::string& GetParticleName() const { return name_; }
  void SetParticleId(int id) { id_ = id; }
  int GetParticleId() const { return id_; }

  // Plays at 0.1 s a frame; loops missing: once. (Re)starts the 10 s life.
  void SetAnimation(std::string_view sheet, std::string_view anim, std::optional<int> loops = std::nullopt);
  // Shows one frame of a loaded sheet; no life timer.
  void SetTexture(std::string_view frame);
  void SetMoveRect(Rect r) { move_rect_ = r; }
  const Rect& GetMoveRect() const { return move_rect_; }
  // On: this particle destroys itself at the end of its flight. The system's AddFreeParticle
  // sets it for the particles it takes over.
  void SetIsAutoDestory(bool on) { auto_destroy_ = on; }
  bool GetIsAutoDestory() const { return auto_destroy_; }
  void SetRotation(float r);
  void SetScale(float s);
  void SetOpacity(uint8_t o);
  void SetMoveType(std::string_view type, const MoveParam* param = nullptr);
  void SetMoveSpeed(double speed) { speed_ = speed; }
  void SetParticleActName(std::string_view name) { act_name_ = name; }
  void SetLiefEndCallback(std::function<void(Particle*)> fn) { life_end_cb_ = std::move(fn); }
  // Held until the particle is destroyed; lets an emitter count its particles alive.
  void SetOwnerToken(std::shared_ptr<void> token) { owner_token_ = std::move(token); }

  // The handle only ever holds the particle's own sprite (see held_), so no type check is due
  // (every particle asks for it every frame).
  AnimateSprite* GetSprite() const { return static_cast<AnimateSprite*>(sprite_ref_.get()); }
  // Puts the sprite under `parent` (the particle keeps it when its flight ends).
  void AttachTo(Node* parent, int zorder = 0);
  Vec2 GetPosition() const { return Vec2(static_cast<float>(x_), static_cast<float>(y_)); }
  bool IsMoving() const { return moving_; }
  bool IsInFlight() const { return in_flight_; }

  void Emited(float x, float y);
  void StartMove();
  void StopMove();
  // Ends the flight; a second call for the same flight does nothing.
  void LiefEnd();
  // Ends the particle at once: no callback, not kept by the free set.
  void KillForever();
  void Destory();

  void Update(double now, double elapse) override;

 private:
  enum class Move { None, SinxLine, LineY, Fly };
  AnimateSprite* EnsureSprite();

  std::unique_ptr<AnimateSprite> held_;  // the sprite while it is on no parent
  NodeRef sprite_ref_;
  std::string name_;
  int id_ = 0;
  double x_ = 0, y_ = 0;
  Move move_ = Move::None;
  double p1_ = 5, p2_ = 3;
  // The last sine of the swing and its phase (NaN: none yet), see Update.
  double swing_phase_ = std::numeric_limits<double>::quiet_NaN(), swing_ = 0;
  double speed_ = 0;
  Rect move_rect_;
  std::string act_name_;
  bool auto_destroy_ = true;
  bool moving_ = false;
  bool in_flight_ = false;
  std::function<void(Particle*)> life_end_cb_;
  ScopedQuest life_timer_;
  std::shared_ptr<void> owner_token_;
};
