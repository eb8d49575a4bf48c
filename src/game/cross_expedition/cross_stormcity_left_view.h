#pragma once
// CrossStormcityLeftView: the storm-city siege's side panel inside the siege's scenes (view name
// CrossStormcityLeftView): the guild holding the palace with its server ("s<id>"), the player's
// points and the time to the siege's end, counted once a second. It requests nothing; it draws
// the expedition model's last left-view record.
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class CrossStormcityLeftView : public XuiBaseView {
 public:
  CrossStormcityLeftView();
  ~CrossStormcityLeftView() override;

  // Opens the panel (drawing the stored record) or, when open, redraws it.
  void OpenView();
  // Stops the count and closes the panel.
  void CloseAndSetVisible();
  // Redraws from the stored record.
  void OnFlushData();
  bool IsTickRunning() const { return tick_.pending(); }
  void RefreshAdaptNotchPos() override { SetAdaptation(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override { Draw(); }
  void ReleaseCallBack() override;

 private:
  void Draw();
  void SetAdaptation();
  void StartTick();

  ScopedQuest tick_;
  std::optional<float> real_x_;
};
