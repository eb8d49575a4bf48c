/*
 * Works out when an emission is due, builds its particles and hands them to the particle system,
 * which owns them from then on. Update keeps the clock and the limits; EmitOne makes one particle
 * from the settings as they stand at that moment. Live particles are counted through copies of one
 * shared token, so the emitter needs no list of them.
 */
#include "core/effect/particle_emitter.h"

#include <algorithm>

#include "base/random.h"
#include "core/effect/particle_effect_sys.h"
#include "platform/host/game_scene.h"

namespace {
// Particles sent into the world draw in screen points over the scene and the interface.
constexpr int kWorldParticleGroup = GRQ_UI_UP;
constexpr int kMaxPerEmission = 200;
}  // namespace

ParticleEmitter::ParticleEmitter() = default;
ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::SetEmitPlace(Node* place, Rect emit_rect, bool emit_to_scene) {
  place_ = place;
  place_is_world_ = place == nullptr;
  emit_rect_ = emit_rect;
  to_scene_ = emit_to_scene;
}

void ParticleEmitter::StartEmit() {
  if (stopped_ || emitting_) return;
  emitting_ = true;
  timing_ = false;
}

void ParticleEmitter::StopEmit() {
  emitting_ = false;
  stopped_ = true;
}

void ParticleEmitter::Update(double now) {
  if (!emitting_) return;
  // StartEmit has no clock, so the start delay counts from the first update after it.
  if (!timing_) {
    timing_ = true;
    first_at_ = next_at_ = now + start_delay_;
  }
  if (now < next_at_) return;
  // A keep time of 0 sets no end. With first_at_ 11 and keep_ 3, an emission at 14 still goes out
  // and the first one due after that ends the emitting.
  if (keep_ > 0 && now > first_at_ + keep_) {
    emitting_ = false;
    return;
  }
  // Emissions missed by a long frame are skipped, not sent out in a burst.
  if (frequency_ > 0) {
    next_at_ += frequency_;
    // With frequency 0.5, next_at_ 2 and now 3.2, the step to 2.5 is still in the past, so the
    // next emission is at 3.7.
    if (next_at_ <= now) next_at_ = now + frequency_;
  } else {
    next_at_ = now;
  }
  Node* parent = nullptr;
  bool world = place_is_world_ || to_scene_;
  if (world) {
    parent = GameScene::Instance ? GameScene::Instance->GetRenderGroup(kWorldParticleGroup) : nullptr;
  } else {
    parent = place_.get();
  }
  // A to-scene emitter has the render group as parent, so its bound node must be tested too.
  if (!parent || (!place_is_world_ && !place_)) return;  // the node the effect was bound to is gone
  RandomSource& rnd = RandomSource::Shared();
  int count = static_cast<int>(rnd.Range(std::min(num_[0], num_[1]), std::max(num_[0], num_[1])));
  count = std::min(count, kMaxPerEmission);
  for (int i = 0; i < count; ++i) {
    // A total of 0 sets no limit.
    if (num_[2] > 0 && emitted_ >= num_[2]) break;
    if (max_in_rect_ > 0 && LiveCount() >= max_in_rect_) break;
    EmitOne(parent, world);
  }
}

void ParticleEmitter::EmitOne(Node* parent, bool world) {
  ParticleEffectSys* sys = ParticleEffectSys::Instance;
  if (!sys) return;
  RandomSource& rnd = RandomSource::Shared();
  auto p = std::make_unique<Particle>();
  p->SetParticleName(name_);
  p->SetParticleId(sys->NextParticleId());
  p->SetOwnerToken(live_);
  if (!seeds_.empty()) {
    const ParticleSeed& seed = seeds_[static_cast<size_t>(rnd.Range(0, static_cast<int64_t>(seeds_.size()) - 1))];
    if (!seed.sheet.empty()) p->SetAnimation(seed.sheet, seed.anim, seed.loops);
    else p->SetTexture(seed.texture);
    if (seed.scale != 1) p->SetScale(seed.scale);
  }
  if (rotation_ != 0) p->SetRotation(static_cast<float>((rnd.Fraction() * 2 - 1) * rotation_));
  p->SetMoveType(move_type_, move_param_ ? &*move_param_ : nullptr);
  p->SetMoveSpeed(speed_);
  if (!acts_.empty()) p->SetParticleActName(acts_[static_cast<size_t>(rnd.Range(0, static_cast<int64_t>(acts_.size()) - 1))]);
  p->SetMoveRect(move_area_);
  float x = emit_rect_.origin.x + static_cast<float>(rnd.Fraction()) * emit_rect_.size.width;
  float y = emit_rect_.origin.y + static_cast<float>(rnd.Fraction()) * emit_rect_.size.height;
  if (world && !place_is_world_)
    if (Node* place = place_.get()) {
      Vec2 w = place->convertToWorldSpace({x, y});
      x = w.x;
      y = w.y;
    }
  p->AttachTo(parent);
  Particle* kept = sys->AddFreeParticle(std::move(p));
  // A particle the system dropped does not count towards the total.
  if (!kept) return;
  ++emitted_;
  kept->Emited(x, y);
}
