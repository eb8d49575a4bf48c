/*
 * Shows a list of drawn items in a sideways scrolling row and runs a stored action on closing.
 * SetData keeps the rewards and asks for a flush; the first load builds the list, and each flush
 * then refills and centres it. Rewards live in the window, not in the list, so they outlast a
 * release. Each TextCell draws one reward from the value the list hands it.
 */
#include "game/explore/explore_tip.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

void TextCell::CreateChild() {
  BaseRender::CreateChild();
  auto ph = ph_list.find("ph_item");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(35, 56, BaseCell::kSize, BaseCell::kSize);
  cell_ = std::make_unique<BaseCell>();
  // Centred on the placeholder.
  cell_->SetPosition(at.origin.x + (at.size.width - BaseCell::kSize) / 2, at.origin.y + (at.size.height - BaseCell::kSize) / 2);
  cell_->AddTo(GetView(), 1);
  if (Node* v = cell_->GetView())
    RenderUnit::CreateEffect(kQualityEffect, v, {.zorder = 10, .x = BaseCell::kSize / 2, .y = BaseCell::kSize / 2});
}

void TextCell::OnFlush() {
  const ExploreRewardItem* item = data_.AsObject<ExploreRewardItem>();
  // An item without config clears the cell, so a picture from earlier data does not stay behind.
  const bool known = item && ItemData::Instance && ItemData::Instance->GetItemConfig(item->item_id);
  if (cell_) {
    if (known) {
      cell_->SetData(*item);
    } else {
      cell_->ClearData();
    }
  }
  if (auto* name = dynamic_cast<Label*>(node_t_list["txt_name"].get())) {
    // The text "error" appears when the data is not a reward or there is no item model.
    name->setString(item && ItemData::Instance ? ItemData::Instance->GetItemName(item->item_id) : "error");
    const C3b red = ITEM_COLOR[GameEnum::ITEM_COLOR_RED].value_or(COLOR3B.COLOR_FF3934);
    name->setTextColor(Color4B{red.r, red.g, red.b, 255});
  }
}

ExploreTip::ExploreTip() {
  is_modal = true;
  is_any_click_close = true;
  zorder = 20;
  texture_path_list = {"res/xui/ui_number.png", "res/xui/f_level_gift.png", "res/xui/explore.png"};
  config_tab = {{kLayout, kTipLayout, {0}}};
}

// Called here because virtual calls made from a base destructor no longer reach this class's
// overrides.
ExploreTip::~ExploreTip() { DeleteMe(); }

void ExploreTip::SetData(std::vector<ExploreRewardItem> rewards, std::function<void()> close_action) {
  rewards_ = std::move(rewards);
  close_action_ = std::move(close_action);
  Flush();
}

void ExploreTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (Node* ok = GetWidget("btn_ok")) XUI::AddClickEventListener(ok, [this] { Close(); });
  auto ph = ph_list.find("ph_item_list");
  Node* panel = GetWidget("layout_explore_tip");
  // Without the panel or the placeholder list_ stays null, and OnFlush then does nothing.
  if (!panel || ph == ph_list.end()) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  list_area_ = ph->second;
  // The width starts at 0 because it depends on the number of rewards; OnFlush sets it.
  list_ = ListView::Create(list_area_.origin.x, list_area_.origin.y, 0, list_area_.size.height, ScrollDirection::Horizontal,
                           [] { return std::make_unique<TextCell>(); }, table ? table->Get(kItemLayout) : nullptr);
  list_->AddTo(panel, 10);
}

void ExploreTip::OnFlush(const XuiFlushParam&, int) {
  if (!list_) return;
  std::vector<ViewValue> values;
  values.reserve(rewards_.size());
  for (const ExploreRewardItem& r : rewards_) values.push_back(ViewValue::Object(r));
  // The row shows up to three items, centred in the placeholder; more scroll.
  const float w = kCellWidth * static_cast<float>(std::min<size_t>(rewards_.size(), kVisibleCells));
  if (Node* view = list_->GetView()) {
    // Two rewards give a width of 300, five give 450. In a placeholder 450 wide, two rewards
    // therefore start 75 from its left edge.
    view->setContentSize({w, list_area_.size.height});
    view->setPosition(list_area_.origin.x + (list_area_.size.width - w) / 2, list_area_.origin.y);
  }
  list_->SetDataList(std::move(values));
  list_->JumpToTop();
}

void ExploreTip::CloseCallBack() {
  // The action stays stored after it has run, so a later closing runs it again unless it has been
  // replaced.
  if (close_action_) close_action_();
}

void ExploreTip::ReleaseCallBack() { list_.reset(); }
