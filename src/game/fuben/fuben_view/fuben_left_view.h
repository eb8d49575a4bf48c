#pragma once
// FuBenLeftView: the dungeon progress panel on the left of the screen, in material, personal boss
// and VIP boss dungeons. It shows the title, the time left, the kills against the dungeon's pass
// condition and the pass rewards; once passed it offers the normal and gold claims and claims the
// normal reward by itself when its countdown runs out. The VIP boss dungeon has a perfect-clear
// window at its start and ends on a pass or fail screen (built hidden beside the panel) that
// leaves by itself 10 s after it shows. FubenCtrl opens, refreshes and closes it.
#include <memory>
#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseGrid;
class ImageView;
struct FubenAwardItem;

// The dungeon kind as the panel sees it: the fuben_type of the material start (2 material, 3
// personal boss) or the side-panel record's view type (21 the VIP boss dungeon).
namespace FuBenType {
inline constexpr int MaterialFuBen = 2;
inline constexpr int BossFuben = 3;
inline constexpr int VipBoss = 21;
}  // namespace FuBenType

// draw_type of CSDrawFubenAwardAsk: the normal claim and the gold-priced claim.
namespace FuBenDrawType {
inline constexpr int CommonDraw = 1;
inline constexpr int GoldDraw = 2;
}  // namespace FuBenDrawType

class FuBenLeftView : public XuiBaseView {
 public:
  FuBenLeftView();
  ~FuBenLeftView() override;

  // Seconds the VIP boss pass or fail screen stays before the panel leaves by itself.
  static constexpr int kVipAutoExitTime = 10;
  // Seconds of the claim countdown of a dungeon whose row names none.
  static constexpr int kDefaultAutoExitTime = 60;

  // The operations FubenCtrl calls.
  void SetFubenID(int fuben_id = 0);
  void SetFubenType(int fuben_type = 0) { fuben_type_ = fuben_type; }
  // The dungeon's time runs out `seconds` from now on the device clock.
  void SetFubenRestTime(int seconds);
  void SetKillFubenMonsterNum(int count) { kill_count_ = count; }
  void CloseFubenVisible() { Close(); }
  // The largest count of the row's pass conditions; 0 without a FuBen row.
  int GetNeedKillNum() const;
  // The row's fbCompleteAddTime; 60 when the row or the field is missing.
  static int GetCompletFubenAddTimeByID(int fuben_id);
  // The gold the gold claim costs: count of the first consume of the second getAwardsType of the
  // row's passCfg; 0 when any of these is missing.
  static int GetGoldDrawPrice(int fuben_id);
  void RefreshAdaptNotchPos() override;

  // The state as the panel keeps it (tests and the gallery read it).
  int GetFubenID() const { return fuben_id_; }
  int GetFubenType() const { return fuben_type_; }
  int GetKillFubenMonsterNum() const { return kill_count_; }
  int GetAutoExitTime() const { return auto_exit_time_; }
  bool IsPassed() const { return passed_; }
  bool IsExitCountdownRunning() const { return exit_timer_.pending(); }
  bool IsTimeTickRunning() const { return time_timer_.pending(); }
  std::optional<bool> GetPrefectFlag() const { return bPrefectTime_; }
  int GetPrefectTime() const { return nPrefectTime_; }
  bool GetViewIsVis() const { return viewIsVis_; }
  // The cells of the side and pass reward grids (0 when there is none).
  int SideRewardCount() const;
  int PassRewardCount() const;
  Alert* GetDropAlert() const { return drop_alert_.get(); }

  // The steps the buttons and timers run (public so the controller's tests drive them).
  void OnTimeTick();
  void OnExitCountdown();
  void OnVipExitCountdown();
  void OnCommonDraw();
  void OnGoldDraw();
  void OnLeave();
  void OnVipExit();
  void ChangeViewVis();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void WireControls();
  void InitView();
  void JudgeFuBenIsPass();
  void RefreshKillText();
  void SetRestTimeFromRecord();
  void CreateRewardGrid();
  void ShowPassScreen();
  void ShowFailScreen();
  void FillFailIcons();
  void Claim(int draw_type);
  void DoClaim(int draw_type);
  void DoLeave();
  void ReopenMaterialList();
  void SetTitle();
  void SetAdaptation();
  void ShowScreens(bool pass, bool fail);
  std::unique_ptr<BaseGrid> MakeGrid(const std::vector<FubenAwardItem>& rewards, const char* placeholder,
                                     const char* parent, float cell_w);

  int fuben_id_ = 0;
  int fuben_type_ = 0;
  int64_t fuben_rest_time_ = 0;
  int kill_count_ = 0;
  int auto_exit_time_ = kDefaultAutoExitTime;
  bool viewIsVis_ = true;
  int nPrefectTime_ = 0;
  std::optional<bool> bPrefectTime_;
  int64_t vip_auto_exit_time_ = 0;
  // The dungeon the passed state below belongs to: a rebuild for the same dungeon keeps it.
  bool passed_ = false;
  bool wired_ = false;
  std::optional<float> real_x_;

  ScopedQuest time_timer_;
  ScopedQuest exit_timer_;
  ScopedQuest vip_exit_timer_;
  ScopedQuest reopen_timer_;
  ScopedQuest vip_open_timer_;
  std::unique_ptr<BaseGrid> reward_grid_;
  std::unique_ptr<BaseGrid> pass_grid_;
  NodeRef complete_stamp_;
  std::unique_ptr<Alert> drop_alert_;
};
