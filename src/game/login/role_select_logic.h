#pragma once
// CombineSelectRoleLogic: the state and behaviour of the role selection window
// (CombineSelectRoleView): the account's roles on the chosen server in at least three slots,
// the figure of the selected role, and enter, delete, create-in-an-empty-slot and return. Each
// slot's drawing (CSRoleSelectViewRender) reads SlotLook. Tests of the road may put it in the
// window's place, where nothing is drawn.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/login/login_ports.h"
#include "runtime/models/game_vo_manager.h"

class CombineSelectRoleLogic : public RoleSelectViewPort {
 public:
  static constexpr int kMinSlots = 3;
  static constexpr double kClickCooldown = 3;

  struct Slot {
    std::optional<RoleListVo> role;  // nothing: an empty slot (is_create)
    bool is_same_id = false;
    bool is_create() const { return !role; }
  };

  // What an item of the list shows.
  struct SlotLook {
    bool show_create = false;  // img_create_role
    bool show_info = false;    // layout_role_info
    bool ring = false;         // img_select_effect
    std::string badge;         // img_select_role: "prof_%s"
    std::string ring_image;    // "select_circle_effect_%s"
    int badge_offset_x = 0;    // a badge above the first profession stands 1 px to the right
    std::string name;
    std::string level;
  };

  struct Calls {
    std::function<void(const RoleListVo&)> try_enter;  // TryEnterGameServer
    std::function<void(int64_t role_id)> send_del;     // SendDelRoleReq
    std::function<void()> open_create;                 // DoOpenCreateRoleView
    std::function<void()> return_login;                // CreateRoleViewReturnLogin
    std::function<void(const std::string&)> notice;
    std::function<void(bool)> set_server_list_visible;
    std::function<const std::vector<RoleListVo>&()> role_list;
    std::function<std::optional<int64_t>()> read_last_role;  // <plat name>last_select_role
    std::function<void(int64_t)> save_last_role;
  };
  static Calls DefaultCalls();

  explicit CombineSelectRoleLogic(Calls calls = DefaultCalls());

  // RoleSelectViewPort.
  bool IsOpen() const override { return open_; }
  void Open() override;
  void OpenRoleSelect() override;
  void Close() override;
  void UpdateRoleList() override;

  void UpdateRoleInfoView(int index = 1);
  // A click on the item at index (from 1).
  void OnClickItem(int index);
  void OnClickEnter();
  void OnClickDelete();
  // The delete dialog's confirmation.
  void OnConfirmDelete();
  void OnClickReturn();
  void SetRoleSelectVisible(bool is_show);

  const std::vector<Slot>& slots() const { return slots_; }
  const RoleListVo* select_role_vo() const { return select_role_vo_ ? &*select_role_vo_ : nullptr; }
  int selected_index() const { return selected_index_; }
  SlotLook Look(int index) const;
  int shown_figure() const { return shown_figure_; }
  bool visible() const { return visible_; }

  struct DeleteDialog {
    bool open = false;
    std::string text;
    std::optional<int64_t> role_id;  // sent on confirmation; nothing for a role in a guild
  };
  const DeleteDialog& delete_dialog() const { return delete_dialog_; }

  // The profession a role shows: its transfer, else the soldier.
  static int ShownProf(const RoleListVo& role) { return role.transfer > 0 ? role.transfer : 1; }

 private:
  void ShowFigure(const RoleListVo& role);
  void Notice(const std::string& text);

  Calls calls_;
  bool open_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  std::vector<Slot> slots_;
  std::optional<int64_t> last_role_;
  std::optional<RoleListVo> select_role_vo_;
  int selected_index_ = 0;
  int ring_index_ = 0;
  std::set<int> built_figures_;
  int shown_figure_ = 0;
  std::optional<double> clickEnterTime;
  DeleteDialog delete_dialog_;
};
