#pragma once
// FuncOpenPreviewViewTip: the pop-up that tells the player a feature is now open. It shows the
// feature's HUD icon; a tap on the panel, or the end of its 3 s countdown (after a 0.2 s shrink),
// confirms: the HUD is switched to its normal layout's other half when needed and a copy of the
// icon flies to the feature's HUD icon. Closing it (also by a tap outside) records the feature as
// seen, which pops the next reached feature up at once.
#include <memory>

#include "game/common/xui_base_view.h"

class FuncOpenPreviewViewTip : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "func_open_ui_cfg";
  static constexpr int kCountDown = 3;
  static constexpr int kEffectId = 755;

  FuncOpenPreviewViewTip();
  ~FuncOpenPreviewViewTip() override;

  // Shows the feature (from 1); a running countdown starts over.
  void SetData(int func_id);
  void Confirm();
  int GetFuncId() const { return func_id_; }
  int GetCount() const { return count_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void Tick();
  void CancelCountDown();

  int func_id_ = 0;
  int count_ = 0;
  QuestHandle count_timer_ = 0;
  NodeRef effect_;
  bool confirming_ = false;
  QuestHandle next_tip_timer_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};
