#pragma once
// Particle effect configurations: one record per kind of effect (its emitters, the sheets they
// need) and the built-in kinds the client plays by name.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/effect/particle.h"
#include "platform/scene/geometry.h"

// A number, or a size expression over screen_w and screen_h ("screen_w / 2").
using ParamValue = std::variant<double, std::string>;

// What one particle shows: a frame of a loaded sheet, or an animation (sheet, name, loops).
struct ParticleSeed {
  std::string texture;
  std::string sheet;
  std::string anim;
  std::optional<int> loops;
  float scale = 1;
};

struct EmitterConfig {
  std::vector<std::optional<ParamValue>> emit_offest_area;  // x, y (from the top), width, height
  std::optional<Rect> p_move_area;
  bool emit_to_scene = false;  // particles of a node-bound effect go into the world
  double emit_start_time = 0;  // seconds after the start before the first emission
  double emit_frequency = 0.5; // seconds between emissions
  // Particles per emission from [0] to [1]; [2] caps what the emitter sends out in all (0: no cap).
  std::array<int, 3> emit_num_dynamic{1, 1, 0};
  double emit_keep_time = 0;   // seconds of emitting (0: until stopped)
  double emit_rotation = 0;    // particles start turned by up to this many degrees either way
  int max_num_in_rect = 0;     // most of this emitter's particles alive at once (0: no limit)
  std::vector<ParticleSeed> seed_list;
  std::string p_move_type;     // "sinx_line", "liney", "fly"
  std::optional<MoveParam> p_move_param;
  double p_move_speed = 0;
  double p_rotation_speed = 0;
  std::vector<std::string> p_act_list;
};

// One particle effect. Named for the particle system: the effect table's rows are `EffectConfig`.
struct ParticleEffectConfig {
  std::string name;
  int pingbi = 0;  // 1: a flower effect that the flower shield suppresses
  std::vector<std::string> effect_path;
  std::vector<EmitterConfig> emit_list;
};

namespace EffectConfigs {
// The built-in configuration of that name, or nothing.
const ParticleEffectConfig* Get(std::string_view name);
inline constexpr std::string_view Effect_Red_Flower = "Effect_Red_Flower";
inline constexpr std::string_view Effect_Blue_Flower = "Effect_Blue_Flower";
inline constexpr std::string_view Effect_Fly_Flower = "Effect_Fly_Flower";
inline constexpr std::string_view Effect_One_Flower = "Effect_One_Flower";
}  // namespace EffectConfigs
