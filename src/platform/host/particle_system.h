#pragma once
// A small particle emitter for interface effects (trails, sparkles), read from a particle
// description file: an XML property list whose top-level dictionary holds the emitter's values
//   maxParticles, duration (-1: endless), particleLifespan(+Variance), startParticleSize(+Variance),
//   finishParticleSize, startColorRed/Green/Blue/Alpha, finishColorRed/Green/Blue/Alpha (0..1),
//   speed(+Variance), angle(+Variance) in degrees, gravityx/y, sourcePositionVariancex/y,
//   textureFileName
// Unknown keys are ignored; a missing key keeps the placeholder emitter's value. A missing file
// (the repository ships no art) gives the placeholder emitter; an unreadable one does too, with
// a log line naming the path and the reason.
//
// Particles live in the parent's space from the moment they are emitted, so a moving emitter
// leaves a trail behind it. Each particle draws as a square of its size (the texture tinted,
// when the file names a readable one). The particle store is sized once: a steady frame
// allocates nothing. Random values come from the emitter's own source, seeded by SetSeed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "platform/scene/node.h"

struct ParticleConfig {
  static constexpr int kMaxParticles = 1000;
  int maxParticles = 40;
  double duration = -1;
  double life = 0.6, lifeVariance = 0.2;
  float startSize = 14, startSizeVariance = 4, finishSize = 4;
  Color4B startColor{255, 224, 96, 255};
  Color4B finishColor{255, 150, 40, 0};
  float speed = 30, speedVariance = 15;
  float angle = 90, angleVariance = 180;
  Vec2 gravity;
  Vec2 positionVariance{6, 6};
  std::string texture;
  // False when the values are the placeholder's (no file, or one that could not be read).
  bool loaded = false;
};

// Reads a description from text; false with a reason when it is not a property list with a
// dictionary (out then holds the placeholder's values). Values out of range are clamped.
bool ParseParticleConfig(std::string_view xml, ParticleConfig& out, std::string& reason);
// Reads the file `path` under the assets folder (or an absolute path); paths with a ".." part
// are refused.
ParticleConfig LoadParticleConfig(const std::string& path);

class ParticleSystem : public Node {
 public:
  ParticleSystem();
  ~ParticleSystem() override;
  static std::unique_ptr<ParticleSystem> create(const std::string& path);
  static std::unique_ptr<ParticleSystem> create(const ParticleConfig& config);

  const ParticleConfig& config() const { return config_; }
  const std::string& getFile() const { return file_; }
  void SetSeed(uint64_t seed) { random_.Seed(seed); }
  // Emission ends (live particles finish their lives); resetSystem starts it again.
  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  size_t getParticleCount() const { return count_; }
  // Where particle i is, in the parent's space.
  Vec2 getParticlePosition(size_t i) const { return particles_[i].pos; }

  void update(double dt) override;
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  struct Particle {
    Vec2 pos, velocity;
    float size = 0, size_delta = 0;
    double age = 0, life = 0;
  };
  void setConfig(const ParticleConfig& config);
  void emitOne();
  float vary(float base, float variance);

  ParticleConfig config_;
  std::string file_;
  TexturePtr texture_;
  std::vector<Particle> particles_;
  size_t count_ = 0;
  double emit_credit_ = 0;
  double elapsed_ = 0;
  bool active_ = true;
  RandomSource random_;
};
