/*
 * Fills the extraction window from the held jade record, the jade's config row, today's use counts
 * and the role's VIP grade. Setting the record, loading, opening and flushing all lead to Refresh,
 * which does nothing until the window is open and loaded and holds a record. Refresh also picks an
 * option, and a click on an option line can change it. The extract button checks that option
 * against VIP grade and gold before it sends the use request and closes the window.
 */
#include "game/exp_jade/exp_jade_view.h"

#include "base/format.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/exp_jade/exp_jade_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

const TextTable* Texts() { return Language::Instance; }

template <class... A>
std::string JadeText(const char* key, const A&... args) {
  return Texts() ? Texts()->FormatAt({"ExpJade", key}, args...) : std::string();
}

// A missing widget or one of another type is skipped, because the cast then gives null.
void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

void SetLabelColor(Node* node, C3b c) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

ExpJadeView::ExpJadeView() : XuiBaseView(ViewName::ExpJadeView) {
  texture_path_list = {"res/xui/exp_jade.png", "res/xui/title.png"};
  config_tab = {{kLayoutName, 1, {0}}};
  is_any_click_close = true;
}

// Torn down here because, once this destructor has finished, virtual calls no longer reach this
// class's overrides.
ExpJadeView::~ExpJadeView() { DeleteMe(); }

void ExpJadeView::SetCellData(const ItemRecord& record) {
  // Stored before the refresh, which reads it. While the window is closed only the record is kept,
  // and opening shows it.
  cell_data = record;
  Refresh();
}

void ExpJadeView::LoadCallBack(int, int) {
  if (Node* panel = GetWidget("layout_exp_jade")) {
    auto ph = ph_list.find("ph_jade_cell");
    // The fixed rectangle places the cell when the layout has no entry for it.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(40, 300, 80, 80);
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(panel, 10);
  }
  for (int i = 1; i <= kOptionCount; ++i)
    if (Node* line = GetWidget(FormatText("layout_option_%d", i))) XUI::AddClickEventListener(line, [this, i] { SelectOption(i); });
  if (Node* btn = GetWidget("btn_extract")) XUI::AddClickEventListener(btn, [this] { OnClickExtract(); }, true);
  // Refresh returns early without a jade, so the toggles are set here first.
  SetRadio(exp_ball_radio_select_index);
  Refresh();
}

void ExpJadeView::OpenCallBack() { Refresh(); }

void ExpJadeView::OnFlush(const XuiFlushParam&, int) { Refresh(); }

void ExpJadeView::ReleaseCallBack() {
  cell_.reset();
  cell_data.reset();
  exp_ball_radio_select_index = 1;
  radio_select_ = 1;
}

void ExpJadeView::SelectOption(int index) { SetRadio(index); }

void ExpJadeView::SetRadio(int index) {
  // An index out of range leaves both the toggles and the stored option as they were.
  if (index < 1 || index > kOptionCount) return;
  radio_select_ = index;
  for (int i = 1; i <= kOptionCount; ++i)
    if (Node* mark = GetWidget(FormatText("img_toggle_%d", i))) mark->setVisible(i == index);
  // radio_select_ is the toggle shown, while this one is the option that the use request sends.
  if (cell_data) exp_ball_radio_select_index = index;
}

void ExpJadeView::Refresh() {
  if (!IsOpen() || !IsLoaded() || !cell_data) return;
  const int item_id = cell_data->item_id;
  if (cell_) cell_->SetData(*cell_data);

  const auto [max_count, add_count] = ExpJadeData::GetExpJadeMaxDayCount(item_id);
  const int32_t used = ExpJadeData::Instance ? ExpJadeData::Instance->GetExpJadeDayCount(item_id) : 0;
  // With a limit of 5 and 2 uses the label reads 3/5 in green; after 5 uses it reads 0/5 in red
  // and the button is disabled.
  const int32_t remain = std::max(0, max_count - used);
  Node* remain_label = GetWidget("lbl_remain_count");
  SetLabel(remain_label, FormatText("%d/%d", remain, max_count));
  SetLabelColor(remain_label, remain > 0 ? COLOR3B.GREEN : COLOR3B.RED);
  SetLabel(GetWidget("lbl_add_count"), FormatText("%d", add_count));
  if (Node* btn = GetWidget("btn_extract")) {
    if (auto* b = dynamic_cast<Button*>(btn)) b->setTitleText(JadeText("BtnText", remain));
    XUI::SetButtonEnabled(btn, remain > 0);
  }

  auto found = ExpJadeData::GetExpJadeConfig(item_id);
  if (!found) return;  // the option lines stay as they were
  const ExpJadeItem& row = *found->first;
  SetLabel(GetWidget("lbl_store_exp"), FormatText("%d/%d", cell_data->expJadeValue, row.nMaxStoreValue));
  const int64_t vip = Attr(OBJ_ATTR::ACTOR_VIP_GRADE);
  int select = 1;
  for (int i = 1; i <= kOptionCount; ++i) {
    const ExpJadeExtract* option = Nth(row.ExtractData, i);
    if (Node* line = GetWidget(FormatText("layout_option_%d", i))) line->setVisible(option != nullptr);
    if (!option) continue;
    SetLabel(GetWidget(FormatText("lbl_bei_%d", i)), JadeText("Bei", option->multiple));
    // The multiple counts in ten-thousandths: 15000 with a store of 2000000 gives 3000000. The
    // product, 30000000000, does not fit 32 bits, hence the cast before multiplying.
    SetLabel(GetWidget(FormatText("lbl_exp_%d", i)),
             JadeText("ExpCount", static_cast<int64_t>(option->multiple) * row.nMaxStoreValue / 10000));
    SetLabel(GetWidget(FormatText("lbl_price_%d", i)),
             option->vipLevel == 0 ? JadeText("MianFei") : JadeText("VipOrMoney", option->vipLevel));
    // The last option whose level is reached wins: levels 0, 2, 5 and 8 with VIP 3 select option
    // 2.
    if (vip >= option->vipLevel) select = i;
  }
  SetRadio(select);
}

void ExpJadeView::OnClickExtract() {
  if (!cell_data) return;
  auto found = ExpJadeData::GetExpJadeConfig(cell_data->item_id);
  if (found) {
    const ExpJadeExtract* option = Nth(found->first->ExtractData, exp_ball_radio_select_index);
    // A role below the option's VIP level can pay instead. With a price of 50, 40 gold gives the
    // money hint and 60 gold lets the request go out; an option without a price gives the VIP
    // hint.
    if (option && Attr(OBJ_ATTR::ACTOR_VIP_GRADE) < option->vipLevel) {
      const char* lacking = nullptr;
      if (option->consumeYb <= 0) {
        lacking = "VIPTips";
      } else if (Attr(OBJ_ATTR::ACTOR_GOLD) < option->consumeYb) {
        lacking = "MoneyTips";
      }
      if (lacking) {
        if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(JadeText(lacking));
        return;
      }
    }
  }
  // Sent before closing, since a release clears the record and resets the option.
  BagCtrl::SendUseItem(cell_data->series, 0, 1, "", exp_ball_radio_select_index);
  Close();
}
