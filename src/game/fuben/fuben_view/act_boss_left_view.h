#pragma once
// ActBossLeftView: the side panel of the activity world boss. In the activity world-boss scene
// it shows the damage ranking, the player's place and damage and the time left, with a leave
// button, a rules button and a button to the full ranking dialog. Elsewhere it takes its mode
// from the server's side-panel record: the guild speed kill and the guild treasure (two forms
// each), the guild defence and the heaven lords, each with its own column headers, description,
// countdown overlay and buttons. FubenCtrl opens, refreshes and closes it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

class ActBossLeftView : public XuiBaseView {
 public:
  ActBossLeftView();
  ~ActBossLeftView() override;

  // Opens the panel and fills it.
  void OpenView();
  // Refreshes the panel from the stored ranking and the side-panel record.
  void OnFlushData();
  // Stops the time tick, clears the countdown overlay and closes the panel.
  void CloseAndSetVisible();

  // The buttons and the arrow.
  void OnExit();
  void OnExitHeavenLord();
  void OnRank();
  void OnRankGuild();
  void OnTips();
  void ChangeViewVis();
  // One second of the time tick.
  void UpdateTime();

  // The state as the panel keeps it (tests and the gallery read it).
  int GetViewType() const { return viewType; }
  int GetShowHeight() const { return showHeight; }
  bool GetViewIsVis() const { return viewIsVis; }
  bool IsTimeTickRunning() const { return time_tick_.pending(); }
  ListView* GetRankList() const { return rank_list_.get(); }
  // The last countdown overlay the panel asked for: kind, seconds and the height when given.
  struct Overlay {
    int kind = 0;
    int seconds = 0;
    std::optional<float> y;
  };
  const std::optional<Overlay>& GetLastOverlay() const { return last_overlay_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  struct ModeData;
  void Refresh();
  void DrawMode();
  void DrawTime();
  ModeData ReadMode() const;
  int RankViewOfMode() const;
  std::string Describe(const ModeData& mode, int64_t left, const std::string& time_text) const;
  void ShowOverlay(const ModeData& mode);
  void SetOverlay(int kind, int64_t seconds, std::optional<float> y = std::nullopt);

  bool viewIsVis = true;
  int viewType = 0;
  std::optional<CommonLeftViewRow> itemCfg;
  int showHeight = 100;
  std::string dec_str;
  // Per view type, the frame-clock time the guild treasure's transfer countdown started.
  std::map<int, double> count_down;
  bool wired_ = false;

  std::unique_ptr<ListView> rank_list_;
  ScopedQuest time_tick_;
  std::optional<Overlay> last_overlay_;
};
