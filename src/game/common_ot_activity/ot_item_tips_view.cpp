/*
 * Shows the result of a draw in a grid and lets the player draw again from the same window. A new
 * record is stored first, then the window is opened and flushed, and Redraw rebuilds the grid and
 * the two buttons from that stored record. Loading the layout creates the grid and notes where the
 * buttons stand; releasing it drops both but keeps the record. A press sends the record's own view
 * name and act type, so the record decides where the next draw goes.
 */
#include "game/common_ot_activity/ot_item_tips_view.h"

#include <algorithm>

#include "base/log.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/xui.h"

OtItemTipsView::OtItemTipsView() : XuiBaseView(std::string()) {
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

// DeleteMe runs here because virtual calls made from it still reach this class's overrides, which
// they no longer would from the base destructor.
OtItemTipsView::~OtItemTipsView() { DeleteMe(); }

void OtItemTipsView::SetRewardData(RewardData data) {
  // The record must be in place before Open and Flush, since Redraw does nothing without one.
  data_ = std::move(data);
  Open();
  Flush();
}

std::vector<OtItemTipsView::Cell> OtItemTipsView::CellsOf(const RewardData& data) {
  // Ready cells win outright: item_ids, count and effect are then ignored.
  if (data.items) return *data.items;
  std::vector<Cell> cells;
  for (size_t i = 0; i < data.item_ids.size(); ++i) {
    Cell cell;
    cell.id = data.item_ids[i];
    // A short count list is filled up with 1. Ids {5, 6, 7} with counts {2} make cells of 2, 1 and
    // 1.
    cell.count = i < data.count.size() ? data.count[i] : 1;
    auto effect = data.effect.find(cell.id);
    if (effect != data.effect.end()) cell.effect = effect->second;
    cells.push_back(cell);
  }
  return cells;
}

void OtItemTipsView::FuncOnClick(int n) {
  if (!data_) return;
  if (data_->view_name.empty()) {
    // Logged once per popup object, so repeated presses don't flood the log.
    if (!logged_no_view_) ErrorLog("operation draw result: a record without a view sends no draw");
    logged_no_view_ = true;
    return;
  }
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(data_->view_name, data_->act_type, n, 0);
}

void OtItemTipsView::LoadCallBack(int, int) {
  // Read before any redraw can move the buttons, so these are the layout's own places.
  if (auto* once = GetWidget("btn_once_time")) once_x_ = once->getPositionX();
  if (auto* ten = GetWidget("btn_ten_time")) ten_x_ = ten->getPositionX();
  // With a grid already built, only the two places are refreshed; going on would add a second
  // grid.
  if (rewardList) return;
  auto list = ph_list.find("ph_award_list");
  Node* parent = GetWidget("layout_award_tips");
  if (list == ph_list.end() || !parent) {
    ErrorLog("operation draw result: the layout has no ph_award_list under layout_award_tips");
  } else {
    BaseCell::RegisterItemType<Cell>();
    rewardList = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kCells;
    p.col = kCols;
    p.row = kRows;
    auto item = ph_list.find("ph_item");
    // The cell size starts from the item placeholder and is then raised to an even share of the
    // list. With a list 500 wide, an item 80 wide gets 100, while one 120 wide keeps 120.
    p.w = item != ph_list.end() ? item->second.size.width : list->second.size.width / kCols;
    p.h = item != ph_list.end() ? item->second.size.height : list->second.size.height / kRows;
    // The cells spread over the placeholder, five to a row.
    p.w = std::max(p.w, list->second.size.width / kCols);
    p.h = std::max(p.h, list->second.size.height / kRows);
    p.start_index = 1;
    p.show_has_data_cell = true;
    rewardList->CreateCells(p);
    rewardList->AddTo(parent, list->second.origin.x, list->second.origin.y, 100);
  }
  XUI::AddClickEventListener(GetWidget("btn_once_time"), [this] { FuncOnClick(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_ten_time"), [this] { FuncOnClick(10); }, true);
}

void OtItemTipsView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

void OtItemTipsView::Redraw() {
  if (!data_) return;
  if (rewardList) {
    std::map<int, ViewValue> cells;
    // Keys start at 1 to match the grid's start_index.
    int key = 1;
    for (const Cell& cell : CellsOf(*data_)) cells[key++] = ViewValue::Object(cell);
    rewardList->SetDataList(cells);
  }
  auto* once = dynamic_cast<Button*>(GetWidget("btn_once_time"));
  auto* ten = dynamic_cast<Button*>(GetWidget("btn_ten_time"));
  if (ten && data_->res10) ten->loadTextures(ResPath::GetOTActivity(*data_->res10));
  if (once && data_->res1) once->loadTextures(ResPath::GetOTActivity(*data_->res1));
  if (once) once->setVisible(data_->res1.has_value());
  if (ten) ten->setVisible(data_->res10.has_value());
  // One button alone stands in the middle; two at their layout places.
  if (data_->res1 && data_->res10) {
    // Putting the button back is needed because an earlier result with a single button may have
    // left it at kAloneX.
    if (once && once_x_) once->setPositionX(*once_x_);
    if (ten && ten_x_) ten->setPositionX(*ten_x_);
  } else if (data_->res10 && ten) {
    ten->setPositionX(kAloneX);
  } else if (data_->res1 && once) {
    once->setPositionX(kAloneX);
  }
}

void OtItemTipsView::ReleaseCallBack() {
  rewardList.reset();
  once_x_.reset();
  ten_x_.reset();
}
