#pragma once
// CrossKillBossData: the cross-server kill-boss scenes (the rows of DemonBossConfig's bossList, one
// per map layer) and the last side-panel data the server sent for them.
#include <optional>

#include "protocol/cross_boss_msg.h"

class CrossKillBossData {
 public:
  // Some boss row has the scene (the current scene when none is given).
  bool IsCrossKillBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  // The current scene's position (from 1) in the boss list; 1 when it has none.
  int GetMapLayer() const;
  // Index 1 the player's part, any other the server's part; nothing before any data arrived.
  const MsgDemonBossPersonal* GetPersonalLeftViewData() const { return left_view_ ? &left_view_->personal : nullptr; }
  const MsgDemonBossServer* GetServerLeftViewData() const { return left_view_ ? &left_view_->server : nullptr; }
  bool HasLeftViewData() const { return left_view_.has_value(); }
  void SetLeftViewData(MsgDemonBossLeftInfo info) { left_view_ = std::move(info); }

 private:
  std::optional<MsgDemonBossLeftInfo> left_view_;
};
