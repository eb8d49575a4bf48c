#pragma once
// FuncOpenBeforeMar (view name FuncOpenBeforeMar): the short bar that plays when the companion
// task is done. Automatic play pauses while it is open; the bar fills in 2.8 s with a glow riding
// its edge, and the window closes when it is full or at a tap. Every close activates the first
// companion on the server and resumes automatic play.
#include <memory>

#include "game/common/xui_base_view.h"

class ProgressBar;

class FuncOpenBeforeMar : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "func_open_ui_cfg";
  static constexpr double kBarTime = 2.8;

  FuncOpenBeforeMar();
  ~FuncOpenBeforeMar() override;
  ProgressBar* GetBar() const { return bar_.get(); }
  Node* GetGlow() const { return glow_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnBarUpdate(float current);
  std::unique_ptr<ProgressBar> bar_;
  NodeRef glow_;
};
