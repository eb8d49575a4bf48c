// The liveness window's activity page: today's common activities (the daily activity window's
// row render), the selected activity's rewards and rules, the join button, and the list's
// refresh every 300 s while the window stays open.
//
// Unlike the daily activity window, the page always lists category 1, and its first-selection
// flag and refresh timer are set when the page is built, not on every opening.
#include <string>
#include <vector>

#include "config/server/std_activity_table.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_view.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kCommonCategory = 1;

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

Rect ActivityPlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

}  // namespace

void LivenessView::BuildActivity() {
  first_content_ = true;
  if (!refresh_.pending()) ArmRefresh();
  // On the tab's page, so that the other tabs do not show them.
  Node* root = GetPageNode(TabIndex::hd_activity_view);
  if (!root) return;
  const Rect list_at = ActivityPlaceOf(ph_list, "ph_act_list", Rect(20, 20, 480, 440));
  act_list_ = ListView::Create(list_at.origin.x, list_at.origin.y, list_at.size.width, list_at.size.height,
                               ScrollDirection::Vertical, [] { return std::make_unique<ActTypeRender>(); });
  act_list_->SetItemsInterval(1);
  act_list_->SetJumpDirection(ListView::JumpDirection::Top);
  act_list_->SetSelectCallBack([this](BaseRender*, int index) { OnSelectActivity(index); });
  act_list_->AddTo(root, 1);

  const Rect grid_at = ActivityPlaceOf(ph_list, "ph_act_reward", Rect(540, 260, 280, 160));
  act_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kRewardCells;
  p.col = kRewardCols;
  p.row = kRewardRows;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  act_grid_->CreateCells(p);
  act_grid_->SetSelectCallBack([](BaseRender*, int) {});  // empty cells may be selected too
  act_grid_->AddTo(root, grid_at.origin.x, grid_at.origin.y, 1);
  for (int i = 0; i < kRewardCells; ++i)
    if (BaseRender* cell = act_grid_->GetCell(i))
      if (Layout* cv = cell->GetView()) {
        auto bg = XUI::CreateImageView(BaseCell::kSize / 2, BaseCell::kSize / 2, ResPath::GetFCommon("item_002"));
        bg->setAnchorPoint({0.5f, 0.5f});
        cv->addChild(std::move(bg), -1);
      }
  if (Node* join = GetWidget("btn_act_join")) XUI::AddClickEventListener(join, [this] { OnClickJoin(); });
}

void LivenessView::ArmRefresh() {
  if (!GlobalTimerQuest::Instance) return;
  // Delivered on whichever tab is shown.
  refresh_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { Flush(0, "flush_act_list"); }, kRefreshSeconds));
}

void LivenessView::ShowActivityTab() {
  FillActivityList();
  select_index_ = 1;
  SelectRow(1);
  if (act_list_) act_list_->JumpToTop();
}

void LivenessView::FillActivityList() {
  if (!act_list_) return;
  std::vector<ViewValue> rows;
  for (ActivityItem& row : ActivityData::AllActivitiesOpenTimeCfg(kCommonCategory)) rows.push_back(ViewValue::Object(std::move(row)));
  act_list_->SetDataList(std::move(rows));
}

void LivenessView::SelectRow(int index) {
  if (!act_list_ || act_list_->GetCount() == 0) return;
  act_list_->SelectIndex(index < 1 || index > act_list_->GetCount() ? 1 : index);
}

void LivenessView::OnSelectActivity(int index) {
  if (cur_type_) prev_type_ = cur_type_;
  const std::vector<ViewValue>& rows = act_list_->GetDataList();
  const ActivityItem* row = index >= 1 && index <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index - 1)].AsObject<ActivityItem>() : nullptr;
  if (!row) return;
  if (!prev_type_) prev_type_ = row->type;
  cur_type_ = row->type;
  select_index_ = index;
  // Drawn at once, as the daily activity window does: a selection made while a reopened window
  // is being shown would leave a "content" flush waiting for the next delivery.
  DrawContent();
}

void LivenessView::DrawContent() {
  if (!cur_type_) return;
  if (prev_type_ && *prev_type_ == *cur_type_ && !first_content_) return;
  first_content_ = false;
  ++content_draws_;
  if (act_grid_) {
    std::vector<ViewValue> cells;
    if (const AwardList* awards = ActivityData::GetOneTypeActivityAwardCfg(*cur_type_))
      for (const AwardEntry& e : *awards) {
        const int item_id = e.type != 0 ? ItemData::GetVirtualItemId(e.type).value_or(0) : e.id;
        cells.push_back(ViewValue::Map({{"type", e.type},
                                        {"id", e.id},
                                        {"count", e.count},
                                        {"bind", e.bind.value_or(0)},
                                        {"item_id", item_id},
                                        {"num", e.count}}));
      }
    act_grid_->SetDataList(cells);
  }
  if (auto* rules = dynamic_cast<RichText*>(GetWidget("rich_act_rule"))) {
    const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(*cur_type_);
    rules->setVerticalSpace(kRuleSpacing);
    RichTextUtil::ParseRichText(rules, cfg ? cfg->ruleDesc : std::string(), kRuleSize, Rgb(COLOR3B.COLOR_FFF7D8));
  }
}

void LivenessView::OnClickJoin() {
  if (!cur_type_) return;
  const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(*cur_type_);
  if (!cfg || cfg->Delivery.empty() || !ActivityData::Instance) return;
  ActivityData::Instance->JoinJump(cfg->Delivery);
  Close();
}
