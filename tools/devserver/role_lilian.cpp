/*
 * Keeps a role's trial state and works out accrued rewards only when asked, from the stored start
 * and the current time, so no timer runs. Starting and Apply fill the state from scenario fields,
 * turning seconds into the clock units of now_mini through the scale. RewardsFrame and Take both
 * read the accrual through Accrued, but only Take moves the start. An object must come from
 * Starting, which sets the table pointer the other methods follow.
 */
#include "role_lilian.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frame.h"
#include "server_table.h"

namespace {

// A key that is present must hold a number: an explicit null throws and does not fall back to the
// default.
double Number(const nlohmann::json& j, const char* section, const char* key, double def) {
  if (!j.contains(key)) return def;
  if (!j[key].is_number()) throw std::runtime_error(std::string(section) + "." + key + " is no number");
  return j[key].get<double>();
}

bool Flag(const nlohmann::json& j, const char* section, const char* key, bool def) {
  if (!j.contains(key)) return def;
  if (!j[key].is_boolean()) throw std::runtime_error(std::string(section) + "." + key + " is no true or false");
  return j[key].get<bool>();
}

}  // namespace

const ExperienceConfigTable& RoleLilian::Table(const std::string& assets_dir) {
  // Filled on the first call and kept for the whole run, so a later call with another assets_dir
  // still gets the first table. Starting can therefore keep a pointer to it.
  static const ExperienceConfigTable table = [&] {
    ExperienceConfigTable t;
    devserver::ReadServerTable(assets_dir, server_path::kExperienceConfig, "ExperienceConfig", t);
    return t;
  }();
  return table;
}

void RoleLilian::Check(const std::optional<nlohmann::json>& lilian, const std::optional<nlohmann::json>& zhan_ling) {
  if (lilian) {
    if (!lilian->is_object()) throw std::runtime_error("lilian is not an object");
    // The calls below run only for their throws; their results are dropped. No upper limit is
    // checked, because Starting clamps the layers to the table.
    if (Number(*lilian, "lilian", "layers", 0) < 0) throw std::runtime_error("lilian.layers is below 0");
    Number(*lilian, "lilian", "accrual_s", 0);
    Number(*lilian, "lilian", "boost_s", 0);
    Number(*lilian, "lilian", "fight_s", 0);
    Flag(*lilian, "lilian", "lose", false);
  }
  // Building the frame runs its field checks; the frame itself is discarded.
  if (zhan_ling) ZhanLingFrame(zhan_ling);
}

RoleLilian RoleLilian::Starting(const std::string& assets_dir, const std::optional<nlohmann::json>& lilian, double now_mini,
                                double mini_scale) {
  RoleLilian r;
  r.table_ = &Table(assets_dir);
  // Accrued divides by the scale, so zero or less becomes 1.
  r.mini_scale_ = mini_scale > 0 ? mini_scale : 1;
  double accrual = kDefaultAccrualSeconds;
  if (lilian) {
    r.layers = static_cast<int>(Number(*lilian, "lilian", "layers", kDefaultLayers));
    accrual = Number(*lilian, "lilian", "accrual_s", kDefaultAccrualSeconds);
    r.boost = static_cast<int>(Number(*lilian, "lilian", "boost_s", 0));
    r.lose = Flag(*lilian, "lilian", "lose", false);
    r.fight_seconds = Number(*lilian, "lilian", "fight_s", kDefaultFightSeconds);
  }
  r.layers = std::clamp(r.layers, 0, static_cast<int>(r.table_->LayerConfig.size()));
  // The start is set back from now: with now_mini 5000, accrual 1200 and scale 1 it is 3800.
  r.start = static_cast<int64_t>(std::floor(now_mini - accrual * r.mini_scale_));
  return r;
}

void RoleLilian::Apply(const nlohmann::json& j, double now_mini) {
  if (!j.is_object()) throw std::runtime_error("lilian is not an object");
  layers = std::clamp(static_cast<int>(Number(j, "lilian", "layers", layers)), 0, static_cast<int>(table_->LayerConfig.size()));
  // Without accrual_s the running accrual keeps its start; the other fields likewise default to
  // their current values.
  if (j.contains("accrual_s")) start = static_cast<int64_t>(std::floor(now_mini - Number(j, "lilian", "accrual_s", 0) * mini_scale_));
  boost = static_cast<int>(Number(j, "lilian", "boost_s", boost));
  lose = Flag(j, "lilian", "lose", lose);
  fight_seconds = Number(j, "lilian", "fight_s", fight_seconds);
}

std::string RoleLilian::ZhanLingFrame(const std::optional<nlohmann::json>& zhan_ling) {
  // Closed by default: the season pass's own window is not in the client yet, and an open pass
  // would put its HUD icon up over every role of its level.
  SCZhanLingInfo msg{1, 1, 0};
  if (zhan_ling) {
    if (!zhan_ling->is_object()) throw std::runtime_error("zhan_ling is not an object");
    msg.saiji_count = static_cast<int32_t>(Number(*zhan_ling, "zhan_ling", "saiji_count", 1));
    msg.cur_session = static_cast<int32_t>(Number(*zhan_ling, "zhan_ling", "cur_session", 1));
    msg.is_open = static_cast<int32_t>(Number(*zhan_ling, "zhan_ling", "is_open", 0));
  }
  return Frame(msg);
}

std::string RoleLilian::InfoFrame() const { return Frame(SCLilianInfo{layers, start}); }

std::vector<MsgLilianAward> RoleLilian::Accrued(double now_mini) const {
  std::vector<MsgLilianAward> out;
  const ExperienceLayerRow* row = table_->Layer(layers);
  if (!row || table_->awardGetTime <= 0) return out;
  // Held time is in clock units and capped in them; a start later than now counts as 0. Dividing
  // by the scale then gives seconds, of which only whole periods pay: at scale 1, 1000 held with
  // an awardGetTime of 300 gives 3 periods, so a count of 20 becomes 60.
  const double held = std::clamp(now_mini - static_cast<double>(start), 0.0, static_cast<double>(table_->hangUpTime));
  const auto periods = static_cast<int64_t>(std::floor(held / mini_scale_ / table_->awardGetTime));
  if (periods <= 0) return out;
  for (const AwardEntry& a : row->hangupAward) out.push_back(MsgLilianAward{a.id, a.type, a.count * periods});
  return out;
}

std::string RoleLilian::RewardsFrame(double now_mini) const {
  SCLilianRewardsInfo msg;
  msg.hangUpTriTime = boost;
  msg.data = Accrued(now_mini);
  return Frame(msg);
}

std::vector<MsgLilianAward> RoleLilian::Take(double now_mini) {
  // The list must be read before the start moves, or it would be empty. A part period is lost: in
  // a hold of 1000 with periods of 300, the last 100 do not carry over.
  std::vector<MsgLilianAward> taken = Accrued(now_mini);
  start = static_cast<int64_t>(std::floor(now_mini));
  return taken;
}

std::vector<std::string> RoleLilian::FightResult() {
  SCLilianWin result;
  if (lose || !HasNextLayer()) {
    result.isWin = 0;
    return {Frame(result)};
  }
  // Raised before InfoFrame so that the message carries the new layer. The start stays, so the
  // accrual already running is from now on valued at the new layer's yield.
  ++layers;
  result.isWin = 1;
  return {InfoFrame(), Frame(result)};
}
