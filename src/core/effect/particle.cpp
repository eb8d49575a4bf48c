/*
 * Carries one sprite through repeated flights, handing its ownership back and forth between the
 * particle and a parent node. AttachTo gives the sprite to the parent while sprite_ref_ still
 * tracks it. Emited then places it and registers with the Runner, which calls Update each frame
 * until LiefEnd takes the sprite back and reports the end.
 */
#include "core/effect/particle.h"

#include <cmath>

#include "core/core_consts.h"
#include "core/effect/particle_effect_sys.h"
#include "platform/scene/action_registry.h"

Particle::Particle() : held_(AnimateSprite::create()), sprite_ref_(held_.get()) {}

Particle::~Particle() { Destory(); }

AnimateSprite* Particle::EnsureSprite() {
  if (AnimateSprite* s = GetSprite()) return s;
  // The sprite's parent was destroyed with it while the particle was in flight.
  held_ = AnimateSprite::create();
  sprite_ref_ = held_.get();
  return held_.get();
}

// The life timer starts here, not in Emited, and LiefEnd clears it. A particle emitted again
// therefore needs another SetAnimation call to get a new time limit.
void Particle::SetAnimation(std::string_view sheet, std::string_view anim, std::optional<int> loops) {
  int n = loops.value_or(1);
  if (n >= COMMON_CONSTS::MAX_LOOPS) n = COMMON_CONSTS::MAX_LOOPS;
  EnsureSprite()->SetAnimation(sheet, anim, n, kFrameTime, false);
  life_timer_ = GlobalTimerQuest::AddDelayTimer([this] { LiefEnd(); }, kLifeSeconds);
}

void Particle::SetTexture(std::string_view frame) { EnsureSprite()->SetTexture(frame); }
void Particle::SetRotation(float r) { EnsureSprite()->setRotation(r); }
void Particle::SetScale(float s) { EnsureSprite()->setScale(s); }
void Particle::SetOpacity(uint8_t o) { EnsureSprite()->setOpacity(o); }

void Particle::SetMoveType(std::string_view type, const MoveParam* param) {
  if (type == "sinx_line") move_ = Move::SinxLine;
  else if (type == "liney") move_ = Move::LineY;
  else if (type == "fly") move_ = Move::Fly;
  else move_ = Move::None;
  // Without a param the earlier values stay, at first 5 and 3.
  if (param) {
    p1_ = param->param1;
    p2_ = param->param2;
  }
}

void Particle::AttachTo(Node* parent, int zorder) {
  if (!parent) return;
  AnimateSprite* s = EnsureSprite();
  // A filled held_ means the sprite has no parent. Under the right parent already, nothing happens
  // and zorder is ignored.
  if (held_) {
    parent->addChild(std::move(held_), zorder);
  } else if (s->getParent() != parent) {
    auto owned = s->detachFromParent();
    parent->addChild(std::move(owned), zorder);
  }
}

void Particle::Emited(float x, float y) {
  AnimateSprite* s = EnsureSprite();
  x_ = x;
  y_ = y;
  s->setPosition(x, y);
  // Stops the actions of an earlier flight, so that they do not run alongside the new one.
  s->stopAllActions();
  if (!act_name_.empty())
    if (auto act = CreateActionByName(act_name_)) s->runAction(std::move(act));
  in_flight_ = true;
  StartMove();
}

void Particle::StartMove() {
  // Without a Runner moving_ stays false, so a later call can still register.
  if (moving_ || !Runner::Instance) return;
  moving_ = true;
  Runner::Instance->AddRunObj(this, kMovePriority);
}

void Particle::StopMove() {
  if (!moving_) return;
  moving_ = false;
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
}

void Particle::LiefEnd() {
  // One end per flight: the life timer, the area test and a kill can all reach here.
  if (!in_flight_) return;
  // Cleared before the callback runs, so a nested LiefEnd returns at once.
  in_flight_ = false;
  life_timer_.Reset();
  StopMove();
  if (AnimateSprite* s = GetSprite()) {
    s->Stop();
    s->stopAllActions();
    if (s->getParent()) {
      std::unique_ptr<Node> n = s->detachFromParent();
      held_.reset(static_cast<AnimateSprite*>(n.release()));
    }
  }
  if (life_end_cb_) life_end_cb_(this);
  // Last: the free set may let go of this particle.
  if (auto_destroy_ && ParticleEffectSys::Instance) ParticleEffectSys::Instance->RemoveFreeParticle(this);
}

void Particle::KillForever() {
  // With both cleared, LiefEnd neither reports nor calls RemoveFreeParticle. StopMove is called
  // separately because LiefEnd returns early for a particle not in flight.
  auto_destroy_ = false;
  life_end_cb_ = nullptr;
  StopMove();
  LiefEnd();
}

void Particle::Destory() {
  life_timer_.Reset();
  StopMove();
  in_flight_ = false;
  if (AnimateSprite* s = GetSprite(); s && s->getParent()) s->removeFromParent();
  held_.reset();
  sprite_ref_.reset();
}

void Particle::Update(double, double) {
  AnimateSprite* s = GetSprite();
  if (!moving_ || !s) return;
  switch (move_) {
    case Move::SinxLine:
      if (p2_ != 0) {  // a zero period would send x to NaN
        // The swing depends on the height alone: a particle that keeps its height keeps it.
        const double phase = y_ / p2_;
        // The initial NaN equals nothing, so the first update computes the sine. With p1_ 1.5, p2_
        // 40 and y_ 20 the phase is 0.5, its sine about 0.48, and x_ grows by about 0.72.
        if (phase != swing_phase_) {
          swing_phase_ = phase;
          swing_ = std::sin(phase);
        }
        x_ += p1_ * swing_;
      }
      y_ += speed_;
      break;
    case Move::LineY:
      y_ += speed_;
      break;
    case Move::Fly:
      x_ += p1_;
      y_ += speed_;
      break;
    case Move::None:
      break;
  }
  // Steps are per update and not scaled by elapsed time. At speed 0 neither bound below can end
  // the flight.
  s->setPosition(static_cast<float>(x_), static_cast<float>(y_));
  // The move rectangle's height serves as the upper bound of y.
  if ((speed_ < 0 && y_ < move_rect_.origin.y) || (speed_ > 0 && y_ > move_rect_.size.height)) LiefEnd();
}
