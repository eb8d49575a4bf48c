#pragma once
// FuncOpenPreviewView (view name FuncOpen): the loading bar that runs while a companion is
// activated (view type 1). Automatic play pauses while the bar fills from 1 % by 8 % every 0.1 s;
// at 100 % the activation request goes out, the window closes and automatic play resumes. A run
// is never started twice; taps on the window do nothing while it runs.
//
// Without a type the window has nothing to show: nothing calls it that way.
#include <optional>

#include "game/common/xui_base_view.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"

class FuncOpenPreviewView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "func_open_ui_cfg";
  static constexpr int kMarsType = 1;
  static constexpr double kStepTime = 0.1;
  static constexpr float kStartPercent = 1;
  static constexpr float kStepPercent = 8;

  FuncOpenPreviewView();
  ~FuncOpenPreviewView() override;

  void SetViewType(int view_type, const MarsActiveData& data);
  bool IsRunning() const { return running_; }
  float GetPercent() const { return percent_; }
  std::optional<int> GetViewType() const { return view_type_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void StartRun();
  void Step();
  void SetBar(float percent);

  std::optional<int> view_type_;
  MarsActiveData data_;
  bool running_ = false;
  float percent_ = 0;
  QuestHandle step_timer_ = 0;
};
