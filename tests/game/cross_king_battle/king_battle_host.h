#pragma once
// The arena controller over the real HUD and the shipped layouts: small arena, global and expedition tables (the arena
// scene kArena with three areas, the battlefield scene kBattlefield), the server's clock in a
// message time unit of one per second, the tournament and military controllers the arena reads,
// and the arena controller made after the HUD controller, as the module list makes them.
#include <memory>

#include "../mainui/mainui_host.h"
#include "config/server/cross_king_battle_tables.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_count_down_view.h"
#include "game/cross_king_battle/cross_king_battle_history_view.h"
#include "game/cross_king_battle/cross_king_battle_least_views.h"
#include "game/cross_king_battle/cross_king_battle_loading_view.h"
#include "game/cross_king_battle/cross_king_battle_result_view.h"
#include "game/cross_king_battle/cross_king_battle_top_view.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "platform/scene/rich_text.h"
#include "protocol/cross_msg.h"
#include "support/cross_arena.h"

class ConfigManager;
class ModuleRegistry;
class MartialConventionCtrl;
class MilitaryCtrl;
class MilitaryTurntableCtrl;

// The text a rich text shows (its elements' texts in order); "" for another node or none.
inline std::string RichTextOf(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

// Three areas; area 1 rewards ranks {1}, {2-3}, {4-10}, {11-50}, area 2 has a row from rank 0,
// area 3 none. The limit of a ranking place is 100 points.
Cross1v1CfgTable SmallArenaCfg();

class KingBattleHost : public RealHudHost {
 public:
  static constexpr int kArena = 170, kBattlefield = 114, kHome = 1;
  static constexpr int kFightLength = 180;  // Cross1v1ContiueTime
  static constexpr double kServerNow = 1800000000;  // a Unix time inside no tournament window

  KingBattleHost();
  ~KingBattleHost() override;

  CrossKingBattleCtrl& king() { return *king_; }
  CrossKingBattleData& data() { return *king_->GetData(); }
  MartialConventionCtrl& tournament() { return *tournament_; }
  // Rebuilds the arena controller (its teardown first), as the in-process restart does.
  void RebuildKing();
  void DropKing() { king_.reset(); }
  // Frames run for `seconds`; the server's clock follows the frame clock.
  void Pass(double seconds);
  double ServerMini() const;
  bool IsOpen(const char* view_name) const { return ViewManager::Instance->IsOpen(view_name); }
  std::vector<CSCrossKingBattleReq> Requests() { return sink().Sent<CSCrossKingBattleReq>(); }
  // The sent requests of one code, as (code, index) pairs.
  std::vector<std::pair<int, int>> RequestsOf(int op_type) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : Requests())
      if (r.opType == op_type) out.emplace_back(r.opType, r.index);
    return out;
  }
  // A rival whose fight ends `seconds` after the server's whole second now (the model's clock
  // counts from the server's time).
  void SetRivalEnd(double seconds);
  // A command token whose next level can be paid (its level costs nothing), or none: the military
  // model's command-token count is then 1 or 0.
  void SetJunLingUpgradable(bool upgradable);
  // The shipped-table registry (client tables and layouts), for a test that loads more of it.
  ModuleRegistry& registry() { return *registry_; }

 private:
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<MartialConventionCtrl> tournament_;
  std::unique_ptr<MilitaryCtrl> military_;
  std::unique_ptr<MilitaryTurntableCtrl> wheel_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
};
