#pragma once
// ActivityOpenRemindView: the small animated panel near the screen's top-right corner that opens
// the activity window when tapped, under ViewName.ActOpenRemind (layout "activity_ui_cfg" 3,
// beneath ordinary windows). It shows no data of its own: every flush does nothing. The daily
// activity controller opens it while the HUD icon counts down to the start of the coming
// activity and closes it otherwise (the function-opening gate refuses it inside dungeons).
#include "game/common/xui_base_view.h"

class ActivityOpenRemindView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "activity_ui_cfg";
  static constexpr int kLayoutIndex = 3;
  // The panel's top-left corner this far from the screen's right and top edges.
  static constexpr float kFromRight = 258, kFromTop = 130;
  static constexpr int kEffect = 923;
  static constexpr float kEffectScale = 1.1f;

  ActivityOpenRemindView();
  ~ActivityOpenRemindView() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& /*param*/, int /*index*/) override {}
};
