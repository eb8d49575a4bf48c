#pragma once
// Sends out the particles of one emitter configuration: after the start delay, every
// `frequency` seconds for the keep time, a count between the two per-emission numbers, at random
// points of the emission rectangle, while fewer than the most-in-rect of its particles live.
// Every particle carries the effect name and an id from the particle system, is handed to the
// system's free set and finishes its flight alone. A stopped emitter stays stopped: a later
// StartEmit (an effect's sheets finished loading after it was stopped) sends out nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/effect/particle_config.h"
#include "platform/scene/node.h"

class ParticleEmitter {
 public:
  ParticleEmitter();
  ~ParticleEmitter();

  void SetParticleName(std::string_view name) { name_ = name; }
  // `place` null: the world (screen points).
  void SetEmitPlace(Node* place, Rect emit_rect, bool emit_to_scene);
  void SetEmitStartTime(double s) { start_delay_ = s; }
  void SetEmitFrequency(double s) { frequency_ = s; }
  void SetEmitNumDynamic(int a, int b, int total) { num_ = {a, b, total}; }
  void SetEmitKeepTime(double s) { keep_ = s; }
  void SetEmitRotation(double deg) { rotation_ = deg; }
  void SetMaxNumInRect(int n) { max_in_rect_ = n; }
  void SetEmitSeedList(std::vector<ParticleSeed> seeds) { seeds_ = std::move(seeds); }
  void SetParticleMoveType(std::string type, std::optional<MoveParam> param) {
    move_type_ = std::move(type);
    move_param_ = param;
  }
  void SetParticleMoveArea(Rect r) { move_area_ = r; }
  void SetParticleMoveSpeed(double s) { speed_ = s; }
  void SetParticleRotationSpeed(double s) { rotation_speed_ = s; }
  void SetParticleActionRandomList(std::vector<std::string> acts) { acts_ = std::move(acts); }

  void StartEmit();
  void StopEmit();
  bool IsEmitting() const { return emitting_; }
  bool IsStopped() const { return stopped_; }
  // Emits what is due at `now`; the particle system calls it every frame.
  void Update(double now);

  const Rect& GetEmitRect() const { return emit_rect_; }
  const Rect& GetMoveArea() const { return move_area_; }
  // This emitter's particles that still exist.
  long LiveCount() const { return live_.use_count() - 1; }
  int EmittedCount() const { return emitted_; }

 private:
  void EmitOne(Node* parent, bool world);

  std::string name_;
  NodeRef place_;
  bool place_is_world_ = true;
  Rect emit_rect_;
  bool to_scene_ = false;
  double start_delay_ = 0, frequency_ = 0.5, keep_ = 0, rotation_ = 0;
  std::array<int, 3> num_{1, 1, 0};
  int max_in_rect_ = 0;
  std::vector<ParticleSeed> seeds_;
  std::string move_type_;
  std::optional<MoveParam> move_param_;
  Rect move_area_;
  double speed_ = 0, rotation_speed_ = 0;
  std::vector<std::string> acts_;

  bool emitting_ = false;
  bool stopped_ = false;
  bool timing_ = false;  // the start time is taken at the first Update after StartEmit
  double first_at_ = 0, next_at_ = 0;
  int emitted_ = 0;
  std::shared_ptr<char> live_ = std::make_shared<char>();
};
