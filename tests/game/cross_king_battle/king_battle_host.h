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
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "protocol/cross_msg.h"
#include "support/cross_arena.h"

class ConfigManager;
class ModuleRegistry;
class MartialConventionCtrl;
class MilitaryCtrl;
class MilitaryTurntableCtrl;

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

 private:
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<MartialConventionCtrl> tournament_;
  std::unique_ptr<MilitaryCtrl> military_;
  std::unique_ptr<MilitaryTurntableCtrl> wheel_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
};
