#pragma once
// The particle system: starts and stops named plays of particle effects, limits how many plays
// of some kinds may run at once, owns the free particles (those that destroy themselves at the
// end of their flight) and keeps them under a cap, and evaluates the size expressions of effect
// configurations.
//
// Kind limits: each accepted play of a limited kind takes a place for its time-out; each place
// is given back when its own time-out has passed. A play's emitters start once the play's
// sheets have loaded, and only while the play is still running.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "core/effect/particle.h"
#include "core/effect/particle_config.h"
#include "core/effect/particle_emitter.h"
#include "platform/scene/node.h"
#include "runtime/runner.h"

class ParticleEffectSys : public RunObj, public Singleton<ParticleEffectSys> {
 public:
  static constexpr int kRunnerPriority = 8;
  static constexpr int kFreeParticleCap = 200;
  static constexpr int kMaxKillsPerFrame = 4;
  static constexpr double kOneFlowerInterval = 12;

  ParticleEffectSys();
  ~ParticleEffectSys() override;
  ParticleEffectSys(const ParticleEffectSys&) = delete;
  ParticleEffectSys& operator=(const ParticleEffectSys&) = delete;

  // `place` null: the world (the whole screen).
  void SetWorld(Node* place, Rect rect);
  // Refused silently without a configuration, when shielded, during the one-flower wait and at a
  // kind's limit; logged without an effect name.
  bool PlayEffect(const ParticleEffectConfig* config, std::string_view effect_name, Node* place = nullptr,
                  std::string_view stop_name = {}, bool stop_free = false);
  bool IsOneFlowerTimeLimit(const ParticleEffectConfig* config) const;
  void StopEffect(std::string_view effect_name, bool free_particles = false);
  void StopAllEffect(bool free_particles = false);
  void SetEmitterData(ParticleEmitter& emitter, const EmitterConfig& cfg, Node* place);
  double CalcParamValue(const ParamValue& value) const;

  // Takes the particle into the free set (marking it auto-destroy); gives nothing back and drops
  // the particle when its id is already there.
  Particle* AddFreeParticle(std::unique_ptr<Particle> particle);
  // Takes it out of the free set; it is destroyed at the start of the next frame (it may be
  // running its own code now).
  void RemoveFreeParticle(Particle* particle);
  int NextParticleId() { return next_particle_id_++; }
  int GetFreeParticleCount() const { return static_cast<int>(free_.size()); }
  bool HasFreeParticle(int id) const { return free_.count(id) > 0; }

  void SetIsPingbiFlower(bool on) { is_pingbi_flower = on; }
  bool GetIsPingbiFlower() const { return is_pingbi_flower; }
  // Places of that kind taken now.
  int GetKindCount(std::string_view kind) const;
  bool IsPlaying(std::string_view effect_name) const;
  const std::vector<std::unique_ptr<ParticleEmitter>>* GetEmitters(std::string_view effect_name) const;

  void Update(double now, double elapse) override;

 private:
  struct KindLimit {
    int most = 0;
    double time_out = 0;
    std::vector<double> expiries;  // one per place taken
  };
  struct PlayRecord {
    std::string name;
    int pingbi = 0;
    bool stopped = false;
    std::vector<std::unique_ptr<ParticleEmitter>> emitters;
  };
  void KillFree(Particle* p);
  void FlushGraveyard();

  double now_time_ = 0;
  NodeRef world_;  // empty: the screen
  bool world_set_ = false;
  Rect world_rect_;
  std::vector<std::shared_ptr<PlayRecord>> playing_;
  std::map<std::string, KindLimit, std::less<>> limits_;
  std::map<int, std::unique_ptr<Particle>> free_;
  std::vector<std::unique_ptr<Particle>> graveyard_;
  int next_particle_id_ = 1;
  double last_one_flower_time_ = 0;
  bool has_one_flower_ = false;
  bool is_pingbi_flower = false;
};
