#pragma once
// CrossBossLeftView: the side panel of the cross-server boss scenes: every boss of the scene
// with its refresh countdown (a tap on a boss that is up walks to it) and a leave button.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

class CrossBossLeftView : public XuiBaseView {
 public:
  CrossBossLeftView();
  ~CrossBossLeftView() override;

  // Leaves the cross-server boss scene (nothing outside one).
  void OnLeave();
  void ChangeViewVis();
  // Every row's refresh line again (the 1 s tick).
  void UpdateRefreshLines();
  void RefreshAdaptNotchPos() override { SetAdaptation(); }
  ListView* GetBossList() const { return list_.get(); }
  bool IsTickRunning() const { return tick_.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Draw(); }
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override { Draw(); }
  void ReleaseCallBack() override;

 private:
  void Draw();
  void SetAdaptation();

  bool real_shown_ = true;
  std::unique_ptr<ListView> list_;
  ScopedQuest tick_;
  std::optional<float> real_x_;
};
