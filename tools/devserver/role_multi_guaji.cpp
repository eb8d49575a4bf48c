/*
 * Reads the idle map's scenario options and shipped table and builds the SCMultiGuaJiInfo frames
 * of an idle run. The functions here are static and leave a role's idling, point and exp
 * untouched; the caller keeps those. One message type serves all the stages, and protoType tells
 * them apart: 1 the period, 2 the experience so far, 3 the end, 4 the current point.
 */
#include "role_multi_guaji.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "protocol/multi_guaji_msg.h"

namespace {

double Seconds(const nlohmann::json& j, const char* key, double fallback) {
  // An absent key keeps the fallback, which Read passes as the option's own default. Negative
  // values throw, but 0 passes.
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number() || j[key].get<double>() < 0)
    throw std::runtime_error(std::string("multi_guaji.") + key + " is not a number of seconds");
  return j[key].get<double>();
}

}  // namespace

RoleMultiGuaJi::Options RoleMultiGuaJi::Read(const std::optional<nlohmann::json>& section) {
  Options o;
  if (!section) return o;
  if (!section->is_object()) throw std::runtime_error("multi_guaji is not an object");
  const nlohmann::json& j = *section;
  o.period_s = Seconds(j, "period_s", o.period_s);
  o.exp_every_s = Seconds(j, "exp_every_s", o.exp_every_s);
  if (j.contains("exp_step")) {
    if (!j["exp_step"].is_number_integer()) throw std::runtime_error("multi_guaji.exp_step is not a whole number");
    o.exp_step = j["exp_step"].get<int64_t>();
  }
  if (j.contains("refuse")) {
    if (!j["refuse"].is_boolean()) throw std::runtime_error("multi_guaji.refuse is no true or false");
    o.refuse = j["refuse"].get<bool>();
  }
  // Seconds lets 0 through, which suits period_s but not the interval between two experience
  // frames.
  if (o.exp_every_s <= 0) throw std::runtime_error("multi_guaji.exp_every_s is not above 0");
  return o;
}

const MultiGuajiCfg& RoleMultiGuaJi::Config(const std::string& assets_dir) {
  // Loaded once, from the first caller's assets_dir. A missing or unreadable table is logged and
  // the configuration returned anyway, so callers have to cope with an empty monsterCfg.
  static const MultiGuajiCfg cfg = [&] {
    MultiGuajiCfg c;
    const std::string path = assets_dir + "/scripts/config/config_guaji.json";
    std::ifstream in(path);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("MultiGuajiConfig")) {
      std::fprintf(stderr, "devserver: %s has no MultiGuajiConfig\n", path.c_str());
      return c;
    }
    try {
      refl::FromJson(j["MultiGuajiConfig"], c, "MultiGuajiConfig");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "devserver: MultiGuajiConfig unreadable: %s\n", e.what());
    }
    return c;
  }();
  return cfg;
}

int RoleMultiGuaJi::FindPoint(const MultiGuajiCfg& cfg, int scene_index, int boss_index) {
  // Rows count from 1, so a match in the first row returns 1 and 0 is left free to mean no match.
  for (size_t i = 0; i < cfg.monsterCfg.size(); ++i)
    if (cfg.monsterCfg[i].index == scene_index && cfg.monsterCfg[i].monsterIndex == boss_index) return static_cast<int>(i) + 1;
  return 0;
}

int RoleMultiGuaJi::MapOf(const MultiGuajiCfg& cfg, int point) {
  // A table of 8 rows has 8 - 3 = 5 maps: point 0 gives map 1, point 4 map 4 and point 7 map 5.
  // With 3 rows or fewer there is no map and the result is 0.
  const int maps = static_cast<int>(cfg.monsterCfg.size()) - 3;
  if (maps < 1) return 0;
  return point < 1 ? 1 : (point > maps ? maps : point);
}

std::string RoleMultiGuaJi::PeriodFrame(int64_t end_mini) {
  SCMultiGuaJiInfo m;
  m.protoType = 1;
  m.guajiState = 1;
  m.time = end_mini;
  m.experienceSkill = 1;
  return Frame(m);
}

std::string RoleMultiGuaJi::ExpFrame(int64_t exp) {
  SCMultiGuaJiInfo m;
  m.protoType = 2;
  m.guajiState = 1;
  m.exp = exp;
  return Frame(m);
}

std::string RoleMultiGuaJi::EndFrame(int64_t total_exp, int64_t seconds) {
  SCMultiGuaJiInfo m;
  m.protoType = 3;
  m.totalExp = total_exp;
  m.guajiTime = seconds;
  return Frame(m);
}

std::string RoleMultiGuaJi::PointFrame(int state, int map, int monster) {
  SCMultiGuaJiInfo m;
  m.protoType = 4;
  m.guajiState = state;
  m.sceneId = map;
  m.bossId = monster;
  m.monsterId = monster;
  return Frame(m);
}
