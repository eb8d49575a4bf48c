#pragma once
// CombineSelectRoleView: the role selection window on the window base. It draws what
// CombineSelectRoleLogic holds (the slots with their rings and badges, the figure of the
// selected role, the delete dialog) and passes the player's clicks to it. Layout row 2 of
// "role_create_ui_cfg"; row 3 is a slot of the list.
#include <map>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/login/login_ports.h"
#include "game/login/role_select_logic.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;

// What a slot of the list draws.
struct RoleSlotData {
  CombineSelectRoleLogic::SlotLook look;
};

// A slot of the role list: an empty slot's image, or the role's badge, ring, name and level.
class CSRoleSelectViewRender : public BaseRender {
 public:
  explicit CSRoleSelectViewRender(Size size) { SetContentSize(size); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The ring image is the highlight; the kit's own stays off.
  void CreateSelectEffect() override {}

 private:
  Vec2 badge_pos_;
};

class CombineSelectRoleView : public XuiBaseView, public RoleSelectViewPort {
 public:
  static constexpr const char* kLayoutName = "role_create_ui_cfg";
  static constexpr int kSlotLayoutIndex = 3;
  static constexpr int kFigureTag = 50;
  static constexpr int kListZOrder = 300;

  CombineSelectRoleView();
  ~CombineSelectRoleView() override;

  // ---- RoleSelectViewPort ----
  bool IsOpen() const override { return XuiBaseView::IsOpen(); }
  void Open() override;
  void OpenRoleSelect() override;
  void Close() override;
  void UpdateRoleList() override;

  // ---- clicks (the widgets call these) ----
  void OnClickItem(int index);
  void OnClickEnter();
  void OnClickDelete();
  void OnClickReturn();

  CombineSelectRoleLogic& logic() { return logic_; }
  ListView* role_list() const { return role_list_.get(); }
  Alert* delete_alert() const { return del_alert_.get(); }
  Node* figure(int index) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void ShowState(bool refill);
  void ShowFigure();
  void ShowDeleteDialog();
  // The logic closes itself (an empty slot, an empty list, the return); the window follows.
  void FollowClose();

  CombineSelectRoleLogic logic_;
  std::unique_ptr<ListView> role_list_;
  std::unique_ptr<Alert> del_alert_;
  std::map<int, NodeRef> newRoleLayout;
};
