/*
 * Draws the role selection screen and turns its clicks into calls on logic_, which makes the
 * decisions. The usual path is to tell the logic, redraw through ShowState, then let FollowClose
 * shut the window if the logic has closed itself. ShowState copies the logic's slot looks into the
 * list, and ShowFigure shows one model, built on first need and kept by index. The list exists
 * only between LoadCallBack and ReleaseCallBack, so the drawing code tests for it each time.
 */
#include "game/login/role_select_view.h"

#include <functional>

#include "game/common/alert.h"
#include "game/login/login_view.h"
#include "game/login/role_figure.h"
#include "game/login/role_windows_common.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"

namespace {
// The delete confirmation stands above every window of the road.
constexpr int kDeleteDialogZOrder = 10000;
constexpr Size kDefaultSlotSize{300, 130};

// Starts from the default calls and replaces only the one that must reach the drawn login window.
CombineSelectRoleLogic::Calls WindowCalls() {
  CombineSelectRoleLogic::Calls c = CombineSelectRoleLogic::DefaultCalls();
  c.set_server_list_visible = role_windows::SetServerListVisible;
  return c;
}
}  // namespace

// ---- a slot ----

void CSRoleSelectViewRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* ring = node_t_list["img_select_effect"].get()) ring->setVisible(false);
  // OnFlush adds the badge's offset to this stored layout position. Reading the node's current
  // position there instead would let the offset pile up with each flush.
  if (Node* badge = node_t_list["img_select_role"].get()) badge_pos_ = badge->getPosition();
  // The whole slot takes the click, not only its pictures.
  if (Layout* view = GetView()) view->setTouchEnabled(true);
}

void CSRoleSelectViewRender::OnFlush() {
  const RoleSlotData* d = data_.AsObject<RoleSlotData>();
  if (!d) return;
  const CombineSelectRoleLogic::SlotLook& look = d->look;
  if (Node* n = node_t_list["img_create_role"].get()) n->setVisible(look.show_create);
  if (Node* n = node_t_list["layout_role_info"].get()) n->setVisible(look.show_info);
  // For an empty slot the badge, ring and texts are not refreshed.
  if (!look.show_info) return;
  if (Node* badge = node_t_list["img_select_role"].get()) {
    role_windows::Retexture(badge, look.badge);
    // The layout holds the soldier's position; the other badges stand a pixel to the right.
    badge->setPosition(badge_pos_.x + static_cast<float>(look.badge_offset_x), badge_pos_.y);
  }
  if (Node* ring = node_t_list["img_select_effect"].get()) {
    role_windows::Retexture(ring, look.ring_image);
    ring->setVisible(look.ring);
  }
  if (auto* name = node_t_list["lab_role_name"].as<Label>()) name->setString(look.name);
  if (auto* level = node_t_list["lab_role_lv"].as<Label>()) level->setString(look.level);
}

// ---- the window ----

CombineSelectRoleView::CombineSelectRoleView() : logic_(WindowCalls()) {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  isUseDefaultClose = false;
  texture_path_list = {"res/xui/f_role_create.png", "res/xui/common.png"};
  config_tab = {{kLayoutName, 2, {0}}};
  // The root fills the screen, so there is no outside to click: a close on such a click would
  // only risk closing the window from a click on its empty background.
}

CombineSelectRoleView::~CombineSelectRoleView() {
  if (del_alert_) del_alert_->DeleteMe();
  DeleteMe();
}

Node* CombineSelectRoleView::figure(int index) const {
  // Null means that ShowFigure has not built a figure for this index since the last release.
  auto it = newRoleLayout.find(index);
  return it == newRoleLayout.end() ? nullptr : it->second.get();
}

void CombineSelectRoleView::Open() {
  XuiBaseView::Open();
  logic_.Open();
}

void CombineSelectRoleView::OpenRoleSelect() {
  logic_.OpenRoleSelect();
  ShowState(true);
  FollowClose();
}

void CombineSelectRoleView::Close() {
  // FollowClose also comes here with the logic already closed, so the logic's Close must bear
  // being called on a closed logic.
  logic_.Close();
  // The dialog is a window of its own and would otherwise stay up after this one has gone.
  if (del_alert_ && del_alert_->IsOpen()) del_alert_->Close();
  XuiBaseView::Close();
}

void CombineSelectRoleView::UpdateRoleList() {
  logic_.UpdateRoleList();
  ShowState(true);
  FollowClose();
}

void CombineSelectRoleView::FollowClose() {
  // The second test keeps an already shut window from being closed again.
  if (!logic_.IsOpen() && XuiBaseView::IsOpen()) Close();
}

void CombineSelectRoleView::LoadCallBack(int, int) {
  const Size screen = role_windows::ScreenSize();
  if (Node* root = GetRootNode()) root->setContentSize(screen);
  Node* panel = GetWidget("layout_role_select");
  if (panel) panel->setPosition(screen.width / 2, screen.height / 2);

  auto bind = [this](const char* name, std::function<void()> fn) {
    // A button that the layout lacks is skipped, and the rest still get their listeners.
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
  };
  bind("btn_return", [this] { OnClickReturn(); });
  bind("btn_enter", [this] { OnClickEnter(); });
  bind("btn_del_role", [this] { OnClickDelete(); });

  auto ph = ph_list.find("ph_role_all_list");
  // Without the panel or the placeholder no list is made; role_list_ stays null and ShowState
  // passes over it.
  if (!panel || ph == ph_list.end()) return;
  auto slot_ph = ph_list.find("ph_role_alone_list");
  const Size slot = slot_ph != ph_list.end() ? slot_ph->second.size : kDefaultSlotSize;
  LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
  const LayoutRecord* cell = table ? table->Get(kSlotLayoutIndex) : nullptr;
  const Rect at = ph->second;
  // The slot size is captured by value because the list may make renders after this function has
  // returned.
  role_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                [slot] { return std::make_unique<CSRoleSelectViewRender>(slot); }, cell);
  role_list_->GetView()->setAnchorPoint(Vec2(0, 0));
  role_list_->AddTo(panel, kListZOrder);
  role_list_->SetSelectCallBack([this](BaseRender*, int index) { OnClickItem(index); });
}

void CombineSelectRoleView::ShowIndexCallBack(int) {
  // The list is rebuilt each time the window shows, from the account's current roles.
  logic_.UpdateRoleList();
  ShowState(true);
  FollowClose();
}

void CombineSelectRoleView::ReleaseCallBack() {
  // The figure cache is emptied along with the list, so ShowFigure builds the figures anew under
  // the next panel.
  role_list_.reset();
  if (del_alert_) del_alert_->DeleteMe();
  del_alert_.reset();
  newRoleLayout.clear();
}

// With refill the whole list is set again and scrolled to the top; without it the rows are updated
// in place and the scroll position stays. A changed count forces a refill: if the list has 3 rows
// and the logic now holds 2 slots, the rows are rebuilt even for a plain click.
void CombineSelectRoleView::ShowState(bool refill) {
  if (!IsLoaded() || !logic_.IsOpen()) return;
  SetRootNodeVisible(logic_.visible());
  if (role_list_) {
    const int count = static_cast<int>(logic_.slots().size());
    if (refill || role_list_->GetCount() != count) {
      std::vector<ViewValue> rows;
      // The logic counts slots from 1, so 4 slots are read as Look(1) to Look(4).
      for (int i = 1; i <= count; ++i) rows.push_back(ViewValue::Object(RoleSlotData{logic_.Look(i)}));
      role_list_->SetDataList(std::move(rows));
      role_list_->JumpToTop();
    } else {
      for (int i = 1; i <= count; ++i) role_list_->UpdateOneItem(i, ViewValue::Object(RoleSlotData{logic_.Look(i)}));
    }
    if (logic_.selected_index() > 0) role_list_->ChangeToIndex(logic_.selected_index());
  }
  ShowFigure();
}

void CombineSelectRoleView::ShowFigure() {
  const RoleListVo* role = logic_.select_role_vo();
  const int index = logic_.shown_figure();
  Node* panel = GetWidget("layout_role_select");
  if (!role || index <= 0 || !panel) return;
  // A figure is built once per index and then reused, so going back to an earlier role costs only
  // a visibility change.
  if (!figure(index)) {
    auto ph = ph_list.find("ph_model_pos");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
    auto node = CommonCreateProfEffect(CombineSelectRoleLogic::ShownProf(*role), role->sex, at.origin.x, at.origin.y,
                                       at.size.width, at.size.height);
    node->setTag(kFigureTag);
    newRoleLayout[index] = NodeRef(panel->addChild(std::move(node), 1));
  }
  // Exactly the selected figure is left visible; the others are hidden but kept.
  for (auto& [i, ref] : newRoleLayout)
    if (Node* n = ref.get()) n->setVisible(i == index);
}

void CombineSelectRoleView::OnClickItem(int index) {
  logic_.OnClickItem(index);
  // No refill here, so a click does not throw the player's scrolling back to the top.
  ShowState(false);
  FollowClose();
}

void CombineSelectRoleView::OnClickEnter() { logic_.OnClickEnter(); }

void CombineSelectRoleView::OnClickDelete() {
  logic_.OnClickDelete();
  // The click alone does not open the dialog: ShowDeleteDialog first reads whether the logic has
  // marked it open.
  ShowDeleteDialog();
}

void CombineSelectRoleView::ShowDeleteDialog() {
  const CombineSelectRoleLogic::DeleteDialog& d = logic_.delete_dialog();
  if (!d.open) return;
  // One alert is made and reused until the window is released, so its confirm handler is set once
  // while the text is set at each showing.
  if (!del_alert_) {
    del_alert_ = std::make_unique<Alert>();
    del_alert_->is_async_load = false;
    del_alert_->SetZOrder(kDeleteDialogZOrder);
    del_alert_->SetOkFunc([this] { logic_.OnConfirmDelete(); });
  }
  del_alert_->SetLableString(d.text);
  if (!del_alert_->IsOpen()) del_alert_->Open();
}

void CombineSelectRoleView::OnClickReturn() {
  logic_.OnClickReturn();
  FollowClose();
}
