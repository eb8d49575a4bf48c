#pragma once
// CompPackWindow: the full-package download window on the window base (view name
// ViewName::CompPack). It draws what CompPackView holds (the percentage, the bar, the loading
// marks) and passes its buttons to CompPackCtrl: the pause button while the package is still
// downloading, the claim button once it is complete and the reward is not yet claimed.
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CompPackCtrl;

class CompPackWindow : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "comp_pack_ui_cfg";

  explicit CompPackWindow(CompPackCtrl& ctrl);
  ~CompPackWindow() override;


 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void OnClick();

  CompPackCtrl& ctrl_;
  ScopedEvent progress_event_;
};
