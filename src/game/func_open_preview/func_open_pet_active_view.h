#pragma once
// FuncOpenPetActiveView: the first companion's figure when it becomes available. It closes on a
// tap on its close areas or its button, or by itself after 5 s; closing activates the first
// companion on the server and resumes automatic play.
#include <memory>

#include "game/common/xui_base_view.h"

class RoleDisplay;

class FuncOpenPetActiveView : public XuiBaseView {
 public:
  static constexpr double kAutoClose = 5;
  FuncOpenPetActiveView();
  ~FuncOpenPetActiveView() override;
  RoleDisplay* GetRoleDisplay() const { return role_display_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CancelClose();
  std::unique_ptr<RoleDisplay> role_display_;
  QuestHandle close_timer_ = 0;
};
