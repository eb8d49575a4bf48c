#pragma once
// CommonAwardRankView: the shared ranking and reward dialog of the activity dungeons: ranking by place
// (tab 1), thresholds (tab 2) and reward sets (tab 3). Which activity it shows is the current
// ranking view, kept for the whole client between openings.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <optional>

#include "game/common/xui_base_view.h"

class CommonAwardRankView : public XuiBaseView {
 public:
  CommonAwardRankView();
  ~CommonAwardRankView() override;

  // The activities the dialog shows.
  enum RankView {
    WorldBoss = 1,
    GuildSpeed = 2,
    GuildTreasure = 3,
    GuildDefense = 4,
    XiLingHuanJing = 5,
    HuangChengZhengBa = 6,
    JieBaiJiuYan = 7,
    AncientCreatorBattle = 8,
    PowerCrossScene = 9,
    XuYuanHurtRank = 10,
    SkyCityInfo = 85,
    SkyCityInfoTwo = 86,
    TianYuLordsGuildRank = 87,
    TianYuLordsPersonRank = 88,
    TianYuLordsLeftInfo = 89,
  };
  // Sets the current ranking view; no value keeps the previous one.
  static void SetData(std::optional<int> rank_view = std::nullopt) {
    if (rank_view) cur_view_ = *rank_view;
  }
  static int CurView() { return cur_view_; }

 private:
  static inline int cur_view_ = WorldBoss;
};
