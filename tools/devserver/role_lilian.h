#pragma once
// A role's experience trial and season pass as the devserver scripts them, no game rules beyond
// these: the layers passed, the start of the accrual and the seconds left of the yield boost;
// the accrual is the passed layer's yield once per award period since the start, capped at the
// table's hangUpTime; taking it hands it over and starts a fresh accrual; a challenge of the
// next layer enters the trial dungeon and, after a scripted delay, is won (one layer more) or,
// when scripted, lost.
//
// A scenario's "lilian" object changes a new role's start:
//   "layers"         the layers passed (3)
//   "accrual_s"      how long ago the accrual started, in seconds (1200, part-full)
//   "boost_s"        the seconds left of the yield boost (0)
//   "lose"           true: every challenge is lost (false)
//   "fight_s"        the seconds from the entry to the result (2)
// and its "zhan_ling" object the season pass every role is told: "saiji_count" (1),
// "cur_session" (1), "is_open" (0). A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/lilian_tables.h"
#include "protocol/lilian_msg.h"
#include "protocol/zhan_ling_msg.h"

class RoleLilian {
 public:
  static constexpr int kDefaultLayers = 3;
  static constexpr double kDefaultAccrualSeconds = 1200;
  static constexpr double kDefaultFightSeconds = 2;

  // The trial's table, read once from the shipped assets.
  static const ExperienceConfigTable& Table(const std::string& assets_dir);
  // Checks a scenario's sections; throws on a field of another kind.
  static void Check(const std::optional<nlohmann::json>& lilian, const std::optional<nlohmann::json>& zhan_ling);
  static RoleLilian Starting(const std::string& assets_dir, const std::optional<nlohmann::json>& lilian, double now_mini,
                             double mini_scale);
  static std::string ZhanLingFrame(const std::optional<nlohmann::json>& zhan_ling);
  // Changes what the fields name (the scenario section's names), the accrual counted back from
  // now; throws on a field of another kind.
  void Apply(const nlohmann::json& fields, double now_mini);

  std::string InfoFrame() const;
  std::string RewardsFrame(double now_mini) const;
  // The accrued rewards: the passed layer's yields once per award period since the start.
  std::vector<MsgLilianAward> Accrued(double now_mini) const;
  // Takes the accrual: what it held, with a fresh start and an empty list after.
  std::vector<MsgLilianAward> Take(double now_mini);
  bool HasNextLayer() const { return layers < static_cast<int>(table_->LayerConfig.size()); }
  // The fight's end: a win raises the layers (SCLilianInfo, then SCLilianWin {1}); a loss is
  // SCLilianWin {0}.
  std::vector<std::string> FightResult();

  int layers = kDefaultLayers;
  int64_t start = 0;
  int boost = 0;
  bool lose = false;
  double fight_seconds = kDefaultFightSeconds;

 private:
  const ExperienceConfigTable* table_ = nullptr;
  double mini_scale_ = 1;
};
