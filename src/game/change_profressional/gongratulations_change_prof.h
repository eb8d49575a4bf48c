#pragma once
// GongratulationsChangeProf: the popup that greets a new profession
// (ViewName::GongratulationsChangeProf). It shows the picture "prof00" + the role's transfer
// job; a transparent tap area over the whole screen closes it on any tap.
#include "game/common/xui_base_view.h"

class GongratulationsChangeProf : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "change_prof_ui_cfg";
  static constexpr int kLayoutIndex = 2;

  GongratulationsChangeProf();
  ~GongratulationsChangeProf() override;

  Node* GetTapArea() const { return tap_area_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

 private:
  NodeRef tap_area_;
};
