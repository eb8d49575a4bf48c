#pragma once
// CommonAwardRankView: the shared ranking and reward dialog of the activity dungeons: ranking by
// place (tab 1), point or heat thresholds with the reached marks (tab 2) and reward sets (tab 3).
// Which activity it shows is the current ranking view, kept for the whole client between
// openings and releases. It keeps no rank data: every opening and flush asks the dungeon model
// for the player's own record, the rows and the rewards of each place.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/xui_base_view.h"

class ListView;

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

  // The row kind tab 1 draws for a view: by place with its rewards, names with their guild (or
  // camp, or wish level) and kills, or names with points and rewards.
  enum class RowKind { Rank, NameList, Score };
  static RowKind Tab1RowKind(int rank_view);
  // The row layout (a record of the dialog's layout table) of tab 1's rows for a view.
  static const char* Tab1RowLayout(int rank_view);
  // Tab 1's header: the images of rank_2, rank_3 and rank_4 and the title layer shown.
  struct Tab1Header {
    const char* rank_2;
    const char* rank_3;
    const char* rank_4;
    const char* title_layer;
  };
  static Tab1Header Tab1HeaderOf(int rank_view);
  // A score row's name without its server tag: everything up to and including the first "区]"
  // goes; a name without the tag stays whole.
  static std::string StripServerTag(std::string_view name);

  // The lists of a tab (1 to 3), for tests and the gallery; null before the tab has loaded.
  ListView* GetList(int tab) const;
  ListView* GetMyRewardList(int tab) const;
  static constexpr float kSmallCellW = 55, kSmallCellH = 60, kSmallCellOverlap = 5;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // A widget of one tab's layout by its own name (the tabs share names).
  Node* TabWidget(int tab, const std::string& name) const;
  void CreateTabLists(int tab);
  void EnsureTab1List();
  void FlushTab(int tab);
  void FlushRankTab();
  void FlushThresholdTab();
  void FlushRewardSetTab();

  std::unique_ptr<ListView> lists_[3];
  std::unique_ptr<ListView> my_rewards_[2];  // tab 1's small cells, tab 2's cells
  std::string tab1_row_layout_;              // the row layout tab 1's list was made with

  static inline int cur_view_ = WorldBoss;
};
