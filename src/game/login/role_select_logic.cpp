/*
 * Keeps the account's role slots, the selection and the delete dialog, and acts on the rest of the
 * client through the functions in calls_, each tested before use. Open must come first, because
 * UpdateRoleList does nothing until the layout counts as loaded; OpenRoleSelect then fills the
 * slots and picks one. Clicks use indexes from 1, while enter and delete work on the copy in
 * select_role_vo_. Close drops the slots and the selection, so the next opening rebuilds them.
 */
#include "game/login/role_select_logic.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/login_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"

namespace {

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

const std::vector<RoleListVo>& NoRoles() {
  // Static because callers receive a reference, which must outlive the call.
  static const std::vector<RoleListVo> none;
  return none;
}

}  // namespace

// Controllers and models are looked up when a call runs, not when the table is built, so a missing
// one turns the call into a no-op. set_server_list_visible stays empty here, and
// SetRoleSelectVisible then changes only its own flag.
CombineSelectRoleLogic::Calls CombineSelectRoleLogic::DefaultCalls() {
  Calls c;
  // TryEnterGameServer: the role becomes the account's current role, its login request goes out
  // and the main role record takes its name.
  c.try_enter = [](const RoleListVo& role) {
    if (!GameVoManager::Instance || !LoginController::Instance) return;
    // The login request takes no role argument, so the current role is set before it is sent.
    GameVoManager::Instance->GetUserVo().SetNowRole(role.role_id);
    LoginController::Instance->SendLoginRoleReq();
    GameVoManager::Instance->GetMainRoleVo().name = role.role_name;
  };
  c.send_del = [](int64_t role_id) {
    if (!ProtocolPool::Instance) return;
    auto& req = ProtocolPool::Instance->GetProtocol<CSDelRoleReq>();
    req.role_id = role_id;
    req.EncodeAndSend();
  };
  c.open_create = [] {
    if (LoginController::Instance) LoginController::Instance->DoOpenCreateRoleView();
  };
  c.return_login = [] {
    if (LoginController::Instance) LoginController::Instance->CreateRoleViewReturnLogin();
  };
  c.notice = [](const std::string& text) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  };
  // The return type is spelled out because a deduced one would return a copy, leaving the caller
  // with a reference to a destroyed temporary.
  c.role_list = []() -> const std::vector<RoleListVo>& {
    return GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().role_list : NoRoles();
  };
  c.read_last_role = [] { return login_store::last_select_role.Read(); };
  c.save_last_role = [](int64_t id) { login_store::last_select_role.Write(id); };
  return c;
}

CombineSelectRoleLogic::CombineSelectRoleLogic(Calls calls) : calls_(std::move(calls)) {}

void CombineSelectRoleLogic::Open() {
  open_ = true;
  loaded_ = true;
}

void CombineSelectRoleLogic::OpenRoleSelect() {
  // Visibility is set first because UpdateRoleList closes the window when there are no roles; in
  // the other order visible_ would end up true on a closed window.
  SetRoleSelectVisible(true);
  UpdateRoleList();
}

// The server list is not brought back here; OnClickReturn does that through SetRoleSelectVisible
// before closing.
void CombineSelectRoleLogic::Close() {
  open_ = false;
  visible_ = false;
  // Releasing the layout drops the list, the dialog, the selection and the figures.
  loaded_ = false;
  slots_.clear();
  select_role_vo_.reset();
  selected_index_ = ring_index_ = 0;
  built_figures_.clear();
  shown_figure_ = 0;
  delete_dialog_ = {};
}

void CombineSelectRoleLogic::SetRoleSelectVisible(bool is_show) {
  visible_ = is_show;
  if (calls_.set_server_list_visible) calls_.set_server_list_visible(!is_show);
}

void CombineSelectRoleLogic::UpdateRoleList() {
  if (!loaded_) return;
  const std::vector<RoleListVo>& roles = calls_.role_list ? calls_.role_list() : NoRoles();
  last_role_ = calls_.read_last_role ? calls_.read_last_role() : std::nullopt;
  if (roles.empty()) {
    if (calls_.open_create) calls_.open_create();
    Close();
    return;
  }
  slots_.clear();
  // Position from 1 of the last used role, with 0 for not found; the first match wins. With role
  // ids 7 and 9 and last role 9, select becomes 2 and one empty slot is added to reach three.
  int select = 0;
  for (size_t i = 0; i < roles.size(); ++i) {
    slots_.push_back(Slot{roles[i], false});
    if (!select && last_role_ && roles[i].role_id == *last_role_) select = static_cast<int>(i) + 1;
  }
  while (static_cast<int>(slots_.size()) < kMinSlots) slots_.push_back(Slot{});
  bool same = select != 0;
  // Every slot gets the same flag: it tells whether the last used role was found in the list, not
  // which slot holds it.
  for (Slot& s : slots_) s.is_same_id = same;
  ring_index_ = same ? select : 1;
  UpdateRoleInfoView(same ? select : 1);
}

void CombineSelectRoleLogic::UpdateRoleInfoView(int index) {
  if (index < 1 || index > static_cast<int>(slots_.size())) return;
  const Slot& slot = slots_[index - 1];
  selected_index_ = index;
  ring_index_ = index;
  // An empty slot clears the selection, while the figure shown before stays as it was.
  select_role_vo_ = slot.role;
  if (slot.role) ShowFigure(*slot.role);
}

void CombineSelectRoleLogic::ShowFigure(const RoleListVo& role) {
  // Transfer 0 counts as profession 1, so with sex 1 the index is 1 * 2 + 1 - 1 = 2; transfer 3
  // with sex 0 gives 5.
  int index = ShownProf(role) * 2 + role.sex - 1;
  built_figures_.insert(index);
  shown_figure_ = index;
}

void CombineSelectRoleLogic::OnClickItem(int index) {
  if (index < 1 || index > static_cast<int>(slots_.size())) return;
  // An empty slot is never selected by a click; it leads to role creation and this window closes.
  if (slots_[index - 1].is_create()) {
    if (calls_.open_create) calls_.open_create();
    Close();
    return;
  }
  UpdateRoleInfoView(index);
}

CombineSelectRoleLogic::SlotLook CombineSelectRoleLogic::Look(int index) const {
  SlotLook look;
  // An index out of range yields the default look, with neither the create picture nor the role
  // info shown.
  if (index < 1 || index > static_cast<int>(slots_.size())) return look;
  const Slot& slot = slots_[index - 1];
  if (!slot.role) {
    look.show_create = true;
    return look;
  }
  const RoleListVo& r = *slot.role;
  int p = ShownProf(r);
  look.show_info = true;
  look.badge = ResPath::GetFRoleCreate("prof_" + std::to_string(p));
  look.ring_image = ResPath::GetFRoleCreate("select_circle_effect_" + std::to_string(p));
  look.badge_offset_x = p > 1 ? 1 : 0;
  look.ring = index == ring_index_;
  look.name = r.role_name;
  if (r.transfer != 0 && Language::Instance) {
    std::string prof_name = Language::Instance->TextAt({"RoleView", "RoleProfType", r.transfer});
    look.level = Language::Instance->Format("Common", "LoginRoleLvLab2", prof_name, r.level);
  } else if (Language::Instance) {
    look.level = Language::Instance->Format("Common", "LoginRoleLvLab", r.level);
  }
  return look;
}

void CombineSelectRoleLogic::OnClickEnter() {
  double now = Status::NowTime;
  if (clickEnterTime) {
    // If the clock has gone back, the stored time follows it, so the wait never exceeds the
    // cooldown. With 100 stored and a click at 40, that click is refused but one at 43 passes.
    if (now < *clickEnterTime) *clickEnterTime = now;
    if (now - *clickEnterTime < kClickCooldown) return Notice(LangText("Login", "NowHasClick"));
  }
  // Refused clicks do not get here, so they don't prolong the wait: after a click at 10, one at 12
  // is refused and one at 13 passes. A click with no role selected does start it.
  clickEnterTime = now;
  if (!select_role_vo_) return Notice(LangText("Login", "SelectRole"));
  // The copy keeps the id available for save_last_role even if try_enter leads to the selection
  // being reset.
  RoleListVo role = *select_role_vo_;
  if (calls_.try_enter) calls_.try_enter(role);
  if (calls_.save_last_role) calls_.save_last_role(role.role_id);
}

void CombineSelectRoleLogic::OnClickDelete() {
  if (!select_role_vo_) return Notice(LangText("Login", "RoleNonExistent"));
  delete_dialog_.open = true;
  if (!select_role_vo_->guild_name.empty()) {
    delete_dialog_.text = LangText("RoleCreate", "DelGuildTip");
    // Clears the id an earlier dialog may have left, so confirming the guild text sends no
    // deletion.
    delete_dialog_.role_id.reset();
  } else {
    delete_dialog_.text = LangText("RoleCreate", "DelTip");
    // The id is fixed when the dialog opens, so a later change of selection does not alter which
    // role is deleted.
    delete_dialog_.role_id = select_role_vo_->role_id;
  }
}

void CombineSelectRoleLogic::OnConfirmDelete() {
  if (!delete_dialog_.open) return;
  // Closed before sending, so a second confirmation stops at the check above.
  delete_dialog_.open = false;
  if (delete_dialog_.role_id && calls_.send_del) calls_.send_del(*delete_dialog_.role_id);
}

void CombineSelectRoleLogic::OnClickReturn() {
  select_role_vo_.reset();
  SetRoleSelectVisible(false);
  Close();
  // Runs last, when this window's state has already been dropped and the server list has been
  // shown again.
  if (calls_.return_login) calls_.return_login();
}

void CombineSelectRoleLogic::Notice(const std::string& text) {
  if (calls_.notice) calls_.notice(text);
}
