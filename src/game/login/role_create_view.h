#pragma once
// RoleCreateView: the role creation window on the window base. It draws what RoleCreateLogic
// holds (the figure of the choice, the name box, the hidden profession and sex buttons) and
// passes the player's clicks to it. Layout row 1 of "role_create_ui_cfg", built synchronously
// so the controller can call OpenRoleCreate right after Open.
#include <map>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/login/login_ports.h"
#include "game/login/role_create_logic.h"

class EditBox;

class RoleCreateView : public XuiBaseView, public RoleCreateViewPort {
 public:
  static constexpr const char* kLayoutName = "role_create_ui_cfg";
  static constexpr int kFigureTag = 100;
  using RoleSexType = RoleCreateLogic::RoleSexType;
  using RoleProfType = RoleCreateLogic::RoleProfType;
  static constexpr int ROLE_CREATE_FONT_SIZE = RoleCreateLogic::ROLE_CREATE_FONT_SIZE;

  RoleCreateView();
  ~RoleCreateView() override;

  // ---- RoleCreateViewPort ----
  bool IsOpen() const override { return XuiBaseView::IsOpen(); }
  void Open() override;
  void OpenRoleCreate() override;
  void Close() override;

  // ---- clicks (the widgets call these) ----
  void ProfChange(int prof, bool force = false);
  void SexHandler(int sex);
  void RandomName();
  void EnterCreateRole();
  void ReturnToLogin();
  // The name box's "return" event: the logic trims the typed name and puts it back.
  void OnNameEditReturn();

  RoleCreateLogic& logic() { return logic_; }
  EditBox* name_box() const;
  // The figure node of an index (profession × 2 + sex − 1), once built.
  Node* figure(int index) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  // The name box's text into the logic before it reads it.
  void TakeNameText();
  void ShowState();
  void ShowFigure();

  RoleCreateLogic logic_;
  std::map<int, NodeRef> newRoleLayout;
};
