#pragma once
// LilianPassView: the stage pass window after a won ladder fight (no view name; the trial's
// controller keeps it as lilian_pass_view and the ladders open it directly, after setting the
// pass state of YueLingData). It reads that state at each flush and draws one of three modes:
//   trial (LILIAN): the yield before and after the layer just passed, its pass rewards and,
//     while a next layer exists, a 5 s countdown that challenges it;
//   towers (YUELING, SHENHUA): the awards of the floor just cleared and the countdown that asks
//     for the next floor (at the top floor it leaves the tower instead).
// The fight button does what the countdown's end does; any close removes the countdown.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
enum class PassState;

class LilianPassView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "LilianPassView_count_down_key";
  static constexpr double kCountDownSeconds = 5;
  // The tower dungeons' side panel, whose button 1 leaves the tower.
  static constexpr int kTowerPanelType = 15;
  static constexpr float kTowerTextSize = 18;
  static constexpr float kYieldTextSize = 16;

  LilianPassView();
  ~LilianPassView() override;

  // The reward cells 1 to 3 (null without that placeholder).
  BaseCell* GetCell(int i) const;
  // The buttons, as a tap runs them.
  void OnClickFight();
  void OnClickClose();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushTower(PassState state);
  void FlushTrial();
  void StartCountDown();
  // Hides the fight side and puts the close button alone in the middle.
  void CloseAlone();
  void ShowCell(int i, int id, int type, int count, int bind);

  std::vector<std::unique_ptr<BaseCell>> cells_;
  float close_x_ = 0;  // where the close button stands beside the fight button
};
