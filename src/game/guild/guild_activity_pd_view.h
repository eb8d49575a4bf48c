#pragma once
// GuildActivityPDView: the pao-dian side panel of the guild boss scene, under
// ViewName.GuildActivityPDView. At load it takes the end of the open pao-dian window (on the
// server's clock); without one it closes itself, with one it opens the HUD's gather bar (one
// fill per gain interval and a second), shows the gains and counts down every second, closing
// the bar and itself at the end. A fold arrow hides the info block. It sends nothing.
//
// ActivityPanelPlace and ActivityPanelFold: the two side panels' notch placement (the root's
// design-width x kept once per load, then that plus the left notch offset) and fold arrow.
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class GatherBar;

void ActivityPanelPlace(Node* root, std::optional<float>& real_x);
void ActivityPanelFold(Node* info_block, Node* arrow, bool folded);

class GuildActivityPDView : public XuiBaseView {
 public:
  GuildActivityPDView();
  ~GuildActivityPDView() override;

  // The gains and the bar's tip; nothing before the widgets are built.
  void RefreshView();
  void OnClickFold();
  // The remaining time drawn, or the bar and the panel closed at the end.
  void UpdateTime();

  std::optional<double> GetEndTime() const { return end_time_; }
  bool IsFolded() const { return folded_; }
  // The HUD's gather bar (null without the HUD).
  static GatherBar* GetGatherBar();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;
  void RefreshAdaptNotchPos() override;

 private:
  // The window's end, the gather bar and the countdown; closes the panel outside a window.
  void Start();
  std::optional<double> end_time_;
  ScopedQuest timer_;
  bool folded_ = false;
  bool built_ = false;
  std::optional<float> real_x_;
};
