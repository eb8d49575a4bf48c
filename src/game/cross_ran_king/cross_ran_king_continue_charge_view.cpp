// CrossRanKingView, the continuous recharge page: one row per day of the table with the amount
// to recharge that day, its awards and its button. The claim names no day, so only the current
// recharge day is live; a claimed day shows the claimed picture.
#include "config/server/cross_gold_rank_table.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kContinueRowSpace = 3;
constexpr float kContinueCellOverlap = -5;

}  // namespace

CrossRanKingContinueChargeRender::CrossRanKingContinueChargeRender() = default;
CrossRanKingContinueChargeRender::~CrossRanKingContinueChargeRender() = default;

void CrossRanKingContinueChargeRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = ot_page_parts::AwardCells(*this, "ph_continu_award_cells", [] { return std::make_unique<MergeServerGridCell>(); },
                                      kContinueCellOverlap, 5);
  // The handler captures nothing, since the request carries only the activity type.
  // SendActivityProtocol fills both omitted parameters with 0.
  XUI::AddClickEventListener(
      ot_page_parts::NodeOf(*this, "btn_continu_draw"),
      [] {
        if (CrossRanKingCtrl::Instance) CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::ContinueCharge);
      },
      true);
}

void CrossRanKingContinueChargeRender::OnFlush() {
  const auto* row = data_.AsObject<ContinueChargeRow>();
  // A row without data keeps its last look.
  if (!row) return;
  if (auto* amount = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lab_yuanbao")))
    amount->setString(std::to_string(row->zs));
  if (auto* day = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_continu_day"))) {
    // The day's picture must not resize its widget, so the size is read before loading and
    // restored after it.
    const Size keep = day->getContentSize();
    day->loadTexture(ResPath::GetFButtonImg(ContinueChargeImage(*row)));
    day->setContentSize(keep);
  }
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->awards));
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  // The day's state is read from the model and isn't part of the row, which holds only table
  // values. Without a model it is empty, and an empty optional equals neither constant: claimed
  // and live are both false, and the button is shown but disabled.
  const std::optional<int> state = m ? m->GetContinueChargeFlag(row->index) : std::nullopt;
  const bool claimed = state == GameEnum::SERVER_ALREADYRECEIVED;
  const bool live = state == GameEnum::SERVER_CANRECEIVED;
  Node* btn = ot_page_parts::NodeOf(*this, "btn_continu_draw");
  if (btn) {
    // The button and the claimed picture exclude each other: one is hidden exactly when the other
    // is shown.
    btn->setVisible(!claimed);
    XUI::SetButtonEnabled(btn, live);
    XUI::SetButtonEffect(btn, live);
  }
  if (Node* done = ot_page_parts::NodeOf(*this, "img_continu_draw")) done->setVisible(claimed);
}

void CrossRanKingView::InitContinueChargeView() {
  // The list has to exist before the flush, which does nothing without it.
  CreateContinueChargeTabberList();
  FlushContinueChargeView();
}

void CrossRanKingView::CreateContinueChargeTabberList() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_continue_charge);
  // A list that already exists is kept, so a second init only refills it.
  if (!page || continue_list_) return;
  const Rect r = PlaceholderRect("ph_continu_re_total_award_list", Rect(10, 8, 728, 368));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_continu_recharge_award_list");
  // Rows are made by the factory from the item's layout record; when the layout has no such
  // record, the list is given null instead.
  continue_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<CrossRanKingContinueChargeRender>(); },
                                    item ? &*item : nullptr);
  continue_list_->SetItemsInterval(kContinueRowSpace);
  continue_list_->SetJumpDirection(ListView::Top);
  continue_list_->AddTo(page, 10);
}

void CrossRanKingView::FlushContinueChargeView() { UpdateTotalContinueChargeList(); }

void CrossRanKingView::UpdateTotalContinueChargeList() {
  const CrossGoldRankActTable* t = CrossGoldRankActConfig.get();
  // With no table loaded the list keeps its present rows instead of being emptied.
  if (!t || !continue_list_) return;
  std::vector<ViewValue> rows;
  rows.reserve(t->ContinueChargeCfg.size());
  for (const ContinueChargeRow& row : t->ContinueChargeCfg) rows.push_back(ViewValue::Object(row));
  // The rows are the same table entries each time. Setting them again matters because a row looks
  // up its claim state when it flushes.
  continue_list_->SetDataList(std::move(rows));
  // Each refill goes back to the first day, so a position the player had scrolled to is lost on a
  // flush.
  continue_list_->JumpToTop();
}

// Leaves the pointer null, which is what the create function tests before it builds a new list.
void CrossRanKingView::ReleaseContinueChargeView() { continue_list_.reset(); }
