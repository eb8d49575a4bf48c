#pragma once
// The expedition hub over the arena's host (the real HUD, the shipped layouts and texts, the
// message sink): the dungeon controller with its side panels, the demon-boss and tips
// controllers, the open-server clock, and the hub's controller as the module list makes it. The
// server's zone is ten hours west of UTC, far from the machine's; a clock is set by weekday of a
// fixed week. Small hub tables: the totem scene kTotem, the siege scenes kPalace and kCastle,
// three point awards.
#include <memory>

#include "../cross_king_battle/king_battle_host.h"
#include "core/render_unit.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/cross_expedition/cross_totem_tips_view.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/cross_expedition/cross_stormcity_left_view.h"

class CrossKillBossCtrl;
class FubenCtrl;
class OtherData;
class SystemHint;
class TipsCtrl;

class ExpeditionHost : public KingBattleHost {
 public:
  static constexpr int kZone = -10 * 3600;
  static constexpr int kTotem = 175, kPalace = 498, kCastle = 497, kKillBoss = 176;
  static constexpr int kOwnServer = 1002;
  static constexpr int kNormalTotem = 1501, kSpecialTotem = 1502;

  ExpeditionHost();
  ~ExpeditionHost() override;

  CrossExpeditionCtrl& hub() { return *hub_; }
  CrossExpeditionData& model() { return *hub_->data; }
  CrossExpeditionView& window() { return *hub_->GetView(); }
  FubenCtrl& fuben() { return *fuben_; }
  // The server's clock on weekday `weekday` (0 Sunday .. 6 Saturday) of the week of Monday
  // 2026-01-05 at 12:00 on the server's wall clock, with the server opened so that this is
  // its day `open_day` (from 1).
  void SetDay(int weekday, int open_day);
  // The main role enters the scene (loading enter, then the completed change).
  void EnterScene(int scene_id);
  // Rebuilds the hub's controller, as the in-process restart does.
  void RebuildHub();
  template <class T>
  void Send(const T& msg) {
    Inject(msg);
  }

 private:
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<CrossKillBossCtrl> kill_boss_;
  std::unique_ptr<FubenCtrl> fuben_;
  std::unique_ptr<CrossExpeditionCtrl> hub_;
};
