/*
 * Starts, limits and stops named effects, and owns the free particles they leave in flight.
 * PlayEffect checks the limits, builds one emitter per config entry and starts each when its
 * sheets have loaded. Update then drives the emitters, expires the per-kind limits and destroys
 * finished particles. Those wait in graveyard_ between leaving free_ and being deleted, because a
 * particle asks for its own removal from inside LiefEnd.
 */
#include "core/effect/particle_effect_sys.h"

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "core/effect/size_expression.h"
#include "core/render_unit.h"
#include "platform/host/resource_loader.h"
#include "platform/scene/director.h"
#include "runtime/time_service.h"

namespace {
Size ViewSize() {
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return HandleRenderUnit->GetSize();
  if (Director::Instance) return Director::Instance->GetWinSize();
  return {};
}
double ServerTime() { return TimeService::Instance ? TimeService::Instance->GetServerTime() : 0; }
}  // namespace

ParticleEffectSys::ParticleEffectSys() : Singleton(this, "[ParticleEffectSys] attempt to create singleton twice!") {
  Size view = ViewSize();
  world_rect_ = Rect(0, 0, view.width, view.height);
  // A kind without an entry here has no limit on its plays, and GetKindCount reports 0 for it.
  limits_["Effect_Red_Flower"] = KindLimit{2, 20, {}};
  limits_["Effect_Blue_Flower"] = KindLimit{2, 20, {}};
  limits_["Effect_Fly_Flower"] = KindLimit{4, 12, {}};
  if (Runner::Instance) Runner::Instance->AddRunObj(this, kRunnerPriority);
}

ParticleEffectSys::~ParticleEffectSys() {
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  // Dropping the records also expires the weak pointers held by pending sheet loads, so a late
  // load starts nothing.
  playing_.clear();
  // Particles look the system up while they go; it is still Instance here.
  free_.clear();
  graveyard_.clear();
}

void ParticleEffectSys::SetWorld(Node* place, Rect rect) {
  world_ = place;
  world_set_ = place != nullptr;
  world_rect_ = rect;
}

bool ParticleEffectSys::IsOneFlowerTimeLimit(const ParticleEffectConfig* config) const {
  // A null config counts as limited. has_one_flower_ lets the first play through whatever the
  // clock says.
  if (!config) return true;
  if (config->name != EffectConfigs::Effect_One_Flower || !has_one_flower_) return false;
  return ServerTime() - last_one_flower_time_ < kOneFlowerInterval;
}

bool ParticleEffectSys::PlayEffect(const ParticleEffectConfig* config, std::string_view effect_name, Node* place,
                                   std::string_view stop_name, bool stop_free) {
  if (!config) return false;
  if (is_pingbi_flower && config->pingbi == 1) return false;
  if (IsOneFlowerTimeLimit(config)) return false;
  if (effect_name.empty()) {
    Log("请指定特效名字，以便可控制停止");
    return false;
  }
  auto lim = limits_.find(config->name);
  if (lim != limits_.end()) {
    // Each accepted play takes a slot that only Update gives back, once its time is up; stopping
    // the effect does not free it. With most at 2 and two unexpired plays, a third is refused.
    if (static_cast<int>(lim->second.expiries.size()) >= lim->second.most) return false;
    lim->second.expiries.push_back(now_time_ + lim->second.time_out);
  }
  // Comes after every refusal, so a rejected play leaves the old effect running, and before the
  // new record is added, so a stop_name equal to effect_name does not stop the new play.
  if (!stop_name.empty()) StopEffect(stop_name, stop_free);
  if (config->name == EffectConfigs::Effect_One_Flower) {
    last_one_flower_time_ = ServerTime();
    has_one_flower_ = true;
  }
  auto record = std::make_shared<PlayRecord>();
  record->name = std::string(effect_name);
  record->pingbi = config->pingbi;
  playing_.push_back(record);
  if (!place && world_set_) place = world_.get();
  // Load callbacks hold the record weakly, so they cannot keep a stopped play alive. The raw
  // emitter pointer is used only after lock succeeds, while the record still owns the emitter.
  std::weak_ptr<PlayRecord> weak = record;
  for (const EmitterConfig& ec : config->emit_list) {
    auto emitter = std::make_unique<ParticleEmitter>();
    ParticleEmitter* e = emitter.get();
    record->emitters.push_back(std::move(emitter));
    e->SetParticleName(effect_name);
    SetEmitterData(*e, ec, place);
    // The emitter starts once every sheet is in, and only if the play still runs by then.
    auto left = std::make_shared<size_t>(config->effect_path.size());
    auto start = [weak, e] {
      auto r = weak.lock();
      if (r && !r->stopped) e->StartEmit();
    };
    // With no paths no callback would ever bring the counter to zero, so the emitter starts right
    // away.
    if (config->effect_path.empty() || !HostResourceLoader::Instance) {
      start();
      continue;
    }
    for (const std::string& path : config->effect_path)
      HostResourceLoader::Instance->loadAsync(path, [left, start](const std::string&, bool, TexturePtr) {
        // Each emitter has its own counter. With three sheets it goes 3, 2, 1, 0 and the third
        // callback starts it; a load counts whatever its success flag says.
        if (--*left == 0) start();
      });
  }
  return true;
}

// Stops every play of that name, as several may share one. Unless free_particles is set, particles
// already in the free set finish their flights.
void ParticleEffectSys::StopEffect(std::string_view effect_name, bool free_particles) {
  for (auto it = playing_.begin(); it != playing_.end();) {
    if ((*it)->name != effect_name) {
      ++it;
      continue;
    }
    (*it)->stopped = true;
    for (auto& e : (*it)->emitters) e->StopEmit();
    it = playing_.erase(it);
  }
  if (!free_particles) return;
  // Collected first, because KillFree erases from free_ and would break the loop over it.
  std::vector<Particle*> doomed;
  for (auto& [id, p] : free_)
    if (p->GetParticleName() == effect_name) doomed.push_back(p.get());
  for (Particle* p : doomed) KillFree(p);
}

void ParticleEffectSys::StopAllEffect(bool free_particles) {
  // Names are copied because StopEffect erases from playing_. A repeated name is harmless: the
  // second call finds no play left.
  std::vector<std::string> names;
  for (auto& r : playing_) names.push_back(r->name);
  for (const auto& n : names) StopEffect(n, free_particles);
}

double ParticleEffectSys::CalcParamValue(const ParamValue& value) const {
  if (const double* d = std::get_if<double>(&value)) return *d;
  const std::string& text = std::get<std::string>(value);
  Size view = ViewSize();
  std::optional<double> v = EvalSizeExpression(text, view.width, view.height);
  // On a view 1280 wide, "screen_w" gives 1280. Text that cannot be evaluated is logged and counts
  // as 0.
  if (!v) {
    ErrorLog("[ParticleEffectSys] cannot evaluate size expression: ", text);
    return 0;
  }
  return *v;
}

void ParticleEffectSys::SetEmitterData(ParticleEmitter& emitter, const EmitterConfig& cfg, Node* place) {
  const bool world = place == nullptr;
  Size size = world ? ViewSize() : place->getContentSize();
  Rect whole = world ? world_rect_ : Rect(0, 0, size.width, size.height);
  Rect emit = whole;
  if (!cfg.emit_offest_area.empty()) {
    // Entries may be missing or empty: x and the top offset then become 0, width and height those
    // of the place. In a place 720 high, an offset of -100 puts the origin at y 620.
    auto at = [&](size_t i) -> std::optional<double> {
      if (i >= cfg.emit_offest_area.size() || !cfg.emit_offest_area[i]) return std::nullopt;
      return CalcParamValue(*cfg.emit_offest_area[i]);
    };
    emit.origin.x = static_cast<float>(at(0).value_or(0));
    // The second entry is an offset from the top of the place.
    emit.origin.y = static_cast<float>(size.height + at(1).value_or(0));
    emit.size.width = static_cast<float>(at(2).value_or(size.width));
    emit.size.height = static_cast<float>(at(3).value_or(size.height));
  }
  // Without its own move area a particle may cross the whole place, not just the emit area.
  Rect move = cfg.p_move_area.value_or(whole);
  emitter.SetEmitPlace(place, emit, cfg.emit_to_scene);
  emitter.SetEmitStartTime(cfg.emit_start_time);
  emitter.SetEmitFrequency(cfg.emit_frequency);
  emitter.SetEmitNumDynamic(cfg.emit_num_dynamic[0], cfg.emit_num_dynamic[1], cfg.emit_num_dynamic[2]);
  emitter.SetEmitKeepTime(cfg.emit_keep_time);
  emitter.SetEmitRotation(cfg.emit_rotation);
  emitter.SetMaxNumInRect(cfg.max_num_in_rect);
  emitter.SetEmitSeedList(cfg.seed_list);
  emitter.SetParticleMoveType(cfg.p_move_type, cfg.p_move_param);
  emitter.SetParticleMoveArea(move);
  emitter.SetParticleMoveSpeed(cfg.p_move_speed);
  emitter.SetParticleRotationSpeed(cfg.p_rotation_speed);
  emitter.SetParticleActionRandomList(cfg.p_act_list);
}

Particle* ParticleEffectSys::AddFreeParticle(std::unique_ptr<Particle> particle) {
  if (!particle) return nullptr;
  int id = particle->GetParticleId();
  // Ids must be unique within the free set. On a clash the caller gets null and the particle
  // passed in is destroyed on return.
  if (free_.count(id)) return nullptr;
  particle->SetIsAutoDestory(true);
  Particle* p = particle.get();
  free_.emplace(id, std::move(particle));
  return p;
}

void ParticleEffectSys::RemoveFreeParticle(Particle* particle) {
  if (!particle) return;
  auto it = free_.find(particle->GetParticleId());
  // The id alone is not enough: a particle outside the set may share an id with one inside, which
  // must then stay.
  if (it == free_.end() || it->second.get() != particle) return;
  // Parked rather than deleted, since LiefEnd of this very particle may still be on the call
  // stack.
  graveyard_.push_back(std::move(it->second));
  free_.erase(it);
}

void ParticleEffectSys::KillFree(Particle* p) {
  // KillForever switches auto-destroy off, so the particle will not remove itself and the next
  // call has to.
  p->KillForever();
  RemoveFreeParticle(p);
}

void ParticleEffectSys::FlushGraveyard() {
  // Moved out first: a particle's destruction may not add to the list being cleared.
  std::vector<std::unique_ptr<Particle>> dead;
  // The particles die when dead goes out of scope, after graveyard_ is already empty.
  dead.swap(graveyard_);
}

int ParticleEffectSys::GetKindCount(std::string_view kind) const {
  auto it = limits_.find(kind);
  return it == limits_.end() ? 0 : static_cast<int>(it->second.expiries.size());
}

bool ParticleEffectSys::IsPlaying(std::string_view effect_name) const {
  return std::any_of(playing_.begin(), playing_.end(), [&](const auto& r) { return r->name == effect_name; });
}

const std::vector<std::unique_ptr<ParticleEmitter>>* ParticleEffectSys::GetEmitters(std::string_view name) const {
  // Gives the first play of that name. The pointer is valid only until that play is stopped, as
  // its record owns the list.
  for (const auto& r : playing_)
    if (r->name == name) return &r->emitters;
  return nullptr;
}

void ParticleEffectSys::Update(double now, double) {
  // Kept for PlayEffect, which has no time argument and counts slot expiry from the latest update.
  now_time_ = now;
  FlushGraveyard();
  // Over the cap, the oldest free particles go first, a few per frame.
  for (int kills = 0; static_cast<int>(free_.size()) > kFreeParticleCap && kills < kMaxKillsPerFrame; ++kills)
    KillFree(free_.begin()->second.get());
  // A slot ends at the first update at or past its time: taken at 100 with a time_out of 20, it
  // goes once now reaches 120. Times of 0 or less are kept.
  for (auto& [name, lim] : limits_)
    std::erase_if(lim.expiries, [now](double at) { return at > 0 && at <= now; });
  // Emitter updates must not add or stop plays, as changing playing_ would invalidate this loop.
  for (auto& r : playing_)
    for (auto& e : r->emitters) e->Update(now);
}
