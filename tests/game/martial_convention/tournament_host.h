#pragma once
// The tournament over the arena's host (the real HUD, the shipped layouts, the message sink):
// the controller, model and windows as the module list makes them, a tournament table of five
// rounds played 20:00-20:30 with a one-minute wait, a small score shop, the server's zone ten
// hours west of UTC (far from the machine's), a clock set by weekday and minute of a fixed week,
// and a builder of the 32 participants.
#include <optional>
#include <string>
#include <vector>

#include "../cross_king_battle/king_battle_host.h"
#include "core/render_unit.h"
#include "config/server/martial_convention_tables.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_data.h"
#include "protocol/cross_msg.h"

class TournamentHost : public KingBattleHost {
 public:
  static constexpr int kZone = -10 * 3600;
  static constexpr int64_t kMe = 7001;  // the main role's id

  TournamentHost();
  ~TournamentHost() override;

  MartialConventionData& model() { return *tournament().data; }
  // The server's clock on weekday `weekday` (0 Sunday .. 6 Saturday) of the week of Monday
  // 2026-01-05 (Sunday is the 11th, after Saturday the 10th) at hh:mm on the server's wall clock.
  static void SetClock(int weekday, int hour, int minute);
  // 32 participants "P1" .. "P32" (ids 1001 ..), servers 1 to 4, none won yet; slot i is
  // element i - 1.
  static std::vector<MsgMartialConventionPlayer> Players(int count = 32);
  // Slot `slot` of the list won `won` matches (out when `over`).
  static void Won(std::vector<MsgMartialConventionPlayer>& list, int slot, int won, bool over = false);
  static SCMartialConventionData Bracket(int round, std::vector<MsgMartialConventionPlayer> list);
  // The bracket's slot (column and slot from 1).
  const MartialConventionSlot& Slot(int column, int slot);

 private:
  // The stage the wait overlay stands on.
  std::unique_ptr<RenderUnit> stage_;
};
