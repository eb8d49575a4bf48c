#pragma once
// CrossKillBossData: the cross-server kill-boss scenes (the rows of DemonBossConfig's bossList, one
// per map layer) and the last side-panel data the server sent for them.
#include <optional>
#include <utility>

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
  // The inspire counts of the two kinds (0 before any).
  void SetComeOnInfo(int count1, int count2) { come_on_ = {count1, count2}; }
  std::pair<int, int> GetComeOnInfo() const { return come_on_; }
  // The last instance result record; nothing before one arrived.
  void SetResultInfo(MsgDemonBossLeftInfo info) { result_ = std::move(info); }
  const MsgDemonBossLeftInfo* GetResultInfo() const { return result_ ? &*result_ : nullptr; }

 private:
  std::optional<MsgDemonBossLeftInfo> left_view_;
  std::pair<int, int> come_on_{0, 0};
  std::optional<MsgDemonBossLeftInfo> result_;
};
