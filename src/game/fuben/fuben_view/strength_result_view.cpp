/*
 * Shows one result record, which arrives through SetData or inside a flush. LoadCallBack wires the
 * OK button and builds the reward cell; showing the window asks for a flush, and OnFlush draws the
 * titles, the level text and the reward from the kept copy. Closing drops the record, while
 * releasing drops the cell, so each has its own lifetime.
 */
#include "game/fuben/fuben_view/strength_result_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/xui.h"

StrengthResultView::StrengthResultView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 2, {0}},
                {"fuben_child_view_ui_cfg", 3, {0}},
                {"fuben_child_view_ui_cfg", 4, {0}, false},
                {"fuben_child_view_ui_cfg", 5, {0}, false}};
  is_modal = true;
  is_any_click_close = true;
}

// DeleteMe is called here, while virtual calls still reach this class's overrides; inside the base
// destructor they no longer would.
StrengthResultView::~StrengthResultView() { DeleteMe(); }

void StrengthResultView::LoadCallBack(int, int) {
  if (Node* ok = GetWidget("layout_btn_ok")) XUI::AddClickEventListener(ok, [this] { Close(); }, true);
  Node* area = GetWidget("layout_strength_award");
  auto ph = ph_list.find("ph_cell_1");
  // Without the panel or its placeholder no cell is made, and OnFlush then skips the reward part.
  if (area && ph != ph_list.end()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetContentSize(Size(BaseCell::kSize, BaseCell::kSize));
    cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell_->AddTo(area, 10);
    cell_->SetCellBg(ResPath::GetCommon("cell_102"));
  }
}

void StrengthResultView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("all");
  // The record is copied, so it outlives the flush's parameters. A flush without one redraws the
  // record already held.
  if (it != param_t.end())
    if (const StrengthResultRecord* r = it->second["view_data"].AsObject<StrengthResultRecord>()) record_ = *r;
  const StrengthResultRecord shown = record_.value_or(StrengthResultRecord{});
  const bool success = shown.result == STRENFTH_FB_STATE::ALL_SUCCESS;
  if (Node* t = GetWidget("layout_strength_success_title")) t->setVisible(success);
  if (Node* t = GetWidget("layout_strength_fail_title")) t->setVisible(!success);
  if (auto* level = dynamic_cast<Label*>(GetWidget("lbl_level_num"))) {
    const std::string unit = Language::Instance ? Language::Instance->Text("Fuben", "LevelStr") : std::string();
    level->setString(std::to_string(shown.level_num) + unit);
  }
  if (cell_) {
    // A count of zero or less hides the cell and leaves its old item in it unseen.
    const bool has_award = shown.award_num > 0;
    cell_->SetVisible(has_award);
    if (has_award) {
      CellItem item;
      item.item_id = shown.award_item_id;
      item.num = shown.award_num;
      item.is_bind = shown.award_is_bind;
      cell_->SetData(item);
    }
  }
}

void StrengthResultView::ReleaseCallBack() { cell_.reset(); }
