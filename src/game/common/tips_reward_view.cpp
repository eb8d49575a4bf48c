/*
 * Shows a title, a reward grid and two draw buttons whose content can be set before or after the
 * window loads. The text and reward setters store their value and call Redraw, which does nothing
 * until the view is loaded; ShowIndexCallBack then draws what was stored. The grid is made on load
 * and dropped on release, while the texts, rewards and callbacks stay in the object.
 */
#include "game/common/tips_reward_view.h"

#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

// The cast of a null node gives null, so a widget the layout lacks is skipped.
void SetText(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
  else if (auto* button = dynamic_cast<Button*>(node)) button->setTitleText(text);
}

}  // namespace

TipsRewardView::TipsRewardView() : XuiBaseView("") {
  SetModal(true);
  config_tab = {{"draw_tips_ui_cfg", 1, {0}}};
}

// Called here because virtual calls from a base destructor would no longer reach this class's
// ReleaseCallBack.
TipsRewardView::~TipsRewardView() { DeleteMe(); }

void TipsRewardView::SetTipsTitle(std::string text) {
  title_ = std::move(text);
  Redraw();
}
void TipsRewardView::SetOneButtonName(std::string text) {
  one_name_ = std::move(text);
  Redraw();
}
void TipsRewardView::SetTenButtonName(std::string text) {
  ten_name_ = std::move(text);
  Redraw();
}
void TipsRewardView::SetRewardData(std::vector<ViewValue> rewards) {
  rewards_ = std::move(rewards);
  Redraw();
}

void TipsRewardView::LoadCallBack(int /*index*/, int /*times*/) {
  XUI::AddClickEventListener(GetWidget("btn_tips_one"), [this] { ClickOne(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_tips_ten"), [this] { ClickTen(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_tips_close"), [this] { Close(); }, true);
  auto ph = ph_list.find("ph_reward_grid");
  Node* panel = GetWidget("layout_tips_reward");
  // Without the placeholder or panel there is no grid, but the buttons are already wired and
  // Redraw checks for it.
  if (ph == ph_list.end() || !panel) return;
  const Rect r = ph->second;
  grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                             [] { return std::make_unique<CommonCell>(); });
  grid_->SetJumpDirection(ListView::Top);
  grid_->AddTo(panel, 5);
}

void TipsRewardView::ShowIndexCallBack(int /*index*/) { Redraw(); }

void TipsRewardView::ReleaseCallBack() { grid_.reset(); }

void TipsRewardView::Redraw() {
  if (!IsLoaded()) return;
  SetText(GetWidget("lbl_tips_title"), title_);
  SetText(GetWidget("btn_tips_one"), one_name_);
  SetText(GetWidget("btn_tips_ten"), ten_name_);
  if (grid_) grid_->SetDataList(rewards_);
}

void TipsRewardView::ClickOne() { Click(one_cb_); }
void TipsRewardView::ClickTen() { Click(ten_cb_); }

void TipsRewardView::Click(const std::function<void()>& fn) {
  // A copy: the callback may set new callbacks or reopen the popup.
  std::function<void()> run = fn;
  // Closing after the callback would shut a popup that the callback had just reopened.
  Close();
  if (run) run();
}
