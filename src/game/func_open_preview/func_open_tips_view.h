#pragma once
// FuncOpenTipsView (view name FuncOpenTips): a short notice that something opened, with its
// picture and a text. A tap anywhere, or 3 s, confirms: with a FlyNode the HUD has, a copy of the
// picture flies there and a new skill's flight is reported; then the window closes.
#include "game/common/xui_base_view.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"

class FuncOpenTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "func_open_ui_cfg";
  static constexpr double kAutoConfirm = 3;

  FuncOpenTipsView();
  ~FuncOpenTipsView() override;

  void SetData(const FuncOpenTipData& tip);
  void Confirm();
  const FuncOpenTipData& GetTipData() const { return tip_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  FuncOpenTipData tip_;
  QuestHandle confirm_timer_ = 0;
};
