#pragma once
// CrossTotemTipsView: the totem hold strip over the HUD in the totem scene (no view name), opened
// and closed by the expedition controller on scene changes and totem-area records. It shows
// which server attacks the totem the role stands at and who owns it, the hold bar (a
// ProgressBar2 whose every move takes two seconds, a drop shown at once) and, every second, the
// fight's timed notice. Touches pass through it to the scene.
//
// Flush keys: "loadbar_visible" {vis} shows or hides the bar part (shown anew, the bar starts
// from 0); "flush_loadbar" draws the bar.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ProgressBar2;

class CrossTotemTipsView : public XuiBaseView {
 public:
  static constexpr double kHoldBarSeconds = 2;
  CrossTotemTipsView();
  ~CrossTotemTipsView() override;
  // The last "loadbar_visible" value taken (false before any).
  bool IsLoadBarVisible() const { return loadbar_visible_.value_or(false); }
  ProgressBar2* GetHoldBar() const { return bar_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushLoadBar();
  void OnSecond();
  std::unique_ptr<ProgressBar2> bar_;
  ScopedQuest timer_;
  std::optional<bool> loadbar_visible_;
};
