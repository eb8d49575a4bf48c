/*
 * Reads emitter settings from a property list and runs the particles they describe.
 * ParseParticleConfig fills a ParticleConfig, and setConfig clamps its particle limit, sizes the
 * store and starts emission. In update the living particles age and move first, then new ones are
 * emitted; draw turns the live ones into commands. The first count_ entries of particles_ are the
 * live ones, and update, emitOne and draw rely on that.
 */
#include "platform/host/particle_system.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/log.h"
#include "base/settings.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

uint8_t Channel(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// The difference is an int, so fading downwards works: 255 to 0 at t 0.25 gives 191.25, stored as
// 191.
uint8_t Lerp(uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

// The value element after each <key> of a dictionary; numbers are read from <real> or
// <integer>, anything else counts as not a number.
bool Number(const pugi::xml_node& value, double& out) {
  const std::string_view tag = value.name();
  if (tag != "real" && tag != "integer") return false;
  const double v = value.text().as_double(std::nan(""));
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

bool ParseParticleConfig(std::string_view xml, ParticleConfig& out, std::string& reason) {
  // Reset first, so a failing return leaves the placeholder's values with loaded false; the parsed
  // values go to c and reach out only at the end.
  out = ParticleConfig{};
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
  if (!r) {
    reason = r.description();
    return false;
  }
  const pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) {
    reason = "no <plist><dict>";
    return false;
  }
  ParticleConfig c;
  int bad = 0;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    const std::string_view k = key.text().get();
    const pugi::xml_node value = key.next_sibling();
    if (k == "textureFileName") {
      c.texture = value.text().get();
      continue;
    }
    double v = 0;
    const bool num = Number(value, v);
    // Clamps before the cast, so a huge value cannot overflow the field: maxParticles 5000 becomes
    // 1000, and 39.9 is cut to 39. A known key without a number only raises bad and keeps its
    // default.
    auto set = [&](auto& field, double lo, double hi) {
      if (!num) {
        ++bad;
        return;
      }
      field = static_cast<std::remove_reference_t<decltype(field)>>(std::clamp(v, lo, hi));
    };
    constexpr double kBig = 1e6;
    if (k == "maxParticles") set(c.maxParticles, 0, ParticleConfig::kMaxParticles);
    else if (k == "duration") set(c.duration, -1, kBig);
    else if (k == "particleLifespan") set(c.life, 0, kBig);
    else if (k == "particleLifespanVariance") set(c.lifeVariance, 0, kBig);
    else if (k == "startParticleSize") set(c.startSize, 0, kBig);
    else if (k == "startParticleSizeVariance") set(c.startSizeVariance, 0, kBig);
    else if (k == "finishParticleSize") set(c.finishSize, -1, kBig);
    else if (k == "speed") set(c.speed, -kBig, kBig);
    else if (k == "speedVariance") set(c.speedVariance, 0, kBig);
    else if (k == "angle") set(c.angle, -kBig, kBig);
    else if (k == "angleVariance") set(c.angleVariance, 0, kBig);
    else if (k == "gravityx") set(c.gravity.x, -kBig, kBig);
    else if (k == "gravityy") set(c.gravity.y, -kBig, kBig);
    else if (k == "sourcePositionVariancex") set(c.positionVariance.x, 0, kBig);
    else if (k == "sourcePositionVariancey") set(c.positionVariance.y, 0, kBig);
    else if (k.starts_with("startColor") || k.starts_with("finishColor")) {
      Color4B& col = k.starts_with("start") ? c.startColor : c.finishColor;
      // The prefixes are 10 and 11 letters long: startColorRed leaves Red, while
      // startColorVarianceRed leaves VarianceRed and matches no channel.
      const std::string_view part = k.substr(k.starts_with("start") ? 10 : 11);
      uint8_t* ch = part == "Red" ? &col.r : part == "Green" ? &col.g : part == "Blue" ? &col.b : part == "Alpha" ? &col.a : nullptr;
      if (!ch) continue;  // the variance keys and the like
      if (num) *ch = Channel(v);
      else ++bad;
    }
  }
  // The size at the end of a life: -1 keeps the start size.
  if (c.finishSize < 0) c.finishSize = -1;
  if (bad > 0) DebugLog("[ParticleSystem] ", bad, " values that are not numbers kept their defaults");
  c.loaded = true;
  out = std::move(c);
  return true;
}

ParticleConfig LoadParticleConfig(const std::string& path) {
  ParticleConfig c;
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") {
      ErrorLog("[ParticleSystem] ", path, " leaves the assets folder; a placeholder emitter instead");
      return c;
    }
  const std::string file = !path.empty() && path[0] == '/' ? path : Settings::AssetsDir() + "/" + path;
  std::ifstream in(file, std::ios::binary);
  if (!in) return c;  // no art shipped: the placeholder, quietly
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string reason;
  if (!ParseParticleConfig(text, c, reason))
    ErrorLog("[ParticleSystem] cannot read ", path, ": ", reason, "; a placeholder emitter instead");
  return c;
}

// The particles move every frame: a subtree holding a system is never replayed from a cache.
ParticleSystem::ParticleSystem() { setVisitHook(kHookLive, true); }
ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& path) {
  auto p = create(LoadParticleConfig(path));
  p->file_ = path;
  return p;
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
  auto p = std::make_unique<ParticleSystem>();
  p->setConfig(config);
  p->scheduleUpdate();
  return p;
}

// Clamps again because a config can arrive without passing the parser. Setting count_ to 0 drops
// the live particles; resetSystem alone would keep them.
void ParticleSystem::setConfig(const ParticleConfig& config) {
  config_ = config;
  config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticles);
  particles_.assign(static_cast<size_t>(config_.maxParticles), Particle{});
  count_ = 0;
  texture_ = config_.texture.empty() ? nullptr : AcquireTexture(config_.texture);
  if (texture_ && texture_->placeholder) texture_.reset();
  resetSystem();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emit_credit_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emit_credit_ = 0;
}

// A Fraction of 0 gives base - variance, 0.5 gives base, and 1 gives base + variance: 30 with
// variance 15 spans 15 to 45.
float ParticleSystem::vary(float base, float variance) {
  return base + variance * static_cast<float>(random_.Fraction() * 2 - 1);
}

// Needs count_ below particles_.size(), which update checks before the call; there is no check
// here. The slot may hold a dead particle's values, so each field is set anew. The random draws
// come from one seeded sequence, so adding or moving one changes what a seed produces.
void ParticleSystem::emitOne() {
  Particle& p = particles_[count_++];
  p.age = 0;
  p.life = std::max(0.0, config_.life + config_.lifeVariance * (random_.Fraction() * 2 - 1));
  p.pos = getPosition() + Vec2(vary(0, config_.positionVariance.x), vary(0, config_.positionVariance.y));
  const double angle = vary(config_.angle, config_.angleVariance) * kPi / 180;
  const float speed = vary(config_.speed, config_.speedVariance);
  p.velocity = Vec2(static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed);
  p.size = std::max(0.f, vary(config_.startSize, config_.startSizeVariance));
  const float end = config_.finishSize < 0 ? p.size : config_.finishSize;
  // Change per second: 14 to 4 over 0.5 s gives -20. A zero life would divide by zero, so it gets
  // no change.
  p.size_delta = p.life > 0 ? static_cast<float>((end - p.size) / p.life) : 0;
}

void ParticleSystem::update(double dt) {
  if (dt <= 0) return;
  // Age and move the living; a dead particle's slot takes the last one.
  for (size_t i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The moved particle has not been aged in this step, so i stays put and the loop visits it
      // next. This also means an index does not stay with one particle.
      p = particles_[--count_];
      continue;
    }
    p.velocity = p.velocity + config_.gravity * static_cast<float>(dt);
    p.pos = p.pos + p.velocity * static_cast<float>(dt);
    p.size = std::max(0.f, p.size + p.size_delta * static_cast<float>(dt));
    ++i;
  }
  if (active_ && config_.maxParticles > 0 && config_.life > 0) {
    elapsed_ += dt;
    // Aims to keep about maxParticles alive: 40 over a life of 0.5 s is 80 a second, so a 0.02 s
    // step earns 1.6, emits one and carries 0.6 over.
    emit_credit_ += dt * config_.maxParticles / config_.life;
    while (emit_credit_ >= 1 && count_ < particles_.size()) {
      emitOne();
      emit_credit_ -= 1;
    }
    // A full store does not bank emissions for later.
    emit_credit_ = std::min(emit_credit_, 1.0);
    // Checked after emission, so a duration of 0 still gets one step's worth of particles; a
    // negative one never ends.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
  }
  markBoundsDirty();
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (count_ == 0) return;
  // Particles are kept in the parent's space: back into this node's space for drawing.
  const AffineTransform to_local = getNodeToParentTransform().inverse();
  for (size_t i = 0; i < count_; ++i) {
    const Particle& p = particles_[i];
    // A particle with zero life can be drawn before the next update removes it, and takes the
    // finish colour.
    const double t = p.life > 0 ? std::clamp(p.age / p.life, 0.0, 1.0) : 1.0;
    const Color4B& a = config_.startColor;
    const Color4B& b = config_.finishColor;
    const Vec2 at = to_local.apply(p.pos);
    DrawCommand& c = addCommand(list, texture_ ? DrawCommand::Kind::Image : DrawCommand::Kind::Rect, world, opacity);
    c.color = Color4B{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), MulOpacity(Lerp(a.a, b.a, t), opacity)};
    // Centred on the particle: size 10 at (50, 20) starts at (45, 15).
    c.local = Rect(at.x - p.size / 2, at.y - p.size / 2, p.size, p.size);
    // A bare pointer: texture_ has to outlive the command.
    if (texture_) c.texture = texture_.get();
  }
}
