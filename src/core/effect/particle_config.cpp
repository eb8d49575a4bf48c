/*
 * Builds the table of flower effects once and looks them up by name; each kind starts from the
 * FallingFlowers defaults and overrides only what differs.
 */
#include "core/effect/particle_config.h"

#include <map>

namespace {
// Petals falling from the top of the screen, swaying sideways.
ParticleEffectConfig FallingFlowers(std::string name, std::string sheet, double speed) {
  ParticleEffectConfig c;
  c.name = std::move(name);
  c.pingbi = 1;
  c.effect_path = {sheet};
  EmitterConfig e;
  // Full screen width, starting at the top edge: on a view 720 high the area begins at y 720 and
  // is 40 high.
  e.emit_offest_area = {ParamValue(0.0), ParamValue(0.0), ParamValue(std::string("screen_w")), ParamValue(40.0)};
  e.emit_frequency = 0.3;
  e.emit_num_dynamic = {1, 3, 0};
  e.emit_keep_time = 8;
  e.emit_rotation = 180;
  e.max_num_in_rect = 60;
  for (int i = 1; i <= 3; ++i) e.seed_list.push_back(ParticleSeed{sheet + "#" + std::to_string(i), "", "", {}, 1});
  e.p_move_type = "sinx_line";
  // Sideways steps reach at most 1.5 per update, and one full swing takes about 251 units of
  // height (2 * pi * 40).
  e.p_move_param = MoveParam{1.5, 40};
  e.p_move_speed = speed;
  c.emit_list.push_back(std::move(e));
  return c;
}

std::map<std::string, ParticleEffectConfig, std::less<>> Build() {
  std::map<std::string, ParticleEffectConfig, std::less<>> m;
  // The key is copied before the config is moved, as a pair builds its first member first. A
  // duplicate name would keep the earlier entry.
  auto add = [&m](ParticleEffectConfig c) { m.emplace(c.name, std::move(c)); };
  add(FallingFlowers("Effect_Red_Flower", "res/ps/red_flower.png", -3));
  add(FallingFlowers("Effect_Blue_Flower", "res/ps/blue_flower.png", -3));
  ParticleEffectConfig fly = FallingFlowers("Effect_Fly_Flower", "res/ps/fly_flower.png", -2);
  fly.emit_list[0].p_move_type = "fly";
  // The "fly" move adds param1 to x on each update and does not read param2.
  fly.emit_list[0].p_move_param = MoveParam{1, 3};
  add(std::move(fly));
  ParticleEffectConfig one = FallingFlowers("Effect_One_Flower", "res/ps/one_flower.png", -4);
  one.emit_list[0].emit_keep_time = 3;
  add(std::move(one));
  return m;
}
}  // namespace

const ParticleEffectConfig* EffectConfigs::Get(std::string_view name) {
  // The map is const and lives until program exit, so returned pointers stay valid.
  static const auto configs = Build();
  auto it = configs.find(name);
  return it == configs.end() ? nullptr : &it->second;
}
